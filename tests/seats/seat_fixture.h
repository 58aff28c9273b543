// A computer seat put into a state field by field, for the tests that make one call and
// check its result and the fields it changed. Cards are written as in cards_text.h.
#pragma once

#include <string>

#include "model/announcements.h"
#include "model/deal.h"
#include "seats/auto_player.h"
#include "tests/common/cards_text.h"

namespace seat_test {

using cards_text::CardText;
using cards_text::ParseCard;
using cards_text::ParseCards;

// A hand as the table deals it: each suit in rank-number order.
inline DealtHand Dealt(const char* cards) {
  DealtHand h = cards_text::DealtOf(cards);
  SortHand(h);
  return h;
}

// The seat's hand from text, as the auction holds it (rank-number order).
inline void DealTo(CAutoPlayer& p, const char* cards) {
  p.m_hand = cards_text::HandOf(cards);
  for (SuitGroup& g : p.m_hand.group) {
    for (int i = 1; i < g.count; ++i) {
      for (int j = i; j > 0 && g.rank[j - 1] > g.rank[j]; --j) std::swap(g.rank[j - 1], g.rank[j]);
    }
  }
}

// The seat's hand from text as play holds it: card order under g_TrumpSuit, which the
// caller sets (cards_text::TrumpScope), and m_trump the same.
inline void HandForPlay(CAutoPlayer& p, const char* cards) {
  DealTo(p, cards);
  p.m_hand.Sort();
  p.m_trump = g_TrumpSuit;
}

inline void MarkGone(CAutoPlayer& p, const char* cards) {
  for (Card c : ParseCards(cards)) p.m_played[c.suit][c.rank] = true;
}

inline std::string HandText(const CAutoPlayer& p) { return cards_text::HandText(p.m_hand); }

inline Bid Pass() { return Bid(); }

inline std::string BidText(const Bid& b) {
  if (b.kind != BidKind::Contract) return b.kind == BidKind::Pass ? "pass" : "kind " + std::to_string(b.kind);
  return std::to_string(b.value) + " " + cards_text::TrumpText(b.suit) + (b.kaput ? " kaput" : "");
}

}  // namespace seat_test

inline void PrintTo(const Bid& b, std::ostream* os) { *os << seat_test::BidText(b); }
inline bool operator==(const Bid& a, const Bid& b) {
  return a.kind == b.kind && (a.kind != BidKind::Contract ||
                              (a.suit == b.suit && a.value == b.value && a.kaput == b.kaput));
}
