/*
 * Checks the trick rules of the card game: which card the user may add to a trick, who wins a full
 * trick and which side gets its points, and which cards the computer players hear about. Seats run
 * from 1 to 4, with the user at 1 and the partner at 3, and play passes from seat 4 back to seat
 * 1. Card strings are parsed into the table view, the view is asked or told to act, and its fields
 * are compared. ResolveTrick starts from m_tableCard and m_leader and leaves the winner in
 * m_leader, so both must be set before each call.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "table/child_view.h"
#include "tests/common/cards_text.h"

using cards_text::CardText;
using cards_text::HandOf;
using cards_text::ParseCard;
using cards_text::ParseCards;
using cards_text::TrumpScope;

namespace {

// The check for the user's place in the trick: the table holds 1 to 3 cards.
bool IsLegal(const CChildView& view, const std::vector<Card>& table, Card mine) {
  // The number of cards down also tells who led: with one it was Opponent2, with two the partner,
  // with three Opponent1. The default branch reads three cards, so an empty or two-card table must
  // never land there.
  switch (table.size()) {
    case 1: return view.IsLegalSecondCard(table[0], mine);
    case 2: return view.IsLegalThirdCard(table[0], table[1], mine);
    default: return view.IsLegalFourthCard(table[0], table[1], table[2], mine);
  }
}

}  // namespace

// The duty depends on who is winning so far. For "AC QH 10H" with hearts as trumps, Opponent1 led
// the ace, the partner trumped with the queen and Opponent2 went over it with the ten. The user
// holding "9H 8H 7D" has no club and must beat the ten: 9H is legal, 8H is too low, and 7D is
// refused because a winning trump is in hand.
TEST(TrickRulesTest, LegalityOfTheUsersCard) {
  struct Case {
    const char* what;
    int trump;
    const char* hand;   // the user's cards
    const char* table;  // cards on the table in playing order from the leader
    // In these rows the card is also listed in the hand, since the question is about a card the
    // user still holds.
    const char* mine;
    bool legal;
  } cases[] = {
      // Following suit: any card of the led suit, no duty to beat.
      {"follows low although a higher card would win", Suit::Hearts, "7C KC 7H", "10C", "7C", true},
      {"may not leave the led suit", Suit::Hearts, "7C KC 7H", "10C", "7H", false},
      {"third card follows low", Suit::Hearts, "7C AC", "10C KC", "7C", true},
      {"fourth card follows low", Suit::Hearts, "7C AC 8H", "10C KC QC", "7C", true},
      // No trump: void in the led suit, anything goes.
      {"no trump, void, second", Suit::NoTrump, "7C 8D AS", "JH", "7C", true},
      {"no trump, void, third", Suit::NoTrump, "7C 8D AS", "9H JH", "8D", true},
      {"no trump, void, fourth", Suit::NoTrump, "7C 8D AS", "9H JH AH", "AS", true},
      // Trumps led.
      {"trumps led, no trump held", Suit::Hearts, "7C AD", "7H", "AD", true},
      {"trumps led, only lower trumps: any trump", Suit::Hearts, "7H 8H AC", "JH", "7H", true},
      {"trumps led, only lower trumps: the other one too", Suit::Hearts, "7H 8H AC", "JH", "8H", true},
      {"trumps led, only lower trumps: not a side card", Suit::Hearts, "7H 8H AC", "JH", "AC", false},
      {"trumps led, must over-trump", Suit::Hearts, "8H 9H QC", "AH", "8H", false},
      {"trumps led, over-trumps", Suit::Hearts, "8H 9H QC", "AH", "9H", true},
      {"partner's trump winning: still over-trump", Suit::Hearts, "8H 9H QC", "AH 7H", "8H", false},
      {"partner's trump winning: the higher trump", Suit::Hearts, "8H 9H QC", "AH 7H", "9H", true},
      {"partner's trump winning: not a side card", Suit::Hearts, "8H 9H QC", "AH 7H", "QC", false},
      {"third: beat the opponent's over-trump", Suit::Hearts, "8H 9H", "7H AH", "9H", true},
      {"third: lower than the opponent's over-trump", Suit::Hearts, "8H 9H", "7H AH", "8H", false},
      {"fourth: beat the partner's winning trump", Suit::Hearts, "8H JH", "7H 9H 10H", "JH", true},
      {"fourth: not below the partner's winning trump", Suit::Hearts, "8H JH", "7H 9H 10H", "8H", false},
      {"fourth: no higher trump held", Suit::Hearts, "8H QH 7D", "7H JH 10H", "8H", true},
      // A plain suit led, the user void with trumps.
      {"second: any trump, however low", Suit::Hearts, "7H JH 8D", "AC", "7H", true},
      {"second: any trump, the high one", Suit::Hearts, "7H JH 8D", "AC", "JH", true},
      {"second: not a side card", Suit::Hearts, "7H JH 8D", "AC", "8D", false},
      {"second: void without trumps", Suit::Hearts, "7D 8S", "AC", "7D", true},
      {"third: partner's plain card wins over a discard", Suit::Hearts, "7H 8S", "KC 7D", "8S", true},
      {"third: partner's card wins, a trump is fine too", Suit::Hearts, "7H 8S", "KC 7D", "7H", true},
      {"third: opponent above partner in the suit: trump", Suit::Hearts, "7H 8S", "KC AC", "8S", false},
      {"third: opponent above partner in the suit: any trump", Suit::Hearts, "7H 8S", "KC AC", "7H", true},
      {"third: opponent trumped, beat it if possible", Suit::Hearts, "JH 7H 8S", "AC 9H", "JH", true},
      {"third: opponent trumped, not lower", Suit::Hearts, "JH 7H 8S", "AC 9H", "7H", false},
      {"third: opponent trumped, not a side card", Suit::Hearts, "JH 7H 8S", "AC 9H", "8S", false},
      {"third: opponent's trump out of reach: any card", Suit::Hearts, "7H 8S", "AC 9H", "8S", true},
      {"fourth: partner trumped and still wins", Suit::Hearts, "7S 8H", "AC 7H 8D", "7S", true},
      {"fourth: partner followed and wins", Suit::Hearts, "7S 8H", "KC AC 8C", "7S", true},
      {"fourth: opponent over-trumped the partner: beat it", Suit::Hearts, "9H 8H 7D", "AC QH 10H", "9H", true},
      {"fourth: opponent over-trumped the partner: not lower", Suit::Hearts, "9H 8H 7D", "AC QH 10H", "8H", false},
      {"fourth: opponent over-trumped the partner: not a discard", Suit::Hearts, "9H 8H 7D", "AC QH 10H", "7D", false},
      {"fourth: opponent's over-trump out of reach", Suit::Hearts, "8H 7H 7D", "AC QH JH", "7D", true},
      {"fourth: opponent trumped the leader's winner", Suit::Hearts, "8H 7S", "AC KC 7H", "8H", true},
      {"fourth: opponent trumped the leader's winner, discard", Suit::Hearts, "8H 7S", "AC KC 7H", "7S", false},
      {"fourth: the leader wins, the user must trump", Suit::Hearts, "7H 7S", "AC 7C 8C", "7S", false},
      {"fourth: the leader wins, any trump", Suit::Hearts, "7H 7S", "AC 7C 8C", "7H", true},
      {"fourth: partner below the leader, then a discard: trump", Suit::Hearts, "7H 7S", "AC 7C 8D", "7S", false},
      {"fourth: the leader's card, not the discard, is to beat", Suit::Hearts, "8D 7H", "AC 7C 7D", "8D", false},
  };
  for (const Case& c : cases) {
    // The scope object is a named local so that it lives until the end of this pass; an unnamed
    // temporary would be gone before the hand is parsed and the rule is asked.
    TrumpScope trump(c.trump);
    CChildView view;
    view.m_userHand = HandOf(c.hand);
    // The rows list hands in no fixed order, for example "8D 7H", so the hand is sorted before the
    // view judges a card against it.
    view.m_userHand.Sort();
    EXPECT_EQ(IsLegal(view, ParseCards(c.table), ParseCard(c.mine)), c.legal)
        << c.what << ": trump " << cards_text::TrumpText(c.trump) << ", hand " << c.hand
        << ", table " << c.table << ", card " << c.mine;
  }
}

TEST(TrickRulesTest, ResolveTrickFindsTheWinnerAndBooksThePoints) {
  struct Case {
    int trump;
    int leader;
    // Seat order is not playing order. In the first row the leader is seat 2, so the trick opens
    // with AC and the 7C of seat 1 is played last.
    const char* cards;  // by seat 1 to 4
    int winner;
    // The sum covers all four cards, with trumps at their own values: AC 7H JH 9H under hearts
    // gives 11 + 0 + 20 + 14 = 45. Without trumps AD 9D JD 10S gives 19 + 0 + 2 + 10 = 31, the ace
    // counting more there.
    int points;
  } cases[] = {
      {Suit::Hearts, 2, "7C AC KC 10C", 2, 25},   // nobody beats the leader
      {Suit::Hearts, 1, "AC 7H JH 9H", 3, 45},    // trumped, over-trumped, then lower
      {Suit::NoTrump, 3, "AD 9D JD 10S", 1, 31},  // the ace wins after the turn of the table
      {Suit::Spades, 4, "7H 8D 9H 7C", 4, 0},     // nobody follows: the leader wins
      {Suit::Clubs, 4, "10D 8D AD KD", 3, 25},    // the ten over the king, the ace over the ten
      {Suit::Diamonds, 2, "JD 10D AD 9D", 1, 55}, // the trump jack above the nine
  };
  for (const Case& c : cases) {
    TrumpScope trump(c.trump);
    CChildView view;
    std::vector<Card> cards = ParseCards(c.cards);
    // Seats count from 1 while the parsed list counts from 0, hence the shift; slot 0 of
    // m_tableCard belongs to no seat.
    for (int seat = 1; seat <= 4; ++seat) view.m_tableCard[seat] = cards[seat - 1];
    view.m_leader = c.leader;
    // The text is taken before the trick is resolved, so a failure message shows the trick as it
    // was laid, whatever the call does to the table.
    const std::string trick = cards_text::TrickText(view.m_tableCard, c.leader);
    view.ResolveTrick();
    // The winner leads the next trick, which is why the result is read from the same field that
    // held the leader.
    EXPECT_EQ(view.m_leader, c.winner) << trick;
    const bool ours = c.winner == 1 || c.winner == 3;
    EXPECT_EQ(view.m_stats[c.winner].tricks, 1) << trick;
    EXPECT_EQ(view.m_stats[c.winner].cardPoints, c.points) << trick;
    EXPECT_EQ(view.m_cardPointsOurs, ours ? c.points : 0) << trick;
    EXPECT_EQ(view.m_cardPointsTheirs, ours ? 0 : c.points) << trick;
    EXPECT_EQ(view.m_lastTrickOurs, ours) << trick;
    // Both flags start out true and a trick clears the one of the side that lost it, so after a
    // single trick exactly the winner's flag is left.
    EXPECT_EQ(view.m_oursTookAll, ours) << trick;
    EXPECT_EQ(view.m_theirsTookAll, !ours) << trick;
  }
}

TEST(TrickRulesTest, TricksAddUpAndTheTookAllFlagsStayCleared) {
  // Hearts are trumps but none is played below, so the ace of the led suit decides each trick and
  // brings 11 points.
  TrumpScope trump(Suit::Hearts);
  CChildView view;
  // The leader is set anew for each trick, replacing the winner that the previous call left there.
  // Points, trick counts and flags stay in the shared view and build up.
  auto play = [&](int leader, const char* cards) {
    std::vector<Card> c = ParseCards(cards);
    for (int seat = 1; seat <= 4; ++seat) view.m_tableCard[seat] = c[seat - 1];
    view.m_leader = leader;
    view.ResolveTrick();
  };
  play(1, "AC 7C 8C 9C");  // ours, 11
  play(1, "7D AD 8D 9D");  // theirs, 11
  play(2, "7S AS 8S 9S");  // theirs again, 11
  EXPECT_EQ(view.m_cardPointsOurs, 11);
  EXPECT_EQ(view.m_cardPointsTheirs, 22);
  EXPECT_EQ(view.m_stats[1].tricks, 1);
  EXPECT_EQ(view.m_stats[2].tricks, 2);
  // The second trick takes this flag from the user's side. The opponents lost theirs in the first
  // trick, and winning the last two does not bring it back.
  EXPECT_FALSE(view.m_oursTookAll);
  EXPECT_FALSE(view.m_theirsTookAll);
  EXPECT_FALSE(view.m_lastTrickOurs);
}

// Leader 0 means that no trick is under way. The call must then change nothing: no winner, no
// points, and both flags still at their starting value.
TEST(TrickRulesTest, ResolveTrickWithoutALeaderBooksNothing) {
  CChildView view;
  view.m_leader = 0;
  view.ResolveTrick();
  EXPECT_EQ(view.m_leader, 0);
  EXPECT_EQ(view.m_cardPointsOurs + view.m_cardPointsTheirs, 0);
  EXPECT_TRUE(view.m_oursTookAll && view.m_theirsTookAll);
}

namespace {

// Writes down what a seat player is told.
class RecordingPlayer : public CAutoPlayer {
 public:
  // The three players append to one string owned by the test, so the log also records the order in
  // which they were told. The string must outlive them.
  RecordingPlayer(int seat, std::string* log) : CAutoPlayer(seat), seat_(seat), log_(log) {}
  void TrickEnded() override { Note({}); }
  void TrickEnded(Card a) override { Note({a}); }
  void TrickEnded(Card a, Card b) override { Note({a, b}); }
  void TrickEnded(Card a, Card b, Card c) override { Note({a, b, c}); }

 private:
  // The separator goes in only when the log already holds an entry. A player told no cards still
  // leaves its seat and a colon, such as "4:", which sets an empty message apart from no call at
  // all.
  void Note(std::vector<Card> cards) {
    std::ostringstream out;
    out << (log_->empty() ? "" : " / ") << seat_ << ":";
    for (Card c : cards) out << " " << CardText(c);
    *log_ += out.str();
  }
  int seat_;
  std::string* log_;
};

}  // namespace

// With leader 3 the order of play is 3, 4, 1, 2: the partner hears 7H 7C 7D, Opponent2 hears 7C 7D
// and Opponent1, playing last, hears none. Leaders 0 and 5 are no seats, so nobody is called.
TEST(TrickRulesTest, EachSeatPlayerIsToldTheCardsAfterItsOwn) {
  struct Case {
    int leader;
    const char* told;  // in the order Opponent1 (2), Partner (3), Opponent2 (4)
  } cases[] = {
      {1, "2: 7S 7H / 3: 7H / 4:"},
      {2, "2: 7S 7H 7C / 3: 7H 7C / 4: 7C"},
      {3, "2: / 3: 7H 7C 7D / 4: 7C 7D"},
      {4, "2: 7S / 3: / 4: 7C 7D 7S"},
      {0, ""},
      {5, ""},
  };
  // Four sevens of different suits make each card point to one seat; the first entry only fills
  // index 0.
  Card table[5] = {Card(), ParseCard("7C"), ParseCard("7D"), ParseCard("7S"), ParseCard("7H")};
  for (const Case& c : cases) {
    std::string log;
    RecordingPlayer o1(Seat::Opponent1, &log), p(Seat::Partner, &log), o2(Seat::Opponent2, &log);
    TellTrickToSeatPlayers(table, c.leader, o1, p, o2);
    EXPECT_EQ(log, c.told) << "leader " << c.leader;
  }
}

TEST(TrickRulesTest, TheTablesSeatPlayersReceiveTheTrick) {
  CChildView view;
  const char* bySeat[] = {"", "9C", "10C", "JC", "QC"};
  for (int seat = 1; seat <= 4; ++seat) view.m_tableCard[seat] = ParseCard(bySeat[seat]);
  view.m_leader = Seat::Partner;
  view.TellSeatPlayersTrick();
  // Partner led: it hears seats 4, 1, 2; Opponent2 seats 1, 2; Opponent1 nothing.
  EXPECT_EQ(cards_text::ListText(view.m_partnerPlayer.m_trick, 4), "7C QC 9C 10C");
  EXPECT_EQ(cards_text::ListText(view.m_opponent2Player.m_trick, 4), "7C 7C 9C 10C");
  EXPECT_EQ(cards_text::ListText(view.m_opponent1Player.m_trick, 4), "7C 7C 7C 7C");
  // Telling the players leaves the leader alone, unlike ResolveTrick.
  EXPECT_EQ(view.m_leader, Seat::Partner);
}
