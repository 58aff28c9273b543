/*
 * Table-driven checks of the announcement rules: class and card count, points, which of two
 * announcements wins, the code a seat gets against the whole table, the ranks of fours read back
 * from shown cards, kemo, and the display texts. A height carries its suit kind in the sign:
 * negative means in trumps, and the size is the rank from 7 to 14. Some functions take the trump
 * as an argument; the others read the trump in force, so their tests hold a TrumpScope around the
 * call.
 */
#include "model/announcements.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/announcement_texts.h"
#include "armscii.h"
#include "tests/common/cards_text.h"

using namespace AnnouncementKind;
using cards_text::TrumpScope;

// A combined kind takes the class of its stronger part but the cards of both: a hundred with a
// terz is class 3 with 5 + 3 = 8 cards. Kinds outside the table, here -1 and 12, give 0 for both.
TEST(AnnouncementsTest, KindsTable) {
  struct Case {
    int kind, cls, cards;
  } cases[] = {
      {None, 0, 0},        {Terz, 1, 3},           {Fifty, 2, 4},
      {Hundred, 3, 5},     {FourOfAKind, 4, 4},    {TwoTerzes, 1, 6},
      {FiftyTerz, 2, 7},   {TwoFifties, 2, 8},     {HundredTerz, 3, 8},
      {FourOfAKindTerz, 4, 7}, {FourOfAKindFifty, 4, 8}, {TwoFourOfAKinds, 4, 8},
      {-1, 0, 0},          {12, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnnouncementClass(c.kind), c.cls) << c.kind;
    EXPECT_EQ(AnnouncementCardCount(c.kind), c.cards) << c.kind;
  }
  // Only the class counts here, not the number of cards: two terzes and one terz are both class 1,
  // so neither beats the other.
  EXPECT_TRUE(AnnouncementClassBeats(Fifty, TwoTerzes));
  EXPECT_FALSE(AnnouncementClassBeats(TwoTerzes, Terz));
  EXPECT_FALSE(AnnouncementClassBeats(FiftyTerz, Hundred));
}

TEST(AnnouncementsTest, Points) {
  struct Case {
    // The ranks matter only for fours, one for each four. Combined kinds add up their parts: jacks
    // and nines under clubs give 200 + 140 = 340, and four aces with a terz under no trump 190 +
    // 20 = 210. An unknown kind scores 0 even with good ranks.
    int kind, rank1, rank2, trump, points;
  } cases[] = {
      {None, 0, 0, Suit::Hearts, 0},
      {Terz, 0, 0, Suit::Hearts, 20},
      {Fifty, 0, 0, Suit::Hearts, 50},
      {Hundred, 0, 0, Suit::Hearts, 100},
      {TwoTerzes, 0, 0, Suit::Hearts, 40},
      {FiftyTerz, 0, 0, Suit::Hearts, 70},
      {TwoFifties, 0, 0, Suit::Hearts, 100},
      {HundredTerz, 0, 0, Suit::Hearts, 120},
      {FourOfAKind, 11, 0, Suit::Hearts, 200},
      {FourOfAKind, 9, 0, Suit::Hearts, 140},
      {FourOfAKind, 9, 0, Suit::NoTrump, 100},
      {FourOfAKind, 14, 0, Suit::Hearts, 100},
      {FourOfAKind, 14, 0, Suit::NoTrump, 190},
      {FourOfAKind, 8, 0, Suit::Hearts, 0},
      {TwoFourOfAKinds, 11, 9, Suit::Clubs, 340},
      {FourOfAKindTerz, 14, 0, Suit::NoTrump, 210},
      {FourOfAKindFifty, 10, 0, Suit::Spades, 150},
      // A four whose rank was not learnt (0) or came in damaged scores nothing.
      {FourOfAKind, 0, 0, Suit::Hearts, 0},
      {FourOfAKindTerz, 0, 0, Suit::Hearts, 20},
      {TwoFourOfAKinds, 11, 15, Suit::Hearts, 200},
      {TwoFourOfAKinds, -3, INT_MAX, Suit::Hearts, 0},
      {12, 11, 9, Suit::Hearts, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnnouncementPoints(c.kind, c.rank1, c.rank2, c.trump), c.points)
        << "kind " << c.kind << " ranks " << c.rank1 << "," << c.rank2 << " trump " << c.trump;
  }
  // A trump of -1 means the one in force. Four aces show that it was really read: 190 under no
  // trump, 100 under a suit.
  TrumpScope trump(Suit::NoTrump);
  EXPECT_EQ(AnnouncementPoints(FourOfAKind, 14, 0, -1), 190);
}

