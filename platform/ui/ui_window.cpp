// Window classes, creation and destruction, the window tree and per-window data.
#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <strings.h>

#include "gdi_surface.h"
#include "window_core.h"

namespace platform::ui {
namespace {

// Holds the default id until a thread claims the role; atomic because worker threads read it
// through IsUiThread.
std::atomic<std::thread::id> g_uiThread{};

bool SameName(const std::string& a, const char* b) { return b && strcasecmp(a.c_str(), b) == 0; }

// Names match regardless of case. The shared pointer lets each window hold on to its class.
std::shared_ptr<WindowClass> FindClass(const char* name) {
  if (!name) return nullptr;
  for (auto& c : S().classes)
    if (SameName(c->name, name)) return c;
  return nullptr;
}

// Sends a message during destruction; an exception is kept for the end so that the tree
// is fully taken down first.
void SendKeeping(Window* w, UINT msg, std::exception_ptr& error) {
  try {
    Send(w, msg, 0, 0);
  } catch (...) {
    // Only the first exception is kept; later ones are dropped.
    if (!error) error = std::current_exception();
  }
}

void Unlink(Window* w) {
  State& s = S();
  if (w->IsChild()) {
    auto& sib = w->parent->children;
    sib.erase(std::remove(sib.begin(), sib.end(), w), sib.end());
  } else {
    s.topLevels.erase(std::remove(s.topLevels.begin(), s.topLevels.end(), w), s.topLevels.end());
  }
}

// Clears what refers to the window by handle or pointer, then frees it. The erase must stay last,
// since every step before it still reads w.
void Remove(Window* w) {
  State& s = S();
  KillTimersOf(w->handle);
  // Also completes sends from other threads that wait on this window, with result 0, so that their
  // callers do not hang.
  DropQueuedFor(w->handle);
  MarkLive(w->handle, false);
  CancelTracking(w);
  ForgetPaintState(w);
  if (s.focus == w) s.focus = nullptr;
  if (s.active == w) s.active = nullptr;
  if (s.capture == w) {
    s.capture = nullptr;
    if (auto* b = CurrentBackendOrNull()) b->CaptureChanged(false);
  }
  if (!w->IsChild()) {
    InstanceWindowDestroyed(w);
    if (auto* b = CurrentBackendOrNull()) b->TopLevelDestroyed(w);
  }
  // Must precede the erase, or the sibling list would keep a dangling pointer.
  Unlink(w);
  s.windows.erase(w->handle);  // frees w
}

// The handlers of WM_DESTROY may destroy other windows (a sibling, another owned
// window), so the walks go over handles and look each window up again before using it.
// The window itself cannot go meanwhile: it is marked as being destroyed first.
void DestroyTree(Window* w, bool first, std::exception_ptr& error) {
  State& s = S();
  w->destroying = true;
  if (!w->IsChild()) {
    std::vector<HWND> owned;
    for (Window* o : s.topLevels)
      if (o->owner == w && !o->destroying) owned.push_back(o->handle);
    for (HWND h : owned)
      if (Window* o = Find(h); o && !o->destroying) DestroyTree(o, true, error);
  }
  // Only the root of a tree is hidden, as its children vanish with it. Owned windows are top-level
  // and are therefore destroyed as roots of their own.
  if (first) {
    try {
      HideForDestroy(w);
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  // The parent hears WM_DESTROY before its children and WM_NCDESTROY after them. For P with child
  // C the order is P WM_DESTROY, C WM_DESTROY, C WM_NCDESTROY, P WM_NCDESTROY.
  SendKeeping(w, WM_DESTROY, error);
  std::vector<HWND> kids;
  for (Window* c : w->children) kids.push_back(c->handle);
  for (HWND h : kids)
    if (Window* c = Find(h); c && !c->destroying) DestroyTree(c, false, error);
  SendKeeping(w, WM_NCDESTROY, error);
  Remove(w);
}

HWND NewHandle() {
  State& s = S();
  HWND h = reinterpret_cast<HWND>(s.nextHandle);
  // The counter moves on with each handle given out, so destroying a window does not make its
  // handle available again.
  s.nextHandle += 4;
  return h;
}

}  // namespace

State& S() {
  static State* state = new State();  // lives for the whole process
  return *state;
}

// The first thread to call this becomes the UI thread. Later calls change nothing, because the
// exchange succeeds only on the default id.
void ClaimUiThread() {
  std::thread::id none{};
  g_uiThread.compare_exchange_strong(none, std::this_thread::get_id());
}

bool IsUiThread() {
  std::thread::id ui = g_uiThread.load();
  // Until a thread has claimed the role, any caller counts as the UI thread.
  return ui == std::thread::id{} || ui == std::this_thread::get_id();
}

// Returns null for handles that are gone, which is how callers learn after a Send that a handler
// destroyed their window. The desktop is held outside the windows map and needs its own test.
Window* Find(HWND hwnd) {
  if (!hwnd) return nullptr;
  State& s = S();
  if (s.desktop && s.desktop->handle == hwnd) return s.desktop.get();
  auto it = s.windows.find(hwnd);
  return it == s.windows.end() ? nullptr : it->second.get();
}

Window* Root(Window* w) {
  while (w && w->IsChild()) w = w->parent;
  return w;
}

// Owners are stored as root windows by CreateWindowExA, so after the first climb following owner
// alone is enough.
Window* RootOwner(Window* w) {
  w = Root(w);
  while (w && w->owner) w = w->owner;
  return w;
}

// Strict: a window is not its own descendant, and ownership does not count, only the parent chain.
bool IsDescendant(const Window* ancestor, const Window* w) {
  if (!ancestor || !w) return false;
  while (w->IsChild()) {
    w = w->parent;
    if (w == ancestor) return true;
  }
  return false;
}

bool ReallyVisible(const Window* w) {
  // The walk ends at the top-level window; owners are not consulted. A null w gives true, so
  // callers test it first, as IsWindowVisible does.
  for (; w; w = w->IsChild() ? w->parent : nullptr)
    if (!w->Visible()) return false;
  return true;
}

bool ReallyEnabled(const Window* w) {
  for (; w; w = w->IsChild() ? w->parent : nullptr)
    if (!w->Enabled()) return false;
  return true;
}

// Calls the window procedure directly on the current thread. The handler may destroy w, so a
// caller that goes on needs to look the handle up again.
LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!w || !w->proc) return 0;
  WNDPROC proc = w->proc;
  return proc(w->handle, msg, wParam, lParam);
}

void DestroyAllWindows() {
  State& s = S();
  s.destroyingAll = true;
  std::exception_ptr error;
  // Handlers can change the list, so each round starts afresh from its back instead of iterating.
  while (!s.topLevels.empty()) {
    Window* w = s.topLevels.back();
    while (w->owner) w = w->owner;
    // The climb to the owner can meet a window whose destruction has already begun. It is only
    // removed, without a second round of destroy messages.
    if (w->destroying) {
      Remove(w);
      continue;
    }
    DestroyTree(w, true, error);
  }
  s.destroyingAll = false;
}

}  // namespace platform::ui

