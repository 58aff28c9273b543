// The seat player object: construction, the reset at a new deal, the start of
// play, the bookkeeping after a trick, kemo, and the hand-over of a remote seat's moves.
#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "seats/remote_seat_moves.h"
#include "tests/seats/seat_fixture.h"

using namespace seat_test;
using cards_text::TrumpScope;

// Builds the seat by placement new in memory filled beforehand. A checked field that the
// constructor skipped would keep the fill, and no expected value can match all three patterns, so
// at least one round would fail.
TEST(SeatObjectTest, ConstructionSetsEveryFieldWhateverTheMemoryHeld) {
  for (int pattern : {0x00, 0xA5, 0xFF}) {
    SCOPED_TRACE(testing::Message() << "memory filled with " << pattern);
    // Placement new needs storage of the right size and alignment; a plain byte array promises the
    // size alone.
    alignas(CAutoPlayer) unsigned char storage[sizeof(CAutoPlayer)];
    std::memset(storage, pattern, sizeof storage);
    const CAutoPlayer& p = *new (storage) CAutoPlayer(Seat::Partner);
    EXPECT_EQ(p.m_hWnd, nullptr);
    EXPECT_EQ(p.m_contract.kind, BidKind::Pass);
    EXPECT_FALSE(p.m_ourContract);
    EXPECT_TRUE(p.m_local);
    EXPECT_EQ(p.m_trump, Suit::NoTrump);  // read by the first auction before any play
    EXPECT_EQ(p.m_bidSuit, Suit::NoTrump);
    EXPECT_EQ(p.m_biddingPosition, 2);
    EXPECT_EQ(p.m_trickNumber, 1);
    EXPECT_EQ(p.m_announcement + p.m_announcementCount + p.m_noTrumpHelp + p.m_trumpsPlayed, 0);
    EXPECT_EQ(p.m_fourOfAKindRanks[0] + p.m_fourOfAKindRanks[1] + p.m_trumpCountAtStart, 0);
    // One index serves two kinds of array. For the suit arrays 0 to 3 are the suits and 4 is no
    // trump; for m_trick 1 to 4 are the cards of a trick and entry 0 stays unused. An unset trick
    // entry is Card(0, 7), the seven of clubs.
    for (int s = 0; s < 5; ++s) {
      EXPECT_EQ(p.m_hand.group[s].count, 0);
      EXPECT_EQ(p.m_evaluations[s].suit, s);
      EXPECT_EQ(p.m_evaluations[s].expected + p.m_evaluations[s].withPartner, 0);
      EXPECT_EQ(p.m_trick[s], Card(0, 7));
      EXPECT_EQ(p.m_partnerRaises[s] + p.m_raiseMarks[s] + p.m_suitNamedBy[s] + p.m_holdsJack[s] +
                    p.m_holdsNine[s] + p.m_sideAces[s] + p.m_leadHint[s],
                0);
      EXPECT_FALSE(p.m_isTrumpCandidate[s] || p.m_partnerRaised[s] || p.m_aceSignalled[s]);
    }
    for (int s = 0; s < 4; ++s) {
      // The second index of m_played is the rank number itself, from 7 up to 14 for the ace, so
      // nothing is subtracted.
      for (int r = 7; r <= 14; ++r) EXPECT_FALSE(p.m_played[s][r]);
    }
    // The object lives in a raw array, so its destructor has to be called by hand before the next
    // round fills the memory again.
    p.~CAutoPlayer();
  }
}

