#include "model/card.h"

int g_TrumpSuit = Suit::NoTrump;

namespace {

// Strength by rank 7 to 14.
constexpr int kPlain[8] = {1, 2, 3, 7, 4, 5, 6, 8};
constexpr int kTrump[8] = {1, 2, 9, 7, 10, 5, 6, 8};

bool ValidRank(int rank) { return rank >= 7 && rank <= 14; }

// The rank just above (up) or just below (down) `rank` in the order of `row`, or 0
// when `rank` is the top (bottom) of that order.
int NeighbourRank(const int (&row)[8], int rank, bool up) {
  const int own = row[rank - 7];
  int best = 0;
  for (int i = 0; i < 8; ++i) {
    const int s = row[i];
    if (up ? s > own : s < own) {
      if (best == 0 || (up ? s < row[best - 7] : s > row[best - 7])) best = i + 7;
    }
  }
  return best;
}

}  // namespace

int Card::PlainStrength(int rank) { return ValidRank(rank) ? kPlain[rank - 7] : 0; }

int Card::TrumpStrength(int rank) { return ValidRank(rank) ? kTrump[rank - 7] : 0; }

bool Card::Beats(Card a, Card b) {
  const int trump = g_TrumpSuit;
  if (b.suit != trump && b.suit != a.suit) return true;   // b neither follows nor trumps
  if (a.suit != trump && b.suit == trump) return false;   // b trumps a plain card
  if (a.suit == trump) return TrumpStrength(a.rank) > TrumpStrength(b.rank);
  return PlainStrength(a.rank) > PlainStrength(b.rank);
}

int Card::Points(int trump) const {
  if (trump == -1) trump = g_TrumpSuit;
  // An empty place on the table is worth nothing.
  if (suit < 0 || suit > 3) return 0;
  switch (rank) {
    case 11: return suit == trump ? 20 : 2;
    case 9: return suit == trump ? 14 : 0;
    case 14: return trump == Suit::NoTrump ? 19 : 11;
    case 10: return 10;
    case 13: return 4;
    case 12: return 3;
    default: return 0;
  }
}

Card& Card::operator++() {
  if (!ValidRank(rank)) return *this;
  const int(&row)[8] = suit == g_TrumpSuit ? kTrump : kPlain;
  if (int next = NeighbourRank(row, rank, true)) rank = next;
  return *this;
}

Card& Card::operator--() {
  if (!ValidRank(rank)) return *this;
  const int(&row)[8] = suit == g_TrumpSuit ? kTrump : kPlain;
  if (int prev = NeighbourRank(row, rank, false)) rank = prev;
  return *this;
}
