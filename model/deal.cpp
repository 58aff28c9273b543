#include "model/deal.h"

#include <algorithm>

#include "model/random_source.h"

namespace {

// The game's suit and the card library's suit: spades and hearts exchanged.
int SwapSpadesHearts(int suit) {
  if (suit == Suit::Spades) return Suit::Hearts;
  if (suit == Suit::Hearts) return Suit::Spades;
  return suit;
}

}  // namespace

int SuitRankToCardIndex(int suit, int rank) {
  const int library = SwapSpadesHearts(suit);
  return rank == 14 ? library : library + 4 * rank - 4;
}

void CardIndexToSuitRank(int index, int& suit, int& rank) {
  suit = SwapSpadesHearts(index % 4);
  rank = index < 4 ? 14 : index / 4 + 1;
}

void DealRandomCards(DealtHand& hand, unsigned char deck[52], int remaining, int count) {
  for (int k = 0; k < count && remaining > 0; ++k) {
    const int r = RandomNumber() % remaining;
    int index = -1;
    for (int i = 0, seen = 0; i < 52; ++i) {
      if (deck[i] && seen++ == r) {
        index = i;
        break;
      }
    }
    if (index < 0) return;  // fewer cards in the deck than `remaining` claims
    int suit = 0;
    int rank = 0;
    CardIndexToSuitRank(index, suit, rank);
    SuitGroup& g = hand.group[suit];
    if (g.count >= 8) return;  // only a deck with ranks below 7 can fill a suit further
    deck[index] = 0;
    g.rank[g.count++] = rank;
    --remaining;
  }
}

void SortHand(DealtHand& hand) {
  for (SuitGroup& g : hand.group) std::sort(g.rank, g.rank + g.count);
}

Card GetNthCardOfHand(const DealtHand& hand, int n) {
  if (n >= 1) {
    for (int s = 0; s < 4; ++s) {
      const SuitGroup& g = hand.group[s];
      if (n <= g.count) return Card(s, g.rank[n - 1]);
      n -= g.count;
    }
  }
  return Card(Suit::NoTrump, 7);
}
