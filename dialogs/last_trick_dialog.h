// The last collected trick: its four cards as they lay on the table, each seat's card
// towards its side, drawn in the order they were played (from the trick's leader on), so
// that a later card covers an earlier one. Modeless: created once; the table window hands
// it the trick (SetTrick) before it shows it; "Պարզ է...", Esc and the close box hide it.
#pragma once
#include "dialogs/armenian_dialog.h"
#include "model/card.h"

class CLastTrickDialog : public CArmenianDialog {
 public:
  enum { IDD = 167 };
  static constexpr int kCaptionId = 1098;
  static constexpr int kCloseId = 1099;

  CLastTrickDialog();

  // The trick's cards by seat, the table's board rectangle (where the cards lay around
  // its centre), the seat that led (1 to 4; any other value draws no card) and the card
  // size. The rectangle is copied.
  void SetTrick(Card you, Card opponent1, Card partner, Card opponent2, RECT* centre,
                int leader, int cardWidth, int cardHeight);

  void OnOK() override;      // hides
  void OnCancel() override;  // hides

  int m_cardHeight = 0;
  int m_cardWidth = 0;
  int m_leader = 0;
  RECT m_centre{};
  Card m_cardOpponent2;
  Card m_cardPartner;
  Card m_cardOpponent1;
  Card m_cardYou;

 protected:
  afx_msg void OnPaint();

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  const Card& CardOf(int seat) const;
};
