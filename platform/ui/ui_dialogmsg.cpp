// The dialog manager: the keyboard of dialog boxes for the message loops that serve them
// (IsDialogMessageA), and the tab order and radio groups it works on.
//
// Tab order and groups follow the dialog's children in creation order, which for dialogs
// made from templates is template order. A control is usable when it and its parents up
// to the dialog are visible and enabled.
#include "control_core.h"
#include "dialog_message.h"
#include "window_core.h"

namespace platform::controls {
namespace {

// Turns Tab, arrow, Enter and Escape messages into focus moves, button clicks and WM_COMMAND, and
// returns TRUE when the calling loop must not dispatch the message itself. Before acting on a key,
// IsDialogMessageA asks the control through WM_GETDLGCODE whether it wants that key, and leaves
// the message alone if so. Tab then goes through NextTabStop, and arrows go through NextRadio,
// which walks the siblings found by GroupOf. Nothing is remembered between messages: child order,
// styles and focus are read from the windows afresh.
LONG StyleOf(HWND h) { return GetWindowLongA(h, GWL_STYLE); }

// Climbs from the control to the dialog. WS_CHILD is tested because GetParent gives the owner of a
// popup, and the climb would otherwise go on through it. The dialog's own styles are not looked
// at.
bool Usable(HWND dialog, HWND control) {
  HWND h = control;
  for (; h && h != dialog; h = GetParent(h)) {
    LONG style = StyleOf(h);
    if (!(style & WS_VISIBLE) || (style & WS_DISABLED) || !(style & WS_CHILD)) return false;
  }
  return h == dialog;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> out;
  for (HWND h = GetWindow(parent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) out.push_back(h);
  return out;
}

bool IsRadio(HWND h) { return (DialogCodeOf(h) & DLGC_RADIOBUTTON) != 0; }

// A radio button reached by Tab hands the focus to the checked radio of its group.
HWND CheckedRadioInstead(HWND dialog, HWND target) {
  if (!target || !IsRadio(target)) return target;
  // With radios A, B and C in a group and B checked, Tab arriving at A gives B. With none checked,
  // or the checked one hidden or disabled, A itself gets the focus.
  for (HWND h : GroupOf(target))
    if (IsRadio(h) && Usable(dialog, h) && SendMessageA(h, BM_GETCHECK, 0, 0) == BST_CHECKED)
      return h;
  return target;
}

// The next (or previous) usable radio button of the group, wrapping round.
HWND NextRadio(HWND dialog, HWND from, bool backwards) {
  std::vector<HWND> radios;
  // The starting button is kept even when it is not usable, since its position is needed to find
  // its neighbours.
  for (HWND h : GroupOf(from))
    if (h == from || (IsRadio(h) && Usable(dialog, h))) radios.push_back(h);
  size_t n = radios.size(), i = 0;
  while (i < n && radios[i] != from) ++i;
  if (n < 2 || i == n) return nullptr;
  // Adding n before subtracting keeps the unsigned index from going below zero: with n = 3 and i =
  // 0, backwards gives (0 + 3 - 1) % 3 = 2.
  return radios[backwards ? (i + n - 1) % n : (i + 1) % n];
}

bool Wants(HWND control, HWND dialog, MSG* msg, LRESULT wanted) {
  if (control == dialog) return false;
  return (SendMessageA(control, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)) &
          wanted) != 0;
}

void SendCommand(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

}  // namespace

LRESULT DialogCodeOf(HWND control) { return SendMessageA(control, WM_GETDLGCODE, 0, 0); }

// A group runs from the nearest sibling with WS_GROUP, at or before the control, up to the next
// one. With the style on children 1 and 4, child 2 gives 1 to 3. Without an earlier mark it starts
// at the first child.
std::vector<HWND> GroupOf(HWND control) {
  HWND parent = GetParent(control);
  if (!parent) return {control};
  std::vector<HWND> kids = Children(parent);
  size_t i = 0;
  while (i < kids.size() && kids[i] != control) ++i;
  if (i == kids.size()) return {control};
  size_t start = i;
  while (start > 0 && !(StyleOf(kids[start]) & WS_GROUP)) --start;
  size_t end = i + 1;
  while (end < kids.size() && !(StyleOf(kids[end]) & WS_GROUP)) ++end;
  return std::vector<HWND>(kids.begin() + static_cast<long>(start),
                           kids.begin() + static_cast<long>(end));
}

// Needed when the focus sits in a window nested inside a control: tab order knows only the
// dialog's direct children.
HWND DirectChildOf(HWND dialog, HWND hwnd) {
  while (hwnd && GetParent(hwnd) != dialog) {
    if (!(StyleOf(hwnd) & WS_CHILD)) return nullptr;
    hwnd = GetParent(hwnd);
  }
  return hwnd;
}

HWND NextTabStop(HWND dialog, HWND from, bool backwards) {
  std::vector<HWND> kids = Children(dialog);
  size_t n = kids.size();
  if (n == 0) return nullptr;
  size_t at = n;
  for (size_t i = 0; i < n; ++i)
    if (kids[i] == from) at = i;
  // Counting up to n brings the search back to its start last: with n = 4 and at = 2 it tries 3,
  // 0, 1, 2, so a lone tab stop finds itself. If `from` is no child, the search starts at the
  // first child, or backwards at the last.
  for (size_t k = 1; k <= n; ++k) {
    size_t i;
    if (at == n) i = backwards ? n - k : k - 1;
    else i = backwards ? (at + n - k) % n : (at + k) % n;
    HWND h = kids[i];
    if ((StyleOf(h) & WS_TABSTOP) && Usable(dialog, h)) return CheckedRadioInstead(dialog, h);
  }
  return nullptr;
}

}  // namespace platform::controls

using namespace platform::controls;

BOOL IsDialogMessageA(HWND dialog, LPMSG msg) {
  if (!msg || !dialog || !IsWindow(dialog) || !msg->hwnd) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;

  // Characters can be queued separately from key presses, so a tab, return or escape is swallowed
  // here too unless the control wants it.
  if (msg->message == WM_CHAR) {
    WPARAM c = msg->wParam;
    if (c != '\t' && c != '\r' && c != 0x1B) return FALSE;
    LRESULT wanted = c == '\t' ? (DLGC_WANTTAB | DLGC_WANTALLKEYS) : DLGC_WANTALLKEYS;
    return Wants(msg->hwnd, dialog, msg, wanted) ? FALSE : TRUE;
  }
  if (msg->message != WM_KEYDOWN) return FALSE;

  HWND focus = msg->hwnd;
  switch (msg->wParam) {
    case VK_TAB: {
      if (Wants(focus, dialog, msg, DLGC_WANTTAB | DLGC_WANTALLKEYS)) return FALSE;
      HWND next = NextTabStop(dialog, DirectChildOf(dialog, GetFocus()), ShiftDown());
      if (next) SetFocus(next);
      return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (focus == dialog || !IsRadio(focus)) return FALSE;
      if (Wants(focus, dialog, msg, DLGC_WANTARROWS | DLGC_WANTALLKEYS)) return FALSE;
      bool backwards = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
      if (HWND next = NextRadio(dialog, focus, backwards)) {
        SetFocus(next);
        // The click is sent only if the focus really arrived, as SetFocus can fail or a handler
        // can move it on.
        if (GetFocus() == next) SendMessageA(next, BM_CLICK, 0, 0);
      }
      return TRUE;
    }
    case VK_RETURN: {
      if (Wants(focus, dialog, msg, DLGC_WANTALLKEYS)) return FALSE;
      LRESULT code = focus != dialog ? DialogCodeOf(focus) : 0;
      // A focused push button is clicked itself; from other controls, Enter means IDOK.
      if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessageA(focus, BM_CLICK, 0, 0);
      } else {
        SendCommand(dialog, IDOK);
      }
      return TRUE;
    }
    case VK_ESCAPE:
      if (Wants(focus, dialog, msg, DLGC_WANTALLKEYS)) return FALSE;
      SendCommand(dialog, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}
