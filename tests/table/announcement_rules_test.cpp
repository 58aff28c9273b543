/*
 * Checks the announcement rules of CChildView on bare view objects, without a window or a running
 * game. Each test walks a table of cases, writes the announcement fields straight into a new view,
 * calls one rule and compares the result or the fields it changed. Arrays by seat use indexes 1 to
 * 4 and leave 0 unused. Where a height can refer to trumps, a TrumpScope supplies the trump suit,
 * which the rules do not take as an argument.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/announcements.h"
#include "table/child_view.h"
#include "tests/common/cards_text.h"

using namespace AnnouncementKind;
using cards_text::ParseCards;
using cards_text::TrumpScope;

// The kind counts before the height: a fifty of height 10 beats a terz of height 14. Between
// equals the first seat from the trick's winner onwards is best; with winner 3 the order is 3, 4,
// 1, 2, so the user at seat 1 comes before Opponent1 at seat 2.
TEST(AnnouncementRulesTest, RankAllAnnouncements) {
  struct Case {
    const char* what;
    int kind[5];    // by seat
    int height[5];  // by seat
    int leader;     // the first trick's winner
    // 99 marks the best announcement and 0 a seat without one. The other values tell where the
    // better one sits: the user gets 101 below Opponent1 and 102 below Opponent2.
    int status[5];
    // 1 is the side of the user and the partner, 2 the opponents; 2 is also the result when nobody
    // announced.
    int countingTeam;
  } cases[] = {
      {"nobody announced", {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 3, {0, 0, 0, 0, 0}, 2},
      {"the user best", {0, Fifty, Terz, 0, 0}, {0, 10, 14, 0, 0}, 1, {0, 99, 102, 0, 0}, 1},
      {"the partner best, the user without", {0, 0, 0, Terz, 0}, {0, 0, 0, 12, 0}, 2, {0, 0, 0, 99, 0}, 1},
      {"an opponent best", {0, Terz, Hundred, 0, 0}, {0, 14, 9, 0, 0}, 1, {0, 101, 99, 0, 0}, 2},
      // Equal plain terzes of the user and Opponent1: the winner of the first trick
      // decides the order.
      {"tie, trick won by the user", {0, Terz, Terz, 0, 0}, {0, 12, 12, 0, 0}, 1, {0, 99, 102, 0, 0}, 1},
      {"tie, trick won by Opponent1", {0, Terz, Terz, 0, 0}, {0, 12, 12, 0, 0}, 2, {0, 101, 99, 0, 0}, 2},
      {"tie, trick won by Partner", {0, Terz, Terz, 0, 0}, {0, 12, 12, 0, 0}, 3, {0, 99, 102, 0, 0}, 1},
      {"tie, trick won by Opponent2", {0, Terz, Terz, 0, 0}, {0, 12, 12, 0, 0}, 4, {0, 99, 102, 0, 0}, 1},
      {"tie with Opponent2, trick won by Opponent2", {0, Terz, 0, 0, Terz}, {0, 12, 0, 0, 12}, 4, {0, 102, 0, 0, 99}, 2},
  };
  for (const Case& c : cases) {
    CChildView view;
    for (int s = 1; s <= 4; ++s) {
      view.m_announcementKind[s] = c.kind[s];
      view.m_height[s] = c.height[s];
      // A value that no case expects, so a seat the ranking fails to write is noticed, including
      // those that should become 0.
      view.m_announcementStatus[s] = 77;
    }
    view.m_leader = c.leader;
    view.RankAllAnnouncements();
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(view.m_announcementStatus[s], c.status[s]) << c.what << ": seat " << s;
    EXPECT_EQ(view.m_countingTeam, c.countingTeam) << c.what;
  }
}

// True when both kinds belong to one class and no seat announced a higher one. The larger part
// sets the class, so a fifty with a terz goes with a plain fifty; a terz at another seat does not
// disturb two fifties, but a fifty disturbs two terzes.
TEST(AnnouncementRulesTest, IsAnnouncementClassHighest) {
  struct Case {
    int kindA, kindB;
    int others[5];  // kinds announced by the seats
    bool highest;
  } cases[] = {
      {Terz, TwoTerzes, {0, Terz, TwoTerzes, 0, 0}, true},
      {Fifty, TwoFifties, {0, Fifty, 0, TwoFifties, 0}, true},
      {FiftyTerz, Fifty, {0, 0, 0, 0, 0}, true},
      {Hundred, HundredTerz, {0, 0, 0, 0, 0}, true},
      {FourOfAKind, TwoFourOfAKinds, {0, 0, 0, 0, 0}, true},
      {Terz, Fifty, {0, 0, 0, 0, 0}, false},           // different classes
      {None, None, {0, 0, 0, 0, 0}, false},
      {Terz, Terz, {0, Terz, Terz, 0, Fifty}, false},  // a seat holds a higher class
      {Fifty, Fifty, {0, Fifty, Fifty, Terz, 0}, true},
  };
  for (const Case& c : cases) {
    CChildView view;
    for (int s = 1; s <= 4; ++s) view.m_announcementKind[s] = c.others[s];
    EXPECT_EQ(view.IsAnnouncementClassHighest(c.kindA, c.kindB), c.highest) << c.kindA << " " << c.kindB;
  }
}

// Whether the user may show depends on the seats ranked above him. With 101 or 102 that opponent
// must have declined (status 2), with 103 both must have; with 100 it is the reverse, and a
// partner at 2 takes the right away.
TEST(AnnouncementRulesTest, UpdateMustShowFlag) {
  struct Case {
    int trick;
    int status[5];  // by seat
    bool before;
    bool after;
  } cases[] = {
      {2, {0, 99, 0, 0, 0}, false, true},
      {3, {0, 99, 0, 0, 0}, false, true},
      {2, {0, 100, 0, 99, 0}, false, true},
      {2, {0, 100, 0, 2, 0}, true, false},   // the partner showed nothing
      {2, {0, 101, 2, 0, 0}, false, true},   // Opponent1 declined
      {2, {0, 101, 1, 0, 2}, true, false},
      {2, {0, 102, 0, 0, 2}, false, true},   // Opponent2 declined
      {2, {0, 102, 2, 0, 1}, true, false},
      {3, {0, 103, 2, 0, 2}, false, true},
      {3, {0, 103, 2, 0, 1}, true, false},
      // Outside tricks 2 and 3, and with the user's status 0, 1 or 2, nothing changes.
      {1, {0, 99, 0, 0, 0}, false, false},
      {4, {0, 99, 0, 0, 0}, false, false},
      {2, {0, 0, 0, 0, 0}, true, true},
      {2, {0, 1, 0, 0, 0}, false, false},
      {2, {0, 2, 0, 0, 0}, true, true},
  };
  for (const Case& c : cases) {
    CChildView view;
    view.m_trickNumber = c.trick;
    for (int s = 1; s <= 4; ++s) view.m_announcementStatus[s] = c.status[s];
    // The starting value tells a flag that was set from one left alone: the rows that change
    // nothing start from true as well as from false.
    view.m_showAllowed = c.before;
    view.UpdateMustShowFlag();
    EXPECT_EQ(view.m_showAllowed, c.after) << "trick " << c.trick << ", user's status " << c.status[1];
  }
}

TEST(AnnouncementRulesTest, MatchesClaimedHeight) {
  // Has to live as long as the checks below, including those after the loop, because negative
  // claims are compared with the current trump suit.
  TrumpScope trump(Suit::Hearts);
  struct Case {
    int claim;
    // The suit times 100 plus the rank: 311 is rank 11 in suit 3, here hearts. So the claim -11
    // accepts 311 and refuses 211.
    int code;
    bool matches;
  } cases[] = {
      {0, 107, true},      // no height claimed
      {11, 311, true},     // a plain claim matches that rank in any suit,
      {11, 11, true},      // the trump suit included
      {11, 312, false},
      {-11, 311, true},    // a trump claim needs the trump suit
      {-11, 211, false},
      {-12, 312, true},
  };
  for (const Case& c : cases) {
    CChildView view;
    view.m_height[Seat::You] = c.claim;
    EXPECT_EQ(view.MatchesClaimedHeight(c.code), c.matches) << c.claim << " / " << c.code;
  }
  CChildView view;
  view.m_height[Seat::You] = -11;
  // One matching card of the two is enough, in either position. In the last check 109 has the
  // wrong rank and 211 the wrong suit.
  EXPECT_TRUE(view.MatchesClaimedHeightEither(109, 311));
  EXPECT_TRUE(view.MatchesClaimedHeightEither(311, 109));
  EXPECT_FALSE(view.MatchesClaimedHeightEither(109, 211));
}

TEST(AnnouncementRulesTest, ValidateDeclaredCombination) {
  struct Case {
    const char* what;
    int kind;
    // 0 claims nothing. With two runs of equal length the claim may name the top of either; with
    // unequal runs it must name the longer one's, so 9 fails for a fifty up to the ace beside a
    // terz up to the nine.
    int height;
    int trump;
    const char* cards;
    bool valid;
    // Filled in as the fours are found, even if the combination is refused later: four jacks
    // claimed as nines are invalid but leave 11. Two fours are stored with the lower rank first,
    // whatever the order of the cards, and 0 means none found.
    int rank1, rank2;  // the four ranks stored for the user
  } cases[] = {
      {"terz, no height: any three touching", Terz, 0, Suit::Hearts, "8D 9D 10D", true, 0, 0},
      {"terz in any order", Terz, 0, Suit::Hearts, "JS 9S 10S", true, 0, 0},
      {"terz with a gap", Terz, 0, Suit::Hearts, "8D 9D JD", false, 0, 0},
      {"terz over two suits", Terz, 0, Suit::Hearts, "9D 10D JC", false, 0, 0},
      {"terz claimed -11 in hearts", Terz, -11, Suit::Hearts, "9H 10H JH", true, 0, 0},
      {"terz claimed -11 shown in clubs", Terz, -11, Suit::Hearts, "9C 10C JC", false, 0, 0},
      {"terz claimed 11 shown in clubs", Terz, 11, Suit::Hearts, "9C 10C JC", true, 0, 0},
      {"terz claimed 12, top is a jack", Terz, 12, Suit::Hearts, "9C 10C JC", false, 0, 0},
      {"fifty", Fifty, 14, Suit::Spades, "JC QC KC AC", true, 0, 0},
      {"fifty short of a card", Fifty, 0, Suit::Spades, "JC QC KC", false, 0, 0},
      {"hundred", Hundred, 0, Suit::Spades, "7D 8D 9D 10D JD", true, 0, 0},
      {"two terzes", TwoTerzes, 9, Suit::Spades, "7D 8D 9D QS KS AS", true, 0, 0},
      {"two terzes, the claim in the second suit", TwoTerzes, 9, Suit::Spades, "QC KC AC 7H 8H 9H", true, 0, 0},
      {"two terzes, height of neither", TwoTerzes, 10, Suit::Spades, "7D 8D 9D QS KS AS", false, 0, 0},
      {"fifty above terz", FiftyTerz, 14, Suit::Spades, "JH QH KH AH 7C 8C 9C", true, 0, 0},
      {"terz above fifty", FiftyTerz, 10, Suit::Spades, "QH KH AH 7C 8C 9C 10C", true, 0, 0},
      {"fifty and terz, height of the terz", FiftyTerz, 9, Suit::Spades, "JH QH KH AH 7C 8C 9C", false, 0, 0},
      {"two fifties", TwoFifties, 10, Suit::Hearts, "JH QH KH AH 7C 8C 9C 10C", true, 0, 0},
      {"hundred and terz", HundredTerz, 14, Suit::Clubs, "10H JH QH KH AH 7C 8C 9C", true, 0, 0},
      {"terz above hundred", HundredTerz, 11, Suit::Clubs, "QH KH AH 7C 8C 9C 10C JC", true, 0, 0},
      {"hundred and terz, only the top three touch", HundredTerz, 0, Suit::Clubs, "QH KH AH 7C 9C JD 8S 10S", false, 0, 0},
      {"four jacks, no height", FourOfAKind, 0, Suit::Clubs, "JC JD JS JH", true, 11, 0},
      {"four eights, claimed 8", FourOfAKind, 8, Suit::Clubs, "8C 8D 8S 8H", true, 8, 0},
      {"four aces, negative claim counts by rank", FourOfAKind, -14, Suit::Clubs, "AC AD AS AH", true, 14, 0},
      {"four jacks claimed as nines", FourOfAKind, 9, Suit::Clubs, "JC JD JS JH", false, 11, 0},
      {"four sevens do not count", FourOfAKind, 0, Suit::Clubs, "7C 7D 7S 7H", false, 0, 0},
      {"three of a kind", FourOfAKind, 0, Suit::Clubs, "JC JD JS", false, 0, 0},
      {"four and terz", FourOfAKindTerz, 0, Suit::Clubs, "KC KD KS KH 7S 8S 9S", true, 13, 0},
      {"four and terz, the terz broken", FourOfAKindTerz, 0, Suit::Clubs, "KC KD KS KH 7S 8S 10S", false, 13, 0},
      // The four's rank is taken out before the run is checked: a terz that would need
      // a card of the four's rank cannot reuse it.
      {"four and terz sharing a rank", FourOfAKindTerz, 0, Suit::Clubs, "QC QD QS QH JS KS AS", false, 12, 0},
      {"four and fifty", FourOfAKindFifty, 10, Suit::Clubs, "10C 10D 10S 10H JD QD KD AD", true, 10, 0},
      {"two fours", TwoFourOfAKinds, 0, Suit::Clubs, "9C 9D 9S 9H JC JD JS JH", true, 9, 11},
      {"two fours, claimed the higher", TwoFourOfAKinds, 11, Suit::Clubs, "9C JC 9D JD 9S JS 9H JH", true, 9, 11},
      {"two fours, claimed another rank", TwoFourOfAKinds, 14, Suit::Clubs, "9C 9D 9S 9H JC JD JS JH", false, 9, 11},
      {"two fours, the second incomplete", TwoFourOfAKinds, 0, Suit::Clubs, "9C 9D 9S 9H JC JD JS 8H", false, 9, 0},
      {"nothing announced", None, 0, Suit::Clubs, "9C 10C JC", false, 0, 0},
  };
  for (const Case& c : cases) {
    // Built anew for each case, since the trump suit differs between the rows.
    TrumpScope trump(c.trump);
    CChildView view;
    view.m_announcementKind[Seat::You] = c.kind;
    view.m_height[Seat::You] = c.height;
    std::vector<Card> list = ParseCards(c.cards);
    // The rule reads its cards from index 1, so an empty card fills index 0 and is left out of the
    // count: "8D 9D 10D" gives a list of four and n = 3.
    list.insert(list.begin(), Card());  // counted from 1
    const int n = static_cast<int>(list.size()) - 1;
    EXPECT_EQ(view.ValidateDeclaredCombination(list.data(), n), c.valid)
        << c.what << ": " << cards_text::ListText(list.data(), n);
    // Compared for refused combinations too; the view is new in each case, so no rank can be left
    // over from the row before.
    EXPECT_EQ(view.m_fourOfAKindRanks[Seat::You][0], c.rank1) << c.what;
    EXPECT_EQ(view.m_fourOfAKindRanks[Seat::You][1], c.rank2) << c.what;
  }
}
