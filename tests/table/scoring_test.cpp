// Deal scoring on a table window without a window: deals as the eight tricks leave them
// (card points booked, the last trick's side, who took every trick, the announcements
// ranked and shown, kemo), scored; kemo found at the start of play; the seats'
// announcement statistics; the score details; the end of the game.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "armscii.h"
#include "dialogs/score_table.h"
#include "model/announcements.h"
#include "model/number_text.h"
#include "table/child_view.h"
#include "tests/common/cards_text.h"

using namespace AnnouncementKind;
using AnnouncementStatus::NotShown;
using AnnouncementStatus::Shown;
using cards_text::DealtOf;
using cards_text::TrumpScope;

namespace {

// Picks the one side whose took-every-trick flag SetUpDeal raises; kNeither leaves both flags
// false, and no case has both true.
enum TookAll { kNeither, kOurs, kTheirs };

// The trailing defaults let a case name only what it needs: {1, 8} is a plain contract, {1, 25,
// true} a kaput, {3, 10, false, true} a doubled one.
struct Contract {
  // The seat decides the side by parity: 1 (You) and 3 (Partner) are ours, 2 (Opponent1) and 4
  // (Opponent2) are theirs.
  int holder;
  // In tens of points, so 8 needs 80 points from cards and announcements together. The gains below
  // are in tens as well.
  int value;
  bool kaput = false;
  bool doubled = false;
  bool redoubled = false;
};

// A seat's announcement after the first trick.
struct Announced {
  int kind = None;
  int status = 0;
  // Card ranks as numbers, with 11 for the jack and 14 for the ace. The second is filled only for
  // two fours of a kind, and both stay 0 for the other kinds.
  int rank1 = 0, rank2 = 0;  // its fours of a kind
};

// The end of a deal as the tricks leave it, and what it scores.
struct Deal {
  const char* what;
  Contract contract;
  int oursCards, theirsCards;  // booked by the tricks, the last trick's 10 not yet
  bool lastTrickOurs;
  // Given separately from the card points and not derived from them, so a case with 152 points for
  // one side has to set it too.
  TookAll tookAll;
  int kemoHolder;  // negative once said; its side starts with 20 announcement points
  // 1 when ours' shown announcements count, 2 when theirs' do. The other side's score nothing even
  // if shown; the kemo does not depend on this.
  int countingTeam;
  // Indexed by seat number. Index 0 belongs to no seat, which is why each full list in the cases
  // begins with a kNone.
  Announced seat[5];
  // Expected: the gains in tens, the row text, the card points shown in the details.
  int oursGain, theirsGain;
  const char* row;
  // The details show the points after scoring has added the last trick's 10, so a pair sums to
  // 162, or is 250 and 0 when one side took every trick.
  int oursCardsShown, theirsCardsShown;
};

// Puts the view into the state between the eighth trick and the scoring. Totals are left alone, so
// calling it again on the same view scores a further deal of the same game.
void SetUpDeal(CChildView& v, const Deal& d) {
  v.m_contractHolder = d.contract.holder;
  v.m_bestBid.kind = BidKind::Contract;
  v.m_bestBid.value = d.contract.value;
  v.m_bestBid.kaput = d.contract.kaput ? 1 : 0;
  v.m_doubled = d.contract.doubled;
  v.m_redoubled = d.contract.redoubled;
  v.m_cardPointsOurs = d.oursCards;
  v.m_cardPointsTheirs = d.theirsCards;
  v.m_lastTrickOurs = d.lastTrickOurs;
  v.m_oursTookAll = d.tookAll == kOurs;
  v.m_theirsTookAll = d.tookAll == kTheirs;
  v.m_kemoHolder = d.kemoHolder;
  // The sign only tells whether the kemo was said, so the side must come from parity for negative
  // seats too. In C++ -1 % 2 is -1, hence the test against 0 and not against 1. With a holder of 0
  // neither field is written and both keep what the view already had.
  if (d.kemoHolder != 0) {
    (d.kemoHolder % 2 != 0 ? v.m_announcementPointsOurs : v.m_announcementPointsTheirs) = 20;
  }
  v.m_countingTeam = d.countingTeam;
  for (int s = 1; s <= 4; ++s) {
    v.m_announcementKind[s] = d.seat[s].kind;
    v.m_announcementStatus[s] = d.seat[s].status;
    v.m_fourOfAKindRanks[s][0] = d.seat[s].rank1;
    v.m_fourOfAKindRanks[s][1] = d.seat[s].rank2;
  }
}

constexpr Announced kNone{};
// The ranks matter only for fours of a kind: Show(FourOfAKind, 11) is four jacks. A held but
// hidden announcement is written out with NotShown in its case.
constexpr Announced Show(int kind, int rank1 = 0, int rank2 = 0) { return {kind, Shown, rank1, rank2}; }

CString Detail(int points) { return " - " + IntToString(points); }

}  // namespace

