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
using random_deal::CardsOf;
using random_deal::DealAsTheGameDoes;

namespace {

int Random(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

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

void RandomContract(CChildView& v, std::mt19937& rng) {
  v.m_contractHolder = Random(rng, 1, 4);
  v.m_bestBid.kind = BidKind::Contract;
  v.m_bestBid.value = Random(rng, 8, 30);
  v.m_bestBid.kaput = v.m_bestBid.value >= 25 && Random(rng, 0, 1) ? 1 : 0;
  v.m_doubled = Random(rng, 0, 3) == 0;
  v.m_redoubled = v.m_doubled && Random(rng, 0, 1);
}

void RandomAnnouncements(CChildView& v, std::mt19937& rng) {
  for (int seat = 1; seat <= 4; ++seat) {
    if (Random(rng, 0, 1)) continue;
    const int kind = Random(rng, 1, 11);
    v.m_announcementKind[seat] = kind;
    v.m_announcementStatus[seat] = Random(rng, 0, 2) ? AnnouncementStatus::Shown : AnnouncementStatus::NotShown;
    if (AnnouncementClass(kind) == 4) {
      v.m_fourOfAKindRanks[seat][0] = Random(rng, 9, 14);
      if (kind == AnnouncementKind::TwoFourOfAKinds) v.m_fourOfAKindRanks[seat][1] = Random(rng, 9, 14);
    }
  }
  v.m_countingTeam = Random(rng, 1, 2);
}

// The eight tricks with random legal cards; each seat's card is checked by the rule of
// its place in the trick with its hand as the table's user hand.
void PlayTricks(CChildView& v, std::mt19937& rng) {
  Hand hands[5];
  for (int seat = 1; seat <= 4; ++seat) {
    hands[seat].CopyFrom(v.m_dealtHand[seat]);
    hands[seat].Sort();
  }
  for (int trick = 1; trick <= 8; ++trick) {
    const int leader = v.m_leader;
    Card played[4];
    for (int k = 0; k < 4; ++k) {
      const int seat = (leader - 1 + k) % 4 + 1;
      v.m_userHand = hands[seat];
      std::vector<Card> legal;
      for (Card c : CardsOf(hands[seat])) {
        const bool ok = k == 0   ? true
                        : k == 1 ? v.IsLegalSecondCard(played[0], c)
                        : k == 2 ? v.IsLegalThirdCard(played[0], played[1], c)
                                 : v.IsLegalFourthCard(played[0], played[1], played[2], c);
        if (ok) legal.push_back(c);
      }
      ASSERT_FALSE(legal.empty());
      const Card card = legal[static_cast<std::size_t>(Random(rng, 0, static_cast<int>(legal.size()) - 1))];
      played[k] = card;
      v.m_tableCard[seat] = card;
      hands[seat].Remove(card.suit, card.rank);
      const bool kemoCard = card.suit == g_TrumpSuit && (card.rank == 12 || card.rank == 13);
      if (v.m_kemoHolder == seat && kemoCard) v.m_kemoHolder = -seat;
    }
    v.ResolveTrick();
  }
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
      RandomContract(v, rng);
      RandomAnnouncements(v, rng);
      v.DetectKemoHolder();
      PlayTricks(v, rng);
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
