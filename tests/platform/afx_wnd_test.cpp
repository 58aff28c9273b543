// CWnd and its window: handle maps, classes registered through the library, subclassing,
// the end of a window and the main-window rule.
#include <string>
#include <vector>

#include "tests/platform/afx_fixture.h"

namespace {

// The reply tells who handled a ping: 100 comes from RawProc, 1 from CPingWnd::OnPing.
constexpr UINT kPing = WM_APP + 1;

// A window procedure outside the library, counting what it sees.
int g_rawPings = 0;
LRESULT RawProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == kPing) {
    ++g_rawPings;
    return 100;
  }
  return ::DefWindowProcA(h, m, w, l);
}

// Counts the messages and the end of its window, so that a test can tell whether the message map
// was reached. It can also delete itself with its window, for objects made with new.
class CPingWnd : public CWnd {
 public:
  int pings = 0;
  int creates = 0;
  int ncDestroys = 0;
  // Points to a counter outside the object, because the test reads it after the object is gone.
  int* deletions = nullptr;
  bool deleteItself = false;
  ~CPingWnd() override {
    if (deletions) ++*deletions;
  }

 protected:
  afx_msg LRESULT OnPing(WPARAM, LPARAM) {
    ++pings;
    return 1;
  }
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    ++creates;
    return CWnd::OnCreate(cs);
  }
  void PostNcDestroy() override {
    // The count comes first: after "delete this" no member may be touched.
    ++ncDestroys;
    if (deleteItself) delete this;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPingWnd, CWnd)
  ON_MESSAGE(kPing, OnPing)
  ON_WM_CREATE()
END_MESSAGE_MAP()

class CTestApp : public CWinApp {
 public:
  CTestApp() : CWinApp("Test app") {}
};

// Makes a window directly through the API, so no CWnd object is attached to it.
HWND CreateRaw(const char* cls) {
  return ::CreateWindowExA(0, cls, "raw", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                           AfxGetInstanceHandle(), nullptr);
}

const char* RegisterRawClass() {
  WNDCLASSA wc;
  wc.lpfnWndProc = RawProc;
  wc.hInstance = AfxGetInstanceHandle();
  wc.lpszClassName = "afx test raw";
  ::RegisterClassA(&wc);
  // The name is a string literal, so the pointer stays valid after wc goes out of scope.
  return wc.lpszClassName;
}

TEST_F(AfxTest, ForeignWindowsGetOneTemporaryWrapper) {
  HWND raw = CreateRaw(RegisterRawClass());
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(raw), nullptr);
  CWnd* a = CWnd::FromHandle(raw);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->m_hWnd, raw);
  // A second lookup has to find the same wrapper, not make another one for the same handle.
  EXPECT_EQ(CWnd::FromHandle(raw), a);
  EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
  // The temporary wrapper does not own the window.
  EXPECT_EQ(a->SendMessage(kPing), 100);
  EXPECT_TRUE(::IsWindow(raw));
}

TEST_F(AfxTest, LibraryClassesKeepTheirOwnProcedureForWindowsWithoutAnObject) {
  WNDCLASSA wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RawProc;
  wc.hInstance = AfxGetInstanceHandle();
  wc.lpszClassName = "afx test library class";
  ASSERT_TRUE(AfxRegisterClass(&wc));
  EXPECT_TRUE(AfxRegisterClass(&wc));  // registered already: still fine

  // Created through an object: the object sees creation and messages; its default
  // procedure is the class's.
  CPingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, wc.lpszClassName, "object", WS_POPUP, 0, 0, 20, 20, nullptr,
                           nullptr));
  EXPECT_EQ(wnd.creates, 1);
  // The counter is global and other tests raise it too, so it is cleared before counting.
  g_rawPings = 0;
  EXPECT_EQ(wnd.SendMessage(kPing), 1);
  EXPECT_EQ(wnd.pings, 1);
  // The map answered the ping above without calling RawProc. Only this explicit call passes it on,
  // so the raw count goes from 0 to 1.
  EXPECT_EQ(wnd.DefWindowProc(kPing, 0, 0), 100);
  EXPECT_EQ(g_rawPings, 1);

  // Created directly: the class's procedure handles everything.
  HWND raw = CreateRaw(wc.lpszClassName);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(::SendMessageA(raw, kPing, 0, 0), 100);
  // The raw count goes from 1 to 2 while the object's own count stays at 1, so the two windows of
  // one class do not share a handler.
  EXPECT_EQ(g_rawPings, 2);
  EXPECT_EQ(wnd.pings, 1);
}

