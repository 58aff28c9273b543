// The window class of dialogs: the default procedure under every CDialog window. It
// gives the dialog its COLOR_BTNFACE background, turns WM_CLOSE (the close box) into
// IDCANCEL, keeps the focus of a dialog across deactivation (the control that had it gets
// it back; the first tab stop when none had it yet), and lets a caption painter paint the
// title bar.
#include <unordered_map>

#include "afx_wnd.h"
#include "control_core.h"
#include "window_core.h"

namespace platform::controls {
namespace {

constexpr const char* kDialogClass = "platform.Dialog";

// The control that had the focus when each dialog was last deactivated.
std::unordered_map<HWND, HWND>& SavedFocus() {
  static auto* saved = new std::unordered_map<HWND, HWND>();
  return *saved;
}

bool HoldsFocus(HWND dialog) {
  HWND focus = GetFocus();
  return focus && IsChild(dialog, focus);
}

void RestoreFocus(HWND dialog) {
  if (HoldsFocus(dialog)) return;
  HWND target = nullptr;
  auto it = SavedFocus().find(dialog);
  if (it != SavedFocus().end() && IsWindow(it->second) && IsChild(dialog, it->second) &&
      IsWindowVisible(it->second) && IsWindowEnabled(it->second))
    target = it->second;
  if (!target) target = NextTabStop(dialog, nullptr, false);
  if (target) SetFocus(target);
}

LRESULT DialogDefProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(hwnd, IDCANCEL);
      if (cancel && !IsWindowEnabled(cancel)) return 0;
      SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                   reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (HoldsFocus(hwnd)) SavedFocus()[hwnd] = GetFocus();
      } else if (!IsIconic(hwnd)) {
        RestoreFocus(hwnd);
        if (!HoldsFocus(hwnd) && GetFocus() != hwnd) SetFocus(hwnd);
      }
      return 0;
    case WM_SETFOCUS:
      RestoreFocus(hwnd);
      return 0;
    case WM_NCPAINT: {
      LRESULT r = DefWindowProcA(hwnd, msg, wParam, lParam);
      PaintCaptionTitle(hwnd);
      return r;
    }
    case WM_NCDESTROY:
      SavedFocus().erase(hwnd);
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

LPCSTR DialogClassName() {
  static const bool registered = [] {
    WNDCLASSA wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = DialogDefProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
    wc.lpszClassName = kDialogClass;
    bool ok = AfxRegisterClass(&wc) != FALSE;
    for (auto& c : platform::ui::S().classes)
      if (c->name == kDialogClass) c->builtin = true;
    return ok;
  }();
  return registered ? kDialogClass : nullptr;
}

}  // namespace platform::controls
