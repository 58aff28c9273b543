// The cards of a seat: the hand as dealt and the hand a seat plays from.
#pragma once

// The cards of one suit: places 1 to count hold the ranks, stored in rank[0] to
// rank[count - 1]. The order is whatever the last fill or sort left.
struct SuitGroup {
  int count = 0;
  int rank[8] = {};
};

// A hand as dealt: the four suits 0 to 3, in rank-number order once sorted (SortHand).
// Read suit by suit, its cards are the user's hand slots 1 to 8.
struct DealtHand {
  SuitGroup group[4];
};

// The cards a seat plays from, grouped by suit 0 to 4. Group 4 is always empty, so a
// per-suit question about "the trump" in a no-trump deal finds no cards. Filled by
// CopyFrom (rank-number order), put into card order by Sort. Several methods read the
// last card of a group, the highest in that order.
struct Hand {
  SuitGroup group[5];

  bool HasAce(int suit) const { return Contains(suit, 14); }
  bool HasNine(int suit) const { return Contains(suit, 9); }
  bool HasJack(int suit) const { return Contains(suit, 11); }
  bool Contains(int suit, int rank) const;
  // Both the queen and the king of the suit.
  bool HasKemo(int suit) const;
  // Suits 0 to 3 that hold a ten.
  int CountTens() const;
  // Suits 0 to 3 other than `excludedSuit` whose last card is the ace (4 excludes none).
  int CountSuitsHeadedByAce(int excludedSuit) const;
  // Tricks expected from the side suits (all four suits when trump is 4).
  int EstimateTricks(int trump) const;
  // 8 - (EstimateTricks + the trumps held).
  int CountLosers(int trump) const;
  // Whether the holding in `suit` is strong enough to name it as trump (4: always).
  bool IsBiddableTrump(int suit) const;
  // Takes the rank out of its group (later cards move up one place); nothing when absent.
  void Remove(int suit, int rank);
  // Sorts groups 0 to 3 into card order, lowest first, under the trump in force now.
  void Sort();
  // The four groups of the dealt hand, and an empty group 4.
  void CopyFrom(const DealtHand& dealt);
};
