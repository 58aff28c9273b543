#include "model/random_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/deal.h"
#include "tests/common/cards_text.h"
#include "tests/common/fixed_random.h"

namespace {

std::vector<int> Draw(int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(RandomNumber());
  return out;
}

}  // namespace

TEST(RandomSourceTest, SeededGeneratorRepeatsAndAFixedSequenceReplacesIt) {
  SeedRandomNumbers(77);
  const std::vector<int> first = Draw(5);
  {
    FixedRandomNumbers fixed({3, 1, 4});
    EXPECT_EQ(Draw(5), (std::vector<int>{3, 1, 4, 3, 1}));
    EXPECT_EQ(fixed.drawn(), 5u);
  }
  // Back to the C library's generator, which the replacement left untouched.
  SeedRandomNumbers(77);
  EXPECT_EQ(Draw(5), first);
}

// The deal draws from the program's source: with every draw 0 each card is the first one
// left in the deck's index order: the four aces, then the four sevens.
TEST(RandomSourceTest, TheDealDrawsFromTheReplacedSource) {
  FixedRandomNumbers zeros({0});
  unsigned char deck[52];
  std::memset(deck, 1, sizeof deck);
  for (int i = 4; i < 24; ++i) deck[i] = 0;
  DealtHand hand;
  DealRandomCards(hand, deck, 32, 8);
  SortHand(hand);
  EXPECT_EQ(cards_text::HandText(hand), " 7C AC | 7D AD | 7S AS | 7H AH");
  EXPECT_EQ(zeros.drawn(), 8u);
}
