#include <gtest/gtest.h>

#include "tests/seats/seat_fixture.h"

using namespace seat_test;
using cards_text::TrumpScope;

namespace {

// A seat in play with hearts trumps, its hand and the cards gone.
struct InPlay {
  InPlay(const char* hand, const char* gone, int trump = Suit::Hearts) : scope(trump) {
    HandForPlay(p, hand);
    MarkGone(p, gone);
  }
  TrumpScope scope;
  CAutoPlayer p{Seat::Opponent1};
};

}  // namespace

TEST(PlayBuildingBlocksTest, MasterCards) {
  struct Case {
    const char* what;
    const char* hand;
    const char* gone;
    int suit;
    bool master;
  } cases[] = {
      {"the trump nine once the jack is gone", "7H 9H", "JH", Suit::Hearts, true},
      {"the trump ace with the nine out", "7H AH", "JH", Suit::Hearts, false},
      {"the trump ace with the jack out", "AH", "9H", Suit::Hearts, false},
      {"the trump ace with both gone", "AH", "JH 9H", Suit::Hearts, true},
      {"the trump jack", "7H JH", "", Suit::Hearts, true},
      {"a plain ace", "7S AS", "", Suit::Spades, true},
      {"a plain king with the ace and ten gone", "8S KS", "AS 10S", Suit::Spades, true},
      {"a plain king with the ten out", "8S KS", "AS", Suit::Spades, false},
      {"a void suit", "8S KS", "", Suit::Clubs, false},
  };
  for (const Case& c : cases) {
    InPlay s(c.hand, c.gone);
    EXPECT_EQ(s.p.IsTopCardMaster(c.suit), c.master) << c.what;
  }
  InPlay s("7C", "AC KC 10C");
  EXPECT_TRUE(s.p.IsCardMaster(ParseCard("QC")));
  EXPECT_FALSE(s.p.IsCardMaster(ParseCard("JC")));
}

TEST(PlayBuildingBlocksTest, TheTrumpsStillOut) {
  {
    InPlay s("7H 8H 7C", "");
    EXPECT_FALSE(s.p.CanDrawTrumps());  // six trumps above the eight
    EXPECT_FALSE(s.p.IsOneTrumpOutstanding());
    EXPECT_FALSE(s.p.HasTrumpMajority());
  }
  {
    InPlay s("7H 8H QH KH", "10H AH 9H");
    EXPECT_TRUE(s.p.CanDrawTrumps());
    EXPECT_TRUE(s.p.IsOneTrumpOutstanding());  // the jack
    EXPECT_FALSE(s.p.HasTrumpMajority());
  }
  {
    InPlay s("JH 9H 7H", "");
    EXPECT_FALSE(s.p.HasTrumpMajority());  // two above the ace against five out
  }
  {
    InPlay s("JH 9H 7H", "AH 10H KH QH");
    EXPECT_TRUE(s.p.HasTrumpMajority());  // two above the eight, the only one out
  }
  {
    InPlay s("JH 9H 8H 7H", "AH 10H KH QH");
    EXPECT_TRUE(s.p.HasTrumpMajority());  // every trump accounted for
  }
  {
    InPlay s("AH 7H", "");
    EXPECT_FALSE(s.p.HasMoreTrumpsThanOutstanding(ParseCard("7C"), ParseCard("8C"), ParseCard("9C")));
    // The nine on the table is out of the count: only the jack is above.
    EXPECT_TRUE(s.p.HasMoreTrumpsThanOutstanding(ParseCard("7C"), ParseCard("9H"), ParseCard("9C")));
  }
  {
    InPlay s("JH", "");
    EXPECT_TRUE(s.p.HasMoreTrumpsThanOutstanding(ParseCard("7C"), ParseCard("8C"), ParseCard("9C")));
  }
}

TEST(PlayBuildingBlocksTest, LowestTrumpAboveAndTopOfSequence) {
  InPlay s("7H 8H QH 7S 8S 9S 10S AS", "");
  EXPECT_EQ(s.p.LowestTrumpAbove(ParseCard("8H")), ParseCard("QH"));
  EXPECT_EQ(s.p.LowestTrumpAbove(ParseCard("10H")), ParseCard("QH"));  // none beats it: the highest
  EXPECT_EQ(s.p.LowestTrumpAbove(ParseCard("AC")), ParseCard("7H"));
  EXPECT_EQ(s.p.TopOfSequence(Suit::Spades, 1), ParseCard("9S"));
  EXPECT_EQ(s.p.TopOfSequence(Suit::Spades, 4), ParseCard("AS"));  // 10 and A adjacent
  EXPECT_EQ(s.p.TopOfSequence(Suit::Hearts, 1), ParseCard("QH"));  // 7, 8, Q in trumps

  InPlay t("7C 9C 10H AH 9H", "8C");
  EXPECT_EQ(t.p.TopOfSequence(Suit::Clubs, 1), ParseCard("7C"));  // a gone card bridges nothing
  EXPECT_EQ(t.p.TopOfSequence(Suit::Hearts, 1), ParseCard("9H"));  // 10, A, 9 in trump order

  InPlay none("7C", "");
  EXPECT_EQ(none.p.LowestTrumpAbove(ParseCard("AC")), ParseCard("7H"));  // the trump seven
}

