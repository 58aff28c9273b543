// The text helpers of the wire form and the strict readers of the server's replies.
#include <gtest/gtest.h>

#include "model/deal.h"
#include "online/connection.h"
#include "online/server_replies.h"

namespace {

// The expected values agree with a loop of value * 10 + (c - '0') that takes characters below '0'
// as negative digits: '/' counts -1 and ',' counts -4, so "/," gives -1 * 10 - 4 = -14, and "("
// gives -8.
TEST(TextFormsTest, DigitsToIntReadsDigitsAndTheNegativeForm) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"", 0}, {"0042", 42}, {"7", 7}, {"/,", -14}, {"(", -8}, {"//", -11}, {"123456789", 123456789}};
  for (const Case& c : cases) EXPECT_EQ(DigitsToInt(c.text), c.value) << c.text;
  // A text far too long for a number must not overflow (the result is of no use).
  DigitsToInt(CString(std::string(40, '9')));
}

TEST(TextFormsTest, CountCharCountsAdjacentAndLastBytes) {
  EXPECT_EQ(CountChar("a::b:", ':'), 3);
  EXPECT_EQ(CountChar("", ':'), 0);
  EXPECT_EQ(CountChar("xyz", ':'), 0);
}

TEST(TextFormsTest, UrlEncodeTurnsEveryByteIntoThreeCharacters) {
  EXPECT_EQ(Connection::UrlEncode("abc"), "%61%62%63");
  // The length 4 is passed explicitly, and the space ends the \x01 escape so that 9 stays a byte
  // of its own. A byte above 0x7F must come out as two digits, not sign-extended.
  EXPECT_EQ(Connection::UrlEncode(CString("\xA8\x01 9", 4)), "%A8%01%20%39");
  EXPECT_EQ(Connection::UrlEncode(""), "");
}

TEST(TextFormsTest, CardListIsZOrIndicesJoinedByUnderscores) {
  Card cards[3] = {Card(Suit::Hearts, 13), Card(Suit::Clubs, 14), Card(Suit::Spades, 7)};
  // The count decides, not the array: with 0 the three cards are ignored and "Z" stands for no
  // card.
  EXPECT_EQ(Connection::EncodeCardList(cards, 0), "Z");
  // The indices fit (rank - 1) * 4 + suit with the ace as the lowest rank: king of hearts 12 * 4 +
  // 2 = 50, ace of clubs 0, seven of spades 6 * 4 + 3 = 27.
  EXPECT_EQ(Connection::EncodeCardList(cards, 3), "50_0_27");
}

TEST(TextFormsTest, BidFieldsAreCheckedBeforeUse) {
  struct Case {
    const char* field;
    bool ok;
    // The defaults let refused rows give only the text and false. A contract is read by position:
    // "11225" is kind 1, kaput 1, suit 2 and value 25, while kinds 2 and 4 are accepted as a
    // single character.
    int kind = 0, kaput = 0, suit = 0, value = 0;
  } cases[] = {
      {"1038", true, 1, 0, 3, 8},   {"11225", true, 1, 1, 2, 25}, {"2", true, 2, 0, 0, 0},
      {"4", true, 4, 0, 0, 0},      {"1095", false},              {"1208", false},  // suit 9, kaput 2
      {"1031000", false},           {"1037", false},              {"5", false},
      {"22", false},                {"", false},                  {"10-8", false},
  };
  for (const Case& c : cases) {
    Bid bid;
    bid.suit = 1;  // a pass keeps what the other fields held
    ASSERT_EQ(ReadBid(c.field, bid), c.ok) << c.field;
    if (!c.ok) continue;
    EXPECT_EQ(bid.kind, c.kind) << c.field;
    if (c.kind == BidKind::Contract) {
      EXPECT_EQ(bid.kaput, c.kaput);
      EXPECT_EQ(bid.suit, c.suit);
      EXPECT_EQ(bid.value, c.value);
    } else {
      EXPECT_EQ(bid.suit, 1);
    }
  }
}

TEST(TextFormsTest, KindsHeightsAndMoveNumbersStayInTheirRanges) {
  int v = 0;
  EXPECT_TRUE(ReadAnnouncementKind("11", v));
  EXPECT_EQ(v, 11);
  // The height reader takes the '/' style of negative number, but a plain minus sign is refused
  // here.
  for (const char* bad : {"12", "-", "", "1a", "-3"}) EXPECT_FALSE(ReadAnnouncementKind(bad, v)) << bad;
  struct Height {
    const char* field;
    bool ok;
    int value = 0;
  } heights[] = {{"0", true, 0}, {"8", true, 8}, {"14", true, 14}, {"/,", true, -14}, {"(", true, -8},
                 {"7", false}, {"15", false}, {"/", false}, {",", false}, {"", false}, {"08", false}};
  for (const Height& h : heights) {
    // A value no row expects, so that a reader that accepts the field without storing it fails the
    // check below.
    v = 99;
    ASSERT_EQ(ReadHeight(h.field, v), h.ok) << h.field;
    if (h.ok) {
      EXPECT_EQ(v, h.value) << h.field;
    }
  }
  // Nine digits are the most accepted: 999999999 still fits a 32-bit int, while a ten-digit number
  // may not.
  EXPECT_TRUE(ReadMoveNumber("123456789", v));
  for (std::string bad : {"1234567890", "", "1x", "-1", "999999999999999999999999999999"})
    EXPECT_FALSE(ReadMoveNumber(CString(bad), v)) << bad;
}

