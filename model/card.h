// Suits, seats, the deal's trump and the playing card with its two orders of strength.
#pragma once

// Suit numbers. NoTrump stands for "no trump" where a trump or contract suit is meant
// and for "no card" where a card is meant (an empty place on the table).
namespace Suit {
inline constexpr int Clubs = 0;
inline constexpr int Diamonds = 1;
inline constexpr int Spades = 2;
inline constexpr int Hearts = 3;
inline constexpr int NoTrump = 4;
}  // namespace Suit

// Seats in playing order; play passes 1, 2, 3, 4, 1. Seats 1 and 3 are the user's team.
namespace Seat {
inline constexpr int You = 1;
inline constexpr int Opponent1 = 2;
inline constexpr int Partner = 3;
inline constexpr int Opponent2 = 4;
}  // namespace Seat

// The trump of the deal being played (0 to 3, or 4 for no trump). Starts as no trump and
// keeps the last deal's trump between deals.
extern int g_TrumpSuit;

struct Card {
  int suit;  // 0 to 3; 4 = no card
  int rank;  // 7 to 14 (11 jack, 12 queen, 13 king, 14 ace)

  Card(int suit = 0, int rank = 7) : suit(suit), rank(rank) {}

  // Strength of a rank within its suit, 1 (the seven) to 8 in a plain suit and to 10 in
  // the trump suit; 0 for a rank outside 7 to 14.
  static int PlainStrength(int rank);
  static int TrumpStrength(int rank);

  // Whether a beats b when b is played after a in a trick, under g_TrumpSuit. Not
  // symmetric: two cards of two different plain suits each beat the other, so a is
  // always the card that stands first.
  static bool Beats(Card a, Card b);

  static int GetTrump() { return g_TrumpSuit; }

  // The card's points under the given trump; -1 means g_TrumpSuit.
  int Points(int trump) const;

  // One step up (down) the card's order: the trump order when the card is of
  // g_TrumpSuit, else the plain order. The top (bottom) card and ranks outside 7 to 14
  // stay as they are.
  Card& operator++();
  Card& operator--();

  friend bool operator==(Card a, Card b) { return a.suit == b.suit && a.rank == b.rank; }
  friend bool operator!=(Card a, Card b) { return !(a == b); }
  // The negation of Beats(a, b): within one suit, a is lower than or equal to b. The
  // sort order of a hand. Not a strict ordering (a < a holds), so never hand it to a
  // standard sort.
  friend bool operator<(Card a, Card b) { return !Beats(a, b); }
};
