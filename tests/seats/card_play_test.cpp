/*
 * Gives a seat a hand, the cards already gone and a view of the contract, then checks which card
 * it plays from each of the four places in a trick. Rows of Case go through Check, which writes
 * the seat's counters and holdings by hand, and Play, which picks the method by the number of
 * cards on the table. Neighbouring rows often share a hand and differ in one setting, so that the
 * setting alone explains the change of card. The last test checks what the seat records about the
 * trick after playing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/seats/seat_fixture.h"

using namespace seat_test;
using cards_text::TrumpScope;

namespace {

// One situation and the card expected from it. The last two members have defaults, so a row names
// them only when it departs from the plain case.
struct Case {
  const char* what;
  int trump;
  const char* hand;
  const char* gone;
  bool ourContract;
  int namedBy;            // who named the trump
  bool drawn;             // trumps counted as drawn
  const char* table;      // the cards before the seat's, in playing order
  const char* card;
  int nineWithPartner = 0;  // m_holdsNine of the trump assumed without the card
  int trumpsAtStart = 0;    // 0: as many as the seat holds
};

// The table lists the cards in playing order, so its size is the number of players before the
// seat. With two cards the partner led; with three the partner's card is the middle one. The last
// branch reads three cards and must not be given more.
Card Play(CAutoPlayer& p, const std::vector<Card>& t, bool* kemo) {
  switch (t.size()) {
    case 0: return p.PlayLead(kemo);
    case 1: return p.PlaySecond(t[0], kemo);
    case 2: return p.PlayThird(t[0], t[1], kemo);
    default: return p.PlayFourth(t[0], t[1], t[2], kemo);
  }
}

void Check(const Case& c) {
  TrumpScope trump(c.trump);
  CAutoPlayer p(Seat::Partner);
  HandForPlay(p, c.hand);
  MarkGone(p, c.gone);
  // No trump has no group of cards in the hand, so it counts as zero trumps instead of being used
  // as an index.
  const int trumps = c.trump == Suit::NoTrump ? 0 : p.m_hand.group[c.trump].count;
  p.m_ourContract = c.ourContract;
  p.m_suitNamedBy[c.trump] = c.namedBy;
  // All trumps outside the seat's hand count as out, and `drawn` declares all of them played.
  // Trumps listed in `gone` do not change these two counters: with three in hand and four gone,
  // m_trumpsOut is still 5 and m_trumpsPlayed 0.
  p.m_trumpsOut = 8 - trumps;
  p.m_trumpsPlayed = c.drawn ? p.m_trumpsOut : 0;
  p.m_trumpCountAtStart = c.trumpsAtStart ? c.trumpsAtStart : trumps;
  for (int s = 0; s < 4; ++s) {
    p.m_holdsJack[s] = p.m_hand.HasJack(s) ? 1 : 0;
    p.m_holdsNine[s] = p.m_hand.HasNine(s) ? 1 : 0;
  }
  // Must follow the loop, which would otherwise reset the flag from the seat's own cards.
  if (c.nineWithPartner) p.m_holdsNine[c.trump] = 1;
  // Starts false, so a method that does not touch the flag passes the check below.
  bool kemo = false;
  EXPECT_EQ(Play(p, ParseCards(c.table), &kemo), ParseCard(c.card))
      << c.what << ": hand" << HandText(p) << ", table " << c.table;
  EXPECT_FALSE(kemo) << c.what;
}

}  // namespace

TEST(CardPlayTest, TheLead) {
  // The hand with the jack, seven and eight of hearts appears three times: it leads a side ace by
  // default, the jack if it began with five trumps, and the seven if the nine is assumed with the
  // partner. In the defenders' rows the king of clubs is a master because the ace and ten are
  // gone; the ten of diamonds is one too, but is held back while trumps are out.
  const Case cases[] = {
      {"jack and nine with two small trumps: the jack", Suit::Hearts, "JH 9H 7H 8H AC 7C AD 7S",
       "", true, NamedBy::Self, false, "", "JH"},
      {"the same once trumps are drawn: the shortest side ace", Suit::Hearts,
       "JH 9H 7H 8H AC 7C AD 7S", "", true, NamedBy::Self, true, "", "AD"},
      {"the partner's trump, its jack and nine out: low toward them", Suit::Hearts,
       "7H 8H AH AC 7C AD 7S 8S", "", true, NamedBy::Partner, false, "", "7H"},
      {"the partner's trump, the seat's lowest is the nine: a side card", Suit::Hearts,
       "9H AC 7C QD KD AD 7S 8S", "", true, NamedBy::Partner, false, "", "AC"},
      {"the partner's trump, one trump out: a side card", Suit::Hearts, "7H 8H AH AC 7C AD",
       "QH KH 10H JH", true, NamedBy::Partner, false, "", "AD"},
      {"the partner's trump, jack and nine accounted for: the nine", Suit::Hearts,
       "7H 9H AC 7C AD 7S", "JH", true, NamedBy::Partner, false, "", "9H"},
      {"the jack without the nine and few trumps: a side card", Suit::Hearts,
       "JH 7H 8H AC 7C AD 7S 8S", "", true, NamedBy::Self, false, "", "AD"},
      {"the same with five trumps at the start: the jack", Suit::Hearts, "JH 7H 8H AC 7C AD 7S 8S",
       "", true, NamedBy::Self, false, "", "JH", 0, 5},
      {"the nine assumed with the partner: low toward it", Suit::Hearts,
       "JH 7H 8H AC 7C AD 7S 8S", "", true, NamedBy::Self, false, "", "7H", 1},
      {"a defender leads a master that is not a ten", Suit::Hearts, "JH 7H 8C KC 8D 10D",
       "AC 10C AD", false, NamedBy::Opponent, false, "", "KC"},
      {"a master ten waits while trumps are out: a discard", Suit::Hearts, "JH 7H 8D 10D KS",
       "AD", false, NamedBy::Opponent, false, "", "8D"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CardPlayTest, TheSecondHand) {
  // Plain suits rank ace, ten, king, queen, jack, and trumps rank jack, nine, ace, ten, king,
  // queen. So the ten of spades is the master once the ace is gone, and the ten of hearts is the
  // cheapest card above a king of trumps. The contract side plays the ace in that same position.
  const Case cases[] = {
      {"no master: the second-highest", Suit::Hearts, "8S QS KS 7H", "", false, NamedBy::Opponent,
       false, "7S", "QS"},
      {"two cards: the lower", Suit::Hearts, "8S KS 7H", "", false, NamedBy::Opponent, false, "7S",
       "8S"},
      {"an ace led: the lowest", Suit::Hearts, "8S QS KS 7H", "", false, NamedBy::Opponent, false,
       "AS", "8S"},
      {"a master: the highest", Suit::Hearts, "8S QS 10S", "AS", false, NamedBy::Opponent, false,
       "7S", "10S"},
      {"void, the contract side with four trumps: the third highest", Suit::Hearts,
       "7H 8H QH KH 7C", "", true, NamedBy::Self, false, "7S", "8H"},
      {"void, a defender: the second trump, the highest waiting", Suit::Hearts, "7H QH AH 7C",
       "JH 9H", false, NamedBy::Opponent, false, "7S", "QH"},
      {"trumps led, the highest cannot win: the lowest", Suit::Hearts, "7H 8H 7C", "", false,
       NamedBy::Opponent, false, "KH", "7H"},
      {"trumps led, a defender over-trumps just enough", Suit::Hearts, "7H 10H AH 7C", "", false,
       NamedBy::Opponent, false, "KH", "10H"},
      {"trumps led, the contract side with the jack on its side: the highest", Suit::Hearts,
       "7H 10H AH 7C", "", true, NamedBy::Partner, false, "KH", "AH"},
      {"no trump, void: a discard", Suit::NoTrump, "AC 7C KD", "", false, NamedBy::Opponent, false,
       "7S", "7C"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CardPlayTest, TheThirdHand) {
  // The first card on the table is the partner's. The queen of spades is a master here because the
  // ace, ten and king are gone, so the seat need not trump it; it does so only when its discard
  // would have been a ten. When the partner's trump is beaten by the king, the seat's queen is
  // still too low and the ace is its lowest card above.
  const Case cases[] = {
      {"void behind the partner's ace, the suit nearly out: still the signal", Suit::Hearts,
       "7C 8C AC 9D KD 7H 8H", "8S 9S 10S JS QS KS", false, NamedBy::Opponent, false, "AS 7D",
       "7C"},
      {"behind the partner's master queen: a discard", Suit::Hearts, "7C 8C AC 9D KD 7H 8H",
       "8S 9S 10S JS KS AS", false, NamedBy::Opponent, false, "QS 7D", "7C"},
      {"behind the master queen, a discard that would be a ten: the highest trump",
       Suit::Hearts, "10C AD 7H 8H", "8S 9S 10S JS KS AS", false, NamedBy::Opponent, false,
       "QS 7D", "8H"},
      {"the partner's trump lead, over-trumped: the lowest above", Suit::Hearts, "7H QH AH 7C",
       "", false, NamedBy::Opponent, false, "8H KH", "AH"},
      {"an opponent ruffed, the contract side over-ruffs low", Suit::Hearts, "QH AH 7C", "", true,
       NamedBy::Self, false, "7S 8H", "QH"},
      {"an opponent ruffed, a defender cannot beat it: a discard", Suit::Hearts, "7H 7C 8C", "",
       false, NamedBy::Opponent, false, "7S JH", "7C"},
      {"following below the partner's master card: the run's top", Suit::NoTrump, "7S 8S 9S QC",
       "", false, NamedBy::Opponent, false, "AS 10S", "9S"},
      {"a defender behind a winning opponent: the lowest", Suit::Hearts, "8S QS KS 7H", "", false,
       NamedBy::Opponent, false, "9S 10S", "8S"},
  };
  for (const Case& c : cases) Check(c);
}

TEST(CardPlayTest, TheFourthHand) {
  // The second card on the table is the partner's. Whether the seat may win with its
  // second-highest card depends on the gap to the highest: king and ace of spades have the ten
  // between them, so the king wins and the ace is kept, while king and ten are neighbours and the
  // ten is played. The same holds for trumps, where king and ace are apart but ten and ace are
  // not.
  const Case cases[] = {
      {"a defender behind the partner's winning card: the highest", Suit::Hearts, "9S 10S AS 7H",
       "", false, NamedBy::Opponent, false, "7S KS 8S", "AS"},
      {"the partner won by ruffing: the ace is kept", Suit::Hearts, "9S 10S AS 8H", "", false,
       NamedBy::Opponent, false, "7S 7H 8S", "10S"},
      {"void, only plain cards winning, the contract side's lone seven of trumps", Suit::Hearts,
       "7H 8C 9D", "", true, NamedBy::Self, false, "AS 7S 8S", "7H"},
      {"no trump, void, the partner winning: a card for the partner", Suit::NoTrump, "AC 7C KD",
       "", false, NamedBy::Opponent, false, "7S AS 8S", "KD"},
      {"no trump, void, the opponents winning: a discard", Suit::NoTrump, "AC 7C KD", "", false,
       NamedBy::Opponent, false, "AS 7S 8S", "7C"},
      {"trumps led, a defender over-trumps with its second trump", Suit::Hearts, "7H KH AH 8C",
       "JH 9H", false, NamedBy::Opponent, false, "8H QH 7D", "KH"},
      {"trumps led, the second trump next to the highest: the highest", Suit::Hearts,
       "7H 10H AH 7C", "JH 9H", false, NamedBy::Opponent, false, "8H KH QH", "AH"},
      {"the opponents win, the seat follows low", Suit::Hearts, "8S QS KS 7H", "", false,
       NamedBy::Opponent, false, "AS 7S 9S", "8S"},
      {"the contract side wins with the second-highest, keeping the ace", Suit::Hearts,
       "8S JS KS AS", "", true, NamedBy::Self, false, "9S 7S QS", "KS"},
      {"not with a second-highest next to the highest", Suit::Hearts, "8S JS KS 10S", "", true,
       NamedBy::Self, false, "9S 7S QS", "10S"},
  };
  for (const Case& c : cases) Check(c);
}

// After its card the seat remembers the trick so far and who led it.
TEST(CardPlayTest, EachCardIsRecordedForTheTrick) {
  TrumpScope trump(Suit::Hearts);
  const struct {
    int place;
    // Places 1 and 3 belong to the same side, so a seat in third place counts the partner's lead
    // as its own side's.
    bool ourLead;
  } places[] = {{1, true}, {2, false}, {3, true}, {4, false}};
  const std::vector<Card> table = ParseCards("7S 8S 9S");
  for (const auto& pl : places) {
    CAutoPlayer p(Seat::Opponent2);
    HandForPlay(p, "AS 7C");
    p.m_trickNumber = 3;
    // Set to the opposite of the expected value, so the check fails unless the play method writes
    // it.
    p.m_ourLead = !pl.ourLead;
    bool kemo = false;
    // Takes as many cards from the front of the table as there are players before this place, none
    // for the lead. The ace is the only spade in the hand, so it is forced whenever a spade was
    // led.
    const Card c = Play(p, std::vector<Card>(table.begin(), table.begin() + pl.place - 1), &kemo);
    EXPECT_EQ(c, ParseCard("AS")) << pl.place;
    EXPECT_EQ(HandText(p), " 7C | | |") << pl.place;
    EXPECT_EQ(p.m_trickNumber, 4) << pl.place;
    EXPECT_EQ(p.m_ourLead, pl.ourLead) << pl.place;
    // m_trick is numbered from 1 by place in the trick, while the table is numbered from 0. The
    // seat's own card goes into its own place, after those it was shown.
    for (int i = 1; i < pl.place; ++i) EXPECT_EQ(p.m_trick[i], table[i - 1]) << pl.place;
    EXPECT_EQ(p.m_trick[pl.place], c) << pl.place;
  }
}
