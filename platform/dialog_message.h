// Keyboard handling of dialog boxes for message loops that serve dialogs.
#pragma once
#include "platform/win_types.h"

// Offers a message just retrieved to the dialog `dialog`. For a key meant for the dialog
// or one of its children it acts and returns TRUE; the caller must then neither translate
// nor dispatch the message:
//   Tab      moves the focus to the next visible, enabled WS_TABSTOP child (wrapping);
//   Enter    sends WM_COMMAND IDOK to the dialog;
//   Esc      sends WM_COMMAND IDCANCEL to the dialog.
// The characters of those keys (WM_CHAR) are swallowed too. A control that asks for
// such keys (WM_GETDLGCODE answering DLGC_WANTALLKEYS, or DLGC_WANTTAB for Tab) gets
// them instead. Every other message, any message for other windows, and a `dialog` that
// is no longer a window give FALSE.
BOOL IsDialogMessageA(HWND dialog, LPMSG msg);
