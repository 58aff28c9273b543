// The input router: raw mouse and keyboard events (from the SDL backend or scripted by
// tests) become window messages when the user-interface thread retrieves them.
//
// Mouse events go to the capture window, else to the deepest visible, enabled window
// under the pointer (disabled children are passed over; nothing reaches a disabled
// top-level window). WM_NCHITTEST decides between client and non-client messages,
// WM_SETCURSOR comes before each move and press, a press activates an inactive top-level
// window, and a second press on a CS_DBLCLKS window within the double-click time and
// rectangle becomes a double click. Keys go to the focus window. Dragging the caption and
// pressing the caption buttons are tracked here, started by DefWindowProcA.
#include <cstdlib>
#include <deque>

#include "window_core.h"

namespace platform::ui {
namespace {

constexpr LRESULT kActivateAndEat = 2;
constexpr LRESULT kNoActivateAndEat = 4;
constexpr UINT kNcRButtonDown = 0x00A4;
constexpr UINT kNcRButtonUp = 0x00A5;

std::deque<RawEvent>& Raw() {
  static auto* raw = new std::deque<RawEvent>();
  return *raw;
}

struct RouterState {
  POINT cursor{};
  WPARAM buttons = 0;
  bool shift = false;
  bool control = false;
  bool alt = false;
  // The last client press, for double clicks.
  HWND lastHwnd = nullptr;
  Millis lastTime = 0;
  POINT lastPt{};
  int lastButton = -1;
  // Caption drag.
  HWND dragHwnd = nullptr;
  POINT grab{};
  // Caption button pressed (close, minimise, maximise).
  HWND ncHwnd = nullptr;
  int ncHit = 0;
  HCURSOR cursorHandle = nullptr;
};
char g_arrow, g_hand, g_ibeam;
HCURSOR ArrowCursor() { return reinterpret_cast<HCURSOR>(&g_arrow); }

RouterState& R() {
  static RouterState* r = [] {
    auto* state = new RouterState();
    state->cursorHandle = ArrowCursor();
    return state;
  }();
  return *r;
}

void Queue(Window* w, UINT msg, WPARAM wParam, LPARAM lParam, const RawEvent& e) {
  MSG m;
  m.hwnd = w->handle;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  m.time = static_cast<DWORD>(e.time);
  m.pt = e.pt;
  Q().input.push_back(m);
}

LPARAM ClientPoint(Window* w, POINT screen) {
  POINT o = ClientOriginOnScreen(w);
  return MAKELPARAM(screen.x - o.x, screen.y - o.y);
}

LPARAM ScreenPoint(POINT p) { return MAKELPARAM(p.x, p.y); }

Window* Deepest(Window* w, POINT p) {
  if (!Contains(ClientScreenRectOf(w), p)) return w;
  for (Window* c : w->children)
    if (c->Visible() && c->Enabled() && Contains(ScreenRectOf(c), p)) return Deepest(c, p);
  return w;
}

// The window under a screen point and its hit-test code; nullptr when the point is on no
// window of ours or on a disabled one.
Window* WindowAt(POINT p, int* hit) {
  for (Window* top : S().topLevels) {
    if (!top->Visible() || top->Minimized() || !Contains(top->rect, p)) continue;
    if (!top->Enabled()) return nullptr;
    Window* w = Deepest(top, p);
    for (;;) {
      HWND h = w->handle;
      int code = static_cast<int>(Send(w, WM_NCHITTEST, 0, ScreenPoint(p)));
      if (Find(h) != w) return nullptr;
      if (code == HTTRANSPARENT && w->IsChild()) {
        w = w->parent;
        continue;
      }
      *hit = code;
      return w;
    }
  }
  return nullptr;
}

void DragTo(POINT p) {
  RouterState& r = R();
  Window* w = Find(r.dragHwnd);
  if (!w) {
    r.dragHwnd = nullptr;
    return;
  }
  RECT proposed{p.x - r.grab.x, p.y - r.grab.y, 0, 0};
  proposed.right = proposed.left + (w->rect.right - w->rect.left);
  proposed.bottom = proposed.top + (w->rect.bottom - w->rect.top);
  if (proposed.left == w->rect.left && proposed.top == w->rect.top) return;
  Send(w, WM_MOVING, 0, reinterpret_cast<LPARAM>(&proposed));
  if (Find(r.dragHwnd) != w) return;
  SetWindowPos(w->handle, nullptr, proposed.left, proposed.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Draws a caption button pressed or raised (frame only; nothing else is repainted).
void ShowPressed(Window* w, int hit) {
  if (w->ncPressed == hit) return;
  w->ncPressed = hit;
  RECT frameOnly{};
  InvalidateWindow(w, &frameOnly, false, true);
}

void RouteMove(const RawEvent& e) {
  RouterState& r = R();
  if (r.dragHwnd) {
    DragTo(e.pt);
    return;
  }
  if (r.ncHwnd) {
    // A held caption button looks pressed while the pointer is on it.
    if (Window* w = Find(r.ncHwnd)) ShowPressed(w, NonClientHitTest(w, e.pt) == r.ncHit ? r.ncHit : 0);
    return;
  }
  if (Window* c = S().capture) {
    Queue(c, WM_MOUSEMOVE, MouseKeyState(), ClientPoint(c, e.pt), e);
    return;
  }
  int hit = HTNOWHERE;
  Window* w = WindowAt(e.pt, &hit);
  if (!w) return;
  HWND h = w->handle;
  Send(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(hit, WM_MOUSEMOVE));
  if (Find(h) != w) return;
  if (hit == HTCLIENT) Queue(w, WM_MOUSEMOVE, MouseKeyState(), ClientPoint(w, e.pt), e);
  else Queue(w, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), ScreenPoint(e.pt), e);
}

void RouteDown(const RawEvent& e) {
  RouterState& r = R();
  bool left = e.button == 0;
  UINT down = left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
  Window* target = S().capture;
  int hit = HTCLIENT;
  if (!target) {
    target = WindowAt(e.pt, &hit);
    if (!target) return;
    HWND h = target->handle;
    Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(h), MAKELPARAM(hit, down));
    if (Find(h) != target) return;
    Window* top = Root(target);
    if (top != S().active) {
      LRESULT ma = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->handle),
                        MAKELPARAM(hit, down));
      if (Find(h) != target) return;
      if (ma == MA_ACTIVATE || ma == kActivateAndEat) Activate(top, true);
      if (ma == kActivateAndEat || ma == kNoActivateAndEat) return;
      if (Find(h) != target) return;
    }
  }
  if (hit == HTCLIENT) {
    UINT msg = down;
    bool dblClass = target->cls && (target->cls->wc.style & CS_DBLCLKS);
    if (dblClass && r.lastHwnd == target->handle && r.lastButton == e.button &&
        e.time - r.lastTime <= metrics::kDoubleClickTime &&
        std::abs(e.pt.x - r.lastPt.x) <= metrics::kDoubleClickWidth / 2 &&
        std::abs(e.pt.y - r.lastPt.y) <= metrics::kDoubleClickHeight / 2) {
      msg = left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
      r.lastHwnd = nullptr;  // a third press starts over
    } else {
      r.lastHwnd = target->handle;
      r.lastTime = e.time;
      r.lastPt = e.pt;
      r.lastButton = e.button;
    }
    Queue(target, msg, MouseKeyState(), ClientPoint(target, e.pt), e);
  } else {
    r.lastHwnd = nullptr;
    Queue(target, left ? WM_NCLBUTTONDOWN : kNcRButtonDown, static_cast<WPARAM>(hit),
          ScreenPoint(e.pt), e);
  }
}

