// Keyboard focus, mouse capture, activation of top-level windows, the foreground window
// and caption flashing.
#include "window_core.h"

namespace platform::ui {
namespace {

// Moves the focus, active and capture pointers in the shared State and sends the messages that
// announce each change. SetFocus first activates the target's top-level window through Activate,
// then calls FocusTo; Activate in turn drops a focus left outside the active window. The Release
// functions take activation, focus or capture away from a given window. Handlers can re-enter this
// code, so pointers and handles are compared again after sends before work goes on.
bool Usable(const Window* w) {
  return w && !w->destroying && w->Visible() && !w->Minimized() && w->Enabled();
}

// The handlers of the messages sent here may destroy any window, so the handles are
// kept before each send and the windows looked up again after it.
void FocusTo(Window* w) {
  State& s = S();
  Window* old = s.focus;
  if (old == w) return;
  HWND oldHwnd = H(old), hwnd = H(w);
  if (old) {
    Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    if (s.focus != old) return;  // the handler moved the focus itself
  }
  // If the WM_KILLFOCUS handler destroyed the new window, the lookup gives null and no window
  // holds the focus.
  w = Find(hwnd);
  s.focus = w;
  NoteActivity();
  if (w) Send(w, WM_SETFOCUS, reinterpret_cast<WPARAM>(oldHwnd), 0);
}

}  // namespace

// Making the active window active again only raises it and sends nothing. Otherwise the old window
// hears of its loss before the new one hears of its gain. Null, or the desktop, leaves no window
// active and clears the focus.
void Activate(Window* top, bool clickActivate) {
  State& s = S();
  top = Root(top);
  if (top && top->desktop) top = nullptr;
  if (top == s.active) {
    if (top) RaiseTopLevel(top);
    return;
  }
  Window* old = s.active;
  HWND oldHwnd = H(old), topHwnd = H(top);
  // Set before any message goes out, so a handler that calls Activate works on the new state and
  // the check further down can notice it.
  s.active = top;
  NoteActivity();
  if (old) {
    Send(old, WM_NCACTIVATE, FALSE, 0);
    if (Find(oldHwnd) == old) Send(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(topHwnd));
  }
  if (s.active != top) return;  // a handler activated another window meanwhile
  if (!top) {
    FocusTo(nullptr);
    return;
  }
  if (Find(topHwnd) != top) return;
  RaiseTopLevel(top);
  Send(top, WM_NCACTIVATE, TRUE, 0);
  if (Find(topHwnd) != top || s.active != top) return;
  Send(top, WM_ACTIVATE, clickActivate ? WA_CLICKACTIVE : WA_ACTIVE,
       reinterpret_cast<LPARAM>(oldHwnd));
  // Keys never go to a window of an inactive top-level window.
  if (s.focus && Root(s.focus) != s.active) FocusTo(nullptr);
}

void ReleaseActivation(Window* w) {
  State& s = S();
  if (s.active != w) return;
  Window* next = nullptr;
  if (Usable(w->owner)) {
    next = w->owner;
  } else {
    // The list runs from front to back, so the first match is the frontmost. Windows owned by w
    // are passed over; if none is left, Activate gets null.
    for (Window* t : s.topLevels)
      if (t != w && Usable(t) && t->owner != w) {
        next = t;
        break;
      }
  }
  Activate(next, false);
}

// Hands the focus to the nearest parent that is visible, enabled and not being destroyed. For a
// top-level window there is no such parent, and the focus is cleared.
void ReleaseFocusFrom(Window* w) {
  State& s = S();
  if (!s.focus || !(s.focus == w || IsDescendant(w, s.focus))) return;
  Window* target = w->IsChild() ? w->parent : nullptr;
  while (target && (target->destroying || !target->Visible() || !target->Enabled()))
    target = target->IsChild() ? target->parent : nullptr;
  FocusTo(target);
}

void ReleaseCaptureFrom(Window* w) {
  State& s = S();
  if (s.capture && (s.capture == w || IsDescendant(w, s.capture))) ReleaseCapture();
}

// Drops the pointers without sending messages, so call it only once the windows are gone.
void ResetFocusState() {
  State& s = S();
  s.focus = nullptr;
  s.active = nullptr;
  s.capture = nullptr;
  s.appInForeground = true;
}

}  // namespace platform::ui

using namespace platform::ui;

HWND SetFocus(HWND hwnd) {
  State& s = S();
  // Read before activation, which may itself clear or move the focus.
  HWND prev = H(s.focus);
  if (!hwnd) {
    FocusTo(nullptr);
    return prev;
  }
  Window* w = Find(hwnd);
  if (!w || w->desktop || w->destroying || !w->Enabled()) return nullptr;
  if (w == s.focus) return prev;
  Window* top = Root(w);
  if (top != s.active) {
    if (!top->Enabled()) return nullptr;
    Activate(top, false);
    if (Find(hwnd) != w) return nullptr;
  }
  FocusTo(w);
  return prev;
}

HWND GetFocus() { return H(S().focus); }

HWND SetCapture(HWND hwnd) {
  State& s = S();
  Window* w = Find(hwnd);
  HWND prev = H(s.capture);
  if (!w || w->desktop || w->destroying) return prev;
  if (s.capture == w) return prev;
  Window* old = s.capture;
  // The new owner is stored first, so a WM_CAPTURECHANGED handler that asks for the capture
  // already sees it.
  s.capture = w;
  TheBackend().CaptureChanged(true);
  if (old) Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return prev;
}

BOOL ReleaseCapture() {
  State& s = S();
  Window* old = s.capture;
  if (!old) return TRUE;
  // Cleared before the message, so a handler that calls ReleaseCapture again finds nothing to
  // release and the calls don't nest.
  s.capture = nullptr;
  if (Backend* b = CurrentBackendOrNull()) b->CaptureChanged(false);
  Send(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return H(S().capture); }

HWND SetActiveWindow(HWND hwnd) {
  State& s = S();
  Window* w = Root(Find(hwnd));
  if (!w || w->desktop || w->destroying || !w->Enabled()) return nullptr;
  HWND prev = H(s.active);
  Activate(w, false);
  return prev;
}

HWND GetActiveWindow() { return H(S().active); }

HWND GetForegroundWindow() {
  State& s = S();
  return s.appInForeground ? H(s.active) : nullptr;
}

BOOL SetForegroundWindow(HWND hwnd) {
  if (IsRemoteHandle(hwnd)) return SendToRemote(hwnd, "foreground") ? TRUE : FALSE;
  Window* w = Root(Find(hwnd));
  if (!w || w->desktop || w->destroying) return FALSE;
  S().appInForeground = true;
  // A disabled or hidden window is raised without becoming active.
  if (w->Enabled() && w->Visible()) Activate(w, false);
  RaiseTopLevel(w);
  return TRUE;
}

BOOL FlashWindow(HWND hwnd, BOOL invert) {
  Window* w = Root(Find(hwnd));
  if (!w || w->desktop) return FALSE;
  BOOL wasActive = S().active == w ? TRUE : FALSE;
  ++w->flashCount;
  if (invert) {
    w->flashed = !w->flashed;
    // An empty rectangle limits the repaint to the frame.
    RECT frameOnly{};
    InvalidateWindow(w, &frameOnly, false, true);
  }
  TheBackend().Flash(w);
  return wasActive;
}
