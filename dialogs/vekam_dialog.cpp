/*
 * Carries the user's call from the controls to the parent window. SetAuctionState stores the state
 * of the auction in m_state and LoadControls copies it into the controls; m_state keeps the limits
 * for the call, while m_value, m_suit and m_kaput take what the user enters. Only a contract goes
 * through CheckTypedBid; the other calls go straight to Report, which records the kind and then
 * notifies the parent.
 */
#include "dialogs/vekam_dialog.h"

#include "armscii.h"
#include "dialogs/what_dialog.h"
#include "model/number_text.h"
#include "support/app_messages.h"

BEGIN_MESSAGE_MAP(CVekamDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CVekamDialog, CArmenianDialog)
  ON_EVENT(CVekamDialog, kBidId, DISPID_CLICK, OnClickBid, VTS_NONE)
  ON_EVENT(CVekamDialog, kPassId, DISPID_CLICK, OnClickPass, VTS_NONE)
  ON_EVENT(CVekamDialog, kDoubleId, DISPID_CLICK, OnClickDouble, VTS_NONE)
  ON_EVENT(CVekamDialog, kRedoubleId, DISPID_CLICK, OnClickRedouble, VTS_NONE)
END_EVENTSINK_MAP()

TypedBidCheck CheckTypedBid(int value, bool kaput, int lowest) {
  // Tested before the range, so 1 is ignored whatever the lowest bid is: with lowest 8, a 1 does
  // nothing while a 7 is refused.
  if (value == 1) return TypedBidCheck::kIgnored;
  if (value < lowest || value > kHighestBidValue) return TypedBidCheck::kRefused;
  if (kaput && value < kLowestKaputValue) return TypedBidCheck::kRefused;
  return TypedBidCheck::kAccepted;
}

CVekamDialog::CVekamDialog() : CArmenianDialog(IDD, kCaptionId) {}

void CVekamDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kKaputId, m_kaputCheck);
  DDX_Control(pDX, kValueId, m_valueBox);
  DDX_Radio(pDX, kFirstSuitId, m_suit);
  DDX_Check(pDX, kKaputId, m_kaput);
}

BOOL CVekamDialog::OnInitDialog() {
  // The base call comes first because LoadControls writes to m_valueBox, which must already be
  // attached to its control by the data exchange.
  CArmenianDialog::OnInitDialog();
  LoadControls();
  return TRUE;
}

void CVekamDialog::LoadControls() {
  m_value = m_state.value;
  m_suit = m_state.suit;
  m_kaput = m_state.kaput;
  CString text = IntToString(m_value);
  m_valueBox.SetText(text);
  m_valueBox.SetValue(static_cast<short>(m_value));
  m_valueBox.SetValueText(text);
  UpdateData(FALSE);
}

void CVekamDialog::SetAuctionState(Bid state, bool canBid, bool canDouble, bool canRedouble) {
  m_state = state;
  m_canBid = canBid;
  m_canDouble = canDouble;
  m_canRedouble = canRedouble;
  m_result = state.kind;
  // Without a window only the fields are stored, and OnInitDialog later loads the value, suit and
  // kaput flag from them. The buttons are enabled or disabled only by a call made while the window
  // exists.
  if (!m_hWnd) return;
  LoadControls();
  // After a kaput bid the box stays ticked: every later contract is kaput too.
  m_kaputCheck.EnableWindow(state.kaput == 0);
  Invalidate();  // the kaput label takes the colour of the box's state
  GetDlgItem(kBidId)->EnableWindow(canBid);
  GetDlgItem(kDoubleId)->EnableWindow(canDouble);
  GetDlgItem(kRedoubleId)->EnableWindow(canRedouble);
  GetDlgItem(kPassId)->EnableWindow(TRUE);
}

Bid CVekamDialog::GetBid() const { return MakeBid(m_result, m_suit, m_value, m_kaput); }

void CVekamDialog::OnClickBid() {
  // DoDataExchange moves the suit and the kaput flag but not the value, so the value is read by
  // hand. A refused value stays in m_value; the next try is still checked against m_state.value.
  m_value = static_cast<int>(m_valueBox.GetTypedValue());
  UpdateData(TRUE);
  switch (CheckTypedBid(m_value, m_kaput != 0, m_state.value)) {
    case TypedBidCheck::kIgnored:
      return;
    case TypedBidCheck::kRefused: {
      CWhatDialog what;
      what.DoModal();
      return;
    }
    case TypedBidCheck::kAccepted:
      Report(BidKind::Contract);
      return;
  }
}

void CVekamDialog::OnClickPass() { Report(BidKind::Pass); }
void CVekamDialog::OnClickDouble() { Report(BidKind::Double); }
void CVekamDialog::OnClickRedouble() { Report(BidKind::Redouble); }

// Enter bids only while the bid button may be pressed: after a double nobody bids.
void CVekamDialog::OnOK() {
  if (m_canBid) OnClickBid();
}
// The base version is not called, so Esc reports a pass and does not itself close the panel.
void CVekamDialog::OnCancel() { OnClickPass(); }

void CVekamDialog::Report(int kind) {
  // Set before the message is sent, because the parent reads the result while handling it.
  m_result = kind;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_APP_BID_CHOSEN, 0, 0);
}

void CVekamDialog::OnPaint() {
  CPaintDC dc(this);
  {
    ArmenianTextPainter text(dc, ArmenianTextPainter::Points{90});
    // The label is painted separately from the check box, so it has to be greyed by hand.
    if (!m_kaputCheck.IsWindowEnabled()) dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    text.TextOut(100, 116, "Կապուտով"_arm);
  }
  // Between the value row and the lower buttons.
  for (int x = 29; x <= 268; ++x) dc.SetPixel(x, 157, RGB(0, 0, 0));
}
