// Drawing the user's attention to the program while it waits for him and another
// application is in front.
#pragma once

class CWnd;

// Flashes the caption of `wnd`'s root owner once, unless a window of the same root owner
// (the main window or one of its dialogs) is the foreground window.
void FlashIfNotForeground(CWnd* wnd);
