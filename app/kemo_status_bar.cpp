/*
 * Paints pane 1 itself, in its own font with the frame's status text, and leaves the other panes
 * to the base class.
 */
#include "app/kemo_status_bar.h"

#include "app/main_frame.h"
#include "gdi_api.h"

CKemoStatusBar::~CKemoStatusBar() = default;

void CKemoStatusBar::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct->itemID != 1) {
    CStatusBar::DrawItem(lpDrawItemStruct);
    return;
  }
  CDC dc;
  dc.Attach(lpDrawItemStruct->hDC);
  dc.SetBkColor(::GetSysColor(COLOR_BTNFACE));
  CFont font;
  font.CreateFont(15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, 0, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, 32, "Arial LatArm");
  CFont* previous = dc.SelectObject(&font);
  const CString& line = static_cast<CMainFrame*>(GetParent())->m_wndView.m_statusText;
  dc.TextOut(lpDrawItemStruct->rcItem.left + 2, lpDrawItemStruct->rcItem.top, line);
  dc.SelectObject(previous);
  // The DC belongs to the sender of the draw request; left attached, it would be deleted by dc's
  // destructor.
  dc.Detach();
}
