// Random games scored deal by deal: each deal dealt as the game deals it, a random
// contract and random announcements, the kemo found at the start of play and said with
// the holder's first king or queen of trumps, the eight tricks played with random legal
// cards by the table's rules, then scored. Whatever the cards, a deal's tens add up as
// the rules say, one side takes everything when the contract fails or is doubled, and the
// totals only grow until the game ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/score_table.h"
#include "model/announcements.h"
#include "model/deal_score.h"
#include "table/child_view.h"
#include "tests/common/cards_text.h"
#include "tests/common/random_deal.h"

using cards_text::TrumpScope;
using random_deal::DealAsTheGameDoes;
using random_deal::Random;

namespace {

// The fields a deal starts from, as the start of a deal leaves them.
void StartDeal(CChildView& v, const random_deal::Deal& deal, int firstBidder) {
  for (int seat = 1; seat <= 4; ++seat) {
    v.m_dealtHand[seat] = deal.dealt[seat];
    v.m_announcementKind[seat] = 0;
    v.m_announcementStatus[seat] = 0;
    v.m_fourOfAKindRanks[seat][0] = v.m_fourOfAKindRanks[seat][1] = 0;
  }
  v.m_oursTookAll = v.m_theirsTookAll = true;
  v.m_cardPointsOurs = v.m_cardPointsTheirs = 0;
  v.m_announcementPointsOurs = v.m_announcementPointsTheirs = 0;
  v.m_leader = firstBidder;
}

}  // namespace

TEST(RandomScoringTest, DealsScoreTheirTensAsTheRulesSayAndTotalsOnlyGrow) {
  std::mt19937 rng(7301);
  unsigned seed = 1;
  int deals = 0, made = 0, failed = 0, tookAll = 0;
  for (int game = 1; game <= 300; ++game) {
    CChildView v;
    g_ScoreRowCount = 0;
    for (int deal = 1; deal <= 200 && !v.GameIsOver(); ++deal, ++seed) {
      std::srand(seed);
      const random_deal::Deal cards = DealAsTheGameDoes();
      TrumpScope trump(Random(rng, 0, 4));
      StartDeal(v, cards, deal % 4 + 1);
      random_deal::RandomContract(v, rng);
      random_deal::RandomAnnouncements(v, rng);
      v.DetectKemoHolder();
      random_deal::PlayRandomLegalTricks(v, rng);
      ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;

      const int holder = v.m_contractHolder;
      const bool oursHold = holder % 2 == 1;
      const int value = v.m_bestBid.value;
      const bool kaput = v.m_bestBid.kaput != 0, doubled = v.m_doubled;
      const bool holderTookAll = oursHold ? v.m_oursTookAll : v.m_theirsTookAll;
      const bool someoneTookAll = v.m_oursTookAll || v.m_theirsTookAll;
      const int oursBefore = v.m_totalOurs, theirsBefore = v.m_totalTheirs;
      v.ScoreDeal();
      ++deals;

      auto context = [&] {
        std::ostringstream out;
        out << "seed " << seed << ", game " << game << " deal " << deal << ", trump "
            << cards_text::TrumpText(g_TrumpSuit) << ", contract " << value << (kaput ? " kaput" : "")
            << (doubled ? " doubled" : "") << (v.m_redoubled ? " redoubled" : "") << " by seat " << holder
            << ", counting team " << v.m_countingTeam << ", kemo " << v.m_kemoHolder << cards.Text();
        return out.str();
      };
      const int oursGain = v.m_totalOurs - oursBefore, theirsGain = v.m_totalTheirs - theirsBefore;
      const int holderGain = oursHold ? oursGain : theirsGain;
      const int otherGain = oursHold ? theirsGain : oursGain;
      const int holderCards = oursHold ? v.m_cardPointsOurs : v.m_cardPointsTheirs;
      const int holderAnnouncements = oursHold ? v.m_announcementPointsOurs : v.m_announcementPointsTheirs;
      const int announcementTens = v.m_announcementPointsOurs / 10 + v.m_announcementPointsTheirs / 10;
      const bool contractMade = holderCards + holderAnnouncements >= 10 * value && (!kaput || holderTookAll);
      const int m = ContractMultiplier(doubled, v.m_redoubled);

      EXPECT_GE(oursGain, 0) << context();
      EXPECT_GE(theirsGain, 0) << context();
      EXPECT_EQ(v.m_cardPointsOurs + v.m_cardPointsTheirs, someoneTookAll ? 250 : 162) << context();
      const int cardTens = contractMade && !doubled && holderTookAll ? 25 : 16;
      EXPECT_EQ(oursGain + theirsGain, announcementTens + value * m + cardTens) << context();
      if (!contractMade) {
        EXPECT_EQ(holderGain, 0) << "a failed contract gives its holder nothing: " << context();
      } else if (doubled) {
        EXPECT_EQ(otherGain, 0) << "a doubled contract made leaves the other side nothing: " << context();
      } else {
        EXPECT_GE(holderGain, value) << context();
      }
      ASSERT_EQ(g_ScoreRowCount, deal) << context();
      EXPECT_EQ(g_ScoreOurs[deal], v.m_totalOurs) << context();
      EXPECT_EQ(g_ScoreTheirs[deal], v.m_totalTheirs) << context();
      if (HasFailure()) return;
      (contractMade ? made : failed) += 1;
      tookAll += someoneTookAll ? 1 : 0;
    }
    EXPECT_TRUE(v.GameIsOver()) << "game " << game << " never ended";
  }
  // The random deals cover both outcomes and the all-tricks deals.
  EXPECT_GT(made, deals / 10);
  EXPECT_GT(failed, deals / 10);
  EXPECT_GT(tookAll, 0);
}
