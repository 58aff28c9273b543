/*
 * Looks the bar up by its control id on every call, keeping no handle.
 */
#include "table/status_bar_link.h"

void InvalidateStatusBar(CWnd& table) {
  if (table.m_hWnd == nullptr) return;
  HWND frame = ::GetParent(table.m_hWnd);
  if (HWND bar = frame ? ::GetDlgItem(frame, static_cast<int>(AFX_IDW_STATUS_BAR)) : nullptr)
    ::InvalidateRect(bar, nullptr, TRUE);
}
