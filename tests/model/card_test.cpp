#include "model/card.h"

#include <gtest/gtest.h>

#include "tests/common/cards_text.h"

using cards_text::CardText;
using cards_text::ParseCard;
using cards_text::TrumpScope;

TEST(CardTest, DefaultIsSevenOfClubsAndTrumpStartsAsNoTrump) {
  Card c;
  EXPECT_EQ(c.suit, Suit::Clubs);
  EXPECT_EQ(c.rank, 7);
  EXPECT_EQ(Card(Suit::Hearts).rank, 7);
  EXPECT_EQ(g_TrumpSuit, Suit::NoTrump);
}

TEST(CardTest, BeatsByTrump) {
  struct Case {
    int trump;
    const char* a;
    const char* b;
    bool beats;
  } cases[] = {
      // Two plain suits: each beats the other (b neither follows nor trumps).
      {Suit::Hearts, "7C", "AD", true},
      {Suit::Hearts, "AD", "7C", true},
      {Suit::NoTrump, "7C", "AD", true},
      // Trump order 7 8 Q K 10 A 9 J.
      {Suit::Hearts, "AH", "9H", false},
      {Suit::Hearts, "9H", "AH", true},
      {Suit::Hearts, "9H", "JH", false},
      {Suit::Hearts, "JH", "9H", true},
      {Suit::Hearts, "KH", "10H", false},
      {Suit::Hearts, "QH", "8H", true},
      // A trump beats a plain card of any height; a plain card never beats a trump.
      {Suit::Hearts, "AC", "7H", false},
      {Suit::Hearts, "7H", "AC", true},
      // Plain order 7 8 9 J Q K 10 A.
      {Suit::Hearts, "10C", "KC", true},
      {Suit::Hearts, "KC", "10C", false},
      {Suit::Hearts, "JC", "9C", true},
      {Suit::Hearts, "9C", "JC", false},
      // In no trump the nine and jack have their plain places.
      {Suit::NoTrump, "JH", "9H", true},
      {Suit::NoTrump, "9H", "JH", false},
      {Suit::NoTrump, "10S", "AS", false},
      // A card does not beat itself.
      {Suit::Spades, "JS", "JS", false},
      {Suit::Spades, "AD", "AD", false},
  };
  for (const Case& c : cases) {
    TrumpScope trump(c.trump);
    EXPECT_EQ(Card::Beats(ParseCard(c.a), ParseCard(c.b)), c.beats)
        << c.a << " against " << c.b << " under " << cards_text::TrumpText(c.trump);
    EXPECT_EQ(ParseCard(c.a) < ParseCard(c.b), !c.beats) << c.a << " < " << c.b;
  }
}

// Within one suit exactly one of two different cards beats the other, and beating is
// transitive, so the strengths order each suit totally - under every trump, both for
// the trump suit and for the plain ones.
TEST(CardTest, StrengthOrdersAreTotalWithinASuit) {
  for (int trump = 0; trump <= 4; ++trump) {
    TrumpScope scope(trump);
    for (int s = 0; s < 4; ++s) {
      for (int r1 = 7; r1 <= 14; ++r1) {
        for (int r2 = 7; r2 <= 14; ++r2) {
          Card a(s, r1), b(s, r2);
          if (r1 == r2) {
            EXPECT_FALSE(Card::Beats(a, b)) << CardText(a);
            continue;
          }
          EXPECT_NE(Card::Beats(a, b), Card::Beats(b, a))
              << CardText(a) << " and " << CardText(b) << " under " << cards_text::TrumpText(trump);
          for (int r3 = 7; r3 <= 14; ++r3) {
            Card c(s, r3);
            if (Card::Beats(a, b) && Card::Beats(b, c)) {
              EXPECT_TRUE(Card::Beats(a, c)) << CardText(a) << " > " << CardText(b) << " > " << CardText(c);
            }
          }
        }
      }
    }
  }
}

TEST(CardTest, StepsWalkTheOrderOfTheCardsSuit) {
  TrumpScope trump(Suit::Hearts);
  const char* plainUp[] = {"7C", "8C", "9C", "JC", "QC", "KC", "10C", "AC"};
  const char* trumpUp[] = {"7H", "8H", "QH", "KH", "10H", "AH", "9H", "JH"};
  for (const auto& order : {plainUp, trumpUp}) {
    for (int i = 0; i < 8; ++i) {
      Card c = ParseCard(order[i]);
      Card up = c;
      ++up;
      Card down = c;
      --down;
      // The top stays on ++, the seven stays on --.
      EXPECT_EQ(up, ParseCard(order[i < 7 ? i + 1 : 7])) << "++" << order[i];
      EXPECT_EQ(down, ParseCard(order[i > 0 ? i - 1 : 0])) << "--" << order[i];
    }
  }
  // Ranks outside 7 to 14 stay unchanged.
  for (int rank : {0, 6, 15}) {
    Card c(Suit::Clubs, rank);
    ++c;
    EXPECT_EQ(c.rank, rank);
    --c;
    EXPECT_EQ(c.rank, rank);
  }
  // In no trump the jack of hearts steps as a plain card.
  TrumpScope noTrump(Suit::NoTrump);
  Card j = ParseCard("JH");
  EXPECT_EQ(++j, ParseCard("QH"));
}

TEST(CardTest, PointsByTrump) {
  struct Case {
    const char* card;
    int trump;
    int points;
  } cases[] = {
      {"JH", Suit::Hearts, 20}, {"9H", Suit::Hearts, 14}, {"AH", Suit::Hearts, 11},
      {"10H", Suit::Hearts, 10}, {"KH", Suit::Hearts, 4}, {"QH", Suit::Hearts, 3},
      {"8H", Suit::Hearts, 0},  {"JC", Suit::Hearts, 2},  {"9C", Suit::Hearts, 0},
      {"AC", Suit::Hearts, 11}, {"7C", Suit::Hearts, 0},
      {"JH", Suit::NoTrump, 2}, {"9H", Suit::NoTrump, 0}, {"AH", Suit::NoTrump, 19},
      {"10D", Suit::NoTrump, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCard(c.card).Points(c.trump), c.points) << c.card << " " << c.trump;
  }
  // -1 reads the deal's trump.
  TrumpScope trump(Suit::Diamonds);
  EXPECT_EQ(ParseCard("JD").Points(-1), 20);
  EXPECT_EQ(ParseCard("JH").Points(-1), 2);
  // An empty place on the table is worth nothing, even under no trump.
  EXPECT_EQ(Card(Suit::NoTrump, 11).Points(Suit::NoTrump), 0);
}

TEST(CardTest, DeckHolds152PointsUnderEveryTrump) {
  for (int trump = 0; trump <= 4; ++trump) {
    int sum = 0;
    for (int s = 0; s < 4; ++s) {
      for (int r = 7; r <= 14; ++r) sum += Card(s, r).Points(trump);
    }
    EXPECT_EQ(sum, 152) << cards_text::TrumpText(trump);
  }
}
