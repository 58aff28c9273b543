// CWnd's bond with its window: the handle maps, the library's window procedure, creation
// with attachment before the first message, subclassing, message dispatch through the
// message map, the end of a window (WM_NCDESTROY) and class registration.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "afx_wnd.h"

// Ties CWnd objects to window handles and routes each window's messages to its object. CreateEx
// leaves the object in a per-thread slot, and WindowProcedure attaches it at the window's first
// message, so even creation messages reach it. Deliver then runs WindowProc, which tries the
// message map and falls back to the procedure the window class or window had before. After
// WM_NCDESTROY, EndOfWindow unties the object and calls PostNcDestroy, which may delete it. The
// maps and class registry are shared between threads under their own locks.
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

using platform::afx::MessageMap;
using platform::afx::MessageMapEntry;

// Access to CWnd's private state for the functions of this file.
struct WndAccess {
  static bool& Creating(CWnd* w) { return w->m_bCreating; }
  static bool& Subclassed(CWnd* w) { return w->m_bSubclassed; }
  static WNDPROC& Super(CWnd* w) { return w->m_pfnSuper; }
};

namespace {

// Permanent entries point to objects owned elsewhere; temporary entries own plain wrappers made by
// FromHandle. A handle belongs in at most one of the two maps.
struct HandleMaps {
  std::mutex mutex;
  std::unordered_map<HWND, CWnd*> permanent;
  std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
  std::size_t cleanupAt = 64;
};

HandleMaps& Maps() {
  static HandleMaps* maps = new HandleMaps;  // outlives every static CWnd
  return *maps;
}

// The default procedures of the classes the library registered, by lower-case name.
struct ClassRegistry {
  std::mutex mutex;
  std::unordered_map<std::string, WNDPROC> procs;
  // The set keeps its nodes in place, so the name pointers handed out by AfxRegisterWndClass stay
  // valid as it grows.
  std::set<std::string> generatedNames;
};

ClassRegistry& Classes() {
  static ClassRegistry* registry = new ClassRegistry;
  return *registry;
}

// Windows compares class names without regard to case, so the registry's keys are lowered on both
// storing and lookup.
std::string LowerName(LPCSTR name) {
  std::string s(name ? name : "");
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The message being handled on this thread, for CWnd::Default().
struct CurrentMessage {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};
thread_local CurrentMessage t_current;
// The object whose window CreateEx is creating; attached at the window's first message.
thread_local CWnd* t_pending = nullptr;

CWnd* Permanent(HWND h) {
  HandleMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  auto it = m.permanent.find(h);
  return it == m.permanent.end() ? nullptr : it->second;
}

// A temporary wrapper is destroyed outside the lock and without its handle, so its
// destructor neither waits for the lock nor touches the window.
void DiscardTemporary(std::unique_ptr<CWnd> wrapper) {
  if (wrapper) wrapper->m_hWnd = nullptr;
}

void AddPermanent(HWND h, CWnd* w) {
  std::unique_ptr<CWnd> replaced;
  HandleMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.permanent[h] = w;
  // The real object takes over from a wrapper. Pointers to that wrapper returned earlier by
  // FromHandle are invalid from here on.
  if (auto it = m.temporary.find(h); it != m.temporary.end()) {
    replaced = std::move(it->second);
    m.temporary.erase(it);
  }
  DiscardTemporary(std::move(replaced));
}

// Removes h's entry if it still belongs to w.
bool RemovePermanent(HWND h, const CWnd* w) {
  HandleMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  auto it = m.permanent.find(h);
  // w is only compared, never dereferenced, so callers may pass the address of an object that has
  // already been deleted.
  if (it == m.permanent.end() || it->second != w) return false;
  m.permanent.erase(it);
  return true;
}

// Gives the procedure recorded by AfxRegisterClass; a class not recorded there falls back to
// DefWindowProcA.
WNDPROC ClassProcedure(HWND h) {
  char name[256] = {};
  if (::GetClassNameA(h, name, sizeof name) > 0) {
    ClassRegistry& r = Classes();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.procs.find(LowerName(name));
    if (it != r.procs.end()) return it->second;
  }
  return ::DefWindowProcA;
}

// The procedure a window had before the library took it over.
WNDPROC PreviousProcedure(HWND h) {
  auto proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(h, GWLP_WNDPROC));
  // Returning WindowProcedure itself as the previous procedure would make default handling call
  // back into the library without end.
  if (proc == nullptr || proc == platform::afx::WindowProcedure) return ClassProcedure(h);
  return proc;
}

// After the window's last message: the object lets go of it.
void EndOfWindow(CWnd* wnd) {
  HWND h = wnd->m_hWnd;
  RemovePermanent(h, wnd);
  // The handle is cleared before PostNcDestroy, so that a delete there finds no window left to
  // destroy.
  wnd->m_hWnd = nullptr;
  WndAccess::Super(wnd) = nullptr;
  WndAccess::Subclassed(wnd) = false;
  CWinApp* app = AfxGetApp();
  // The end of the main window posts WM_QUIT, which ends CWinApp::Run.
  if (app != nullptr && app->m_pMainWnd == wnd) {
    app->m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
  }
  // A window can die while CreateEx is still running. CreateEx uses the object after that, so it
  // must not be deleted here. This stays the last step, since wnd may be gone afterwards.
  if (!WndAccess::Creating(wnd)) wnd->PostNcDestroy();
}

LRESULT Deliver(CWnd* wnd, HWND h, UINT message, WPARAM wParam, LPARAM lParam) {
  struct Scope {
    // Handlers can send further messages. Saving and restoring t_current lets Default() in the
    // outer handler still see its own message.
    CurrentMessage saved = t_current;
    ~Scope() { t_current = saved; }
  } scope;
  t_current = {h, message, wParam, lParam};
  // Other messages return without touching wnd again, because a handler may have destroyed the
  // window and with it the object.
  if (message != WM_NCDESTROY) return wnd->WindowProc(message, wParam, lParam);
  struct Finish {
    CWnd* wnd;
    // This runs after WindowProc has returned, so handlers of WM_NCDESTROY still see a valid
    // m_hWnd.
    ~Finish() { EndOfWindow(wnd); }
  } finish{wnd};
  return wnd->WindowProc(message, wParam, lParam);
}

BOOL ReflectDrawItem(CWnd* parent, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* dis = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
  if (dis == nullptr || dis->hwndItem == nullptr) return FALSE;
  CWnd* child = Permanent(dis->hwndItem);
  // Only a child with a permanent object can draw itself. FALSE hands the message back to the
  // caller for its default handling.
  if (child == nullptr || child == parent) return FALSE;
  return child->OnChildNotify(WM_DRAWITEM, wParam, lParam, result);
}

}  // namespace

