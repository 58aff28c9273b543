#include <gtest/gtest.h>

#include "tests/seats/seat_fixture.h"

using namespace seat_test;

namespace {

// The assumptions about the partner as a deal starts: only the seat's own cards.
void OwnHoldings(CAutoPlayer& p) {
  for (int s = 0; s < 4; ++s) {
    p.m_holdsJack[s] = p.m_hand.HasJack(s) ? 1 : 0;
    p.m_holdsNine[s] = p.m_hand.HasNine(s) ? 1 : 0;
    p.m_sideAces[s] = p.m_hand.CountSuitsHeadedByAce(s);
  }
  p.m_sideAces[4] = p.m_hand.CountSuitsHeadedByAce(Suit::NoTrump);
}

}  // namespace

TEST(HandEvaluationTest, EvaluateTrump) {
  struct Case {
    const char* what;
    int suit;
    const char* hand;
    int position;
    int announcement;
    int terzTop;  // rank of a terz record in clubs, 0 for none
    int expected, safe;
    bool kaputChance, kaputSure, candidate;
  } cases[] = {
      {"a trump that loses nothing: 25 and both kaput flags", Suit::Hearts,
       "9H 10H JH KH AH AC AD AS", 2, 0, 0, 25, 25, true, true, true},
      {"the same hand in no trump, bidding second, stays below kaput", Suit::NoTrump,
       "9H 10H JH KH AH AC AD AS", 2, 0, 0, 12, 11, false, false, false},
      {"the same hand in no trump, bidding first", Suit::NoTrump, "9H 10H JH KH AH AC AD AS", 1,
       0, 0, 25, 25, true, true, false},
      {"a jack with one small card is no trump for the seat", Suit::Hearts,
       "7H JH 8C AC 9D KD 7S 8S", 2, 0, 0, 4, 4, false, false, false},
      {"three cards to the jack add the second card's points", Suit::Hearts,
       "7H JH AH 8C AC 9D KD 7S", 2, 0, 0, 6, 6, false, false, false},
      {"kemo adds two", Suit::Hearts, "7H QH KH 8C AC 9D KD 7S", 2, 0, 0, 3, 3, false, false,
       false},
      {"a fifty adds five to both counts", Suit::Hearts, "9H 10H JH KH AH AC AD AS", 2,
       AnnouncementKind::Fifty, 0, 30, 30, true, true, true},
      {"a low terz adds nothing to a safe count of 12", Suit::Hearts, "9H 10H JH KH AH AC AD AS",
       2, AnnouncementKind::Terz, 11, 27, 25, true, true, true},
      {"a terz to the king counts in both", Suit::Hearts, "9H 10H JH KH AH AC AD AS", 2,
       AnnouncementKind::Terz, 13, 27, 27, true, true, true},
  };
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Opponent1);
    DealTo(p, c.hand);
    OwnHoldings(p);
    p.m_biddingPosition = c.position;
    p.m_announcement = c.announcement;
    if (c.terzTop != 0) {
      p.m_announcementCount = 1;
      p.m_announcements[1] = {RecordKind::Terz, c.terzTop, Suit::Clubs};
    }
    p.EvaluateTrump(c.suit);
    const TrumpEvaluation& e = p.EvaluationOf(c.suit);
    EXPECT_EQ(e.expected, c.expected) << c.what;
    EXPECT_EQ(e.safe, c.safe) << c.what;
    EXPECT_EQ(e.kaputChance, c.kaputChance) << c.what;
    EXPECT_EQ(e.kaputSure, c.kaputSure) << c.what;
    EXPECT_EQ(p.m_isTrumpCandidate[c.suit], c.candidate) << c.what;
  }
}

