// The game's short waits on the table window's own timers: a voice pause, a step of a
// card slide, the moment a refused card stays lit. The waiting code (re)sets a timer on
// the table window and takes exactly one WM_TIMER of that window (whichever of its timers
// fired) out of the queue without dispatching it, so nothing else of the program runs
// meanwhile: no input is handled and no handler can re-enter the game. The caller kills
// the timer when its wait is over. A WM_QUIT taken instead ends the wait and is put back
// for the main loop.
#pragma once
#include "afx_wnd.h"

void AwaitTimerTick(CWnd* table, UINT_PTR timer, UINT delayMs);