namespace platform::afx {

LRESULT WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* wnd = Permanent(hwnd);
  if (wnd == nullptr) {
    CWnd* pending = t_pending;
    // With no object waiting on this thread, the window has none, for instance after Detach, and
    // its class procedure handles the message.
    if (pending == nullptr || pending->m_hWnd != nullptr) {
      return ClassProcedure(hwnd)(hwnd, message, wParam, lParam);
    }
    // The slot is emptied before delivery, so that windows created by this object's creation
    // handlers do not claim it as well.
    t_pending = nullptr;
    pending->m_hWnd = hwnd;
    // The fallback procedure must be set before Deliver, as DefWindowProc already needs it for
    // this first message.
    WndAccess::Super(pending) = ClassProcedure(hwnd);
    AddPermanent(hwnd, pending);
    wnd = pending;
  }
  return Deliver(wnd, hwnd, message, wParam, lParam);
}

}  // namespace platform::afx

// --- Handle maps ----------------------------------------------------------------------

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return hWnd ? Permanent(hWnd) : nullptr; }

// Yields the permanent object if there is one, else a cached or new wrapper. The map owns wrappers
// and may drop them, so callers neither delete them nor keep them for long.
CWnd* CWnd::FromHandle(HWND hWnd) {
  if (hWnd == nullptr) return nullptr;
  HandleMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  if (auto it = m.permanent.find(hWnd); it != m.permanent.end()) return it->second;
  if (auto it = m.temporary.find(hWnd); it != m.temporary.end()) return it->second.get();
  if (m.temporary.size() >= m.cleanupAt) {
    // Wrappers of windows that are gone (handles are never reused).
    for (auto it = m.temporary.begin(); it != m.temporary.end();) {
      if (::IsWindow(it->first)) {
        ++it;
      } else {
        DiscardTemporary(std::move(it->second));
        it = m.temporary.erase(it);
      }
    }
    // The limit follows the number of survivors, so sweeps stay rare: 24 left gives max(64, 48) =
    // 64, and 50 left gives 100.
    m.cleanupAt = std::max<std::size_t>(64, 2 * m.temporary.size());
  }
  auto wrapper = std::make_unique<CWnd>();
  wrapper->m_hWnd = hWnd;
  CWnd* result = wrapper.get();
  m.temporary.emplace(hWnd, std::move(wrapper));
  return result;
}