using namespace platform::ui;

// ---------------------------------------------------------------------------------------
// Classes

ATOM RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
  // A second registration under the same name, in any letter case, fails and leaves the first
  // intact.
  if (FindClass(wc->lpszClassName)) return 0;
  auto c = std::make_shared<WindowClass>();
  c->name = wc->lpszClassName;
  c->wc = *wc;
  // Points at the class's own copy, because the caller's string need not outlive the call. The
  // object sits on the heap behind a shared pointer, so the address stays good when the vector
  // grows.
  c->wc.lpszClassName = c->name.c_str();
  c->wc.lpszMenuName = nullptr;
  c->atom = S().nextAtom++;
  S().classes.push_back(c);
  return c->atom;
}

BOOL GetClassInfoA(HINSTANCE, LPCSTR className, WNDCLASSA* wc) {
  auto c = FindClass(className);
  if (!c) return FALSE;
  // wc may be null when the caller only wants to know whether the class exists.
  if (wc) *wc = c->wc;
  return TRUE;
}

int GetClassNameA(HWND hwnd, LPSTR buffer, int maxCount) {
  Window* w = Find(hwnd);
  if (!w || !w->cls || !buffer || maxCount <= 0) return 0;
  // Leaves room for the terminator: the name "Button" with maxCount 4 yields "But" and returns 3.
  int n = std::min<int>(static_cast<int>(w->cls->name.size()), maxCount - 1);
  std::memcpy(buffer, w->cls->name.data(), static_cast<size_t>(n));
  buffer[n] = '\0';
  return n;
}

