// CObject and run-time class information of the window-class library: every class that
// declares DECLARE_DYNAMIC / DECLARE_DYNCREATE answers GetRuntimeClass() with its own name
// and base, and IsKindOf() walks that chain.
//
//   class CMainFrame : public CFrameWnd {
//     DECLARE_DYNAMIC(CMainFrame)
//     ...
//   };
//   IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)      // in the .cpp
#pragma once
#include "win_types.h"

class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  const CRuntimeClass* m_pBaseClass;
  CObject* (*m_pfnCreateObject)();  // null unless the class is DECLARE_DYNCREATE

  // A new object of the class (heap), or null when the class cannot be created this way.
  CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
  BOOL IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* c = this; c != nullptr; c = c->m_pBaseClass) {
      if (c == base) return TRUE;
    }
    return FALSE;
  }
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const { return &classCObject; }
  BOOL IsKindOf(const CRuntimeClass* c) const { return GetRuntimeClass()->IsDerivedFrom(c); }

  static constexpr CRuntimeClass classCObject{"CObject", sizeof(void*), nullptr, nullptr};

 protected:
  CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                \
 public:                                                           \
  static const CRuntimeClass class##class_name;                    \
  const CRuntimeClass* GetRuntimeClass() const override;           \
                                                                   \
 private:

#define DECLARE_DYNCREATE(class_name)                              \
 public:                                                           \
  static const CRuntimeClass class##class_name;                    \
  const CRuntimeClass* GetRuntimeClass() const override;           \
  static CObject* CreateObject();                                  \
                                                                   \
 private:

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                     \
  const CRuntimeClass class_name::class##class_name{                                       \
      #class_name, sizeof(class_name), RUNTIME_CLASS(base_class_name), nullptr};           \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return &class##class_name; }

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                   \
  CObject* class_name::CreateObject() { return new class_name; }                           \
  const CRuntimeClass class_name::class##class_name{                                       \
      #class_name, sizeof(class_name), RUNTIME_CLASS(base_class_name),                     \
      &class_name::CreateObject};                                                          \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return &class##class_name; }
