// The names of the other three players of a game against the computer: three name boxes
// (left opponent, partner, right opponent) with the on-screen Armenian keyboard (three
// rows of twelve keys and a row of three) typing into the box that has the focus.
// Modeless: created once, shown from the table's menu after SetNames. Accepting
// ("Ընդունել փոփոխությունները") stores the three texts, hides the dialog and sends
// WM_APP_NAMES_CHANGED to the window given to Create, which then reads m_leftOpponentName,
// m_partnerName and m_rightOpponentName. Refusing ("Հրաժարվել փոփոխություններից"), Esc
// and the close box only hide it. The boxes and the capital switch keep their state
// between showings; the next SetNames overwrites whatever was typed.
#pragma once
#include "cstring.h"
#include "dialogs/armenian_dialog.h"
#include "dialogs/armenian_keyboard.h"

class CPlayersNamesDialog : public CArmenianDialog {
 public:
  enum { IDD = 154 };
  static constexpr int kCaptionId = 1081;
  static constexpr int kLeftBoxId = 1063;
  static constexpr int kPartnerBoxId = 1064;
  static constexpr int kRightBoxId = 1065;
  static constexpr int kAcceptId = 1066;
  static constexpr int kRefuseId = 1067;
  static constexpr int kCapitalId = 1068;
  static constexpr int kFirstKeyId = 3600;
  static constexpr ArmenianKeyboard::Layout kKeyLayout{kFirstKeyId, 22, 160, 38, 30, 12};

  CPlayersNamesDialog();

  // Keeps pParentWnd as the window told of accepted names.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  BOOL OnInitDialog() override;
  // Stores the names (ArmSCII-8) and shows them in the boxes.
  void SetNames(CString leftOpponent, CString partner, CString rightOpponent);
  // Takes the three boxes' texts, hides, then sends WM_APP_NAMES_CHANGED to m_parent.
  void OnOK() override;
  void OnCancel() override;  // hides

  void OnClickCapital();
  void OnClickLetter(UINT id);

  CString m_leftOpponentName;
  CString m_partnerName;
  CString m_rightOpponentName;
  CfpText m_leftBox;
  CfpText m_rightBox;
  CfpText m_partnerBox;
  ArmenianKeyboard m_keyboard;
  CWnd* m_parent = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  // The name box that has the focus, or null.
  CfpText* FocusedBox();
};