// ---------------------------------------------------------------------------------------
// Creation and destruction

HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU hMenu,
                     HINSTANCE hInstance, LPVOID param) {
  ClaimUiThread();
  TheBackend();  // the backend starts with the first window
  State& s = S();
  auto cls = FindClass(className);
  if (!cls) return nullptr;
  Window* parentW = nullptr;
  // The desktop as parent is treated as no parent, so such a window has no owner, and WS_CHILD
  // with it is refused below.
  if (parent && !(s.desktop && parent == s.desktop->handle)) {
    parentW = Find(parent);
    // A window being destroyed accepts no new children or owned windows, which could otherwise be
    // missed by the lists DestroyTree has collected.
    if (!parentW || parentW->destroying) return nullptr;
  }
  if ((style & WS_CHILD) && !parentW) return nullptr;

  auto owned = std::make_unique<Window>();
  Window* w = owned.get();
  w->cls = cls;
  w->proc = cls->wc.lpfnWndProc;
  w->exStyle = exStyle;
  w->instance = hInstance;
  bool child = (style & WS_CHILD) != 0;
  if (child) {
    w->parent = parentW;
    // For a child the menu argument carries the control id instead.
    w->id = reinterpret_cast<LONG_PTR>(hMenu);
  } else {
    // Passing a child as parent makes its top-level window the owner.
    w->owner = Root(parentW);
    w->menu = hMenu;
    if (!(style & WS_POPUP)) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  }
  bool visible = (style & WS_VISIBLE) != 0;
  // WS_VISIBLE is held back until creation has succeeded; ShowWindow then sets it with the usual
  // messages. The creation struct below still carries the requested bit.
  w->style = style & ~WS_VISIBLE;
  // The default in x decides for both coordinates, and a given y is then ignored. Width governs
  // height in the same way.
  if (x == CW_USEDEFAULT) {
    if (child) {
      x = y = 0;
    } else {
      static int cascade = 0;
      // Steps through 0, 24, 48 up to 168 and then starts again at 0.
      x = y = 24 * (cascade++ % 8);
    }
  }
  if (width == CW_USEDEFAULT) {
    if (child) {
      width = height = 0;
    } else {
      RECT scr = ScreenBounds();
      // On a 1024 by 768 screen this gives 768 by 576.
      width = (scr.right - scr.left) * 3 / 4;
      height = (scr.bottom - scr.top) * 3 / 4;
    }
  }
  w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
  w->text = windowName ? windowName : "";
  w->handle = NewHandle();
  HWND h = w->handle;
  // The map owns the window from here on, and w is only a borrowed pointer that a handler can
  // invalidate. That is why h is checked after each message below.
  s.windows[h] = std::move(owned);
  MarkLive(h, true);
  if (child) {
    // A new child starts at the bottom of its siblings, whereas a new top-level window starts at
    // the top of its group.
    parentW->children.push_back(w);
  } else {
    auto pos = s.topLevels.begin();
    if (!(exStyle & WS_EX_TOPMOST))
      while (pos != s.topLevels.end() && ((*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
    s.topLevels.insert(pos, w);
    SyncSurface(w);
    TheBackend().TopLevelCreated(w);
  }

  CREATESTRUCTA cs;
  cs.lpCreateParams = param;
  cs.hInstance = hInstance;
  cs.hMenu = hMenu;
  cs.hwndParent = parent;
  cs.cy = w->rect.bottom - w->rect.top;
  cs.cx = w->rect.right - w->rect.left;
  cs.y = w->rect.top;
  cs.x = w->rect.left;
  cs.style = static_cast<LONG>(style);
  cs.lpszName = windowName;
  cs.lpszClass = className;
  cs.dwExStyle = exStyle;
  try {
    // Creation can be refused twice: by a zero result from WM_NCCREATE or by -1 from WM_CREATE.
    // Either way the half-made window is destroyed if it still exists.
    if (!Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
      if (Find(h)) DestroyWindow(h);
      return nullptr;
    }
    if (Find(h) && Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
      if (Find(h)) DestroyWindow(h);
      return nullptr;
    }
    if (!Find(h)) return nullptr;
    // Sent even for a hidden window, so that a handler learns its first size and position before
    // it is shown.
    Send(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(ClientWidth(w), ClientHeight(w)));
    if (!Find(h)) return nullptr;
    POINT org = ClientOriginOnScreen(w);
    // Children report their position relative to the parent's client area, in keeping with
    // SendMove.
    if (child) ScreenToClient(H(w->parent), &org);
    Send(w, WM_MOVE, 0, MAKELPARAM(org.x, org.y));
    if (!Find(h)) return nullptr;
    if (!child) InstanceWindowCreated(w);
    if (visible) ShowWindow(h, SW_SHOW);
  } catch (...) {
    // An exception from a handler must not leave a half-created window in the tree. The destroying
    // test avoids starting a second destruction.
    if (Find(h) && !Find(h)->destroying) DestroyWindow(h);
    throw;
  }
  return Find(h) ? h : nullptr;
}

BOOL DestroyWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  // A nested call from a handler of the same window's destruction ends here with FALSE.
  if (!w || w->destroying || w->desktop) return FALSE;
  std::exception_ptr error;
  DestroyTree(w, true, error);
  // Thrown only after the whole tree is gone, so the caller never sees it half destroyed.
  if (error) std::rethrow_exception(error);
  return TRUE;
}

// ---------------------------------------------------------------------------------------
// The tree

BOOL IsWindow(HWND hwnd) { return Find(hwnd) || IsRemoteHandle(hwnd) ? TRUE : FALSE; }

BOOL IsWindowVisible(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && ReallyVisible(w) ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
  Window* w = Find(hwnd);
  // Looks at the window's own bit only; a disabled parent does not make the answer FALSE.
  return w && w->Enabled() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && w->Minimized() ? TRUE : FALSE;
}

BOOL IsChild(HWND parent, HWND hwnd) {
  return IsDescendant(Find(parent), Find(hwnd)) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return nullptr;
  if (w->IsChild()) return H(w->parent);
  // An owner is reported for popups only. An owned window without WS_POPUP gets null here, though
  // GetWindow with GW_OWNER still finds its owner.
  if (w->style & WS_POPUP) return H(w->owner);
  return nullptr;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  Window* w = Find(hwnd);
  if (!w) return nullptr;
  State& s = S();
  if (relation == GW_CHILD) {
    // The desktop keeps no child list of its own; the top-level windows stand in for it.
    if (w->desktop) return s.topLevels.empty() ? nullptr : H(s.topLevels.front());
    return w->children.empty() ? nullptr : H(w->children.front());
  }
  if (relation == GW_OWNER) return w->IsChild() ? nullptr : H(w->owner);
  if (w->desktop) return nullptr;
  const std::vector<Window*>& list = w->IsChild() ? w->parent->children : s.topLevels;
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return H(list.front());
    case GW_HWNDLAST: return H(list.back());
    // Next means further down the z-order. In the order A, B, C the next of A is B, and the
    // previous of A is null.
    case GW_HWNDNEXT: return it + 1 == list.end() ? nullptr : H(*(it + 1));
    case GW_HWNDPREV: return it == list.begin() ? nullptr : H(*(it - 1));
    default: return nullptr;
  }
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return nullptr;
  switch (flags) {
    // Unlike GetParent this never answers with an owner: a top-level window has the desktop as its
    // parent.
    case GA_PARENT: return w->IsChild() ? H(w->parent) : GetDesktopWindow();
    case GA_ROOT: return H(Root(w));
    case GA_ROOTOWNER: return H(RootOwner(w));
    default: return nullptr;
  }
}

HWND GetDlgItem(HWND parent, int id) {
  Window* p = Find(parent);
  if (!p) return nullptr;
  // Searches direct children only. If an id occurs twice, the one higher in the z-order is
  // returned.
  for (Window* c : p->children)
    if (c->id == id) return c->handle;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  Window* w = Find(hwnd);
  return w && w->IsChild() ? static_cast<int>(w->id) : 0;
}

HWND GetDesktopWindow() {
  State& s = S();
  // Made on first use and never entered in the windows map, so walks over the ordinary windows do
  // not meet it.
  if (!s.desktop) {
    s.desktop = std::make_unique<Window>();
    s.desktop->desktop = true;
    s.desktop->handle = NewHandle();
    s.desktop->style = WS_VISIBLE | WS_POPUP;
    s.desktop->proc = DefWindowProcA;
    MarkLive(s.desktop->handle, true);
  }
  // Refreshed on every call, so the rectangle follows the current screen bounds.
  s.desktop->rect = ScreenBounds();
  return s.desktop->handle;
}

// ---------------------------------------------------------------------------------------
// Per-window data

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    // Going through LONG sign-extends the 32-bit style, so a style with WS_POPUP, the top bit,
    // reads as negative in a 64-bit LONG_PTR.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    // One index serves two fields: the control id of a child and the menu of a top-level window.
    case GWLP_ID: return w->IsChild() ? w->id : reinterpret_cast<LONG_PTR>(w->menu);
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    default: return 0;
  }
}