// The bidding place follows the seat and the deal's first bidder in every game: a new
// game that the user opens again finds the seats at 2, 3 and 4, whatever came before.
TEST(SeatObjectTest, NewDealCountsTheBiddingPlaceFromTheFirstBidder) {
  // The same three objects go through every row, so a place carried over from the deal before
  // would show up.
  CAutoPlayer seats[] = {CAutoPlayer(Seat::Opponent1), CAutoPlayer(Seat::Partner),
                         CAutoPlayer(Seat::Opponent2)};
  const DealtHand hand = Dealt("7C 8C 9C 7D 8D 9D 7S 8S");
  const struct {
    int firstBidder;
    // The place is (seat - first bidder + 4) % 4 + 1, with these seats numbered 2, 3 and 4. With
    // first bidder 3, seat 2 gets (2 - 3 + 4) % 4 + 1 = 4 and seat 3 gets 1.
    int places[3];  // Opponent1, Partner, Opponent2
  } deals[] = {
      {1, {2, 3, 4}}, {2, {1, 2, 3}}, {3, {4, 1, 2}},  // three deals of a game
      {1, {2, 3, 4}},                                   // a new game, the user opening
      {4, {3, 4, 1}},
  };
  for (const auto& d : deals) {
    for (int i = 0; i < 3; ++i) {
      seats[i].NewDeal(hand, d.firstBidder);
      EXPECT_EQ(seats[i].m_biddingPosition, d.places[i])
          << "seat " << i + 2 << ", first bidder " << d.firstBidder;
    }
  }
}

// Dirties the memory of the auction and the play with values that differ from a fresh seat's, then
// expects NewDeal to clear it, take the new hand and find its combinations in one call.
TEST(SeatObjectTest, NewDealForgetsTheLastDeal) {
  CAutoPlayer p(Seat::Opponent2);
  for (int s = 0; s < 5; ++s) {
    p.m_partnerRaises[s] = p.m_raiseMarks[s] = p.m_suitNamedBy[s] = p.m_leadHint[s] = 2;
    p.m_partnerRaised[s] = p.m_aceSignalled[s] = true;
    // Reverses the suits of the evaluations, so their order no longer matches the index when the
    // new deal begins.
    p.m_evaluations[s].suit = 4 - s;
    p.m_evaluations[s].doubleValue = 9;
  }
  p.m_contract = ContractBid(Suit::Spades, 16, 1);
  p.m_bidSuit = Suit::Spades;
  MarkGone(p, "AC 7D JH");
  p.NewDeal(Dealt("JC JD JS JH 9H 8H AS 7H"), Seat::You);
  EXPECT_EQ(HandText(p), " JC | JD | JS AS | 7H 8H 9H JH");
  EXPECT_EQ(p.m_announcement, AnnouncementKind::FourOfAKindTerz);
  EXPECT_EQ(p.m_fourOfAKindRanks[0], 11);
  EXPECT_EQ(p.m_fourOfAKindRanks[1], 0);
  EXPECT_EQ(p.m_contract.kind, BidKind::Pass);
  // The cleared contract is a pass with value 7, not 0, so code that reads the value has to look
  // at the kind first.
  EXPECT_EQ(p.m_contract.value, 7);
  EXPECT_EQ(p.m_contract.kaput, 0);
  EXPECT_EQ(p.m_bidSuit, Suit::NoTrump);
  // The order of the evaluations is left open. Five entries that together tick all five flags must
  // name each suit exactly once.
  bool suits[5] = {};
  for (int s = 0; s < 5; ++s) {
    suits[p.m_evaluations[s].suit] = true;
    EXPECT_EQ(p.m_evaluations[s].doubleValue, 0);
    EXPECT_EQ(p.m_partnerRaises[s] + p.m_raiseMarks[s] + p.m_suitNamedBy[s] + p.m_leadHint[s], 0);
    EXPECT_FALSE(p.m_partnerRaised[s] || p.m_aceSignalled[s]);
  }
  for (bool seen : suits) EXPECT_TRUE(seen);
  // These are the cards marked gone above: AC is [0][14], 7D is [1][7] and JH is [3][11].
  EXPECT_FALSE(p.m_played[0][14] || p.m_played[1][7] || p.m_played[3][11]);
}

