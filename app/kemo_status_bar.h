// The main window's status bar: a blank message pane and the owner-drawn best-bid pane,
// which shows the table window's status line (CChildView::m_statusText) in the Armenian
// face, from the pane's left edge and unclipped by the bar itself.
#pragma once
#include "afx_wnd.h"

class CKemoStatusBar : public CStatusBar {
 public:
  // The pane ids: the message pane and the best-bid pane.
  static constexpr UINT kBestBidPane = 101;

  CKemoStatusBar() = default;
  ~CKemoStatusBar() override;

  void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
