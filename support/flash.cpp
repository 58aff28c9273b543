/*
 * Flashes a window's root owner when the foreground window is null or has a different root owner.
 */
#include "support/flash.h"

#include "afx_wnd.h"
#include "window_api.h"

void FlashIfNotForeground(CWnd* wnd) {
  if (!wnd || !wnd->GetSafeHwnd()) return;
  HWND root = GetAncestor(wnd->GetSafeHwnd(), GA_ROOTOWNER);
  HWND foreground = GetForegroundWindow();
  if (foreground && GetAncestor(foreground, GA_ROOTOWNER) == root) return;
  FlashWindow(root, TRUE);
}