TEST(SeatObjectTest, StartPlay) {
  struct Case {
    const char* what;
    int trump;
    const char* hand;
    bool ourContract;
    int namedBy;  // of the trump
    bool candidate;
    // The value of m_ourContract after StartPlay, which can turn a true input to false. Clubs
    // named by the seat itself without the candidate mark make it play as a defender, while the
    // same hand with clubs named by the partner stays on the contract side.
    bool playsAsContractSide;
    // Eight less the trumps in the hand: 9H JH 8H AH under hearts leave 4 out, 7C AC under clubs
    // leave 6, and no trump counts none in the hand and gives 8.
    int trumpsOut;
    // The sort depends on the trump. The same four hearts read 8H AH 9H JH as trumps, with nine
    // and jack on top, but 8H 9H JH AH as a plain suit.
    const char* sorted;
  } cases[] = {
      {"no trump", Suit::NoTrump, "7C AC 10C 9D 8S 9H KH AH", true, NamedBy::Self, false, false, 8,
       " 7C 10C AC | 9D | 8S | 9H KH AH"},
      {"a real trump the seat named", Suit::Hearts, "7C AC 9H JH 8H AH 10S 8D", true, NamedBy::Self,
       true, true, 4, " 7C AC | 8D | 10S | 8H AH 9H JH"},
      {"the seat named a trump that is none for it", Suit::Clubs, "7C AC 9H JH 8H AH 10S 8D", true,
       NamedBy::Self, false, false, 6, " 7C AC | 8D | 10S | 8H 9H JH AH"},
      {"the partner named it", Suit::Clubs, "7C AC 9H JH 8H AH 10S 8D", true, NamedBy::Partner,
       false, true, 6, " 7C AC | 8D | 10S | 8H 9H JH AH"},
      {"defending", Suit::Clubs, "7C AC 9H JH 8H AH 10S 8D", false, NamedBy::Self, false, false, 6,
       " 7C AC | 8D | 10S | 8H 9H JH AH"},
  };
  for (const Case& c : cases) {
    TrumpScope trump(c.trump);
    CAutoPlayer p(Seat::Partner);
    DealTo(p, c.hand);
    p.m_contract = ContractBid(c.trump, 10);
    p.m_ourContract = c.ourContract;
    p.m_suitNamedBy[c.trump] = c.namedBy;
    p.m_isTrumpCandidate[c.trump] = c.candidate;
    // Neither value is one a play starts with, so the checks for 1 and 0 below prove a reset.
    p.m_trickNumber = 5;
    p.m_trumpsPlayed = 3;
    p.StartPlay();
    EXPECT_EQ(p.m_trump, c.trump) << c.what;
    EXPECT_EQ(p.m_ourContract, c.playsAsContractSide) << c.what;
    EXPECT_EQ(p.m_trumpsOut, c.trumpsOut) << c.what;
    EXPECT_EQ(p.m_trumpCountAtStart, 8 - c.trumpsOut) << c.what;
    EXPECT_EQ(p.m_trumpsPlayed, 0) << c.what;
    EXPECT_EQ(p.m_trickNumber, 1) << c.what;
    EXPECT_EQ(HandText(p), c.sorted) << c.what;
  }
}

