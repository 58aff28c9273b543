/*
 * Paints the stored text centred near the top of the client area and routes the one button to
 * OnCancel, which ends the modal dialog.
 */
#include "dialogs/armenian_message_box.h"

#include <utility>

BEGIN_MESSAGE_MAP(ArmenianMessageBoxDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(ArmenianMessageBoxDialog, CArmenianDialog)
  ON_EVENT(ArmenianMessageBoxDialog, kCloseId, DISPID_CLICK, OnClickClose, VTS_NONE)
END_EVENTSINK_MAP()

ArmenianMessageBoxDialog::ArmenianMessageBoxDialog(CString text, CWnd* pParent)
    : CArmenianDialog(IDD, kCaptionId, pParent), m_text(std::move(text)) {}

void ArmenianMessageBoxDialog::OnClickClose() { OnCancel(); }

void ArmenianMessageBoxDialog::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  // Only the top edge moves, so DT_CENTER still centres over the full width.
  r.top = 20;
  ArmenianTextPainter text(dc, 17);
  text.DrawText(m_text, r, DT_CENTER);
}
