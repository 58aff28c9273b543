// Default message handling for every window.
#include <algorithm>
#include <cstring>

#include "gdi_api.h"
#include "window_core.h"

using namespace platform::ui;

namespace {

// Supplies the behaviour a window gets for messages that reach the default procedure. The handle
// is resolved to its Window record first; a message then changes that record (text, icons,
// activation state), calls drawing or tracking code, or leads to further messages, as when a
// system close command sends WM_CLOSE, which destroys the window. Child windows put cursor and
// mouse activation queries to their parent before answering themselves. Messages without a case
// return 0.
POINT PointOf(LPARAM l) { return {GET_X_LPARAM(l), GET_Y_LPARAM(l)}; }

// TRUE means the cursor is settled and ends the search. wParam keeps naming the window under the
// pointer while the question climbs the parents, so for a client hit a parent's default answer is
// FALSE and the child goes on to its own class cursor.
LRESULT SetCursorDefault(Window* w, WPARAM wParam, LPARAM lParam) {
  // A child lets its parent decide first.
  if (w->IsChild() && Send(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
  // Hit codes can be negative: HTERROR is -2 and arrives as 0xFFFE. Without the cast to short it
  // would read as 65534 and miss the HTERROR test below.
  int hit = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
  if (hit == HTCLIENT) {
    // Asked on behalf of a child: the child's own class cursor decides.
    if (reinterpret_cast<HWND>(wParam) != w->handle) return FALSE;
    if (w->cls && w->cls->wc.hCursor) {
      SetCursor(w->cls->wc.hCursor);
      return TRUE;
    }
    return FALSE;
  }
  if (hit == HTERROR || hit == HTNOWHERE) return FALSE;
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  return TRUE;
}

LRESULT EraseDefault(Window* w, HDC dc) {
  HBRUSH brush = w->cls ? w->cls->wc.hbrBackground : nullptr;
  // Returning 0 reports that the background was not erased.
  if (!brush || !dc) return 0;
  RECT client{0, 0, ClientWidth(w), ClientHeight(w)};
  FillRect(dc, &client, brush);
  return 1;
}

}  // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE:
      // A zero result here would make window creation fail.
      return TRUE;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_ERASEBKGND:
      return EraseDefault(w, reinterpret_cast<HDC>(wParam));
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // The empty BeginPaint and EndPaint pair validates the update region; without it WM_PAINT
      // would keep coming.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_NCPAINT:
      DrawNonClient(w);
      return 0;
    case WM_NCACTIVATE:
      w->ncActive = wParam != FALSE;
      w->flashed = false;
      if (!w->IsChild()) {
        RECT frameOnly{};
        InvalidateWindow(w, &frameOnly, false, true);
      }
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !w->Minimized()) {
        Window* focus = Find(GetFocus());
        // Focus already inside this window's tree stays where it is, so activation does not take
        // it from a child control.
        if (!focus || Root(focus) != w) SetFocus(hwnd);
      }
      return 0;
    case WM_MOUSEACTIVATE:
      if (w->IsChild()) {
        LRESULT r = Send(w->parent, WM_MOUSEACTIVATE, wParam, lParam);
        if (r) return r;
      }
      return MA_ACTIVATE;
    case WM_SETCURSOR:
      return SetCursorDefault(w, wParam, lParam);
    case WM_NCHITTEST:
      return NonClientHitTest(w, PointOf(lParam));
    case WM_NCLBUTTONDOWN:
      switch (static_cast<int>(wParam)) {
        case HTCAPTION:
          BeginCaptionDrag(w, PointOf(lParam));
          break;
        case HTCLOSE:
        case HTMINBUTTON:
        case HTMAXBUTTON:
          BeginCaptionButton(w, static_cast<int>(wParam));
          break;
        default:
          break;
      }
      return 0;
    case WM_SYSKEYDOWN:
      // Alt+F4 closes the top-level window, as the desktop's window manager would.
      if (wParam == VK_F4 && (lParam & (LPARAM{1} << 29)))
        PostMessageA(H(Root(w)), WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      // The system uses the low four bits of the command itself, so they are masked off: 0xF063
      // becomes 0xF060, which is SC_CLOSE.
      switch (wParam & 0xFFF0) {
        case SC_CLOSE:
          Send(w, WM_CLOSE, 0, 0);
          break;
        case SC_MINIMIZE:
          ShowWindow(hwnd, SW_MINIMIZE);
          break;
        case SC_MAXIMIZE:
          if (w->style & WS_MAXIMIZEBOX) ShowWindow(hwnd, SW_SHOWMAXIMIZED);
          break;
        case SC_RESTORE:
          ShowWindow(hwnd, SW_RESTORE);
          break;
        default:
          break;
      }
      return 0;
    case WM_CANCELMODE:
      CancelTracking(w);
      if (GetCapture() == hwnd) ReleaseCapture();
      return 0;
    case WM_SETTEXT: {
      const char* text = reinterpret_cast<const char*>(lParam);
      // A null pointer clears the text, since a std::string cannot be assigned from null.
      w->text = text ? text : "";
      if (InsetsFor(w->style, w->exStyle).caption) {
        RECT frameOnly{};
        InvalidateWindow(w, &frameOnly, false, true);
      }
      return TRUE;
    }
    case WM_GETTEXT: {
      char* buffer = reinterpret_cast<char*>(lParam);
      if (!buffer || wParam == 0) return 0;
      // wParam counts the terminator. With wParam 5 and the text "Window", n is min(6, 4) = 4, so
      // "Wind" is copied, the null goes to index 4 and 4 is returned. The zero check above keeps
      // the subtraction from wrapping.
      size_t n = std::min(w->text.size(), static_cast<size_t>(wParam) - 1);
      std::memcpy(buffer, w->text.data(), n);
      buffer[n] = '\0';
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_SETICON: {
      HICON& slot = wParam == ICON_BIG ? w->iconBig : w->iconSmall;
      // The previous icon is handed back to the sender, not destroyed here.
      HICON old = slot;
      slot = reinterpret_cast<HICON>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    default:
      return 0;
  }
}
