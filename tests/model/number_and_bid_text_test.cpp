/*
 * Pins the exact text IntToString gives for numbers and Bid::GetText for bids, and the values a
 * new Bid starts with. The bid cases fill the fields by hand and compare with Armenian literals
 * marked _arm, so both sides are in the same encoding.
 */
#include <gtest/gtest.h>

#include <climits>

#include "model/bid.h"
#include "model/card.h"
#include "model/number_text.h"
#include "armscii.h"

// Negative numbers get no minus sign: each decimal digit is taken away from '0' instead of added,
// so -14 gives '0' - 1 and '0' - 4, which is "/,".
TEST(NumberTextTest, IntToString) {
  struct Case {
    int n;
    const char* text;
  } cases[] = {
      {0, "0"},     {7, "7"},   {10, "10"},  {162, "162"}, {1000, "1000"},
      {-14, "/,"},  {-9, "'"},  {-10, "/0"}, {-301, "-0/"},
      {INT_MAX, "2147483647"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntToString(c.n), CString(c.text)) << c.n;
  // The most negative number still gives ten characters, the first '0' - 2.
  CString minText = IntToString(INT_MIN);
  ASSERT_EQ(minText.GetLength(), 10);
  EXPECT_EQ(minText[0], '0' - 2);
  EXPECT_EQ(minText[9], '0' - 8);
}

TEST(BidTextTest, GetText) {
  auto contract = [](int suit, int value, int kaput) {
    Bid b;
    b.kind = BidKind::Contract;
    b.suit = suit;
    b.value = value;
    b.kaput = kaput;
    return b.GetText();
  };
  EXPECT_EQ(Bid().GetText(), CString("Լավ եմ"_arm));
  EXPECT_EQ(contract(Suit::Clubs, 8, 0), CString("Խաչը 8"_arm));
  EXPECT_EQ(contract(Suit::Diamonds, 12, 0), CString("Քյափը 12"_arm));
  EXPECT_EQ(contract(Suit::Spades, 9, 0), CString("Ղառը 9"_arm));
  EXPECT_EQ(contract(Suit::Hearts, 16, 0), CString("Սիրտը 16"_arm));
  EXPECT_EQ(contract(Suit::NoTrump, 25, 1), CString("Բոյը 25(ԿՊ)"_arm));
  EXPECT_EQ(contract(7, 10, 0), CString("10"));  // a suit outside 0 to 4: the number alone
  Bid b;
  b.kind = BidKind::Double;
  EXPECT_EQ(b.GetText(), CString("Քուանշ"_arm));
  b.kind = BidKind::Redouble;
  EXPECT_EQ(b.GetText(), CString("Սուր"_arm));
  // Zero is not the default pass: a bid of this kind has no text at all.
  b.kind = 0;
  EXPECT_EQ(b.GetText(), CString());
}

TEST(BidTextTest, DefaultBidIsAPass) {
  Bid b;
  EXPECT_EQ(b.kind, BidKind::Pass);
  EXPECT_EQ(b.suit, 0);
  EXPECT_EQ(b.value, 0);
  EXPECT_EQ(b.kaput, 0);
}