BOOL CWnd::Attach(HWND hWndNew) {
  if (m_hWnd != nullptr || hWndNew == nullptr || !::IsWindow(hWndNew)) return FALSE;
  // A window has at most one permanent object, so a second one is refused.
  if (Permanent(hWndNew) != nullptr) return FALSE;
  m_hWnd = hWndNew;
  // The procedure is only remembered, not replaced. A window that does not already run through
  // WindowProcedure sends this object no messages until SubclassWindow is used.
  m_pfnSuper = PreviousProcedure(hWndNew);
  AddPermanent(hWndNew, this);
  return TRUE;
}

// Separates the two without destroying the window; the caller receives the handle, or null if
// there was none.
HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h != nullptr) RemovePermanent(h, this);
  m_hWnd = nullptr;
  m_pfnSuper = nullptr;
  m_bSubclassed = false;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
  // Attaching comes before the procedure is swapped, so the first message through WindowProcedure
  // finds its object.
  if (!Attach(hWnd)) return FALSE;
  auto previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
  // A window of a library class already runs through WindowProcedure. m_bSubclassed then stays
  // false, and UnsubclassWindow leaves the procedure alone.
  if (previous != platform::afx::WindowProcedure) {
    ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC,
                        reinterpret_cast<LONG_PTR>(platform::afx::WindowProcedure));
    m_bSubclassed = true;
  }
  return TRUE;
}

HWND CWnd::UnsubclassWindow() {
  if (m_hWnd == nullptr) return nullptr;
  if (m_bSubclassed) {
    ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  }
  // Detach clears m_pfnSuper, so the old procedure has to be put back first.
  return Detach();
}

// --- Creation and destruction ---------------------------------------------------------

CWnd::~CWnd() {
  HWND h = m_hWnd;
  // Only the permanent owner destroys the window; a temporary wrapper leaves it alone.
  if (h == nullptr || Permanent(h) != this) return;
  // The window goes with its object; its last messages reach this object as a plain CWnd.
  ::DestroyWindow(h);
  // This does nothing if WM_NCDESTROY already untied the object; it covers windows that were
  // attached but not subclassed.
  RemovePermanent(h, this);
  m_hWnd = nullptr;
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                  const RECT& rect, CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName,
                    DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                    LPVOID lpParam) {
  return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

// The other overloads and Create end here. PreCreateWindow may change any field of cs or refuse,
// in which case no window is made. An object that already has a window is turned down.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName,
                    DWORD dwStyle, int x, int y, int nWidth, int nHeight, HWND hWndParent,
                    HMENU nIDorHMenu, LPVOID lpParam) {
  if (m_hWnd != nullptr) return FALSE;
  CREATESTRUCT cs;
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = x;
  cs.y = y;
  cs.cx = nWidth;
  cs.cy = nHeight;
  cs.hwndParent = hWndParent;
  cs.hMenu = nIDorHMenu;
  cs.hInstance = AfxGetInstanceHandle();
  cs.lpCreateParams = lpParam;
  if (!PreCreateWindow(cs)) return FALSE;

  struct Scope {
    CWnd* self;
    // Creations can nest when a handler makes another window. Restoring the saved value also
    // clears the slot if creation failed before any message arrived.
    CWnd* savedPending = t_pending;
    bool savedCreating;
    explicit Scope(CWnd* w) : self(w), savedCreating(w->m_bCreating) {
      t_pending = w;
      w->m_bCreating = true;
    }
    ~Scope() {
      t_pending = savedPending;
      self->m_bCreating = savedCreating;
    }
  };
  HWND hwnd;
  {
    Scope scope(this);
    hwnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName,
                             static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx, cs.cy,
                             cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
  }
  // The object itself survives a failed creation, so the caller still has to dispose of it.
  if (hwnd == nullptr) return FALSE;
  // A class the library did not register: its creation messages went to its own
  // procedure; from now on the window runs through this object.
  if (m_hWnd == nullptr) return SubclassWindow(hwnd);
  return m_hWnd == hwnd;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW));
    if (cs.lpszClass == nullptr) return FALSE;
  }
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  HWND h = m_hWnd;
  if (h == nullptr) return FALSE;
  BOOL ok = ::DestroyWindow(h);
  // A window that was only attached (not subclassed) never showed its end to this object.
  // The map entry tells whether this object still exists and still holds it.
  if (ok && RemovePermanent(h, this)) {
    m_hWnd = nullptr;
    m_pfnSuper = nullptr;
  }
  return ok;
}

