/*
 * Puts a computer-played seat into chosen bidding situations and checks both the call it returns
 * and what it remembers for later calls. Several tests write the evaluation records, holdings and
 * contract directly, so that a chosen number decides the outcome; others go through NewDeal and
 * let the seat evaluate its own cards. The bid methods take the earlier calls in bidding order, so
 * the partner's call is the first argument of BidThird and the second of BidFourth. State carries
 * over between calls, so repeated calls on one object continue the same auction.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/seats/seat_fixture.h"

using namespace seat_test;
using cards_text::TrumpScope;

namespace {

// A seat at the start of an auction: nobody has bid, its records all 0 but `suit`'s,
// which stands first.
void FirstRecord(CAutoPlayer& p, int suit, int expected, int safe, int withPartner) {
  p.m_contract = Pass();
  // The value to beat starts at 7 although the contract is a pass: a count of 7 then gives a pass,
  // and 8 is the lowest count that opens.
  p.m_contract.value = 7;
  for (int s = 0; s < 5; ++s) p.m_evaluations[s] = TrumpEvaluation{.suit = s};
  // The records still stand in suit order here, so the suit is also the index. Swapping, rather
  // than overwriting place 0, keeps exactly one record for each suit.
  std::swap(p.m_evaluations[0], p.m_evaluations[suit]);
  TrumpEvaluation& e = p.m_evaluations[0];
  e.expected = expected;
  e.safe = safe;
  e.withPartner = withPartner;
}

// Derives the holdings from the seat's own cards alone, so no jack, nine or ace assumed with the
// partner affects a result. The hand must be dealt first. The no-trump entry of m_sideAces is left
// as it was.
void OwnHoldings(CAutoPlayer& p) {
  for (int s = 0; s < 4; ++s) {
    p.m_holdsJack[s] = p.m_hand.HasJack(s) ? 1 : 0;
    p.m_holdsNine[s] = p.m_hand.HasNine(s) ? 1 : 0;
    p.m_sideAces[s] = p.m_hand.CountSuitsHeadedByAce(s);
  }
}

}  // namespace

TEST(BiddingTest, TheOpeningBid) {
  struct Case {
    const char* what;
    const char* hand;
    int withPartner;  // of spades, the first record
    Bid bid;
    int raiseMark;
  } cases[] = {
      {"7 is not enough", "7S 8S KS AS 7C 8D 9D 7H", 7, Pass(), 0},
      {"8 opens at 8", "7S 8S KS AS 7C 8D 9D 7H", 8, ContractBid(Suit::Spades, 8), 0},
      {"jack and nine: one more, marked", "7S 9S JS KS 7C 8D 9D 7H", 8, ContractBid(Suit::Spades, 9), 1},
      {"jack, nine and ace: two more", "9S JS KS AS 7C 8D 9D 7H", 8, ContractBid(Suit::Spades, 10), 1},
  };
  // The same count of 8 becomes 9 with the jack and nine of spades and 10 when the ace joins them.
  // The raise mark is 1 in both cases, so it tells that a raise was made, not how large it was.
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Opponent1);
    DealTo(p, c.hand);
    FirstRecord(p, Suit::Spades, 0, 0, c.withPartner);
    EXPECT_EQ(p.BidFirst(), c.bid) << c.what;
    EXPECT_EQ(p.m_raiseMarks[Suit::Spades], c.raiseMark) << c.what;
    // A contract bid must also be stored as the current contract and as the seat's own suit,
    // because later calls build on both. A pass leaves the starting value of 7 and no trump as the
    // bid suit.
    if (c.bid.kind == BidKind::Contract) {
      EXPECT_EQ(p.m_contract, c.bid) << c.what;
      EXPECT_EQ(p.m_suitNamedBy[Suit::Spades], NamedBy::Self) << c.what;
      EXPECT_EQ(p.m_bidSuit, Suit::Spades) << c.what;
    } else {
      EXPECT_EQ(p.m_contract.value, 7) << c.what;
      EXPECT_EQ(p.m_bidSuit, Suit::NoTrump) << c.what;
    }
  }
}

// A hundred (worth 10) is bid first in the first suit that is safe for more than 10,
// before any other reasoning; the fourth bid makes no such bid.
TEST(BiddingTest, AHundredIsBidInTheFirstSuitSafeForMore) {
  TrumpScope trump(Suit::NoTrump);  // the last deal's trump, which values the combination
  // Clubs and diamonds are safe for 9 and fail the test against 10; hearts, safe for 11, is the
  // first to pass it although it stands in place 3. The expected counts are all far below 8, so a
  // bid can only come from the hundred.
  auto seat = [](CAutoPlayer& p) {
    DealTo(p, "10D JD QD KD AD 7C 8S 7H");
    FirstRecord(p, Suit::Clubs, 3, 9, 3);  // first, but not safe enough
    p.m_evaluations[1] = TrumpEvaluation{.suit = Suit::Diamonds, .expected = 5, .safe = 9};
    p.m_evaluations[3] = TrumpEvaluation{.suit = Suit::Hearts, .expected = 4, .safe = 11};
    p.m_announcement = AnnouncementKind::Hundred;
  };
  const Bid nine = ContractBid(Suit::Clubs, 9);
  {
    CAutoPlayer p(Seat::Opponent1);
    seat(p);
    EXPECT_EQ(p.BidFirst(), ContractBid(Suit::Hearts, 8));
  }
  {
    CAutoPlayer p(Seat::Opponent1);
    seat(p);
    // The bid is the smallest that is allowed, not the safe count: 8 when nothing has been bid,
    // and one more than the 9 of clubs here.
    EXPECT_EQ(p.BidSecond(nine), ContractBid(Suit::Hearts, 10));
    // The opponent's suit is noted even though the seat goes on to bid another one.
    EXPECT_EQ(p.m_suitNamedBy[Suit::Clubs], NamedBy::Opponent);
  }
  {
    CAutoPlayer p(Seat::Opponent1);
    seat(p);
    EXPECT_EQ(p.BidThird(Pass(), nine), ContractBid(Suit::Hearts, 10));
  }
  {
    CAutoPlayer p(Seat::Opponent1);
    seat(p);
    EXPECT_EQ(p.BidFourth(Pass(), Pass(), nine, true), Pass());
  }
}

TEST(BiddingTest, AKaputContractSilencesTheSecondAndThirdBids) {
  const Bid kaput = ContractBid(Suit::Clubs, 25, 1);
  CAutoPlayer second(Seat::Opponent1), third(Seat::Opponent1);
  for (CAutoPlayer* p : {&second, &third}) {
    DealTo(*p, "9H 10H JH KH AH AC AD AS");
    // With 30 in every count hearts would outbid 25, so a pass can only be caused by the kaput
    // contract.
    FirstRecord(*p, Suit::Hearts, 30, 30, 30);
  }
  EXPECT_EQ(second.BidSecond(kaput), Pass());
  EXPECT_EQ(third.BidThird(Pass(), kaput), Pass());
  // The seat passes but still takes over the contract it was told about.
  EXPECT_EQ(second.m_contract, kaput);
}

// Over a kaput contract the fourth bid still raises its partner's own suit, but its own
// call in another suit turns into a pass.
TEST(BiddingTest, OverAKaputContractTheFourthBidOnlyRaisesThePartner) {
  const Bid kaput = ContractBid(Suit::Clubs, 26, 1);
  CAutoPlayer p(Seat::Partner);
  DealTo(p, "7S 9S JS AH 10H 9H 7D AD");
  OwnHoldings(p);
  FirstRecord(p, Suit::Hearts, 30, 30, 30);
  // The seat has already bid diamonds itself, which lets the checks below show that raising the
  // partner's spades does not replace its own bid suit.
  p.m_contract = ContractBid(Suit::Diamonds, 11);
  p.m_bidSuit = Suit::Diamonds;
  p.m_suitNamedBy[Suit::Spades] = NamedBy::Partner;
  // The raise is added to the highest contract, not to the partner's own 12: 26 and 3 give 29.
  // Three is also the step that a jack and nine earn in the partner's suit in the next test but
  // one.
  EXPECT_EQ(p.BidFourth(Pass(), ContractBid(Suit::Spades, 12), kaput, false), ContractBid(Suit::Spades, 29));
  EXPECT_EQ(p.m_contract, ContractBid(Suit::Spades, 29));
  EXPECT_EQ(p.m_bidSuit, Suit::Diamonds);
  EXPECT_EQ(p.m_suitNamedBy[Suit::Spades], NamedBy::Partner);

  CAutoPlayer q(Seat::Partner);
  DealTo(q, "7S 9S JS AH 10H 9H 7D AD");
  OwnHoldings(q);
  FirstRecord(q, Suit::Hearts, 30, 30, 30);
  q.m_contract = ContractBid(Suit::Diamonds, 11);
  // Hearts at 30 would be enough against 26, but with no suit named by the partner there is
  // nothing to raise.
  EXPECT_EQ(q.BidFourth(Pass(), Pass(), kaput, false), Pass());
}

// The partner's suit is answered at most twice: first by the jack and nine the seat
// holds, then by its side aces; a first answer after the partner jumped counts aces too.
TEST(BiddingTest, AnswersToThePartnersSuit) {
  const char* hand = "7S 9S JS AC 7C AD 7D 7H";  // jack and nine, two side aces
  {
    CAutoPlayer p(Seat::Partner);
    p.NewDeal(Dealt(hand), Seat::You);
    // The jack and nine are worth three here: 8 becomes 11.
    EXPECT_EQ(p.BidThird(ContractBid(Suit::Spades, 8), Pass()), ContractBid(Suit::Spades, 11));
    EXPECT_EQ(p.m_partnerRaises[Suit::Spades], 1);
    EXPECT_EQ(p.m_suitNamedBy[Suit::Spades], NamedBy::Partner);
    EXPECT_EQ(p.m_bidSuit, Suit::NoTrump);  // the partner's suit is not the seat's
    // The second answer uses the two side aces instead: 12 becomes 14. It must be made by the same
    // seat, since m_partnerRaises selects which holding is counted.
    EXPECT_EQ(p.BidFourth(Pass(), ContractBid(Suit::Spades, 12), Pass(), false), ContractBid(Suit::Spades, 14));
    EXPECT_EQ(p.m_partnerRaises[Suit::Spades], 2);
    const Bid third = p.BidFourth(Pass(), ContractBid(Suit::Spades, 15), Pass(), false);
    EXPECT_EQ(third, Pass());
    // The counter moves on even when the answer is a pass, so it counts occasions to answer and
    // not raises made.
    EXPECT_EQ(p.m_partnerRaises[Suit::Spades], 3);
  }
  {
    CAutoPlayer p(Seat::Partner);
    p.NewDeal(Dealt(hand), Seat::You);
    // The partner's 10 is answered by two, the number of side aces, and the counter goes straight
    // to 2, so the answer by aces is used up as well.
    EXPECT_EQ(p.BidThird(ContractBid(Suit::Spades, 10), Pass()), ContractBid(Suit::Spades, 12));
    EXPECT_EQ(p.m_partnerRaises[Suit::Spades], 2);
  }
}

// In the first round the fourth bid never takes the partner's suit from its own record,
// even when that suit stands first.
TEST(BiddingTest, TheFourthBidOfTheFirstRoundLeavesThePartnersSuit) {
  const char* hand = "7H 9H JH KH AH AC AD 8S";
  CAutoPlayer p(Seat::Opponent2);
  p.NewDeal(Dealt(hand), Seat::Opponent1);
  // An opponent named hearts, the partner went on in hearts.
  EXPECT_EQ(p.BidFourth(ContractBid(Suit::Hearts, 8), ContractBid(Suit::Hearts, 9), Pass(), true), Pass());
  // Hearts does stand first, which rules out a weak record as the reason for the pass. The raise
  // mark checked below is set although no bid follows.
  EXPECT_EQ(p.m_evaluations[0].suit, Suit::Hearts);
  EXPECT_EQ(p.m_contract, ContractBid(Suit::Hearts, 9));
  EXPECT_EQ(p.m_raiseMarks[Suit::Hearts], 1);

  CAutoPlayer q(Seat::Opponent2);
  q.NewDeal(Dealt(hand), Seat::Opponent1);
  // The same hand and opening, but the partner now names clubs, so hearts is free for the seat.
  // Only a value above 9 is required, not an exact one.
  const Bid own = q.BidFourth(ContractBid(Suit::Hearts, 8), ContractBid(Suit::Clubs, 9), Pass(), true);
  EXPECT_EQ(own.kind, BidKind::Contract);
  EXPECT_EQ(own.suit, Suit::Hearts);
  EXPECT_GT(own.value, 9);
  // The seat's own call replaces the opponent as the one who named hearts.
  EXPECT_EQ(q.m_suitNamedBy[Suit::Hearts], NamedBy::Self);
}

TEST(BiddingTest, WantsDouble) {
  // `stored` is separate from `yes` because a double of a kaput contract leaves m_contract alone,
  // while a double of an ordinary contract writes it. A refusal writes nothing.
  struct Case {
    const char* what;
    const char* hand;
    Bid contract;
    bool yes;
    bool stored;
  } cases[] = {
      {"a kaput contract, any defence in its suit", "JH 7C 8C 9C 7D 8D 7S 8S",
       ContractBid(Suit::Hearts, 25, 1), true, false},
      {"a kaput contract in a suit the seat does not hold", "7C 8C 9C 10C 7D 8D 7S 8S",
       ContractBid(Suit::Hearts, 25, 1), false, false},
      {"four good trumps against 8", "JH 9H AH 10H AC 7C AS AD", ContractBid(Suit::Hearts, 8), true,
       true},
      {"a lone jack against 8", "JH AC AD AS 7C 8C 7D 7S", ContractBid(Suit::Hearts, 8), false, false},
      // No card of the trump: only a contract far above what the other side can hold.
      {"every rank of a possible four of a kind held", "JC 9C AC 10D KD QS 7S 8S",
       ContractBid(Suit::Hearts, 40), true, true},
      {"no jack: their four jacks may make it", "QC 9C AC 10D KD QS 7S 8S",
       ContractBid(Suit::Hearts, 40), false, false},
  };
  // The last two hands differ in one card. With the jack of clubs the seat holds a 9, 10, jack,
  // queen, king and ace, so nobody else can have four of these; with a queen in its place four
  // jacks remain possible and the double is refused.
  for (const Case& c : cases) {
    TrumpScope trump(Suit::Hearts);  // between deals: the last deal's trump
    CAutoPlayer p(Seat::Opponent1);
    DealTo(p, c.hand);
    OwnHoldings(p);
    p.m_trump = Suit::Hearts;
    // A contract unlike those in the table, so an unwanted write shows up.
    const Bid before = ContractBid(Suit::Spades, 7);
    p.m_contract = before;
    EXPECT_EQ(p.WantsDouble(c.contract), c.yes) << c.what;
    EXPECT_EQ(p.m_contract, c.stored ? c.contract : before) << c.what;
  }
}

TEST(BiddingTest, WantsDoubleLeavesTheSeatsCombinationsAsTheyWere) {
  TrumpScope trump(Suit::Clubs);
  CAutoPlayer p(Seat::Partner);
  p.m_trump = Suit::Clubs;
  p.NewDeal(Dealt("7D 8D 9D JS QS KS AS 7H"), Seat::You);
  // These values are taken before the call because WantsDouble must work out its answer without
  // leaving a trace in the seat's own combinations.
  const int kind = p.m_announcement;
  const int height = p.GetAnnouncementHeight();
  const std::string hand = HandText(p);
  // The records are numbered from 1. Without exactly two of them the checks of places 1 and 2
  // would mean nothing, so the test stops here.
  ASSERT_EQ(p.m_announcementCount, 2);
  p.WantsDouble(ContractBid(Suit::Hearts, 40));
  EXPECT_EQ(p.m_announcement, kind);
  EXPECT_EQ(p.GetAnnouncementHeight(), height);
  EXPECT_EQ(p.m_announcementCount, 2);
  EXPECT_EQ(p.m_announcements[1].kind, RecordKind::Terz);
  EXPECT_EQ(p.m_announcements[2].kind, RecordKind::Fifty);
  EXPECT_EQ(HandText(p), hand);
}

TEST(BiddingTest, WantsRedouble) {
  struct Case {
    const char* what;
    const char* hand;
    int announcement;
    int namedBy;  // of hearts
    int safe;     // of hearts
    Bid contract;
    bool yes;
  } cases[] = {
      {"the partner's 16: a fifty pays", "7H 8H 7C 8C 9C 10C 7D 8D", AnnouncementKind::Fifty,
       NamedBy::Partner, 0, ContractBid(Suit::Hearts, 16), true},
      {"the partner's 16: kemo alone does not", "QH KH 7C 8C 7D 8D 7S 8S", AnnouncementKind::None,
       NamedBy::Partner, 0, ContractBid(Suit::Hearts, 16), false},
      {"the partner's 9: kemo is enough", "QH KH 7C 8C 7D 8D 7S 8S", AnnouncementKind::None,
       NamedBy::Partner, 0, ContractBid(Suit::Hearts, 9), true},
      {"the partner's kaput: never", "QH KH 7C 8C 9C 10C 7D 8D", AnnouncementKind::Fifty,
       NamedBy::Partner, 0, ContractBid(Suit::Hearts, 25, 1), false},
      {"the seat's own suit, safe for the value", "JH 9H 8H 7C 8C 7D 8D 7S", AnnouncementKind::None,
       NamedBy::Self, 12, ContractBid(Suit::Hearts, 12), true},
      {"the seat's own suit, not safe for it", "JH 9H 8H 7C 8C 7D 8D 7S", AnnouncementKind::None,
       NamedBy::Self, 12, ContractBid(Suit::Hearts, 13), false},
      {"its own kaput with five trumps and no ace", "JH 9H 8H 7H QH 8C 7D 7S",
       AnnouncementKind::None, NamedBy::Self, 30, ContractBid(Suit::Hearts, 25, 1), false},
      {"its own kaput with the ace", "JH 9H 8H 7H AH 8C 7D 7S", AnnouncementKind::None,
       NamedBy::Self, 30, ContractBid(Suit::Hearts, 25, 1), true},
  };
  // In the partner's suit the announcements decide: the king and queen of trumps suffice at 9 but
  // not at 16, where a fifty does. In the seat's own suit the safe count decides and may equal the
  // contract: 12 covers 12 but not 13. A kaput needs more than that, since both kaput hands of its
  // own have a safe count of 30 and only the one with the ace redoubles.
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Partner);
    DealTo(p, c.hand);
    OwnHoldings(p);
    p.m_announcement = c.announcement;
    p.m_suitNamedBy[Suit::Hearts] = c.namedBy;
    // Reached by suit, because the place of a record in m_evaluations changes when the records are
    // sorted.
    p.EvaluationOf(Suit::Hearts).safe = c.safe;
    EXPECT_EQ(p.WantsRedouble(c.contract), c.yes) << c.what;
  }
}
