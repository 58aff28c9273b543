// Whole deals dealt as the game deals them and played out with random legal cards,
// every seat's card checked by the table's rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "table/child_view.h"
#include "tests/common/cards_text.h"
#include "tests/common/random_deal.h"

using cards_text::CardText;
using cards_text::HandText;
using cards_text::TrickText;
using cards_text::TrumpScope;
using random_deal::CardsOf;
using random_deal::Deal;
using random_deal::DealAsTheGameDoes;

namespace {

// Plays one deal under the given trump; the seat of place k in the trick is checked by
// the table's rule for that place, with its hand as the table's user hand.
void PlayOut(const Deal& deal, int trump, int firstLeader, std::mt19937& rng) {
  TrumpScope scope(trump);
  CChildView view;
  Hand hands[5];
  for (int seat = 1; seat <= 4; ++seat) {
    hands[seat].CopyFrom(deal.dealt[seat]);
    hands[seat].Sort();
  }
  // Failure messages are only built when a check fails.
  auto context = [&] {
    std::ostringstream out;
    out << "trump " << cards_text::TrumpText(trump) << ", deal:" << deal.Text();
    return out.str();
  };
  view.m_leader = firstLeader;
  int total = 0;
  for (int trick = 1; trick <= 8; ++trick) {
    const int leader = view.m_leader;
    Card played[4];
    for (int k = 0; k < 4; ++k) {
      const int seat = (leader - 1 + k) % 4 + 1;
      view.m_userHand = hands[seat];
      std::vector<Card> legal;
      bool holdsLed = false;
      for (Card c : CardsOf(hands[seat])) {
        holdsLed = holdsLed || (k > 0 && c.suit == played[0].suit);
        bool ok = k == 0 ? true
                  : k == 1 ? view.IsLegalSecondCard(played[0], c)
                  : k == 2 ? view.IsLegalThirdCard(played[0], played[1], c)
                           : view.IsLegalFourthCard(played[0], played[1], played[2], c);
        if (ok) legal.push_back(c);
      }
      auto where = [&] {
        std::ostringstream out;
        out << context() << "\ntrick " << trick << " led by seat " << leader << ", so far:";
        for (int j = 0; j < k; ++j) out << " " << CardText(played[j]);
        out << "\nseat " << seat << " holds" << HandText(hands[seat]);
        return out.str();
      };
      ASSERT_FALSE(legal.empty()) << "no legal card: " << where();
      if (holdsLed) {
        for (Card c : legal) {
          ASSERT_EQ(c.suit, played[0].suit) << "leaves the led suit with " << CardText(c) << ": " << where();
        }
      }
      const Card card = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      played[k] = card;
      view.m_tableCard[seat] = card;
      hands[seat].Remove(card.suit, card.rank);
    }
    auto trickText = [&] { return TrickText(view.m_tableCard, leader); };
    const int before = view.m_cardPointsOurs + view.m_cardPointsTheirs;
    view.ResolveTrick();
    const int winner = view.m_leader;
    const int wPlace = (winner - leader + 4) % 4;
    // The winner follows the led suit or is a trump; it beats every card after it, and
    // no card before it that counts (of the led suit or a trump) beats it. A discard of
    // another plain suit "beats" any later card of a third suit, so it is left out.
    const Card w = played[wPlace];
    auto counts = [&](Card c) { return c.suit == played[0].suit || c.suit == trump; };
    EXPECT_TRUE(counts(w)) << "seat " << winner << " wins with a discard: " << trickText() << "\n" << context();
    for (int k = 0; k < 4; ++k) {
      if (k < wPlace && counts(played[k])) {
        EXPECT_FALSE(Card::Beats(played[k], w))
            << "seat " << winner << " wins although " << CardText(played[k]) << " beats it: "
            << trickText() << "\n" << context();
      } else if (k > wPlace) {
        EXPECT_TRUE(Card::Beats(w, played[k]))
            << "seat " << winner << " wins but does not beat " << CardText(played[k]) << ": "
            << trickText() << "\n" << context();
      }
    }
    int points = 0;
    for (Card c : played) points += c.Points(-1);
    EXPECT_EQ(view.m_cardPointsOurs + view.m_cardPointsTheirs - before, points) << trickText();
    total += points;
  }
  EXPECT_EQ(total, 152) << context();
  EXPECT_EQ(view.m_cardPointsOurs + view.m_cardPointsTheirs + 10, 162) << context();
  int tricks = 0, cardPoints = 0;
  for (int seat = 1; seat <= 4; ++seat) {
    tricks += view.m_stats[seat].tricks;
    cardPoints += view.m_stats[seat].cardPoints;
    EXPECT_EQ(hands[seat].group[0].count + hands[seat].group[1].count + hands[seat].group[2].count +
                  hands[seat].group[3].count,
              0);
  }
  EXPECT_EQ(tricks, 8) << context();
  EXPECT_EQ(cardPoints, 152) << context();
  EXPECT_EQ(view.m_oursTookAll, view.m_stats[2].tricks + view.m_stats[4].tricks == 0) << context();
  EXPECT_EQ(view.m_theirsTookAll, view.m_stats[1].tricks + view.m_stats[3].tricks == 0) << context();
}

}  // namespace

TEST(RandomPlayTest, RandomLegalPlayBooks152PointsUnderEveryTrump) {
  std::mt19937 rng(20240611);
  for (unsigned seed = 1; seed <= 1000; ++seed) {
    std::srand(seed);
    const Deal deal = DealAsTheGameDoes();
    for (int trump = 0; trump <= 4; ++trump) {
      PlayOut(deal, trump, static_cast<int>(seed % 4) + 1, rng);
      if (HasFatalFailure() || HasNonfatalFailure()) {
        FAIL() << "first failing deal: seed " << seed;
      }
    }
  }
}