// A discard, step by step as the hand empties: class 2 first, then 10-x with the ace out,
// a lone ten whose ace is gone, a lone ace, and a trump only when nothing else is left.
TEST(PlayBuildingBlocksTest, ChooseDiscard) {
  struct Case {
    const char* hand;
    const char* gone;
    const char* discard;
  } cases[] = {
      {"8C 10C AD 8S QS KS 7H", "", "8S"},
      {"8C 10C AD 7H", "", "8C"},
      {"10C AD 7H", "", "10C"},  // a lone ten counts as any card while its ace is out
      {"10C AD 7H", "AC", "10C"},  // its ace gone, still before a lone ace
      {"10C 7D AD 7H", "AC", "7D"},
      {"AD 7H", "", "AD"},
      {"7H JH", "", "7H"},
      {"8C KC 8S QS", "", "8S"},  // equal lowest cards: the later suit
      {"9C KC 8S QS", "", "8S"},
  };
  for (const Case& c : cases) {
    InPlay s(c.hand, c.gone);
    EXPECT_EQ(s.p.ChooseDiscard(), ParseCard(c.discard)) << c.hand << " / gone " << c.gone;
  }
}

TEST(PlayBuildingBlocksTest, ChooseTrumpOver) {
  struct Case {
    const char* what;
    const char* hand;
    const char* gone;
    bool ourContract;
    const char* over;
    const char* card;
  } cases[] = {
      {"our side: the lowest that wins, up its run", "7H QH KH 10H 9H", "", true, "8H", "10H"},
      {"our side: nothing wins, the highest", "7H 8H", "", true, "QH", "8H"},
      {"our side: only the seven over a plain card", "7H 8C", "", true, "7H", "7H"},
      {"defender: the second trump when it is enough", "7H QH AH", "JH 9H", false, "8H", "QH"},
      {"defender: not the second next to the highest", "7H 10H AH", "JH 9H", false, "8H", "AH"},
      {"defender: the highest when trumps above are out", "7H QH AH", "", false, "8H", "AH"},
      {"defender: the highest when the second would lose", "8H QH AH", "JH 9H", false, "KH",
       "AH"},
  };
  for (const Case& c : cases) {
    InPlay s(c.hand, c.gone);
    s.p.m_ourContract = c.ourContract;
    EXPECT_EQ(s.p.ChooseTrumpOver(ParseCard(c.over)), ParseCard(c.card)) << c.what;
  }
}

TEST(PlayBuildingBlocksTest, ChooseCardForPartner) {
  struct Case {
    const char* what;
    const char* hand;
    const char* gone;
    bool ourContract;
    const char* card;
  } cases[] = {
      {"ace and ten: the ace", "10D AD 7H", "", false, "AD"},
      {"king, ten and a small one: the ten", "8D KD 10D 7H", "", false, "10D"},
      {"queen, ten and a small one: the queen", "8D QD 10D 7H", "", false, "QD"},
      {"the ten before a lone ace", "AS 8D KD 10D", "", false, "10D"},
      {"a lone ace last", "AS 7H", "", false, "AS"},
      {"the highest of class 2", "7C KC 8S QS", "", false, "KC"},
      {"the first suit on a tie", "8C KC 8S KS", "", false, "KC"},
      {"ace, ten and more for the contract side: the lowest", "7C 10C AC", "", true, "7C"},
      {"ace, ten and more for a defender: the ace", "7C 10C AC", "", false, "AC"},
      {"a master king with its lower card kept", "8S KS", "AS 10S", false, "8S"},
      {"only trumps, which are drawn: the lowest", "7H JH", "", false, "7H"},
      {"only trumps, not drawn: the highest", "7H 8H", "", false, "8H"},
  };
  for (const Case& c : cases) {
    InPlay s(c.hand, c.gone);
    s.p.m_ourContract = c.ourContract;
    EXPECT_EQ(s.p.ChooseCardForPartner(), ParseCard(c.card)) << c.what;
  }
}

TEST(PlayBuildingBlocksTest, SignalAceUsesASuitOncePerDeal) {
  InPlay s("7C 8C AC 8D KD 10D 10S AS", "");
  EXPECT_EQ(s.p.SignalAce(), ParseCard("7C"));
  EXPECT_TRUE(s.p.m_aceSignalled[Suit::Clubs]);
  // A-10 of spades shows nothing; the next card is the partner's card instead.
  EXPECT_EQ(s.p.SignalAce(), ParseCard("8C"));
  EXPECT_FALSE(s.p.m_aceSignalled[Suit::Spades]);
  EXPECT_EQ(cards_text::HandText(s.p.m_hand), " 7C 8C AC | 8D KD 10D | 10S AS |");
}
