/*
 * Shows the card backs and carries the chosen one between the radio group and the parent. SetDeck
 * writes m_deck to the radios, OnOK reads them back into m_deck, and DoDataExchange does both
 * transfers.
 */
#include "dialogs/choose_deck_dialog.h"

#include "cards.h"
#include "model/card_size.h"
#include "support/app_messages.h"

BEGIN_MESSAGE_MAP(CChooseDeckDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CChooseDeckDialog, CArmenianDialog)
  ON_EVENT(CChooseDeckDialog, kAcceptId, DISPID_CLICK, OnOK, VTS_NONE)
  ON_EVENT(CChooseDeckDialog, kRefuseId, DISPID_CLICK, OnCancel, VTS_NONE)
END_EVENTSINK_MAP()

namespace {
constexpr int kDrawBack = 1;  // card-library mode: a back design
}  // namespace

CChooseDeckDialog::CChooseDeckDialog() : CArmenianDialog(IDD, kCaptionId) {}

BOOL CChooseDeckDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_parent = pParentWnd;
  return CArmenianDialog::Create(nIDTemplate, pParentWnd);
}

void CChooseDeckDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, kFirstBackId, m_deck);
}

BOOL CChooseDeckDialog::OnInitDialog() {
  CArmenianDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CChooseDeckDialog::SetDeck(int back) {
  // Back 57 becomes radio index 3. UpdateData needs the dialog's window, so Create must come
  // first.
  m_deck = back - kFirstBack;
  UpdateData(FALSE);
}

void CChooseDeckDialog::OnOK() {
  // The radios must be read before the message goes out: SendMessage returns only after the parent
  // has handled it, so the parent sees the new m_deck.
  UpdateData(TRUE);
  ShowWindow(SW_HIDE);
  if (m_parent) m_parent->SendMessage(WM_APP_CARD_BACK_CHOSEN, 0, 0);
}

void CChooseDeckDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CChooseDeckDialog::OnPaint() {
  CPaintDC dc(this);
  // Each design above its radio button: even backs in the upper row, odd in the lower.
  for (int column = 0; column < kBackCount / 2; ++column) {
    // Column 2 holds backs 58 and 59; with cards 71 pixels wide its x is 19 + 2 * 83 = 185.
    const int x = 19 + column * (g_CardWidth + 12);
    cdtDraw(dc, x, 30, kFirstBack + 2 * column, kDrawBack, 0);
    cdtDraw(dc, x, g_CardHeight + 70, kFirstBack + 2 * column + 1, kDrawBack, 0);
  }
}
