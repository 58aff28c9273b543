/*
 * Offers two animation speeds and tells the owner window which was taken. A click comes in through
 * the event sink, stores the choice and goes on to OnOK, which hides the dialog and reports;
 * OnCancel hides it without a message.
 */
#include "dialogs/anim_speed_dialog.h"

#include "armscii.h"
#include "support/app_messages.h"

BEGIN_MESSAGE_MAP(CAnimSpeedDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CAnimSpeedDialog, CArmenianDialog)
  ON_EVENT(CAnimSpeedDialog, kNormalId, DISPID_CLICK, OnClickNormal, VTS_NONE)
  ON_EVENT(CAnimSpeedDialog, kSlowId, DISPID_CLICK, OnClickSlow, VTS_NONE)
END_EVENTSINK_MAP()

CAnimSpeedDialog::CAnimSpeedDialog() : CArmenianDialog(IDD, kCaptionId) {}

BOOL CAnimSpeedDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_parent = pParentWnd;
  return CArmenianDialog::Create(nIDTemplate, pParentWnd);
}

void CAnimSpeedDialog::OnClickNormal() {
  m_normalSpeed = 1;
  OnOK();
}

void CAnimSpeedDialog::OnClickSlow() {
  m_normalSpeed = 0;
  OnOK();
}

void CAnimSpeedDialog::OnOK() {
  ShowWindow(SW_HIDE);
  // SendMessage returns only after the receiver has handled it, so m_normalSpeed must be set
  // before OnOK is called.
  if (m_parent) m_parent->SendMessage(WM_APP_ANIM_SPEED_CHOSEN, 0, 0);
}

void CAnimSpeedDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CAnimSpeedDialog::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  r.top += 25;
  ArmenianTextPainter text(dc, 14);
  text.DrawText("Ընտրեք անիմացիայի արագությունը"_arm, r, DT_CENTER);
}
