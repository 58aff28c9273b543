/*
 * Edits three names in text boxes and hands them to the parent on acceptance. SetNames fills the
 * members and the boxes, typing changes only the boxes, and OnOK copies them back, so a refusal
 * leaves the members as they were. Clicks on the run-time letter keys arrive through one id range
 * and go to the box that has the focus.
 */
#include "dialogs/players_names_dialog.h"

#include <utility>

#include "armscii.h"
#include "support/app_messages.h"

BEGIN_MESSAGE_MAP(CPlayersNamesDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CPlayersNamesDialog, CArmenianDialog)
  ON_EVENT(CPlayersNamesDialog, kAcceptId, DISPID_CLICK, OnOK, VTS_NONE)
  ON_EVENT(CPlayersNamesDialog, kRefuseId, DISPID_CLICK, OnCancel, VTS_NONE)
  ON_EVENT(CPlayersNamesDialog, kCapitalId, DISPID_CLICK, OnClickCapital, VTS_NONE)
  ON_EVENT_RANGE(CPlayersNamesDialog, kFirstKeyId,
                 kFirstKeyId + ArmenianKeyboard::kKeyCount - 1, DISPID_CLICK, OnClickLetter,
                 VTS_NONE)
END_EVENTSINK_MAP()

CPlayersNamesDialog::CPlayersNamesDialog() : CArmenianDialog(IDD, kCaptionId) {}

BOOL CPlayersNamesDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
  m_parent = pParentWnd;
  return CArmenianDialog::Create(nIDTemplate, pParentWnd);
}

void CPlayersNamesDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kLeftBoxId, m_leftBox);
  DDX_Control(pDX, kRightBoxId, m_rightBox);
  DDX_Control(pDX, kPartnerBoxId, m_partnerBox);
}

BOOL CPlayersNamesDialog::OnInitDialog() {
  CArmenianDialog::OnInitDialog();
  // The keys take the ids 3600 to 3638, the range the event map listens to. The capital switch is
  // dereferenced here, so the dialog template must contain it.
  m_keyboard.Create(*this, kKeyLayout, *GetDlgItem(kCapitalId));
  return TRUE;
}

void CPlayersNamesDialog::SetNames(CString leftOpponent, CString partner,
                                   CString rightOpponent) {
  m_leftOpponentName = std::move(leftOpponent);
  m_partnerName = std::move(partner);
  m_rightOpponentName = std::move(rightOpponent);
  // The box controls exist only while the dialog has a window; before that the names are just
  // stored.
  if (!m_hWnd) return;
  m_leftBox.SetText(m_leftOpponentName);
  m_partnerBox.SetText(m_partnerName);
  m_rightBox.SetText(m_rightOpponentName);
}

// The members are filled before the message is sent, because the parent reads them while
// SendMessage is still running.
void CPlayersNamesDialog::OnOK() {
  m_leftOpponentName = m_leftBox.GetText();
  m_partnerName = m_partnerBox.GetText();
  m_rightOpponentName = m_rightBox.GetText();
  ShowWindow(SW_HIDE);
  if (m_parent) m_parent->SendMessage(WM_APP_NAMES_CHANGED, 0, 0);
}

void CPlayersNamesDialog::OnCancel() { ShowWindow(SW_HIDE); }

void CPlayersNamesDialog::OnClickCapital() { m_keyboard.ToggleCapitals(); }

CfpText* CPlayersNamesDialog::FocusedBox() {
  // GetFocus returns null when no window of this thread has the focus. The null test keeps that
  // from matching a box whose m_hWnd is still null.
  HWND focus = ::GetFocus();
  for (CfpText* box : {&m_leftBox, &m_partnerBox, &m_rightBox})
    if (focus && focus == box->m_hWnd) return box;
  return nullptr;
}

void CPlayersNamesDialog::OnClickLetter(UINT id) {
  // Id 3605 is key 5. With the focus outside the three boxes the click does nothing.
  if (CfpText* box = FocusedBox()) m_keyboard.Press(static_cast<int>(id) - kFirstKeyId, *box);
}

void CPlayersNamesDialog::OnPaint() {
  CPaintDC dc(this);
  ArmenianTextPainter text(dc, 17);
  text.TextOut(23, 31, "Ձախ հակառակորդի անունը"_arm);
  text.TextOut(23, 67, "Ձեր խաղընկերոջ անունը"_arm);
  text.TextOut(23, 103, "Աջ հակառակորդի անունը"_arm);
}