// The gains follow one sum: the contract's value (twice it doubled, four times redoubled), 16 card
// tens and the counted announcements' and kemo's tens. If the contract is made undoubled, the
// other side keeps its own card and announcement tens; if it fails or is doubled, one side gets
// everything.
TEST(ScoringTest, ScoreDealOfWholeDeals) {
  TrumpScope hearts(Suit::Hearts);
  // In the case with theirs at 76, theirs round to 8 tens, and ours' 86 give 16 - 8 = 8, not 9:
  // the holder's card tens are what the other side leaves. With the contract's 8 and the terz's 2,
  // ours gain 18. Redoubled and made is 4 * 10 + 16 + 5 + 2 = 63. An undoubled holder who takes
  // every trick gets 25 card tens in place of 16: 10 + 25 = 35.
  const Deal deals[] = {
      // Contract 8 by You: 80 + 10 + a terz of 20 make it; theirs' 72 are 7 tens.
      {"made, theirs' tens rounded down", {1, 8}, 80, 72, true, kNeither, 0, 1,
       {kNone, Show(Terz), kNone, kNone, kNone}, 19, 7, "8", 90, 72},
      {"theirs at 75 give 7 tens", {1, 8}, 77, 75, true, kNeither, 0, 1,
       {kNone, Show(Terz), kNone, kNone, kNone}, 19, 7, "8", 87, 75},
      {"theirs at 76 give 8 tens", {1, 8}, 76, 76, true, kNeither, 0, 1,
       {kNone, Show(Terz), kNone, kNone, kNone}, 18, 8, "8", 86, 76},
      {"theirs reach 75 with the last trick", {1, 8}, 87, 65, false, kNeither, 0, 1,
       {kNone, Show(Terz), kNone, kNone, kNone}, 19, 7, "8", 87, 75},
      // Contract 16 by Opponent1: 120 + 10 + 20 = 150 falls short of 160.
      {"failed: the other side takes everything", {2, 16}, 32, 120, false, kNeither, 0, 2,
       {kNone, kNone, Show(Terz), kNone, kNone}, 34, 0, "16", 32, 130},
      {"made at exactly ten times the value", {2, 16}, 22, 130, false, kNeither, 0, 2,
       {kNone, kNone, Show(Terz), kNone, kNone}, 2, 32, "16", 22, 140},
      // Partner's fifty (5) and Opponent1's said kemo (2) both go to the doubled holder.
      {"doubled and made", {3, 10, false, true}, 110, 42, true, kNeither, -2, 1,
       {kNone, kNone, kNone, Show(Fifty), kNone}, 43, 0, "10, Ք"_arm, 120, 42},
      {"redoubled and made", {3, 10, false, true, true}, 110, 42, true, kNeither, -2, 1,
       {kNone, kNone, kNone, Show(Fifty), kNone}, 63, 0, "10, ՔՍ"_arm, 120, 42},
      {"doubled and failed", {4, 12, false, true}, 62, 90, false, kNeither, 0, 2,
       {kNone, kNone, kNone, kNone, kNone}, 40, 0, "12, Ք"_arm, 62, 100},
      {"redoubled and failed", {4, 12, false, true, true}, 62, 90, false, kNeither, 0, 2,
       {kNone, kNone, kNone, kNone, kNone}, 64, 0, "12, ՔՍ"_arm, 62, 100},
      {"a redouble without a double counts nothing", {1, 8, false, false, true}, 80, 72, true,
       kNeither, 0, 1, {kNone, Show(Terz), kNone, kNone, kNone}, 19, 7, "8", 90, 72},
      // Kaput: ours took every trick; theirs' counted terz still scores for them.
      {"kaput made", {1, 25, true}, 152, 0, true, kOurs, -1, 2,
       {kNone, kNone, kNone, kNone, Show(Terz)}, 52, 2, "25", 250, 0},
      {"kaput with one trick lost", {1, 25, true}, 150, 2, true, kNeither, 0, 1,
       {kNone, kNone, kNone, kNone, kNone}, 0, 41, "25", 160, 2},
      // 150 + a hundred reach 250, but a kaput needs every trick.
      {"kaput with the points but one trick lost", {1, 25, true}, 140, 12, true, kNeither, 0, 1,
       {kNone, Show(Hundred), kNone, kNone, kNone}, 0, 51, "25", 150, 12},
      {"every trick without a kaput bid", {3, 10}, 152, 0, true, kOurs, 0, 1,
       {kNone, kNone, kNone, kNone, kNone}, 35, 0, "10", 250, 0},
      {"every trick to the other side", {1, 8}, 0, 152, false, kTheirs, 0, 1,
       {kNone, kNone, kNone, kNone, kNone}, 0, 24, "8", 0, 250},
      {"every trick to a doubled holder earns no 25", {2, 10, false, true}, 0, 152, false,
       kTheirs, 0, 2, {kNone, kNone, kNone, kNone, kNone}, 0, 36, "10, Ք"_arm, 0, 250},
      // Opponent2's kemo: 60 + 10 + 20 make 9; ours' 92 are 9 tens.
      {"kemo carries the holder's contract", {4, 9}, 92, 60, false, kNeither, -4, 2,
       {kNone, kNone, kNone, kNone, kNone}, 9, 18, "9", 92, 70},
      {"a kemo held but not said counts the same", {4, 9}, 92, 60, false, kNeither, 4, 2,
       {kNone, kNone, kNone, kNone, kNone}, 9, 18, "9", 92, 70},
      {"without the kemo the contract fails", {4, 9}, 92, 60, false, kNeither, 0, 2,
       {kNone, kNone, kNone, kNone, kNone}, 25, 0, "9", 92, 70},
      {"both sides showed, ours count", {1, 8}, 90, 62, true, kNeither, 0, 1,
       {kNone, Show(Fifty), Show(Terz), kNone, kNone}, 23, 6, "8", 100, 62},
      {"both sides showed, theirs count", {1, 8}, 90, 62, true, kNeither, 0, 2,
       {kNone, Show(Fifty), Show(Terz), kNone, kNone}, 18, 8, "8", 100, 62},
      {"an announcement not shown counts nothing", {1, 8}, 90, 62, true, kNeither, 0, 1,
       {kNone, {Fifty, NotShown}, kNone, kNone, kNone}, 18, 6, "8", 100, 62},
      {"four jacks count 200", {2, 12}, 52, 100, false, kNeither, 0, 1,
       {kNone, Show(FourOfAKind, 11), kNone, kNone, kNone}, 48, 0, "12", 52, 110},
      {"the largest value an int holds, redoubled", {1, INT_MAX, false, true, true}, 152, 0,
       true, kNeither, 0, 1, {kNone, kNone, kNone, kNone, kNone}, 0, INT_MAX,
       "2147483647, ՔՍ"_arm, 162, 0},
  };
  for (const Deal& d : deals) {
    SCOPED_TRACE(d.what);
    // A new view for each case, because ScoreDeal adds to the totals; starting from zero, the
    // totals afterwards are the deal's gains.
    CChildView v;
    // The score sheet is global and outlives the view, so its row count has to be reset by hand or
    // the rows of earlier cases would shift this one away from row 1.
    g_ScoreRowCount = 0;
    SetUpDeal(v, d);
    v.ScoreDeal();
    EXPECT_EQ(v.m_totalOurs, d.oursGain);
    EXPECT_EQ(v.m_totalTheirs, d.theirsGain);
    // Fatal, unlike the checks around it, because the lines below read row 1, the sheet's first
    // row.
    ASSERT_EQ(g_ScoreRowCount, 1);
    EXPECT_EQ(g_ScoreOurs[1], d.oursGain);
    EXPECT_EQ(g_ScoreTheirs[1], d.theirsGain);
    EXPECT_EQ(g_ScoreTexts[1], CString(d.row));
    EXPECT_EQ(v.m_scoreDialog.m_detailsDialog.m_oursDetail, Detail(d.oursCardsShown));
    EXPECT_EQ(v.m_scoreDialog.m_detailsDialog.m_theirsDetail, Detail(d.theirsCardsShown));
    // Scoring clears the holder, so anything that needs to know who held the contract must read it
    // before ScoreDeal.
    EXPECT_EQ(v.m_contractHolder, 0);
  }
}