// The seat's place in the trick decides how many cards it is told; the trick it led or
// followed then updates its memory.
TEST(SeatObjectTest, TrickEndedMarksTheCardsAndFollowsTheTrumps) {
  struct Case {
    const char* what;
    // The number of cards here is the seat's place in the trick, its own card being the last of
    // them: "7D AD" means that it played AD second.
    const char* mine;   // the cards the seat's own play put into m_trick (entries 1 up)
    const char* after;  // the cards the table tells it
    bool ourLead;
    bool ourContract;
    int namedBy;        // of the trump (hearts)
    const char* hand;   // the seat's cards after its own card
    // When the seat named the trump, both numbers are counted afresh. With 7H, 8H and 9H gone and
    // AH in hand, 1 and 6 become 3 and 8 - 1 = 7. Otherwise a trump lead that neither opponent
    // follows sets the played number to the number out, 5 and 5, which stands for drawn.
    int trumpsPlayed, trumpsOut;  // before the report
    // On the seat's own lead the partner's card is the second of the three it is told. 8C thrown
    // on AD gives the hint for clubs; a ruff with 8H, a followed KD or a contract of the other
    // side gives none.
    int hintClubs;      // m_leadHint of clubs afterwards
    int playedAfter, outAfter;
    int holdsJack;      // of hearts afterwards, from 1
  } cases[] = {
      {"our trump lead the opponents cannot follow: drawn", "7H", "8C 9H 9D", true, true,
       NamedBy::Partner, "AH 7S", 1, 5, 0, 5, 5, 1},
      {"an opponent follows in trumps: not drawn", "7H", "8H 9H 9D", true, true, NamedBy::Partner,
       "AH 7S", 1, 5, 0, 1, 5, 1},
      {"the seat named the trump: counts them one by one", "7H", "8H 9H 9D", true, true,
       NamedBy::Self, "AH 7S", 1, 6, 0, 3, 7, 1},
      {"the trump jack gone", "JH", "8H 9H QH", true, true, NamedBy::Partner, "AH 7S", 0, 5, 0,
       0, 5, 0},
      {"the partner throws clubs on the seat's lead", "AD", "7D 8C 9D", true, true,
       NamedBy::Partner, "AH", 0, 6, LeadHint::PartnerDiscarded, 0, 6, 1},
      {"the partner ruffs: no hint", "AD", "7D 8H 9D", true, true, NamedBy::Partner, "AH", 0, 6, 0,
       0, 6, 1},
      {"the partner follows: no hint", "AD", "7D KD 9D", true, true, NamedBy::Partner, "AH", 0, 6,
       0, 0, 6, 1},
      {"defending: no hint", "AD", "7D 8C 9D", true, false, NamedBy::Opponent, "AH", 0, 6, 0, 0,
       6, 1},
      {"second in the trick", "7D AD", "8C 9D", false, true, NamedBy::Partner, "AH", 0, 6, 0, 0, 6,
       1},
      {"last in the trick", "7D AD 8C 9D", "", false, true, NamedBy::Self, "AH", 2, 6, 0, 0, 7, 1},
  };
  for (const Case& c : cases) {
    TrumpScope trump(Suit::Hearts);
    CAutoPlayer p(Seat::Opponent1);
    HandForPlay(p, c.hand);
    p.m_ourLead = c.ourLead;
    p.m_ourContract = c.ourContract;
    p.m_suitNamedBy[Suit::Hearts] = c.namedBy;
    p.m_trumpsPlayed = c.trumpsPlayed;
    p.m_trumpsOut = c.trumpsOut;
    // Starts as held in every row, so a 0 afterwards comes from the trick. That happens in the row
    // where JH itself is played.
    p.m_holdsJack[Suit::Hearts] = 1;
    const std::vector<Card> mine = ParseCards(c.mine);
    for (std::size_t i = 0; i < mine.size(); ++i) p.m_trick[i + 1] = mine[i];
    const std::vector<Card> after = ParseCards(c.after);
    // TrickEnded takes just the cards played after the seat's own: three for the leader, none for
    // the last player. The other cards must already be in m_trick.
    switch (after.size()) {
      case 0: p.TrickEnded(); break;
      case 1: p.TrickEnded(after[0]); break;
      case 2: p.TrickEnded(after[0], after[1]); break;
      default: p.TrickEnded(after[0], after[1], after[2]); break;
    }
    const std::string trick = cards_text::ListText(p.m_trick, 4);
    // All four cards have to stand in playing order, whichever part of them the seat was told. The
    // space is left out when nothing follows, or the text would end in a blank.
    EXPECT_EQ(trick, std::string(c.mine) + (after.empty() ? "" : " ") + c.after) << c.what;
    for (int i = 1; i <= 4; ++i) {
      EXPECT_TRUE(p.m_played[p.m_trick[i].suit][p.m_trick[i].rank]) << c.what << ": " << trick;
    }
    EXPECT_EQ(p.m_leadHint[Suit::Clubs], c.hintClubs) << c.what;
    EXPECT_EQ(p.m_leadHint[Suit::Spades] + p.m_leadHint[Suit::Hearts], 0) << c.what;
    EXPECT_EQ(p.m_trumpsPlayed, c.playedAfter) << c.what;
    EXPECT_EQ(p.m_trumpsOut, c.outAfter) << c.what;
    EXPECT_EQ(p.m_holdsJack[Suit::Hearts], c.holdsJack) << c.what;
  }
}

