// Run-time class information: names, the base chain and creation by class.
#include <gtest/gtest.h>

#include <memory>

#include "afx_wnd.h"

namespace {

// DECLARE_DYNAMIC gives the class a name and a link to its base but no way to create it, which the
// last test relies on.
class CNamedFrame : public CFrameWnd {
  DECLARE_DYNAMIC(CNamedFrame)
};
IMPLEMENT_DYNAMIC(CNamedFrame, CFrameWnd)

class CMadeWnd : public CWnd {
  DECLARE_DYNCREATE(CMadeWnd)
};
IMPLEMENT_DYNCREATE(CMadeWnd, CWnd)

TEST(AfxObjectTest, ClassesKnowTheirNameAndBases) {
  CMadeWnd made;
  // Asking through a CObject reference shows that the virtual GetRuntimeClass answers for the real
  // type, not for the type of the reference.
  const CObject& object = made;
  EXPECT_STREQ(object.GetRuntimeClass()->m_lpszClassName, "CMadeWnd");
  auto frame = std::make_unique<CNamedFrame>();  // a frame without a window
  EXPECT_STREQ(frame->GetRuntimeClass()->m_lpszClassName, "CNamedFrame");
  struct Case {
    const CRuntimeClass* derived;
    const CRuntimeClass* base;
    bool is;
  };
  // The true rows climb one or more links of the base chain. The false rows try a class on another
  // branch and the chain in the wrong direction.
  const Case cases[] = {
      {RUNTIME_CLASS(CNamedFrame), RUNTIME_CLASS(CFrameWnd), true},
      {RUNTIME_CLASS(CNamedFrame), RUNTIME_CLASS(CCmdTarget), true},
      {RUNTIME_CLASS(CNamedFrame), RUNTIME_CLASS(CObject), true},
      {RUNTIME_CLASS(CStatusBar), RUNTIME_CLASS(CWnd), true},
      {RUNTIME_CLASS(CWinApp), RUNTIME_CLASS(CWnd), false},
      {RUNTIME_CLASS(CFrameWnd), RUNTIME_CLASS(CNamedFrame), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.derived->IsDerivedFrom(c.base) != FALSE, c.is)
        << c.derived->m_lpszClassName << " from " << c.base->m_lpszClassName;
  }
  EXPECT_TRUE(made.IsKindOf(RUNTIME_CLASS(CWnd)));
  EXPECT_FALSE(made.IsKindOf(RUNTIME_CLASS(CFrameWnd)));
}

TEST(AfxObjectTest, OnlyDynCreateClassesCanBeMadeByClass) {
  // CreateObject returns a new heap object as a CObject pointer, so the unique_ptr has to own it.
  std::unique_ptr<CObject> made(RUNTIME_CLASS(CMadeWnd)->CreateObject());
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CMadeWnd)));
  EXPECT_EQ(RUNTIME_CLASS(CNamedFrame)->CreateObject(), nullptr);
}

}  // namespace
