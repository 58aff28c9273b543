// Showing, hiding, minimising, moving, sizing, z-order and enabling of windows.
#include <algorithm>

#include "window_core.h"

namespace platform::ui {
namespace {

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// Both lists run from the top of the z-order at the front to the bottom at the back.
std::vector<Window*>& SiblingsOf(Window* w) {
  return w->IsChild() ? w->parent->children : S().topLevels;
}

// Normal top-level windows stop below the topmost group: with topmost T and normal A, B in the
// order T, A, B, raising B gives T, B, A. Children have no such group and go straight to the
// front.
void PlaceAtTop(Window* w) {
  auto& z = SiblingsOf(w);
  z.erase(std::remove(z.begin(), z.end(), w), z.end());
  auto pos = z.begin();
  if (!w->IsChild() && !(w->exStyle & WS_EX_TOPMOST))
    while (pos != z.end() && ((*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
  z.insert(pos, w);
}

// The mirror of PlaceAtTop: a topmost window sinks only to the end of the topmost group, so it
// still lies above every normal window.
void PlaceAtBottom(Window* w) {
  auto& z = SiblingsOf(w);
  z.erase(std::remove(z.begin(), z.end(), w), z.end());
  auto pos = z.end();
  if (!w->IsChild() && (w->exStyle & WS_EX_TOPMOST)) {
    pos = z.begin();
    while (pos != z.end() && ((*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
  }
  z.insert(pos, w);
}

void PlaceBelow(Window* w, Window* sibling) {
  auto& z = SiblingsOf(w);
  // Windows in different sibling lists have no order between them, so the request is dropped and
  // the z-order stays as it was.
  if (&z != &SiblingsOf(sibling) || w == sibling) return;
  z.erase(std::remove(z.begin(), z.end(), w), z.end());
  // The search comes after the erase, because erasing shifts the elements and would spoil an
  // iterator taken earlier.
  auto pos = std::find(z.begin(), z.end(), sibling);
  z.insert(pos == z.end() ? pos : pos + 1, w);
}

void SendSize(Window* w) {
  // Minimized is tested first, since a window can carry both bits when it was maximized before
  // being minimized.
  WPARAM kind = w->Minimized() ? SIZE_MINIMIZED : (w->style & WS_MAXIMIZE) ? 2 : SIZE_RESTORED;
  LPARAM size = w->Minimized() ? 0 : MAKELPARAM(ClientWidth(w), ClientHeight(w));
  Send(w, WM_SIZE, kind, size);
}

// A child reports its client origin relative to the parent's client area: origin (130, 90) in a
// parent at (100, 50) is sent as (30, 40). A top-level window reports screen coordinates.
void SendMove(Window* w) {
  POINT o = ClientOriginOnScreen(w);
  if (w->IsChild()) {
    POINT p = ClientOriginOnScreen(w->parent);
    o.x -= p.x;
    o.y -= p.y;
  }
  Send(w, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
}

void TopLevelChanged(Window* w) {
  if (!w->IsChild()) TheBackend().TopLevelChanged(w);
  NoteActivity();
}

// Makes a hidden window visible and asks for its picture.
void MakeVisible(Window* w) {
  if (w->Visible()) return;
  HWND h = w->handle;
  Send(w, WM_SHOWWINDOW, TRUE, 0);
  // The WM_SHOWWINDOW handler may have destroyed the window or already shown it. The handle is
  // looked up before w is dereferenced, as w may be dangling.
  if (Find(h) != w || w->Visible()) return;
  w->style |= WS_VISIBLE;
  InvalidateWindow(w, nullptr, true, true);
  TopLevelChanged(w);
}

// Hides a window: what it covered is repainted, and focus, capture and activation leave it.
void MakeHidden(Window* w) {
  if (w->Visible()) {
    w->style &= ~WS_VISIBLE;
    if (w->IsChild()) InvalidateWindow(w->parent, &w->rect, true, false);
    TopLevelChanged(w);
  }
  // These run even for a window that was already hidden, so tracking, capture, activation and
  // focus are given up in either case.
  CancelTracking(w);
  ReleaseCaptureFrom(w);
  if (!w->IsChild() && S().active == w) ReleaseActivation(w);
  ReleaseFocusFrom(w);
}

void Minimize(Window* w) {
  if (w->IsChild() || w->Minimized()) return;
  // The bit is set before SendSize, which reads it to report SIZE_MINIMIZED with a zero size.
  // WS_MAXIMIZE is left alone, so Restore can return to the maximized state.
  w->style |= WS_MINIMIZE;
  TopLevelChanged(w);
  SendSize(w);
  if (S().active == w) ReleaseActivation(w);
}

// Undoes one state per call: a window minimized while maximized becomes maximized first, and only
// a second call brings back restoreRect.
void Restore(Window* w) {
  if (w->Minimized()) {
    w->style &= ~WS_MINIMIZE;
    TopLevelChanged(w);
    InvalidateWindow(w, nullptr, true, true);
    SendSize(w);
  } else if (w->style & WS_MAXIMIZE) {
    // Cleared before the resize so that the WM_SIZE sent by SetWindowPos says SIZE_RESTORED.
    w->style &= ~WS_MAXIMIZE;
    RECT r = w->restoreRect;
    SetWindowPos(w->handle, nullptr, r.left, r.top, Width(r), Height(r),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Maximize(Window* w) {
  if (w->IsChild()) return;
  if (w->Minimized()) Restore(w);
  // Also reached when Restore has just uncovered an older maximized state; returning here keeps
  // the restoreRect saved then from being overwritten with the full-screen rectangle.
  if (w->style & WS_MAXIMIZE) return;
  w->restoreRect = w->rect;
  w->style |= WS_MAXIMIZE;
  RECT s = ScreenBounds();
  SetWindowPos(w->handle, nullptr, s.left, s.top, Width(s), Height(s), SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void RaiseTopLevel(Window* w) {
  if (w->IsChild()) return;
  PlaceAtTop(w);
  TheBackend().Raise(w);
  // Owned windows stay above their owner, in their order.
  std::vector<Window*> owned;
  for (Window* o : S().topLevels)
    if (o->owner == w) owned.push_back(o);
  // The list is front to back, so it is raised from the back: with A above B, B goes up first and
  // then A, which leaves A above B. Working on a copy matters because each raise reorders
  // topLevels.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it) RaiseTopLevel(*it);
}

// Gives DestroyTree access to MakeHidden. No WM_SHOWWINDOW is sent on this path.
void HideForDestroy(Window* w) { MakeHidden(w); }

}  // namespace platform::ui

using namespace platform::ui;

BOOL ShowWindow(HWND hwnd, int cmd) {
  if (IsRemoteHandle(hwnd)) {
    if (cmd != SW_HIDE) SendToRemote(hwnd, "show");
    return FALSE;
  }
  Window* w = Find(hwnd);
  if (!w || w->desktop) return FALSE;
  // Read before anything changes, because the result is the previous visibility and not success.
  BOOL was = w->Visible() ? TRUE : FALSE;
  bool top = !w->IsChild();
  bool activate = top;
  switch (cmd) {
    case SW_HIDE:
      if (!was) return FALSE;
      Send(w, WM_SHOWWINDOW, FALSE, 0);
      // The handler may have destroyed the window, so w is used again only if the handle is still
      // found. The other cases repeat this check after MakeVisible.
      if (Find(hwnd)) MakeHidden(w);
      return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      MakeVisible(w);
      if (Find(hwnd)) Minimize(w);
      return was;
    case SW_SHOWMAXIMIZED:
      MakeVisible(w);
      if (Find(hwnd)) Maximize(w);
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      MakeVisible(w);
      if (Find(hwnd)) Restore(w);
      break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
      MakeVisible(w);
      activate = false;
      break;
    default:
      MakeVisible(w);
      break;
  }
  // A minimized window shown with SW_SHOW stays minimized and is not activated.
  if (activate && Find(hwnd) && w->Visible() && !w->Minimized()) Activate(w, false);
  return was;
}

// Works in stages: rectangle, z-order, visibility, activation. Each can be switched off or on by
// flags, and the handle is looked up again after messages whose handlers may destroy the window.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return FALSE;
  RECT old = w->rect;
  RECT nr = old;
  // A move keeps the size: {10, 10, 110, 60} moved to (30, 40) becomes {30, 40, 130, 90}.
  if (!(flags & SWP_NOMOVE)) nr = {x, y, x + Width(old), y + Height(old)};
  if (!(flags & SWP_NOSIZE)) {
    nr.right = nr.left + std::max(0, cx);
    nr.bottom = nr.top + std::max(0, cy);
  }
  bool moved = nr.left != old.left || nr.top != old.top;
  bool sized = Width(nr) != Width(old) || Height(nr) != Height(old);
  bool redraw = !(flags & SWP_NOREDRAW);
  if (moved || sized) {
    bool visible = ReallyVisible(w);
    // A child uncovers its parent where it used to be, so the old rectangle is repainted there.
    if (w->IsChild() && visible && redraw) InvalidateWindow(w->parent, &old, true, false);
    w->rect = nr;
    if (!w->IsChild()) {
      if (sized) SyncSurface(w);
      TopLevelChanged(w);
    }
    // A top-level window that only moves is not repainted; a child is repainted after a move as
    // well as after a resize.
    if (visible && redraw && (sized || w->IsChild())) InvalidateWindow(w, nullptr, true, true);
    if (sized) SendSize(w);
    if (moved && Find(hwnd)) SendMove(w);
    if (!Find(hwnd)) return TRUE;
  }
  if (!(flags & SWP_NOZORDER)) {
    if (insertAfter == HWND_TOPMOST && !w->IsChild()) {
      // The bit must change before the window is placed, because PlaceAtTop reads it to choose the
      // group.
      w->exStyle |= WS_EX_TOPMOST;
      RaiseTopLevel(w);
    } else if (insertAfter == HWND_NOTOPMOST && !w->IsChild()) {
      w->exStyle &= ~WS_EX_TOPMOST;
      PlaceAtTop(w);
    } else if (insertAfter == HWND_BOTTOM) {
      PlaceAtBottom(w);
    } else if (insertAfter == HWND_TOP) {
      if (w->IsChild()) PlaceAtTop(w);
      else RaiseTopLevel(w);
    } else if (Window* s = Find(insertAfter)) {
      PlaceBelow(w, s);
    }
    if (w->IsChild() && ReallyVisible(w) && redraw) InvalidateWindow(w, nullptr, true, true);
    NoteActivity();
  }
  // Showing wins when both the show and hide flags are given.
  if (flags & SWP_SHOWWINDOW) {
    MakeVisible(w);
  } else if ((flags & SWP_HIDEWINDOW) && w->Visible()) {
    Send(w, WM_SHOWWINDOW, FALSE, 0);
    if (Find(hwnd)) MakeHidden(w);
  }
  if (!Find(hwnd)) return TRUE;
  if (!(flags & SWP_NOACTIVATE) && !w->IsChild() && w->Visible() && !w->Minimized())
    Activate(w, false);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, width, height,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return FALSE;
  // The result tells whether the window was disabled before the call, so enabling a disabled
  // window returns TRUE.
  BOOL wasDisabled = w->Enabled() ? FALSE : TRUE;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    Send(w, WM_ENABLE, TRUE, 0);
  } else if (!enable && !wasDisabled) {
    // Sent while the window is still enabled, and only on a real change of state.
    Send(w, WM_CANCELMODE, 0, 0);
    if (!Find(hwnd)) return FALSE;
    w->style |= WS_DISABLED;
    CancelTracking(w);
    ReleaseCaptureFrom(w);
    State& s = S();
    // IsDescendant does not count the window itself, hence the separate test. Focus in a child
    // must leave too.
    if (s.focus && (s.focus == w || IsDescendant(w, s.focus))) SetFocus(nullptr);
    if (Find(hwnd)) Send(w, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}
