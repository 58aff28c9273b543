#include "model/hand.h"

#include <gtest/gtest.h>

#include "model/card.h"
#include "tests/common/cards_text.h"

using cards_text::HandOf;
using cards_text::HandText;
using cards_text::TrumpScope;

TEST(HandTest, CopyFromTakesFourGroupsAndLeavesTheFifthEmpty) {
  Hand h = HandOf("7C 9C AC 10D JS");
  h.group[4].count = 3;  // whatever was there before
  h.CopyFrom(cards_text::DealtOf("8H QH"));
  EXPECT_EQ(h.group[0].count, 0);
  EXPECT_EQ(h.group[3].count, 2);
  EXPECT_EQ(h.group[3].rank[1], 12);
  EXPECT_EQ(h.group[4].count, 0);
  EXPECT_FALSE(h.Contains(Suit::NoTrump, 7));
  EXPECT_FALSE(Hand().Contains(Suit::Clubs, 7));  // a new hand holds nothing
}

TEST(HandTest, HoldingQuestions) {
  Hand h = HandOf("7C 9C JC AC 10D QD KD 10H");
  EXPECT_TRUE(h.HasAce(Suit::Clubs));
  EXPECT_TRUE(h.HasNine(Suit::Clubs));
  EXPECT_TRUE(h.HasJack(Suit::Clubs));
  EXPECT_FALSE(h.HasAce(Suit::Diamonds));
  EXPECT_TRUE(h.Contains(Suit::Diamonds, 10));
  EXPECT_FALSE(h.Contains(Suit::Spades, 10));
  EXPECT_TRUE(h.HasKemo(Suit::Diamonds));
  EXPECT_FALSE(h.HasKemo(Suit::Clubs));
  EXPECT_FALSE(h.HasAce(Suit::NoTrump));
  EXPECT_EQ(h.CountTens(), 2);
}

TEST(HandTest, SuitsHeadedByAceLookAtTheLastCard) {
  // Clubs ends in the ace, diamonds holds it but not last, hearts ends in the ace.
  Hand h = HandOf("7C AC AD 10D AH");
  EXPECT_EQ(h.CountSuitsHeadedByAce(Suit::NoTrump), 2);
  EXPECT_EQ(h.CountSuitsHeadedByAce(Suit::Hearts), 1);
  EXPECT_EQ(h.CountSuitsHeadedByAce(Suit::Diamonds), 2);
}

TEST(HandTest, EstimateTricks) {
  struct Case {
    const char* hand;  // groups in the order given (rank order unless noted)
    int trump;
    int tricks;
  } cases[] = {
      {"10C KC AC", Suit::Hearts, 3},       // A-K-10
      {"10C QC AC", Suit::Hearts, 3},       // A-Q-10
      {"10C AC", Suit::Hearts, 2},
      {"10C JC AC", Suit::Hearts, 2},       // A-J-10
      {"9C 10C AC", Suit::Hearts, 2},       // A-9-10
      {"AC", Suit::Hearts, 1},              // a lone ace
      {"KC AC", Suit::Hearts, 1},           // A-K without a ten
      {"8C 10C KC AC", Suit::Hearts, 4},    // ace with a ten, four cards: n tricks
      {"KC 10C AC", Suit::Hearts, 2},       // card order: the ten just below the ace
      {"8C 10C KC", Suit::Hearts, 2},       // K-10-8 without the ace: n - 1
      {"10C", Suit::Hearts, 0},             // a lone ten
      {"7C 8C KC", Suit::Hearts, 0},        // neither ace nor ten
      {"10C KC AC 10H AH", Suit::Hearts, 3},  // the trump suit is not counted
      {"10C KC AC 10H AH", Suit::Spades, 5},
      // No trump with fewer than three ace-headed suits: a ten without the ace is
      // worth 1, alone nothing.
      {"AC AD 10H KH", Suit::NoTrump, 3},
      {"AC AD 10H", Suit::NoTrump, 2},
      {"AC AD 10H QH KH", Suit::NoTrump, 3},
      {"AC AD AS 10H KH", Suit::NoTrump, 4},  // three ace-headed suits: n - 1
      {"", Suit::NoTrump, 0},
  };
  for (const Case& c : cases) {
    Hand h = HandOf(c.hand);
    EXPECT_EQ(h.EstimateTricks(c.trump), c.tricks) << c.hand << " under " << c.trump;
  }
}

TEST(HandTest, CountLosersAddsTheTrumpsHeld) {
  Hand h = HandOf("10C KC AC 7H 8H JH");
  EXPECT_EQ(h.CountLosers(Suit::Hearts), 8 - (3 + 3));
  EXPECT_EQ(h.CountLosers(Suit::Clubs), 8 - (0 + 3));
  // No trump adds no trump count.
  EXPECT_EQ(h.CountLosers(Suit::NoTrump), 8 - h.EstimateTricks(Suit::NoTrump));
}

TEST(HandTest, IsBiddableTrump) {
  struct Case {
    const char* hand;
    bool biddable;
  } cases[] = {
      {"9H JH AH", true},                    // jack, nine and ace
      {"7H 9H JH KH", false},                // jack and nine, four cards
      {"7H 8H 9H JH KH", true},              // jack and nine, five cards
      {"7H 8H QH JH KH 10H", false},         // jack without the nine, six cards
      {"7H 8H QH JH KH 10H AH", true},       // seven
      {"7H 8H 9H 10H QH KH AH", false},      // no jack
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HandOf(c.hand).IsBiddableTrump(Suit::Hearts), c.biddable) << c.hand;
  }
  EXPECT_TRUE(HandOf("").IsBiddableTrump(Suit::NoTrump));
}

TEST(HandTest, RemoveClosesTheGap) {
  Hand h = HandOf("7C 9C JC AC");
  h.Remove(Suit::Clubs, 9);
  EXPECT_EQ(HandText(h), " 7C JC AC | | |");
  h.Remove(Suit::Clubs, 8);  // absent: nothing happens
  h.Remove(Suit::Hearts, 7);
  EXPECT_EQ(HandText(h), " 7C JC AC | | |");
  h.Remove(Suit::Clubs, 14);
  h.Remove(Suit::Clubs, 7);
  h.Remove(Suit::Clubs, 11);
  EXPECT_EQ(h.group[0].count, 0);
}

TEST(HandTest, SortPutsEachSuitIntoCardOrderUnderTheTrumpInForce) {
  const char* dealt = "7C 8C 9C 10C JC QC KC AC 9H 10H JH AH";
  {
    TrumpScope trump(Suit::Hearts);
    Hand h = HandOf(dealt);
    h.Sort();
    EXPECT_EQ(HandText(h), " 7C 8C 9C JC QC KC 10C AC | | | 10H AH 9H JH");
  }
  {
    TrumpScope trump(Suit::Clubs);
    Hand h = HandOf(dealt);
    h.Sort();
    EXPECT_EQ(HandText(h), " 7C 8C QC KC 10C AC 9C JC | | | 9H JH 10H AH");
  }
}