// --- Dispatch -------------------------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // A handler found by OnWndMsg supplies the result; anything unhandled goes on to the earlier
  // procedure.
  if (!OnWndMsg(message, wParam, lParam, &result)) {
    result = DefWindowProc(message, wParam, lParam);
  }
  return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = m_pfnSuper ? m_pfnSuper : ::DefWindowProcA;
  return proc(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  LRESULT local = 0;
  LRESULT& result = pResult ? *pResult : local;
  // Commands are routed by id and code through OnCommand, so a plain message entry for WM_COMMAND
  // would not be consulted.
  if (message == WM_COMMAND) {
    if (!OnCommand(wParam, lParam)) return FALSE;
    result = 0;
    return TRUE;
  }
  // A map entry for WM_DRAWITEM comes before the automatic reflection; OnDrawItem reflects on its
  // own for that case.
  if (const MessageMapEntry* entry = platform::afx::FindMessageEntry(GetMessageMap(), message)) {
    result = entry->call(this, wParam, lParam);
    return TRUE;
  }
  if (message == WM_DRAWITEM && ReflectDrawItem(this, wParam, lParam, &result)) return TRUE;
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  // The low word is the id and the high word the notification code: 0x00010064 gives id 100 with
  // code 1. Menu commands have code 0.
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Passes on the message as it arrived, ignoring changes a handler made to its own arguments. It
// makes sense only while a message is being handled on this thread.
LRESULT CWnd::Default() {
  return DefWindowProc(t_current.message, t_current.wParam, t_current.lParam);
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) {
  LRESULT result = 0;
  // The raw parameters come from t_current, so this must run inside the handling of WM_DRAWITEM.
  if (!ReflectDrawItem(this, t_current.wParam, t_current.lParam, &result)) Default();
}

CWnd* CWnd::GetSafeOwner(CWnd* pParent) {
  HWND h = pParent ? pParent->m_hWnd : nullptr;
  // Without a usable parent the main window stands in; null results if that has no window either.
  if (h == nullptr) {
    CWnd* main = AfxGetMainWnd();
    h = main ? main->m_hWnd : nullptr;
  }
  if (h == nullptr || !::IsWindow(h)) return nullptr;
  // A dialog's owner should be a top-level window, so the walk climbs until a window without
  // WS_CHILD is found.
  while (::GetWindowLongA(h, GWL_STYLE) & static_cast<LONG>(WS_CHILD)) {
    HWND parent = ::GetParent(h);
    if (parent == nullptr) break;
    h = parent;
  }
  return FromHandle(h);
}

// --- Window classes -------------------------------------------------------------------

BOOL AfxRegisterClass(WNDCLASSA* lpWndClass) {
  if (lpWndClass == nullptr || lpWndClass->lpszClassName == nullptr) return FALSE;
  HINSTANCE instance = lpWndClass->hInstance ? lpWndClass->hInstance : AfxGetInstanceHandle();
  WNDCLASSA existing;
  // An existing class counts as success and keeps its settings; the new ones, including the
  // procedure, are ignored.
  if (::GetClassInfoA(instance, lpWndClass->lpszClassName, &existing)) return TRUE;
  WNDCLASSA copy = *lpWndClass;
  copy.hInstance = instance;
  WNDPROC original = copy.lpfnWndProc;
  // WindowProcedure must not be recorded as a class's default, or unhandled messages would return
  // to it forever.
  if (original == nullptr || original == platform::afx::WindowProcedure) {
    original = ::DefWindowProcA;
  }
  copy.lpfnWndProc = platform::afx::WindowProcedure;
  {
    ClassRegistry& r = Classes();
    std::lock_guard<std::mutex> lock(r.mutex);
    // The default is recorded before registration, so it is there when the first window of the
    // class receives a message.
    r.procs[LowerName(copy.lpszClassName)] = original;
  }
  return ::RegisterClassA(&copy) != 0 ? TRUE : FALSE;
}

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground,
                           HICON hIcon) {
  // The name is built from all four arguments, so equal requests share one class and different
  // ones never collide.
  char name[128];
  std::snprintf(name, sizeof name, "platform.Wnd:%x:%p:%p:%p", nClassStyle,
                static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
                static_cast<void*>(hIcon));
  LPCSTR stored;
  {
    ClassRegistry& r = Classes();
    std::lock_guard<std::mutex> lock(r.mutex);
    stored = r.generatedNames.insert(name).first->c_str();
  }
  WNDCLASSA wc;
  wc.style = nClassStyle;
  // AfxRegisterClass puts WindowProcedure in this place and keeps DefWindowProcA as the class's
  // default.
  wc.lpfnWndProc = ::DefWindowProcA;
  wc.hInstance = AfxGetInstanceHandle();
  wc.hIcon = hIcon;
  wc.hCursor = hCursor;
  wc.hbrBackground = hbrBackground;
  wc.lpszClassName = stored;
  return AfxRegisterClass(&wc) ? stored : nullptr;
}
