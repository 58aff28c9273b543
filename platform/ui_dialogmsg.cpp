/*
 * Turns Tab, Enter and Escape sent to a dialog or its descendants into focus moves and IDOK or
 * IDCANCEL commands. The control receiving the key is asked first through WM_GETDLGCODE, and one
 * that wants it keeps it. FALSE leaves the message for the caller to dispatch; TRUE means it is
 * used up.
 */
#include "platform/dialog_message.h"
#include "platform/window_api.h"

namespace {

bool IsTabStop(HWND child) {
  LONG style = GetWindowLongA(child, GWL_STYLE);
  return (style & WS_TABSTOP) && IsWindowVisible(child) && IsWindowEnabled(child);
}

// The dialog's direct child that holds (or contains) `hwnd`, or nullptr.
HWND DirectChild(HWND dialog, HWND hwnd) {
  while (hwnd && GetParent(hwnd) != dialog) {
    if (!(GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) return nullptr;
    hwnd = GetParent(hwnd);
  }
  return hwnd;
}

// The next tab stop after `from` in child order, wrapping round; nullptr if none.
HWND NextTabStop(HWND dialog, HWND from) {
  HWND first = GetWindow(dialog, GW_CHILD);
  HWND start = from ? GetWindow(from, GW_HWNDNEXT) : first;
  for (HWND h = start; h; h = GetWindow(h, GW_HWNDNEXT)) {
    if (IsTabStop(h)) return h;
  }
  // The second pass runs from the first child up to `start`, so `from` itself is tried last and a
  // lone tab stop is found again. When `from` is the last child, `start` is null and this pass
  // covers the whole list.
  for (HWND h = first; h && h != start; h = GetWindow(h, GW_HWNDNEXT)) {
    if (IsTabStop(h)) return h;
  }
  return nullptr;
}

bool ControlWants(HWND control, HWND dialog, MSG* msg, LRESULT wanted) {
  if (control == dialog) return false;
  return (SendMessageA(control, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) & wanted) != 0;
}

}  // namespace

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!msg || !dialog || !IsWindow(dialog) || !msg->hwnd) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;

  if (msg->message == WM_CHAR) {
    WPARAM c = msg->wParam;
    if (c != '\t' && c != '\r' && c != 0x1B) return FALSE;
    LRESULT wanted = c == '\t' ? (DLGC_WANTTAB | DLGC_WANTALLKEYS) : DLGC_WANTALLKEYS;
    // Swallowing the character too keeps it from reaching a control that did not want the key.
    return ControlWants(msg->hwnd, dialog, msg, wanted) ? FALSE : TRUE;
  }
  if (msg->message != WM_KEYDOWN) return FALSE;

  switch (msg->wParam) {
    case VK_TAB: {
      if (ControlWants(msg->hwnd, dialog, msg, DLGC_WANTTAB | DLGC_WANTALLKEYS)) return FALSE;
      HWND next = NextTabStop(dialog, DirectChild(dialog, GetFocus()));
      if (next) SetFocus(next);
      return TRUE;
    }
    case VK_RETURN:
    case VK_ESCAPE: {
      if (ControlWants(msg->hwnd, dialog, msg, DLGC_WANTALLKEYS)) return FALSE;
      int id = msg->wParam == VK_RETURN ? IDOK : IDCANCEL;
      SendMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
      return TRUE;
    }
    default:
      return FALSE;
  }
}
