/*
 * Paints a yes/no question and hides the window on either answer, so the same window can be shown
 * again. The button handlers go through OnOK and OnCancel, which gives clicks and keys one path;
 * only the yes path reaches the owner.
 */
#include "dialogs/ask_new_game_dialog.h"

#include "armscii.h"
#include "support/app_messages.h"

BEGIN_MESSAGE_MAP(CAskNewGameDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CAskNewGameDialog, CArmenianDialog)
  ON_EVENT(CAskNewGameDialog, kYesId, DISPID_CLICK, OnClickYes, VTS_NONE)
  ON_EVENT(CAskNewGameDialog, kNoId, DISPID_CLICK, OnClickNo, VTS_NONE)
END_EVENTSINK_MAP()

CAskNewGameDialog::CAskNewGameDialog() : CArmenianDialog(IDD, kCaptionId) {}

BOOL CAskNewGameDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_owner = pParentWnd;
  return CArmenianDialog::Create(nIDTemplate, pParentWnd);
}

void CAskNewGameDialog::OnClickYes() { OnOK(); }

void CAskNewGameDialog::OnClickNo() { OnCancel(); }

void CAskNewGameDialog::OnOK() {
  ShowWindow(SW_HIDE);
  // Posted, not sent: this handler returns before the owner starts its work. Without an owner a
  // yes only hides.
  if (m_owner) m_owner->PostMessage(WM_APP_NEW_GAME, 0, 0);
}

void CAskNewGameDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CAskNewGameDialog::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  r.top += 25;
  ArmenianTextPainter text(dc, 20);
  text.DrawText("Սկսե՞լ նոր խաղ"_arm, r, DT_CENTER);
}
