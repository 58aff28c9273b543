// An Armenian text in the game's own message box.
#pragma once
#include "cstring.h"

// Shows the ArmSCII-8 text in a modal ArmenianMessageBoxDialog owned by the main window
// (or by the modal dialog in front of it) and returns when the user has closed it.
void ShowArmenianMessage(CString& text);