// Returns the previous value. Zero is ambiguous: it can mean failure or a previous value of zero.
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return 0;
  LONG_PTR old = GetWindowLongPtrA(hwnd, index);
  switch (index) {
    case GWL_STYLE:
      // The bits are taken as they are (nothing is shown, hidden or repainted), except
      // that a window stays a child or a top-level window.
      w->style = (static_cast<DWORD>(value) & ~WS_CHILD) | (w->style & WS_CHILD);
      NoteActivity();
      break;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); break;
    case GWLP_ID:
      if (w->IsChild()) w->id = value;
      else w->menu = reinterpret_cast<HMENU>(value);
      break;
    case GWLP_USERDATA: w->userData = value; break;
    case GWLP_WNDPROC:
      // A null procedure is ignored, as Send would then silently drop the window's messages.
      if (value) w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); break;
    default: return 0;
  }
  return old;
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // The text travels as a message, so the window procedure can react to the change or replace it.
  // A null text becomes an empty string.
  return static_cast<BOOL>(Send(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount) {
  Window* w = Find(hwnd);
  if (!w || !buffer || maxCount <= 0) return 0;
  // Leaves a terminated string even when the handler writes nothing.
  buffer[0] = '\0';
  return static_cast<int>(Send(w, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                               reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? static_cast<int>(Send(w, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
  Window* w = Find(hwnd);
  // Children are refused because their menu slot stands for the control id.
  if (!w || w->IsChild()) return FALSE;
  w->menu = menu;
  return TRUE;
}
