// The auction panel: where the user makes his call. Five radio buttons under the suit
// pictures choose the suit (or no trump), the number box takes the contract's value, the
// check box marks a kaput call, and four buttons bid, pass, double or redouble.
//
// The panel is a child window of the table window, without a caption bar. The table
// window creates it for an auction, hands it the state of the auction and the buttons the
// user may press (SetAuctionState), and destroys it when play begins or the cards are
// dealt again. Each button sets the result and sends WM_APP_BID_CHOSEN to the parent,
// which returns once the table window has handled it; the table window then reads
// GetResult and GetBid. Where the message step gives the panel the dialog keys, Enter
// bids (while the bid button is enabled) and Esc passes.
//
// A bid is checked before it is reported: a value below the lowest allowed, above
// kHighestBidValue, or a kaput call below kLowestKaputValue is answered by the "What???"
// retort and the panel stays as it is; a value of exactly 1 is ignored without a word.
// Pass, double and redouble are reported without looking at the value box.
#pragma once
#include "dialogs/armenian_dialog.h"
#include "model/bid.h"

// The panel's result while the user has not chosen yet.
inline constexpr int VEKAM_RESULT_PENDING = 37;

// What a press of the bid button does with the typed value.
enum class TypedBidCheck {
  kIgnored,   // exactly 1: nothing happens
  kRefused,   // the "What???" retort
  kAccepted,  // reported as a contract
};
// `lowest`: the lowest value the user may bid now; `kaput`: the kaput box is ticked.
TypedBidCheck CheckTypedBid(int value, bool kaput, int lowest);

class CVekamDialog : public CArmenianDialog {
 public:
  enum { IDD = 130 };
  static constexpr int kCaptionId = 1074;
  static constexpr int kFirstSuitId = 1002;  // clubs; 1003 to 1006 follow in suit order
  static constexpr int kValueId = 1096;
  static constexpr int kKaputId = 1007;
  static constexpr int kBidId = 1008;
  static constexpr int kPassId = 1009;
  static constexpr int kDoubleId = 1010;
  static constexpr int kRedoubleId = 1011;

  CVekamDialog();

  // Fills the controls for the user's call: state.kind is the result until he chooses
  // (VEKAM_RESULT_PENDING), state.suit the suit selected, state.value the lowest value
  // he may bid (shown in the box), state.kaput whether the best bid so far is kaput (the
  // kaput box is then ticked and cannot be changed). Enables the bid, double and
  // redouble buttons as allowed; pass is always enabled.
  void SetAuctionState(Bid state, bool canBid, bool canDouble, bool canRedouble);
  int GetResult() const { return m_result; }
  // The choice: kind m_result with the suit, value and kaput flag as the controls held
  // them when a bid was last read (for a pass, double or redouble: as before the click).
  Bid GetBid() const;

  BOOL OnInitDialog() override;
  void OnOK() override;      // OnClickBid, while bidding is allowed
  void OnCancel() override;  // OnClickPass

  void OnClickBid();
  void OnClickPass();
  void OnClickDouble();
  void OnClickRedouble();

  CButton m_kaputCheck;
  CfpLongInteger m_valueBox;
  Bid m_state;
  bool m_canRedouble = false;
  bool m_canDouble = false;
  bool m_canBid = false;
  int m_result = VEKAM_RESULT_PENDING;
  int m_suit = 0;
  int m_value = 0;
  int m_kaput = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  // Takes the value, suit and kaput flag from m_state and shows them.
  void LoadControls();
  void Report(int kind);
};
