// The table window's way to its frame's status bar, which draws the table's status line
// (m_statusText) in its best-bid pane.
#pragma once
#include "afx_wnd.h"

// Invalidates (with erase) the whole status bar of the frame that holds `table`; nothing
// while the table has no window or no such frame.
void InvalidateStatusBar(CWnd& table);