// Totals and the sheet's rows saturate rather than wrap for values no auction allows.
TEST(ScoringTest, HugeContractsHoldTheTotalsAtTheEndOfInt) {
  CChildView v;
  g_ScoreRowCount = 0;
  // 110 points fall far short of ten times INT_MAX, so the contract fails and theirs are due 2 *
  // INT_MAX + 16 tens, which must be held at INT_MAX. The last fields, the expected results, are
  // not read in this test.
  const Deal failed{"", {1, INT_MAX, false, true}, 100, 52, true, kNeither, 0, 1, {}, 0, 0, "", 0, 0};
  // Both deals go to the same view: the first caps a single gain, the second adds another to a
  // total already at INT_MAX, which would wrap without a cap on the sum.
  for (int deal = 1; deal <= 2; ++deal) {
    // Needed before each scoring, since ScoreDeal has cleared the contract holder.
    SetUpDeal(v, failed);
    v.ScoreDeal();
    EXPECT_EQ(v.m_totalOurs, 0);
    EXPECT_EQ(v.m_totalTheirs, INT_MAX);
    EXPECT_EQ(g_ScoreTheirs[deal], INT_MAX);
    EXPECT_TRUE(v.GameIsOver());
  }
  // The opposite end: the holder is now seat 2, so the negative gain falls on the side whose total
  // already stands at INT_MAX.
  const Deal lowest{"", {2, INT_MIN, false, true}, 100, 52, true, kNeither, 0, 1, {}, 0, 0, "", 0, 0};
  SetUpDeal(v, lowest);
  v.ScoreDeal();  // "made" at any points: the gain is held at INT_MIN
  // INT_MAX + INT_MIN is -1: the total moves down from its cap by the held gain.
  EXPECT_EQ(v.m_totalTheirs, -1);
  EXPECT_EQ(g_ScoreTexts[3], CString(", Ք"_arm)) << "a negative value has no text";
}

