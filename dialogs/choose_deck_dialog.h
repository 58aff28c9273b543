// The choice of the card back: the twelve back designs of the card library in two rows
// of six, a radio button under each. Modeless: created once; the table window selects its
// current back (SetDeck) and shows the dialog. Accepting ("Ընդունել փոփոխությունը")
// reads the selected radio, hides the dialog and sends WM_APP_CARD_BACK_CHOSEN to the
// window given to Create, which then takes back m_deck + 54. Refusing, Esc and the close
// box only hide it.
//
// Radio index k (the order of the radio group) stands for back 54 + k and lies in column
// k / 2, in the upper row for even k and in the lower row for odd k.
#pragma once
#include "dialogs/armenian_dialog.h"

class CChooseDeckDialog : public CArmenianDialog {
 public:
  enum { IDD = 152 };
  static constexpr int kCaptionId = 1082;
  static constexpr int kFirstBackId = 1049;  // the first radio of the group
  static constexpr int kAcceptId = 1061;
  static constexpr int kRefuseId = 1062;
  static constexpr int kFirstBack = 54;     // card-library number of the first design
  static constexpr int kBackCount = 12;

  CChooseDeckDialog();

  // Keeps pParentWnd as the window told of a choice.
  BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;
  BOOL OnInitDialog() override;
  // Selects the radio under card back `back` (54 to 65).
  void SetDeck(int back);
  // Reads the selection, hides, then sends WM_APP_CARD_BACK_CHOSEN to m_parent.
  void OnOK() override;
  void OnCancel() override;  // hides

  // The selected radio index 0 to 11 (back - 54); -1 when none is selected.
  int m_deck = -1;
  CWnd* m_parent = nullptr;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()
};