// Rows with INT_MIN guard the step that drops the sign: its size does not fit an int, so plain
// negation would overflow. The row expects it to rank above 14.
TEST(AnnouncementsTest, Beats) {
  struct Case {
    int trump;
    int kindA, heightA, kindB, heightB;
    // Decides only full ties. In each row that is not a tie it is set opposite to the expected
    // result, so an implementation that falls through to the flag too early fails. Keep this when
    // adding rows.
    bool aFirst;
    bool beats;
  } cases[] = {
      // Fours by their order: eights above jacks, nines above aces unless no trump.
      {Suit::Hearts, FourOfAKind, 8, FourOfAKind, 11, false, true},
      {Suit::Hearts, FourOfAKind, 11, FourOfAKind, 8, true, false},
      {Suit::Hearts, FourOfAKind, 9, FourOfAKind, 14, false, true},
      {Suit::NoTrump, FourOfAKind, 9, FourOfAKind, 14, true, false},
      {Suit::NoTrump, FourOfAKind, 14, FourOfAKind, 9, false, true},
      // A four alone against a four with a terz: the order decides, either way round.
      {Suit::Hearts, FourOfAKind, 11, FourOfAKindTerz, 12, false, true},
      {Suit::Hearts, FourOfAKindTerz, 12, FourOfAKind, 11, true, false},
      // A negative four height counts by its rank; equal orders give false.
      {Suit::Hearts, FourOfAKind, -8, FourOfAKind, 11, false, true},
      {Suit::Hearts, FourOfAKind, 11, FourOfAKind, 11, true, false},
      {Suit::Hearts, FourOfAKind, 0, FourOfAKind, 15, true, false},
      // Classes first.
      {Suit::Hearts, TwoTerzes, 14, Fifty, 8, true, false},
      {Suit::Hearts, Fifty, 8, TwoTerzes, -14, false, true},
      {Suit::Hearts, FiftyTerz, -14, Hundred, 11, true, false},
      {Suit::Hearts, Terz, 9, None, 0, false, true},
      // Same class: height, then trumps, then the tie flag.
      {Suit::Hearts, Terz, 12, Terz, -11, false, true},
      {Suit::Hearts, Terz, -11, Terz, 12, true, false},
      {Suit::Hearts, Terz, -12, Terz, 12, false, true},
      {Suit::Hearts, Terz, 12, Terz, -12, true, false},
      {Suit::Hearts, Terz, 12, Terz, 12, true, true},
      {Suit::Hearts, Terz, 12, Terz, 12, false, false},
      {Suit::Hearts, TwoTerzes, 13, Terz, 13, false, false},
      {Suit::Hearts, Terz, INT_MIN, Terz, 14, false, true},
  };
  for (const Case& c : cases) {
    // AnnouncementBeats has no trump parameter, yet nines against aces turn round under no trump,
    // so the row's trump must be in force before the call.
    TrumpScope trump(c.trump);
    EXPECT_EQ(AnnouncementBeats(c.kindA, c.heightA, c.kindB, c.heightB, c.aFirst), c.beats)
        << "A " << c.kindA << "/" << c.heightA << " B " << c.kindB << "/" << c.heightB
        << " aFirst " << c.aFirst << " trump " << c.trump;
  }
}

// There is no tie flag here. With equal ranks the first value wins exactly when it is negative,
// whatever the sign of the second: -11 beats even -11, while 11 does not beat 11. Compared as
// fours, the order of fours applies instead, so 8 beats 11.
TEST(AnnouncementsTest, ValueBeats) {
  TrumpScope trump(Suit::Spades);
  struct Case {
    int a, b;
    bool asFours, beats;
  } cases[] = {
      {12, 11, false, true}, {11, -12, false, false}, {-11, 11, false, true},
      {11, -11, false, false}, {11, 11, false, false}, {-11, -11, false, true},
      {8, 11, true, true},     {11, 8, true, false},   {-9, 14, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnnouncementValueBeats(c.a, c.b, c.asFours), c.beats)
        << c.a << " vs " << c.b << (c.asFours ? " as fours" : "");
  }
}

