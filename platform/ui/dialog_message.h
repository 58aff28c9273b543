// Keyboard handling of dialog boxes for message loops that serve dialogs.
#pragma once
#include "win_types.h"

// Offers a message just retrieved to the dialog `dialog`. For a key meant for the dialog
// or one of its children it acts and returns TRUE; the caller must then neither translate
// nor dispatch the message:
//   Tab        moves the focus to the next usable (visible, enabled) WS_TABSTOP child in
//              child order, wrapping round; Shift+Tab to the previous one. A radio button
//              reached so gives way to the checked radio button of its group;
//   arrows     on a radio button move the focus to the next (Right, Down) or previous
//              (Left, Up) radio button of its group and check it;
//   Enter      clicks the focused push button, otherwise sends WM_COMMAND IDOK to the
//              dialog;
//   Esc        sends WM_COMMAND IDCANCEL to the dialog.
// The characters of Tab, Enter and Esc (WM_CHAR) are swallowed too. A control that asks
// for such keys through WM_GETDLGCODE gets them instead: DLGC_WANTALLKEYS for all of them,
// DLGC_WANTTAB for Tab, DLGC_WANTARROWS for the arrows. Every other message (letters,
// Backspace, the arrows of a text box ...), any message for other windows, and a `dialog`
// that is no longer a window give FALSE.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg);
