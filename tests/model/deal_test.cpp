#include "model/deal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "tests/common/cards_text.h"

using cards_text::CardText;
using cards_text::HandText;

namespace {

// The deck of a game: all flags set, then the ranks 2 to 6 cleared.
void BuildDeck(unsigned char deck[52]) {
  std::memset(deck, 1, 52);
  for (int i = 4; i < SuitRankToCardIndex(Suit::Clubs, 7); ++i) deck[i] = 0;
}

}  // namespace

TEST(DealTest, CardLibraryNumbering) {
  struct Case {
    int suit, rank, index;
  } cases[] = {
      {Suit::Clubs, 14, 0},  {Suit::Diamonds, 14, 1}, {Suit::Hearts, 14, 2},
      {Suit::Spades, 14, 3}, {Suit::Clubs, 7, 24},    {Suit::Hearts, 7, 26},
      {Suit::Spades, 7, 27}, {Suit::Diamonds, 8, 29}, {Suit::Spades, 13, 51},
      {Suit::Hearts, 13, 50},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuitRankToCardIndex(c.suit, c.rank), c.index) << CardText(Card(c.suit, c.rank));
    int suit = -1, rank = -1;
    CardIndexToSuitRank(c.index, suit, rank);
    EXPECT_EQ(Card(suit, rank), Card(c.suit, c.rank)) << "index " << c.index;
  }
  // The 32 cards take the indices 0 to 3 and 24 to 51, each once.
  std::set<int> indices;
  for (int s = 0; s < 4; ++s) {
    for (int r = 7; r <= 14; ++r) {
      int i = SuitRankToCardIndex(s, r);
      EXPECT_TRUE(i < 4 || (i >= 24 && i <= 51)) << i;
      indices.insert(i);
    }
  }
  EXPECT_EQ(indices.size(), 32u);
}

// The offline deal over many seeds: every deal gives 8 cards to each seat and holds the
// 32 cards once; the deck ends empty.
TEST(DealTest, RandomDealsHoldTheDeckOnce) {
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    std::srand(seed);
    unsigned char deck[52];
    BuildDeck(deck);
    DealtHand hands[4];
    for (int seat = 0; seat < 4; ++seat) {
      DealRandomCards(hands[seat], deck, 32 - 8 * seat, 8);
      SortHand(hands[seat]);
    }
    std::set<int> seen;
    for (int seat = 0; seat < 4; ++seat) {
      int total = 0;
      for (int s = 0; s < 4; ++s) {
        const SuitGroup& g = hands[seat].group[s];
        total += g.count;
        for (int i = 0; i < g.count; ++i) {
          ASSERT_TRUE(g.rank[i] >= 7 && g.rank[i] <= 14) << "seed " << seed;
          if (i > 0) {
            EXPECT_LT(g.rank[i - 1], g.rank[i]) << "seed " << seed << ": " << HandText(hands[seat]);
          }
          seen.insert(s * 100 + g.rank[i]);
        }
      }
      ASSERT_EQ(total, 8) << "seed " << seed << " seat " << seat + 1 << ": " << HandText(hands[seat]);
    }
    ASSERT_EQ(seen.size(), 32u) << "seed " << seed << ": " << HandText(hands[0]) << " /"
                                << HandText(hands[1]) << " /" << HandText(hands[2]) << " /"
                                << HandText(hands[3]);
    for (int i = 0; i < 52; ++i) ASSERT_EQ(deck[i], 0) << "seed " << seed << " index " << i;
  }
}

TEST(DealTest, DealTakesTheNthSetFlagAndAppendsInDrawingOrder) {
  // With one card left the draw must find it, wherever it lies.
  unsigned char deck[52] = {};
  deck[51] = 1;
  DealtHand h;
  DealRandomCards(h, deck, 1, 1);
  EXPECT_EQ(HandText(h), " | | KS |");
  EXPECT_EQ(deck[51], 0);

  // Cards of one suit are appended, not sorted.
  unsigned char two[52] = {};
  two[0] = 1;   // ace of clubs
  two[24] = 1;  // seven of clubs
  DealtHand g;
  DealRandomCards(g, two, 2, 2);
  EXPECT_EQ(g.group[0].count, 2);
  SortHand(g);
  EXPECT_EQ(HandText(g), " 7C AC | | |");
}

TEST(DealTest, DealStopsWhenTheDeckRunsOut) {
  // A caller that claims more cards than the deck holds: the deal stops instead of
  // reading past the deck or dividing by zero.
  unsigned char deck[52] = {};
  deck[30] = 1;
  DealtHand h;
  DealRandomCards(h, deck, 5, 3);
  int total = h.group[0].count + h.group[1].count + h.group[2].count + h.group[3].count;
  EXPECT_LE(total, 1);
  DealtHand e;
  DealRandomCards(e, deck, 0, 8);
  EXPECT_EQ(HandText(e), " | | |");
}

TEST(DealTest, NthCardWalksTheSuitsInOrder) {
  DealtHand h = cards_text::DealtOf("9C KC 7S 8S AS JH");
  const char* expected[] = {"9C", "KC", "7S", "8S", "AS", "JH"};
  for (int n = 1; n <= 6; ++n) {
    EXPECT_EQ(GetNthCardOfHand(h, n), cards_text::ParseCard(expected[n - 1])) << n;
  }
  EXPECT_EQ(GetNthCardOfHand(h, 0).suit, Suit::NoTrump);
  EXPECT_EQ(GetNthCardOfHand(h, 7).suit, Suit::NoTrump);
}