void RouteUp(const RawEvent& e) {
  RouterState& r = R();
  bool left = e.button == 0;
  if (left && r.dragHwnd) {
    DragTo(e.pt);
    r.dragHwnd = nullptr;
    return;
  }
  if (left && r.ncHwnd) {
    Window* w = Find(r.ncHwnd);
    int hit = r.ncHit;
    r.ncHwnd = nullptr;
    if (w) ShowPressed(w, 0);
    if (w && NonClientHitTest(w, e.pt) == hit) {
      WPARAM cmd = hit == HTCLOSE ? SC_CLOSE : hit == HTMINBUTTON ? SC_MINIMIZE
                   : (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
      Send(w, WM_SYSCOMMAND, cmd, ScreenPoint(e.pt));
    }
    return;
  }
  UINT up = left ? WM_LBUTTONUP : WM_RBUTTONUP;
  if (Window* c = S().capture) {
    Queue(c, up, MouseKeyState(), ClientPoint(c, e.pt), e);
    return;
  }
  int hit = HTNOWHERE;
  Window* w = WindowAt(e.pt, &hit);
  if (!w) return;
  if (hit == HTCLIENT) Queue(w, up, MouseKeyState(), ClientPoint(w, e.pt), e);
  else Queue(w, left ? WM_NCLBUTTONUP : kNcRButtonUp, static_cast<WPARAM>(hit), ScreenPoint(e.pt), e);
}

// Keys pressed with Alt held (Alt itself included) are system keys: WM_SYSKEYDOWN and
// WM_SYSKEYUP with the context bit (29) set in lParam, so that DefWindowProcA can turn
// Alt+F4 into the close command.
constexpr LPARAM kAltContext = LPARAM{1} << 29;

void RouteKey(const RawEvent& e, bool alt) {
  State& s = S();
  Window* target = s.focus ? s.focus : s.active;
  if (!target || !ReallyEnabled(target) || Root(target)->Minimized()) return;
  const LPARAM context = alt ? kAltContext : 0;
  switch (e.kind) {
    case RawKind::kKeyDown: Queue(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, e.vk, 1 | context, e); break;
    case RawKind::kKeyUp:
      Queue(target, alt ? WM_SYSKEYUP : WM_KEYUP, e.vk, static_cast<LPARAM>(0xC0000001u) | context, e);
      break;
    default: Queue(target, WM_CHAR, e.ch, 1, e); break;
  }
}

}  // namespace

