/*
 * Checks how a computer seat finds the combinations in its hand, rates the best of them and shows
 * their cards. The first three tests deal a hand from text and call GetAnnouncements, which fills
 * records in the seat from entry 1; the height and the shown cards are then asked of the same
 * object, so that call has to come first. The last test goes the other way: it feeds a list of
 * shown cards to a seat, which turns it into lead hints.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/common/fixed_random.h"
#include "tests/seats/seat_fixture.h"

using namespace seat_test;

namespace {

// Entry 0 of m_announcements is skipped, so a count of 0 gives an empty text. The fields stay
// numbers: "1 9 0" is a terz (1) up to the nine (9) in clubs (0).
std::string RecordsText(const CAutoPlayer& p) {
  std::string out;
  for (int i = 1; i <= p.m_announcementCount; ++i) {
    const AnnouncementRecord& r = p.m_announcements[i];
    if (i > 1) out += ", ";
    out += std::to_string(r.kind) + " " + std::to_string(r.rank) + " " + std::to_string(r.suit);
  }
  return out;
}

}  // namespace

TEST(SeatAnnouncementsTest, CombinationsOfAHand) {
  using namespace AnnouncementKind;
  struct Case {
    const char* hand;
    int kind;
    // A run is recorded by the rank of its top card, with jack to ace as 11 to 14. A four of a
    // kind has suit 4, as it belongs to no single suit: four jacks and 7-8-9 of hearts give "4 11
    // 4, 1 9 3".
    const char* records;  // kind rank suit
    int fours[2];
  } cases[] = {
      {"7C 7D 7S 7H 9C JD QS AH", None, "", {0, 0}},  // sevens make no four of a kind
      {"7C 8C 9C JD KS 7H 9H AH", Terz, "1 9 0", {0, 0}},
      {"9D 10D JD 7C 9S KS 8H AH", Terz, "1 11 1", {0, 0}},
      {"10S JS QS KS AS 7C 8D 9H", Hundred, "3 14 2", {0, 0}},
      {"7S 8S 9S 10S JS QS KS AS", Hundred, "3 14 2", {0, 0}},  // one run, however long
      {"JC JD JS JH 7H 8H 9H AS", FourOfAKindTerz, "4 11 4, 1 9 3", {11, 0}},
      {"AC AD AS AH 7C 9D JS KH", FourOfAKind, "4 14 4", {14, 0}},
      {"8C 8D 8S 8H KC KD KS KH", TwoFourOfAKinds, "4 8 4, 4 13 4", {8, 13}},
      {"7D 8D 9D JS QS KS AS 7H", FiftyTerz, "1 9 1, 2 14 2", {0, 0}},
      {"7C 8C 9C 10C JH QH KH AH", TwoFifties, "2 10 0, 2 14 3", {0, 0}},
      {"7C 8C 9C 10C JC 7H 8H 9H", HundredTerz, "3 11 0, 1 9 3", {0, 0}},
      {"7C 8C 9C QD KD AD 7S 8H", TwoTerzes, "1 9 0, 1 14 1", {0, 0}},
      {"JC QC KC 8S 9S 10S AS AH", TwoTerzes, "1 13 0, 1 10 2", {0, 0}},
  };
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Opponent1);
    DealTo(p, c.hand);
    EXPECT_EQ(p.GetAnnouncements(), c.kind) << c.hand;
    EXPECT_EQ(RecordsText(p), c.records) << c.hand;
    // A rank is never -1, so an expected 0 proves that the call wrote the value.
    int first = -1, second = -1;
    p.GetFourOfAKindRanks(&first, &second);
    EXPECT_EQ(first, c.fours[0]) << c.hand;
    EXPECT_EQ(second, c.fours[1]) << c.hand;
  }
}

TEST(SeatAnnouncementsTest, TheHeightOfTheBestCombination) {
  struct Case {
    const char* what;
    const char* hand;
    int trump;
    // The top rank of the best combination, negative when it counts as in trumps and 0 for none:
    // 7-8-9 of clubs gives 9 under hearts, -9 under clubs.
    int height;
  } cases[] = {
      {"nothing", "7C 9C JD KS 7H 9H AH 8S", Suit::Clubs, 0},
      {"a plain terz", "7C 8C 9C JD KS 7H 9H AH", Suit::Hearts, 9},
      {"a terz in trumps", "7C 8C 9C JD KS 7H 9H AH", Suit::Clubs, -9},
      {"two terzes of one top: the one in trumps", "JD QD KD JH QH KH 7C 8S", Suit::Hearts, -13},
      {"the same in the other trump", "JD QD KD JH QH KH 7C 8S", Suit::Diamonds, -13},
      {"two terzes: the higher top", "7C 8C 9C QD KD AD 7S 8H", Suit::Clubs, 14},
      {"a fifty over a higher terz", "7D 8D 9D 10D QS KS AS 7H", Suit::Hearts, 10},
      {"a four of a kind in no trump counts as in trumps", "JC JD JS JH 7H 8H 9H AS",
       Suit::NoTrump, -11},
      {"a four of a kind in a suit game", "JC JD JS JH 7H 8H 9H AS", Suit::Hearts, 11},
  };
  for (const Case& c : cases) {
    cards_text::TrumpScope trump(c.trump);
    CAutoPlayer p(Seat::Partner);
    DealTo(p, c.hand);
    p.m_trump = c.trump;
    p.GetAnnouncements();
    EXPECT_EQ(p.GetAnnouncementHeight(), c.height) << c.what;
  }
}

TEST(SeatAnnouncementsTest, ShownCards) {
  struct Case {
    const char* what;
    const char* hand;     // when play begins
    const char* played;   // the seat's cards gone since
    int random;
    const char* shown;
  } cases[] = {
      {"a four of a kind and a terz", "JC JD JS JH 7H 8H 9H AS", "", 0, "JC JD JS JH 9H 8H 7H"},
      {"one call in fifty shows nothing", "JC JD JS JH 7H 8H 9H AS", "", 37, ""},
      {"any number that leaves 37", "JC JD JS JH 7H 8H 9H AS", "", 87, ""},
      {"a run of six shows its top five", "9S 10S JS QS KS AS 7C 8D", "", 1, "AS KS QS JS 10S"},
      {"a terz whose middle card is gone", "7C 8C 9C JD KS 7H 9H AH", "8C", 0, "9C 7C"},
  };
  for (const Case& c : cases) {
    CAutoPlayer p(Seat::Opponent2);
    DealTo(p, c.hand);
    p.GetAnnouncements();
    // The cards leave the hand after the records are made, as in play. With 8C gone the record
    // still stands for 7-8-9, but just 9C and 7C can be shown.
    for (Card gone : ParseCards(c.played)) p.m_hand.Remove(gone.suit, gone.rank);
    FixedRandomNumbers random({c.random});
    Card list[10];
    int count = -1;
    p.GetShownCards(list, &count);
    EXPECT_EQ(cards_text::ListText(list, count), c.shown) << c.what;
    // One number is drawn in every row, also when nothing is shown. 87 is 50 + 37, so it hides the
    // cards as 37 does.
    EXPECT_EQ(random.drawn(), 1u) << c.what;
  }
}

TEST(SeatAnnouncementsTest, ThePartnersShownAcesAreWorthLeading) {
  CAutoPlayer p(Seat::Opponent1);
  p.m_trump = Suit::Hearts;
  // Entry 0 is filler, since shown cards start at 1. A count of 3 therefore reaches KD, which
  // gives no hint because it is no ace.
  const Card list[] = {Card(), ParseCard("AC"), ParseCard("AH"), ParseCard("KD"), ParseCard("AS")};
  p.NoteShownCards(list, 3);  // the fourth entry is not part of the show
  EXPECT_EQ(p.m_leadHint[Suit::Clubs], LeadHint::PartnerHasAce);
  EXPECT_EQ(p.m_leadHint[Suit::Diamonds], LeadHint::None);
  EXPECT_EQ(p.m_leadHint[Suit::Spades], LeadHint::None);
  EXPECT_EQ(p.m_leadHint[Suit::Hearts], LeadHint::None);  // the trump ace
}
