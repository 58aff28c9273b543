// Properties of the computer seats over many random deals, played through their entry
// points in the table's order (tests/common/seat_deal.h).
#include <gtest/gtest.h>

#include "tests/common/seat_deal.h"

namespace {

void PlayDeals(unsigned firstSeed, unsigned count) {
  SeatDeal deal(true);
  unsigned played = 0;
  for (unsigned seed = firstSeed; seed < firstSeed + count; ++seed) {
    // The opening seat moves on by one each deal, as in a game.
    const int firstBidder = static_cast<int>(seed % 4) + 1;
    ASSERT_TRUE(deal.Play(seed, firstBidder)) << deal.Report();
    played += deal.played() ? 1 : 0;
  }
  // Most deals get a contract; a run where none does would test little of the play.
  EXPECT_GT(played, count / 2);
}

}  // namespace

TEST(WholeDealsTest, SeatsBidAndPlayWithinTheRulesAndRememberTheCardsGone) { PlayDeals(1, 2000); }

// A longer run for a change to the seats: --gtest_also_run_disabled_tests.
TEST(WholeDealsTest, DISABLED_ManyDeals) { PlayDeals(100000, 200000); }