// The kemo is the king and queen of trumps in one hand. Finding it books 20 announcement points to
// the holder's side at once, before it is said, so the holder is expected as a positive seat
// number.
TEST(ScoringTest, DetectKemoHolder) {
  struct Case {
    const char* what;
    int trump;
    bool offline;
    // Indexed by seat, with an empty text at 0. The hands hold only the cards that matter to the
    // case, not a full eight.
    const char* hands[5];
    int holder;
    int ours, theirs;  // announcement points afterwards
  } cases[] = {
      {"the user's kemo", Suit::Hearts, true, {"", "QH KH 7C", "AH", "JH", "9H"}, 1, 20, 0},
      {"Opponent2's kemo against the computer", Suit::Spades, true,
       {"", "7S", "8S", "9S", "QS KS"}, 4, 0, 20},
      {"Partner's kemo against the computer", Suit::Clubs, true, {"", "", "", "KC QC", ""}, 3, 20, 0},
      {"online only the user's hand is known", Suit::Spades, false,
       {"", "7S", "8S", "9S", "QS KS"}, 0, 0, 0},
      {"online, the user's kemo", Suit::Diamonds, false, {"", "QD KD", "", "", ""}, 1, 20, 0},
      {"king and queen in two hands", Suit::Hearts, true, {"", "QH", "", "KH", ""}, 0, 0, 0},
      {"king and queen of a plain suit", Suit::Hearts, true, {"", "QS KS", "", "", ""}, 0, 0, 0},
      {"no trump has no kemo", Suit::NoTrump, true, {"", "QS KS QH KH", "", "", ""}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrumpScope trump(c.trump);
    CChildView v;
    // Offline all four hands are looked at; online only the user's is, so the same cards that give
    // seat 4 a kemo offline give no holder here.
    v.m_offline = c.offline;
    // A leftover value makes the cases without a kemo meaningful: they pass only if the search
    // writes 0 and does not merely leave the field untouched.
    v.m_kemoHolder = -3;  // the last deal's
    for (int s = 1; s <= 4; ++s) v.m_dealtHand[s] = DealtOf(c.hands[s]);
    v.DetectKemoHolder();
    EXPECT_EQ(v.m_kemoHolder, c.holder);
    EXPECT_EQ(v.m_announcementPointsOurs, c.ours);
    EXPECT_EQ(v.m_announcementPointsTheirs, c.theirs);
  }
}

// An announcement is counted for a seat only if it was shown and its side counts, and a kemo only
// if it was said. The kemo is independent of the counting side: seat 2 gets its 2 tens even when
// ours count.
TEST(ScoringTest, AnnouncementStatistics) {
  TrumpScope hearts(Suit::Hearts);
  struct Case {
    const char* what;
    Announced announced;  // Opponent1's, with theirs counting
    int countingTeam;
    int kemoHolder;
    // Opponent1's counters afterwards.
    int tens, terzes, fifties, hundreds, fours, kemo;
  } cases[] = {
      {"terz", Show(Terz), 2, 0, 2, 1, 0, 0, 0, 0},
      {"fifty", Show(Fifty), 2, 0, 5, 0, 1, 0, 0, 0},
      {"hundred", Show(Hundred), 2, 0, 10, 0, 0, 1, 0, 0},
      {"four jacks", Show(FourOfAKind, 11), 2, 0, 20, 0, 0, 0, 1, 0},
      {"two terzes", Show(TwoTerzes), 2, 0, 4, 2, 0, 0, 0, 0},
      {"fifty and terz", Show(FiftyTerz), 2, 0, 7, 1, 1, 0, 0, 0},
      {"two fifties", Show(TwoFifties), 2, 0, 10, 0, 2, 0, 0, 0},
      {"hundred and terz", Show(HundredTerz), 2, 0, 12, 1, 0, 1, 0, 0},
      {"four nines and terz", Show(FourOfAKindTerz, 9), 2, 0, 16, 1, 0, 0, 1, 0},
      {"four aces and fifty", Show(FourOfAKindFifty, 14), 2, 0, 15, 0, 1, 0, 1, 0},
      {"four jacks and four nines", Show(TwoFourOfAKinds, 11, 9), 2, 0, 34, 0, 0, 0, 2, 0},
      {"ours count instead", Show(Fifty), 1, 0, 0, 0, 0, 0, 0, 0},
      {"not shown", {Fifty, NotShown}, 2, 0, 0, 0, 0, 0, 0, 0},
      {"kemo said", kNone, 1, -2, 2, 0, 0, 0, 0, 1},
      {"kemo held, never said", kNone, 1, 2, 0, 0, 0, 0, 0, 0},
      {"a terz and the kemo", Show(Terz), 2, -2, 4, 1, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CChildView v;
    // Earlier counts that agree with each other, three terzes at 2 tens each, so that a result
    // which replaces the counters instead of adding to them is caught.
    v.m_stats[2].terzes = 3;  // counted in earlier deals
    v.m_stats[2].announcementTens = 6;
    Deal d{"", {1, 8}, 0, 0, true, kNeither, c.kemoHolder, c.countingTeam, {}, 0, 0, "", 0, 0};
    d.seat[2] = c.announced;
    SetUpDeal(v, d);
    v.AddAnnouncementStatistics();
    const PlayerStats& s = v.m_stats[2];
    // Combined kinds add their parts: a fifty and a terz give 5 + 2 = 7, four jacks and four nines
    // 20 + 14 = 34, on top of the 6 from before.
    EXPECT_EQ(s.announcementTens, 6 + c.tens);
    EXPECT_EQ(s.terzes, 3 + c.terzes);
    EXPECT_EQ(s.fifties, c.fifties);
    EXPECT_EQ(s.hundreds, c.hundreds);
    EXPECT_EQ(s.fourOfAKinds, c.fours);
    EXPECT_EQ(s.kemoCount, c.kemo);
    // Seat 4 is on the counting side too in most cases, so this also checks that a partner is not
    // credited with seat 2's announcement.
    for (int other : {1, 3, 4}) {
      EXPECT_EQ(v.m_stats[other].announcementTens + v.m_stats[other].kemoCount, 0) << other;
    }
  }
}

TEST(ScoringTest, ScoreDetailsLines) {
  TrumpScope hearts(Suit::Hearts);
  CChildView v;
  const char* names[5] = {"", "Արամ"_arm, "Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm};
  for (int s = 1; s <= 4; ++s) v.m_shownName[s] = names[s];
  v.m_statusText = "Արամ - 10 Խաչ"_arm;
  // You: fifty and terz and the kemo said; Partner: two fifties; Opponent1 showed a terz
  // that does not count; Opponent2 nothing.
  Deal d{"", {1, 10}, 120, 32, true, kNeither, -1, 1,
         {kNone, Show(FiftyTerz), Show(Terz), Show(TwoFifties), kNone}, 0, 0, "", 0, 0};
  SetUpDeal(v, d);
  // Called without ScoreDeal, so the card points appear as the tricks booked them: 120 and 32,
  // without the last trick's 10.
  v.FillScoreDetails();
  // A reference, so the second fill further down is seen through the same name.
  const CScoreDetailsDialog& details = v.m_scoreDialog.m_detailsDialog;
  EXPECT_EQ(details.m_you, CString(names[1]));
  EXPECT_EQ(details.m_opponent1, CString(names[2]));
  EXPECT_EQ(details.m_partner, CString(names[3]));
  EXPECT_EQ(details.m_opponent2, CString(names[4]));
  EXPECT_EQ(details.m_contractLine, v.m_statusText);
  EXPECT_EQ(details.m_oursDetail, CString(" - 120"));
  EXPECT_EQ(details.m_theirsDetail, CString(" - 32"));
  // The number after the colon is the seat's sum in tens: 5 for the fifty, 2 for the terz and 2
  // for the kemo make 9.
  EXPECT_EQ(details.m_youDetail, CString(" - 50, թերզ, քեմո : 9"_arm));
  EXPECT_EQ(details.m_partnerDetail, CString(" - 2 հատ 50 : 10"_arm));
  // Opponent1's terz is shown but ours count, so the line ends after the dash, just like that of a
  // seat with nothing to announce.
  EXPECT_EQ(details.m_opponent1Detail, CString(" - "));
  EXPECT_EQ(details.m_opponent2Detail, CString(" - "));

  // A seat whose announcement does not count shows its kemo alone.
  v.m_kemoHolder = -2;
  // Filling again must rebuild each line and not append to it. Moving the kemo from seat 1 to seat
  // 2 takes its 2 tens from the user's line, 9 to 7, and gives Opponent1 a line of its own.
  v.FillScoreDetails();
  EXPECT_EQ(details.m_opponent1Detail, CString(" - քեմո : 2"_arm));
  EXPECT_EQ(details.m_youDetail, CString(" - 50, թերզ : 7"_arm));
}

// The game ends when a side has more than 300 and the totals differ: 300 : 299 goes on, 301 : 290
// ends it. A tie above the limit, such as 305 : 305, goes on as well, and both sides being past it
// does not matter as long as one leads.
TEST(ScoringTest, GameIsOver) {
  struct Case {
    int ours, theirs;
    bool over;
  } cases[] = {
      {301, 290, true},  {290, 301, true}, {305, 305, false}, {301, 301, false},
      {300, 299, false}, {0, 301, true},   {300, 300, false}, {420, 301, true},
  };
  for (const Case& c : cases) {
    CChildView v;
    v.m_totalOurs = c.ours;
    v.m_totalTheirs = c.theirs;
    EXPECT_EQ(v.GameIsOver(), c.over) << c.ours << " : " << c.theirs;
  }
}