TEST_F(AfxTest, RegisteredWindowClassesAreSharedAndSurviveAReset) {
  HBRUSH brush = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  LPCSTR a = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, nullptr, brush);
  LPCSTR b = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, nullptr, brush);
  LPCSTR other = AfxRegisterWndClass(CS_DBLCLKS, nullptr, brush);
  ASSERT_NE(a, nullptr);
  // This compares the pointers, so equal settings must give the very same name string. The check
  // below compares the text, since one differing style bit must give another name.
  EXPECT_EQ(a, b);
  EXPECT_STRNE(a, other);
  // The layer forgets classes between tests; asking again registers it again.
  platform::headless::Reset();
  LPCSTR again = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW, nullptr, brush);
  CPingWnd wnd;
  // Creating a window is the proof that the class exists again, as a name alone could be left over
  // from before the reset.
  EXPECT_TRUE(wnd.CreateEx(0, again, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
}

TEST_F(AfxTest, ClassesFromElsewhereAreSubclassedAfterCreation) {
  const char* cls = RegisterRawClass();
  CPingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, cls, "sub", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr));
  EXPECT_EQ(wnd.creates, 0);  // its creation went to its own procedure
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
  g_rawPings = 0;
  EXPECT_EQ(wnd.SendMessage(kPing), 1);
  EXPECT_EQ(g_rawPings, 0);
  // Subclassing keeps the procedure it replaced, and the object's default handling goes there:
  // RawProc answers 100.
  EXPECT_EQ(wnd.DefWindowProc(kPing, 0, 0), 100);

  // After this the object no longer holds the window, so the test must destroy it through the
  // returned handle.
  HWND h = wnd.UnsubclassWindow();
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(::SendMessageA(h, kPing, 0, 0), 100);
  EXPECT_EQ(wnd.pings, 1);
  ::DestroyWindow(h);
}

TEST_F(AfxTest, SubclassingAnExistingWindowRoutesItThroughTheMap) {
  HWND raw = CreateRaw(RegisterRawClass());
  // Looked up before subclassing, so that there is a wrapper to be replaced. Below, only its
  // address is compared; it is never used as an object again.
  CWnd* temporary = CWnd::FromHandle(raw);
  CPingWnd wnd;
  ASSERT_TRUE(wnd.SubclassWindow(raw));
  EXPECT_EQ(CWnd::FromHandle(raw), &wnd);  // the permanent object replaces the wrapper
  EXPECT_NE(CWnd::FromHandle(raw), temporary);
  EXPECT_EQ(::SendMessageA(raw, kPing, 0, 0), 1);
  CPingWnd second;
  EXPECT_FALSE(second.SubclassWindow(raw));  // one object per window
}

TEST_F(AfxTest, TheEndOfAWindowDetachesItsObject) {
  CPingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // The handle is saved because the object's own copy is null once the window is destroyed.
  HWND h = wnd.m_hWnd;
  EXPECT_TRUE(wnd.DestroyWindow());
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  EXPECT_EQ(wnd.ncDestroys, 1);
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
  // Without a window both calls must report failure instead of acting on the old handle.
  EXPECT_FALSE(wnd.DestroyWindow());
  EXPECT_FALSE(wnd.PostMessage(kPing));
}

TEST_F(AfxTest, ChildrenOfADestroyedParentLetGoToo) {
  CPingWnd parent;
  // A plain pointer on purpose: the child deletes itself in PostNcDestroy, so a smart pointer
  // would delete it a second time. After the parent's end only the local counter may be read.
  auto* child = new CPingWnd;
  int deletions = 0;
  child->deletions = &deletions;
  child->deleteItself = true;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
  ASSERT_TRUE(child->Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 7));
  EXPECT_EQ(parent.GetDlgItem(7), child);
  EXPECT_EQ(child->GetParent(), &parent);
  EXPECT_EQ(child->GetDlgCtrlID(), 7);
  parent.DestroyWindow();
  EXPECT_EQ(deletions, 1);  // the heap child deleted itself after its last message
}

