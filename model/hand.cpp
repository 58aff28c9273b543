/*
 * Judges the strength of a hand and keeps its suit groups in order. CopyFrom fills the groups and
 * Sort then puts each one lowest first; EstimateTricks and CountSuitsHeadedByAce look for the ace
 * in a group's last place only, so they depend on that order. CountLosers builds on
 * EstimateTricks.
 */
#include "model/hand.h"

#include "model/card.h"

namespace {

bool ValidSuit(int suit) { return suit >= 0 && suit <= 4; }

bool GroupHas(const SuitGroup& g, int rank) {
  for (int i = 0; i < g.count; ++i) {
    if (g.rank[i] == rank) return true;
  }
  return false;
}

// The rank at place `pos` (1 to count).
int At(const SuitGroup& g, int pos) { return g.rank[pos - 1]; }

}  // namespace

bool Hand::Contains(int suit, int rank) const {
  // The suit is checked before it is used as an index, so an invalid suit simply holds no card.
  return ValidSuit(suit) && GroupHas(group[suit], rank);
}

bool Hand::HasKemo(int suit) const { return Contains(suit, 12) && Contains(suit, 13); }

int Hand::CountTens() const {
  int n = 0;
  for (int s = 0; s < 4; ++s) n += Contains(s, 10) ? 1 : 0;
  return n;
}

int Hand::CountSuitsHeadedByAce(int excludedSuit) const {
  int n = 0;
  for (int s = 0; s < 4; ++s) {
    if (s == excludedSuit) continue;
    const SuitGroup& g = group[s];
    if (g.count > 0 && At(g, g.count) == 14) ++n;
  }
  return n;
}

int Hand::EstimateTricks(int trump) const {
  int tricks = 0;
  for (int s = 0; s < 4; ++s) {
    const SuitGroup& g = group[s];
    const int n = g.count;
    if (s == trump || n == 0) continue;
    if (At(g, n) == 14) {
      // An ace alone or without the ten counts one trick. With the ten, a group of four or more
      // counts all its cards and a shorter one 2 or 3: ten and ace alone give 2.
      bool tenBelow = false;
      for (int pos = 1; pos < n; ++pos) tenBelow = tenBelow || At(g, pos) == 10;
      if (n == 1 || !tenBelow) {
        tricks += 1;
      } else if (n >= 4) {
        tricks += n;
      } else {
        tricks += At(g, n - 1) >= 12 ? 3 : 2;
      }
    } else if (GroupHas(g, 10)) {
      // A ten without the ace counts for less at no trump unless three suits are headed by an ace:
      // a group of three then gives 1 instead of 2.
      if (trump == Suit::NoTrump && CountSuitsHeadedByAce(Suit::NoTrump) < 3) {
        tricks += n > 1 ? 1 : 0;
      } else {
        tricks += n - 1;
      }
    }
  }
  return tricks;
}

int Hand::CountLosers(int trump) const {
  if (trump == Suit::NoTrump || !ValidSuit(trump)) return 8 - EstimateTricks(trump);
  return 8 - (EstimateTricks(trump) + group[trump].count);
}

bool Hand::IsBiddableTrump(int suit) const {
  if (suit == Suit::NoTrump) return true;
  if (!ValidSuit(suit)) return false;
  const int n = group[suit].count;
  if (!HasJack(suit)) return false;
  // The jack is required throughout; without the nine it takes seven cards, with the nine but no
  // ace five, and with all three the length does not matter.
  if (!HasNine(suit)) return n >= 7;
  if (!HasAce(suit)) return n >= 5;
  return true;
}

void Hand::Remove(int suit, int rank) {
  if (!ValidSuit(suit)) return;
  SuitGroup& g = group[suit];
  for (int i = 0; i < g.count; ++i) {
    if (g.rank[i] != rank) continue;
    // Closing the gap in order keeps the highest card last, so the group needs no new sort.
    for (int j = i + 1; j < g.count; ++j) g.rank[j - 1] = g.rank[j];
    --g.count;
    return;
  }
}

void Hand::Sort() {
  // Insertion sort: a card moves down past every card that beats it. Card::operator<
  // is not a strict ordering, so a standard sort must not be given it.
  for (int s = 0; s < 4; ++s) {
    SuitGroup& g = group[s];
    for (int i = 1; i < g.count; ++i) {
      const int r = g.rank[i];
      int j = i;
      while (j > 0 && Card::Beats(Card(s, g.rank[j - 1]), Card(s, r))) {
        g.rank[j] = g.rank[j - 1];
        --j;
      }
      g.rank[j] = r;
    }
  }
}

void Hand::CopyFrom(const DealtHand& dealt) {
  for (int s = 0; s < 4; ++s) group[s] = dealt.group[s];
  group[4] = SuitGroup{};
}