TEST(TextFormsTest, MoveFileCardsAreDeckCardsAndKemoComesWithQueensAndKings) {
  struct Case {
    const char* text;
    bool ok;
    // -1 in index1 stands for "Z", the move without a first card. A kemo card is sent as ten times
    // its index: 500 is index 50 with the flag set. Queens and kings have indices 44 to 51, so
    // their kemo forms, 440 to 510, can't collide with a plain index.
    int m = 0, index1 = 0, index2 = 0;
    bool kemo1 = false, kemo2 = false;
  } cases[] = {
      {"3:Z:27:", true, 3, -1, 27, false, false},
      {"4:27:500:", true, 4, 27, 50, false, true},
      {"4:440:1:", true, 4, 44, 1, true, false},
      {"4:100:1:", false},  // ten times an ace: not kemo, not a card
      {"4:270:1:", false},  // kemo with a seven
      {"4:4:1:", false},    // not in the 32-card deck
      {"4:-1:1:", false},   {"4:/:1:", false},  {"4:1:", false},  {"x:1:2:", false}, {"4:1:2:3:", false},
  };
  for (const Case& c : cases) {
    int m = 0;
    Card c1, c2;
    // Both flags start as true so that the parser has to clear them for cards without kemo.
    bool k1 = true, k2 = true;
    ASSERT_EQ(Connection::ParseMoveFile(c.text, m, c1, k1, c2, k2), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(m, c.m);
    if (c.index1 < 0) {
      EXPECT_EQ(c1, Card()) << c.text;
    } else {
      EXPECT_EQ(SuitRankToCardIndex(c1.suit, c1.rank), c.index1) << c.text;
    }
    EXPECT_EQ(SuitRankToCardIndex(c2.suit, c2.rank), c.index2) << c.text;
    EXPECT_EQ(k1, c.kemo1) << c.text;
    EXPECT_EQ(k2, c.kemo2) << c.text;
  }
}

TEST(TextFormsTest, ShownCardsAreDistinctDeckCardsWithinTheRoom) {
  Card cards[kMaxShownCards + 1];
  cards[kMaxShownCards] = Card(Suit::NoTrump, 99);  // a guard behind the room
  int count = -1;
  EXPECT_TRUE(ReadShownCards("Z", cards, kMaxShownCards, count));
  EXPECT_EQ(count, 0);
  ASSERT_TRUE(ReadShownCards("50_0_27", cards, kMaxShownCards, count));
  ASSERT_EQ(count, 3);
  EXPECT_EQ(cards[0], Card(Suit::Hearts, 13));
  EXPECT_EQ(cards[2], Card(Suit::Spades, 7));
  // The first text holds twelve different deck cards, so only the lack of room can refuse it. 52
  // is one past the last index, 51.
  for (const char* bad : {"0_1_2_3_24_25_26_27_28_29_30_31", "/", "1_1", "1__2", "", "1_", "Z_1", "52"}) {
    // Reset for each text: a refusal must leave the count as it was, even if some cards were read
    // before the bad one.
    count = -1;
    EXPECT_FALSE(ReadShownCards(bad, cards, kMaxShownCards, count)) << bad;
    EXPECT_EQ(count, -1) << bad;
  }
  EXPECT_EQ(cards[kMaxShownCards], Card(Suit::NoTrump, 99));
}

TEST(TextFormsTest, DealtCardsAreEightDistinctCodesOfTheDeck) {
  Hand hand;
  // The leading 0 is not a card; eight codes follow, eight to a suit. Hearts has 24 to 31, so 31,
  // 24 and 25 land there in that order, 31 as the ace (14) and 24 as the seven.
  ASSERT_TRUE(ReadDealtCards("0:31:0:8:9:16:24:25:7:", hand));
  EXPECT_EQ(hand.group[Suit::Hearts].count, 3);
  EXPECT_EQ(hand.group[Suit::Hearts].rank[0], 14);
  EXPECT_EQ(hand.group[Suit::Hearts].rank[1], 7);  // reply order, unsorted
  EXPECT_EQ(hand.group[Suit::Clubs].count, 2);
  EXPECT_EQ(hand.group[Suit::Diamonds].count, 2);
  EXPECT_EQ(hand.group[Suit::Spades].count, 1);
  Hand untouched;
  // A marker in the hand: a refused reply must not change it, even when the fault is in a late
  // field.
  untouched.group[0].count = 5;
  for (const char* bad : {"0:40:1:2:3:4:5:6:7:", "0:-9:1:2:3:4:5:6:7:", "0:1:1:1:1:1:1:1:1:", "0:::::::::",
                          "0:32:1:2:3:4:5:6:7:", "1:0:1:2:3:4:5:6:7:"}) {
    EXPECT_FALSE(ReadDealtCards(bad, untouched)) << bad;
    EXPECT_EQ(untouched.group[0].count, 5) << bad;
  }
}

TEST(TextFormsTest, IdentifiersThatWouldChangeARequestAreRefused) {
  EXPECT_TRUE(IsSafeIdentifier("G42-a_b.c"));
  // Each of these would alter the request: a space or line end closes the request line, '&' starts
  // another parameter, '#' and '?' cut the address, and '%' begins an escape.
  for (const char* bad : {"", "1 HTTP/1.1\r\nHost: x\r\n\r\nGET /", "a&b", "a#", "a?", "a%41", "a\nb", "\xA8"})
    EXPECT_FALSE(IsSafeIdentifier(bad)) << bad;
}

}  // namespace
