// Deals dealt as the game deals them against the computer, for tests that play random
// deals: the 32 cards shuffled by the C library's rand(), 8 to each seat, each hand sorted.
#pragma once

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "model/deal.h"
#include "model/hand.h"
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

}  // namespace random_deal