// A suit of three with the nine or the jack is worth a little with the partner's help
// even when its count says less.
TEST(HandEvaluationTest, ANewDealRaisesShortTrumpsWithTheNineOrTheJack) {
  struct Case {
    const char* hand;
    int withPartner;  // spades
  } cases[] = {
      {"7S 9S KS 7C 8C 7D 8D 7H", 9},
      {"7S 8S JS 7C 8C 7D 8D 7H", 10},
      {"7S 9S JS AC 7D 8D 7H 8H", 11},
  };
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Opponent1);
    p.NewDeal(Dealt(c.hand), Seat::You);
    EXPECT_EQ(p.EvaluationOf(Suit::Spades).withPartner, c.withPartner) << c.hand;
    EXPECT_LT(p.EvaluationOf(Suit::Spades).expected, c.withPartner) << c.hand;
  }
}

// Bidding first or third, or with three aces, the seat hopes for one more ace from its
// partner in no trump, never for a fifth; bidding second or fourth it keeps its own count.
TEST(HandEvaluationTest, ANewDealAssumesAnAceForNoTrumpByPosition) {
  struct Case {
    const char* hand;
    int firstBidder;  // Opponent1 bids first (place 1) or second (place 2)
    bool hopes;
  } cases[] = {
      {"AC AD AS AH 7C 8D 9S 10H", Seat::Opponent1, false},
      {"AC AD AS 7H 8H 9C 10D KS", Seat::Opponent1, true},
      {"AC AD AS 7H 8H 9C 10D KS", Seat::You, false},
  };
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Opponent1);
    p.NewDeal(Dealt(c.hand), c.firstBidder);
    const TrumpEvaluation& nt = p.EvaluationOf(Suit::NoTrump);
    EXPECT_EQ(nt.withPartner > nt.expected, c.hopes) << c.hand << ", first bidder " << c.firstBidder;
    EXPECT_EQ(p.m_sideAces[4], p.m_hand.CountSuitsHeadedByAce(Suit::NoTrump)) << c.hand;
  }
}

TEST(HandEvaluationTest, TheSortTakesTheFirstGreatestAndIsNotStable) {
  CAutoPlayer p(Seat::Partner);
  const int keys[5] = {5, 9, 5, 9, 1};  // by suit
  for (int s = 0; s < 5; ++s) p.m_evaluations[s].withPartner = p.m_evaluations[s].expected = keys[s];
  p.SortEvaluationsByWithPartner();
  // 9 (diamonds) to the front, then the other 9; clubs is carried behind spades.
  const int order[5] = {1, 3, 2, 0, 4};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.m_evaluations[i].suit, order[i]) << "place " << i;
  // No trump, now last, goes to the front, and the exchange that fetches the second 9
  // carries spades behind clubs.
  p.m_evaluations[4].expected = 10;
  p.SortEvaluationsByExpected();
  const int byExpected[5] = {4, 3, 1, 0, 2};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(p.m_evaluations[i].suit, byExpected[i]) << "place " << i;
}

TEST(HandEvaluationTest, EvaluateDoubleValue) {
  struct Case {
    const char* what;
    const char* hand;
    int suit;
    int value;
  } cases[] = {
      {"four trumps and every side suit held by its ace", "JH 9H AH 10H AC 7C AS AD",
       Suit::Hearts, 11},
      {"a void side suit: no length bonus", "JH 9H AH 10H AC 7C 8C AD", Suit::Hearts, 7},
      {"a guarded ten instead of an ace keeps the bonus", "JH 9H 10C 7C AD AS 7D 8S",
       Suit::Hearts, 6},
      {"a lone jack", "JH AC AD AS 7C 8C 7D 7S", Suit::Hearts, 4},
      {"jack, nine and ace of three", "JH 9H AH AC AD AS 7C 8C", Suit::Hearts, 10},
      {"no trump: the seat holds no card of it", "JH 9H AH AC AD AS 7C 8C", Suit::NoTrump, 0},
  };
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Opponent2);
    DealTo(p, c.hand);
    OwnHoldings(p);
    p.EvaluateDoubleValue(c.suit);
    EXPECT_EQ(p.EvaluationOf(c.suit).doubleValue, c.value) << c.what;
  }
}