// Kinds and heights of the four seats You, Opponent1, Partner, Opponent2, and the
// codes RankAnnouncements gives each when seat `leader` decides ties.
TEST(AnnouncementsTest, RankAnnouncementsForEverySeat) {
  struct Case {
    const char* what;
    int kind[4];
    int height[4];
    int leader;
    // As the rows use them: 0 no announcement; 99 no opponent above; 100 an opponent above, but
    // the partner holds 99; 101 only the next opponent above; 102 only the previous one; 103 both.
    int codes[4];
  } cases[] = {
      {"nobody announced", {0, 0, 0, 0}, {0, 0, 0, 0}, 1, {0, 0, 0, 0}},
      {"only the partner announced: a seat without one gets 0",
       {0, 0, Terz, 0}, {0, 0, 9, 0}, 1, {0, 0, 99, 0}},
      {"You best", {Fifty, Terz, Terz, 0}, {10, 14, 9, 0}, 1, {99, 102, 100, 0}},
      // 99 asks only about the opponents: both seats of a side may hold it.
      {"both opponents above both of us",
       {Terz, Fifty, Terz, Fifty}, {9, 10, 10, 11}, 1, {103, 99, 103, 99}},
      {"next opponent above, the other not",
       {Terz, Fifty, Terz, Terz}, {9, 10, 10, 8}, 1, {101, 99, 102, 100}},
      // Equal terzes of plain suits: the tie goes to the first seat in the order that
      // starts at the deciding seat.
      {"tie, order from seat 1", {Terz, Terz, 0, 0}, {12, 12, 0, 0}, 1, {99, 102, 0, 0}},
      {"tie, order from seat 2", {Terz, Terz, 0, 0}, {12, 12, 0, 0}, 2, {101, 99, 0, 0}},
      {"tie, order from seat 3", {Terz, Terz, 0, 0}, {12, 12, 0, 0}, 3, {99, 102, 0, 0}},
      {"tie with seat 4, order from seat 1", {Terz, 0, 0, Terz}, {12, 0, 0, 12}, 1, {99, 0, 0, 101}},
      {"tie with seat 4, order from seat 4", {Terz, 0, 0, Terz}, {12, 0, 0, 12}, 4, {102, 0, 0, 99}},
      // The equal height in trumps wins wherever the order starts.
      {"trump height wins the tie", {Terz, Terz, 0, 0}, {12, -12, 0, 0}, 1, {101, 99, 0, 0}},
      {"trump height wins the tie, order from seat 2", {Terz, Terz, 0, 0}, {-12, 12, 0, 0}, 2, {99, 102, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int s = 0; s < 4; ++s) {
      // RankAnnouncements answers for the seat passed first, so the table is turned for each seat:
      // itself, next opponent, partner, previous opponent.
      auto at = [&](int k) { return (s + k) % 4; };
      // Adding 4 keeps the dividend from going negative, since % would then give a negative
      // remainder. For leader 1 seen from s = 2: (1 - 1 - 2 + 4) % 4 + 1 = 3, the leader sits
      // opposite.
      int p = (c.leader - 1 - s + 4) % 4 + 1;  // the leader's place counting from seat s
      int code = RankAnnouncements(c.kind[at(0)], c.kind[at(1)], c.kind[at(2)], c.kind[at(3)],
                                   c.height[at(0)], c.height[at(1)], c.height[at(2)],
                                   c.height[at(3)], p);
      EXPECT_EQ(code, c.codes[s]) << c.what << ": seat " << s + 1;
    }
  }
}

// The kind is checked before the cards: four jacks shown under a fifty give no rank. The cards of
// two fours may come mixed; the first card's four still gives the first rank.
TEST(AnnouncementsTest, FindFourOfAKindRanks) {
  struct Case {
    int kind;
    const char* shown;
    int rank1, rank2;
  } cases[] = {
      {FourOfAKind, "JC JD JS JH", 11, 0},
      {FourOfAKindTerz, "7C 8C 9C AC AD AS AH", 14, 0},
      {TwoFourOfAKinds, "9C 9D 9S 9H JC JD JS JH", 9, 11},
      {TwoFourOfAKinds, "9C JC 9D JD 9S JS 9H JH", 9, 11},
      // Not the four-of-a-kind class: nothing.
      {Fifty, "JC JD JS JH", 0, 0},
      // A show that lacks a card of the four: the rank is not found; for two fours the
      // second rank is the first card's.
      {FourOfAKind, "JC JD JS", 0, 0},
      {TwoFourOfAKinds, "9C 9D 9S JC JD JS JH", 11, 9},
      {TwoFourOfAKinds, "9C 9D 9S", 0, 9},
      {FourOfAKind, "", 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<Card> list = cards_text::ParseCards(c.shown);
    list.insert(list.begin(), Card());  // counted from 1
    // Starting from -1, an expected 0 proves that the function wrote the result and did not just
    // leave it alone.
    int r1 = -1, r2 = -1;
    // The count leaves out the placeholder at index 0, so an empty show passes 0 with a valid
    // pointer.
    FindFourOfAKindRanks(c.kind, list.data(), static_cast<int>(list.size()) - 1, r1, r2);
    EXPECT_EQ(r1, c.rank1) << c.shown;
    EXPECT_EQ(r2, c.rank2) << c.shown;
  }
}

// One hand under three trumps: clubs hold both king and queen, hearts only the queen. The club
// pair stops counting as soon as clubs are not trumps.
TEST(AnnouncementsTest, HandHasKemoOnlyInTheTrumpSuit) {
  DealtHand h = cards_text::DealtOf("QC KC 7H QH");
  {
    TrumpScope trump(Suit::Clubs);
    EXPECT_TRUE(HandHasKemo(h));
  }
  {
    TrumpScope trump(Suit::Hearts);
    EXPECT_FALSE(HandHasKemo(h));
  }
  {
    TrumpScope trump(Suit::NoTrump);
    EXPECT_FALSE(HandHasKemo(h));
  }
}

// The flag picks a small first letter and leaves figures alone. After "50, " the terz is small
// even without it. No announcement and unknown kinds give an empty text.
TEST(AnnouncementsTest, Texts) {
  EXPECT_EQ(AnnouncementText(Terz, false), CString("Թերզ"_arm));
  EXPECT_EQ(AnnouncementText(Terz, true), CString("թերզ"_arm));
  EXPECT_EQ(AnnouncementText(Hundred, true), CString("100"));
  EXPECT_EQ(AnnouncementText(FiftyTerz, false), CString("50, թերզ"_arm));
  EXPECT_EQ(AnnouncementText(TwoFourOfAKinds, false), CString("2 հատ 4 թուղթ"_arm));
  EXPECT_TRUE(AnnouncementText(None, false).IsEmpty());
  EXPECT_TRUE(AnnouncementText(12, false).IsEmpty());

  struct Case {
    // A negative height adds the trump wording and the "trump" file prefix. The eight exists only
    // as a plain height: -8 gives empty strings, like 7, 0 and 15.
    int height;
    const char* text;
    const char* wave;
  } cases[] = {
      {-14, "Տուզ կոզռից", "trumpA.wav"}, {-11, "Վալետ կոզռից", "trumpJ.wav"},
      {-10, "10 կոզռից", "trump10.wav"},  {-9, "9 կոզռից", "trump9.wav"},
      {8, "8", "8.wav"},                  {11, "Վալետ", "J.wav"},
      {13, "Կառոլյ", "K.wav"},            {14, "Տուզ", "A.wav"},
      {-8, "", ""},                       {7, "", ""},
      {0, "", ""},                        {15, "", ""},
  };
  for (const Case& c : cases) {
    // The table's texts are UTF-8 and must be converted to ARMSCII before comparing; the file
    // names are plain ASCII and need no conversion.
    EXPECT_EQ(HeightText(c.height), CString(platform::armscii::FromUtf8(c.text))) << c.height;
    EXPECT_EQ(HeightWaveName(c.height), CString(c.wave)) << c.height;
  }
}