TEST_F(AfxTest, AnObjectGoingAwayDestroysItsWindow) {
  HWND h;
  {
    CPingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    h = wnd.m_hWnd;
  }
  // The test never called DestroyWindow, so the window can only have ended with the object at the
  // end of the block.
  EXPECT_FALSE(::IsWindow(h));
  EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

TEST_F(AfxTest, DestroyingTheMainWindowPostsQuit) {
  CTestApp app;
  CPingWnd other;
  CPingWnd main;
  ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  ASSERT_TRUE(main.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  app.m_pMainWnd = &main;
  EXPECT_EQ(AfxGetMainWnd(), &main);

  // Ending a window that is not the main one must leave no quit message behind.
  other.DestroyWindow();
  EXPECT_FALSE(DrainQueue());

  main.DestroyWindow();
  EXPECT_EQ(app.m_pMainWnd, nullptr);
  MSG msg;
  // PeekMessage does not wait, so the quit message must already be in the queue when DestroyWindow
  // returns.
  ASSERT_TRUE(::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
}

TEST_F(AfxTest, SafeOwnerIsTheTopLevelWindowOrTheMainWindow) {
  CTestApp app;
  CPingWnd frame;
  CPingWnd child;
  ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
  ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 1));
  EXPECT_EQ(CWnd::GetSafeOwner(nullptr), nullptr);  // no main window yet
  app.m_pMainWnd = &frame;
  EXPECT_EQ(CWnd::GetSafeOwner(nullptr), &frame);
  EXPECT_EQ(CWnd::GetSafeOwner(&child), &frame);
  EXPECT_EQ(child.GetTopLevelParent(), &frame);
  // Cleared before the locals go away. Otherwise the frame's destructor would end the main window
  // and post a quit message, as the test above shows.
  app.m_pMainWnd = nullptr;
}

TEST_F(AfxTest, CenterWindowCentresChildrenInTheParentAndPopupsOnTheOwner) {
  CPingWnd owner;
  CPingWnd child;
  CPingWnd popup;
  ASSERT_TRUE(owner.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 100, 50, 400, 300,
                             nullptr, nullptr));
  ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 100, 60), &owner, 1));
  ASSERT_TRUE(popup.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 100, owner.m_hWnd,
                             nullptr));
  child.CenterWindow();
  CRect r;
  child.GetWindowRect(&r);
  // GetWindowRect gives screen coordinates, while a child is placed in its parent's client area.
  owner.ScreenToClient(&r);
  // Left is (400 - 100) / 2 = 150 and top is (300 - 60) / 2 = 120; the size stays 100 by 60.
  EXPECT_EQ(r, CRect(150, 120, 250, 180));
  popup.CenterWindow();
  popup.GetWindowRect(&r);
  // A popup is placed in screen coordinates, so the owner's position counts: 100 + (400 - 200) / 2
  // = 200 and 50 + (300 - 100) / 2 = 150.
  EXPECT_EQ(r, CRect(200, 150, 400, 250));
  // Never off the desktop.
  owner.MoveWindow(-300, -200, 400, 300);
  // Plain centring would give -300 + 100 = -200 and -200 + 100 = -100, so both coordinates are
  // moved up to 0.
  popup.CenterWindow();
  popup.GetWindowRect(&r);
  EXPECT_EQ(r.TopLeft(), CPoint(0, 0));
}

TEST_F(AfxTest, ClientDeviceContextDrawsAtOnce) {
  CPingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr,
                           nullptr));
  {
    // The block ends the life of this context before the next one is taken.
    CClientDC dc(&wnd);
    CBrush red(RGB(255, 0, 0));
    dc.FillRect(CRect(5, 5, 15, 15), &red);
  }
  CDC* dc = wnd.GetDC();
  ASSERT_NE(dc, nullptr);
  dc->SetPixel(30, 30, RGB(0, 0, 255));
  // A context from GetDC has to be given back by hand, unlike the CClientDC above. The pixels are
  // then read without handling any messages, so the drawing cannot have waited for a paint.
  wnd.ReleaseDC(dc);
  EXPECT_EQ(platform::headless::ReadWindowPixel(wnd.m_hWnd, 10, 10), RGB(255, 0, 0));
  EXPECT_EQ(platform::headless::ReadWindowPixel(wnd.m_hWnd, 30, 30), RGB(0, 0, 255));
}

}  // namespace
