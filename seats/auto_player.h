// The player of one seat other than the user (Opponent1, Partner, Opponent2). The table
// window owns one for each of those seats for its whole life.
#pragma once

#include "model/card.h"
#include "afx_wnd.h"

class CAutoPlayer : public CWnd {
 public:
  // seat: 2 Opponent1, 3 Partner, 4 Opponent2.
  explicit CAutoPlayer(int seat);

  // After every trick: the cards played after the seat's own, in playing order (none
  // when the seat played last, three when it led). They complete m_trick.
  virtual void TrickEnded();
  virtual void TrickEnded(Card fourth);
  virtual void TrickEnded(Card third, Card fourth);
  virtual void TrickEnded(Card second, Card third, Card fourth);

  // The current trick's cards in playing order, entries 1 to 4 (entry 0 unused).
  Card m_trick[5];
  // 1 to 4, one step on at each deal; its parity tells whether the seat bids first or
  // third.
  int m_biddingPosition;
};