TEST(SeatObjectTest, TrickEndedInNoTrumpCountsNoTrumps) {
  TrumpScope trump(Suit::NoTrump);
  CAutoPlayer p(Seat::Partner);
  HandForPlay(p, "AH KH");
  p.m_trumpsOut = 8;
  p.m_ourLead = true;
  // Named by the seat itself is the case that recounts trumps in a suit game, so this asks for the
  // same path with no trump suit to count. The four hearts must still be marked as gone.
  p.m_suitNamedBy[Suit::NoTrump] = NamedBy::Self;
  p.m_trick[1] = ParseCard("QH");
  p.TrickEnded(ParseCard("7H"), ParseCard("8H"), ParseCard("9H"));
  EXPECT_EQ(p.m_trumpsPlayed, 0);
  EXPECT_EQ(p.m_trumpsOut, 8);
  EXPECT_TRUE(p.m_played[Suit::Hearts][12] && p.m_played[Suit::Hearts][9]);
}

// Ranks 12 and 13 are the queen and king. In no trump t is 4 and the suits checked end at 3, so
// the comparison is false for every card and nothing may be marked.
TEST(SeatObjectTest, KemoOfThePartnerMarksTheQueenAndKingOfTrumps) {
  for (int t : {Suit::Clubs, Suit::Hearts, Suit::NoTrump}) {
    CAutoPlayer p(Seat::Opponent2);
    p.m_trump = t;
    p.OnKemoSeen();
    for (int s = 0; s < 4; ++s) {
      for (int r = 7; r <= 14; ++r) {
        EXPECT_EQ(p.m_played[s][r], s == t && (r == 12 || r == 13))
            << cards_text::TrumpText(t) << " " << CardText(Card(s, r));
      }
    }
  }
}

namespace {

// The online client's side of a remote seat, answering from a script.
class ScriptedMoves : public RemoteSeatMoves {
 public:
  Bid AwaitBid(CAutoPlayer& seat) override {
    // The log holds the server's player number, not the seat, so a test can tell that the right
    // player was asked and in which order.
    log += "bid " + std::to_string(seat.m_serverPlayer) + ";";
    return ContractBid(Suit::Diamonds, 11);
  }
  Card AwaitCard(CAutoPlayer& seat, bool* kemo) override {
    log += "card " + std::to_string(seat.m_serverPlayer) + ";";
    *kemo = true;
    return ParseCard("KS");
  }
  int AwaitAnnouncement(CAutoPlayer&) override { return AnnouncementKind::Fifty; }
  int AwaitHeight(CAutoPlayer&) override { return -13; }
  void AwaitShownCards(CAutoPlayer&, Card* list, int* count) override {
    // Lists of shown cards start at entry 1, so one card goes there and the count is 1.
    list[1] = ParseCard("9S");
    *count = 1;
  }
  void SkipBid(CAutoPlayer& seat) override { log += "skip bid " + std::to_string(seat.m_serverPlayer) + ";"; }
  void SkipHeight(CAutoPlayer& seat) override { log += "skip height " + std::to_string(seat.m_serverPlayer) + ";"; }
  std::string log;
};

}  // namespace

