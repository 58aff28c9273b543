// Random deals for tests: dealt as the game deals them against the computer (the 32
// cards shuffled by the C library's rand(), 8 to each seat, each hand sorted), and played
// out with random legal cards on a table window.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/announcements.h"
#include "model/deal.h"
#include "model/hand.h"
#include "table/child_view.h"
#include "tests/common/cards_text.h"

namespace random_deal {

struct Deal {
  DealtHand dealt[5];  // by seat

  std::string Text() const {
    std::ostringstream out;
    for (int seat = 1; seat <= 4; ++seat) {
      out << "\n  seat " << seat << ":" << cards_text::HandText(dealt[seat]);
    }
    return out.str();
  }
};

inline Deal DealAsTheGameDoes() {
  unsigned char deck[52];
  std::memset(deck, 1, sizeof deck);
  for (int i = 4; i < SuitRankToCardIndex(Suit::Clubs, 7); ++i) deck[i] = 0;
  Deal d;
  for (int seat = 1; seat <= 4; ++seat) {
    DealRandomCards(d.dealt[seat], deck, 32 - 8 * (seat - 1), 8);
    SortHand(d.dealt[seat]);
  }
  return d;
}

// The cards of a hand, suit by suit.
inline std::vector<Card> CardsOf(const Hand& h) {
  std::vector<Card> out;
  for (int s = 0; s < 4; ++s) {
    for (int i = 0; i < h.group[s].count; ++i) out.push_back(Card(s, h.group[s].rank[i]));
  }
  return out;
}

inline int Random(std::mt19937& rng, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(rng);
}

// A contract as an auction may end: any holder, a value from 8 to 30 (kaput possible
// from 25), doubled one time in four and then redoubled one time in two.
inline void RandomContract(CChildView& v, std::mt19937& rng) {
  v.m_contractHolder = Random(rng, 1, 4);
  v.m_bestBid.kind = BidKind::Contract;
  v.m_bestBid.value = Random(rng, 8, 30);
  v.m_bestBid.kaput = v.m_bestBid.value >= 25 && Random(rng, 0, 1) ? 1 : 0;
  v.m_doubled = Random(rng, 0, 3) == 0;
  v.m_redoubled = v.m_doubled && Random(rng, 0, 1);
}

// Announcements as the first trick may leave them: each seat announces a kind one time
// in two, shows it two times in three, and either side's announcement counts. (Not
// checked against the hands: the scoring takes them as ranked.)
inline void RandomAnnouncements(CChildView& v, std::mt19937& rng) {
  for (int seat = 1; seat <= 4; ++seat) {
    if (Random(rng, 0, 1)) continue;
    const int kind = Random(rng, 1, 11);
    v.m_announcementKind[seat] = kind;
    v.m_announcementStatus[seat] =
        Random(rng, 0, 2) ? AnnouncementStatus::Shown : AnnouncementStatus::NotShown;
    if (AnnouncementClass(kind) == 4) {
      v.m_fourOfAKindRanks[seat][0] = Random(rng, 9, 14);
      if (kind == AnnouncementKind::TwoFourOfAKinds) {
        v.m_fourOfAKindRanks[seat][1] = Random(rng, 9, 14);
      }
    }
  }
  v.m_countingTeam = Random(rng, 1, 2);
}

// Plays the eight tricks of the table's dealt hands from m_leader with random legal cards
// (each seat's card checked by the table's rule for its place in the trick, with its
// hand as the table's user hand) and resolves each trick. The kemo holder says kemo with
// its first king or queen of trumps, as the trick flow does.
inline void PlayRandomLegalTricks(CChildView& v, std::mt19937& rng) {
  Hand hands[5];
  for (int seat = 1; seat <= 4; ++seat) {
    hands[seat].CopyFrom(v.m_dealtHand[seat]);
    hands[seat].Sort();
  }
  for (int trick = 1; trick <= 8; ++trick) {
    const int leader = v.m_leader;
    Card played[4];
    for (int k = 0; k < 4; ++k) {
      const int seat = (leader - 1 + k) % 4 + 1;
      v.m_userHand = hands[seat];
      std::vector<Card> legal;
      for (Card c : CardsOf(hands[seat])) {
        const bool ok = k == 0   ? true
                        : k == 1 ? v.IsLegalSecondCard(played[0], c)
                        : k == 2 ? v.IsLegalThirdCard(played[0], played[1], c)
                                 : v.IsLegalFourthCard(played[0], played[1], played[2], c);
        if (ok) legal.push_back(c);
      }
      ASSERT_FALSE(legal.empty()) << "seat " << seat << " has no legal card";
      const Card card = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(rng)];
      played[k] = card;
      v.m_tableCard[seat] = card;
      hands[seat].Remove(card.suit, card.rank);
      const bool kemoCard = card.suit == g_TrumpSuit && (card.rank == 12 || card.rank == 13);
      if (v.m_kemoHolder == seat && kemoCard) v.m_kemoHolder = -seat;
    }
    v.ResolveTrick();
  }
}

}  // namespace random_deal