void PushRaw(const RawEvent& event) {
  auto& raw = Raw();
  RawEvent e = event;
  if (e.time == 0) e.time = clock::Now();
  if (e.kind == RawKind::kMove && !raw.empty() && raw.back().kind == RawKind::kMove) {
    raw.back() = e;  // moves in a row: only the latest position counts
  } else {
    raw.push_back(e);
  }
  NoteActivity();
}

bool HasRaw() { return !Raw().empty(); }
int RawCount() { return static_cast<int>(Raw().size()); }

void RouteNextRaw() {
  auto& raw = Raw();
  if (raw.empty()) return;
  RawEvent e = raw.front();
  raw.pop_front();
  RouterState& r = R();
  switch (e.kind) {
    case RawKind::kMove:
      r.cursor = e.pt;
      RouteMove(e);
      break;
    case RawKind::kDown:
      r.cursor = e.pt;
      r.buttons |= e.button == 0 ? MK_LBUTTON : MK_RBUTTON;
      RouteDown(e);
      break;
    case RawKind::kUp:
      r.cursor = e.pt;
      r.buttons &= ~(e.button == 0 ? MK_LBUTTON : MK_RBUTTON);
      RouteUp(e);
      break;
    case RawKind::kKeyDown:
    case RawKind::kKeyUp: {
      bool down = e.kind == RawKind::kKeyDown;
      if (e.vk == VK_SHIFT) r.shift = down;
      if (e.vk == VK_CONTROL) r.control = down;
      // Releasing Alt is still a system key; so is pressing it.
      bool alt = r.alt || (e.vk == VK_MENU && down);
      if (e.vk == VK_MENU) r.alt = down;
      RouteKey(e, alt);
      break;
    }
    case RawKind::kChar:
      RouteKey(e, false);
      break;
  }
}

POINT CursorPos() { return R().cursor; }

WPARAM MouseKeyState() {
  RouterState& r = R();
  return r.buttons | (r.shift ? MK_SHIFT : 0) | (r.control ? MK_CONTROL : 0);
}

void BeginCaptionDrag(Window* w, POINT screen) {
  RouterState& r = R();
  if (!(r.buttons & MK_LBUTTON) || w->IsChild() || (w->style & WS_MAXIMIZE)) return;
  r.dragHwnd = w->handle;
  r.grab = {screen.x - w->rect.left, screen.y - w->rect.top};
}

void BeginCaptionButton(Window* w, int hit) {
  RouterState& r = R();
  if (!(r.buttons & MK_LBUTTON)) return;
  r.ncHwnd = w->handle;
  r.ncHit = hit;
  ShowPressed(w, hit);
}

void CancelTracking(Window* w) {
  RouterState& r = R();
  if (!w || r.dragHwnd == w->handle) r.dragHwnd = nullptr;
  if (r.ncHwnd && (!w || r.ncHwnd == w->handle)) {
    if (Window* pressed = Find(r.ncHwnd)) ShowPressed(pressed, 0);
    r.ncHwnd = nullptr;
  }
}

void ForgetHeldModifiers() {
  RouterState& r = R();
  r.shift = r.control = r.alt = false;
}

void ResetInput() {
  Raw().clear();
  RouterState& r = R();
  r = RouterState{};
  r.cursorHandle = ArrowCursor();
}

void ApplyCursor() {
  RouterState& r = R();
  int id = 32512;
  if (r.cursorHandle == reinterpret_cast<HCURSOR>(&g_hand)) id = 32649;
  else if (r.cursorHandle == reinterpret_cast<HCURSOR>(&g_ibeam)) id = 32513;
  else if (!r.cursorHandle) id = 0;
  if (Backend* b = CurrentBackendOrNull()) b->CursorChanged(id);
}

}  // namespace platform::ui

using namespace platform::ui;

HCURSOR LoadCursorA(HINSTANCE, LPCSTR name) {
  if (name == IDC_ARROW) return reinterpret_cast<HCURSOR>(&g_arrow);
  if (name == IDC_HAND) return reinterpret_cast<HCURSOR>(&g_hand);
  if (name == IDC_IBEAM) return reinterpret_cast<HCURSOR>(&g_ibeam);
  return nullptr;
}

HWND WindowFromPoint(POINT point) {
  int hit = HTNOWHERE;
  Window* w = WindowAt(point, &hit);
  return w ? w->handle : nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  RouterState& r = R();
  HCURSOR prev = r.cursorHandle;
  if (cursor != prev) {
    r.cursorHandle = cursor;
    ApplyCursor();
  }
  return prev;
}

HCURSOR GetCursor() { return R().cursorHandle; }

BOOL GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  *point = R().cursor;
  return TRUE;
}