// A remote seat's decisions come from the person's moves; it changes none of its fields.
TEST(SeatObjectTest, ARemoteSeatWaitsForThePersonsMoves) {
  ScriptedMoves moves;
  // The seat reaches the script through this global pointer, so it has to be cleared before the
  // local object goes out of scope.
  SetRemoteSeatMoves(&moves);
  CAutoPlayer p(Seat::Partner);
  p.SetServerPlayer(3);
  // SetLocal(false) makes the seat remote just while moves are registered, and it must come before
  // NewDeal, which then leaves the hand empty.
  p.SetLocal(false);
  p.NewDeal(Dealt("JC 9C AC 7D 8D 9D 7S 8S"), Seat::You);
  EXPECT_EQ(p.m_hand.group[0].count, 0);  // a remote seat holds no cards
  // The answer is the script's 11 in diamonds. The bid of 8 in clubs passed in must leave no trace
  // in the contract or in who named clubs.
  EXPECT_EQ(p.BidThird(ContractBid(Suit::Clubs, 8), Pass()), ContractBid(Suit::Diamonds, 11));
  EXPECT_EQ(p.m_contract.kind, BidKind::Pass);
  EXPECT_EQ(p.m_suitNamedBy[Suit::Clubs], NamedBy::Nobody);
  bool kemo = false;
  EXPECT_EQ(p.PlayFourth(ParseCard("7S"), ParseCard("8S"), ParseCard("9S"), &kemo), ParseCard("KS"));
  EXPECT_TRUE(kemo);
  // A decision by the computer would have advanced the trick number or filled m_trick; here both
  // keep their values from the constructor.
  EXPECT_EQ(p.m_trickNumber, 1);
  EXPECT_EQ(p.m_trick[1], Card(0, 7));
  EXPECT_EQ(p.GetAnnouncements(), AnnouncementKind::Fifty);
  EXPECT_EQ(p.m_announcementCount, 0);
  EXPECT_EQ(p.GetAnnouncementHeight(), -13);
  Card list[10];
  int count = 0;
  p.GetShownCards(list, &count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(list[1], ParseCard("9S"));
  // The seat has to pass both calls on to the moves: the first ends up in SkipBid, the second in
  // SkipHeight. The announcement calls before them are not logged, which is why the text has four
  // parts.
  p.BumpSayMoveNumber();
  p.BumpBoyMoveNumber();
  EXPECT_EQ(moves.log, "bid 3;card 3;skip bid 3;skip height 3;");

  // Back at a game against the computer the same object decides again.
  p.SetLocal(true);
  // The hand was left empty while the seat was remote, so it needs a new deal before it can bid:
  // JC, 9C and AC make the three clubs.
  p.NewDeal(Dealt("JC 9C AC 7D 8D 9D 7S 8S"), Seat::You);
  EXPECT_EQ(p.m_hand.group[0].count, 3);
  EXPECT_EQ(p.BidFirst().kind, BidKind::Contract);
  // The unchanged log proves that the bid came from the seat itself, although the script is still
  // registered.
  EXPECT_EQ(moves.log, "bid 3;card 3;skip bid 3;skip height 3;");
  SetRemoteSeatMoves(nullptr);
}

TEST(SeatObjectTest, WithoutTheOnlineClientEverySeatIsPlayedByTheComputer) {
  // A pointer left behind by another test would make this seat remote and defeat the test, so it
  // stops here in that case.
  ASSERT_EQ(GetRemoteSeatMoves(), nullptr);
  CAutoPlayer p(Seat::Opponent1);
  // The seat is marked as not local, yet with no moves registered it still takes its cards and
  // bids for itself.
  p.SetLocal(false);
  p.NewDeal(Dealt("JC 9C AC 7D 8D 9D 7S 8S"), Seat::You);
  EXPECT_EQ(p.m_hand.group[0].count, 3);
  EXPECT_EQ(p.BidFirst().kind, BidKind::Contract);
  p.BumpSayMoveNumber();  // nothing to skip
}
