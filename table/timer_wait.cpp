/*
 * Blocks in GetMessageA, filtered to WM_TIMER; a zero return means WM_QUIT.
 */
#include "table/timer_wait.h"

void AwaitTimerTick(CWnd* table, UINT_PTR timer, UINT delayMs) {
  table->SetTimer(timer, delayMs, nullptr);
  MSG msg;
  if (::GetMessageA(&msg, table->m_hWnd, WM_TIMER, WM_TIMER) == 0)
    ::PostQuitMessage(static_cast<int>(msg.wParam));
}
