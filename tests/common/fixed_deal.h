// Chosen hands for the game's own deal: the random numbers that make the deal give each
// seat the cards asked for.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "model/deal.h"
#include "tests/common/cards_text.h"

namespace fixed_deal {

// The numbers the deal draws to give You, Opponent1, Partner and Opponent2 these cards
// (cards_text, eight each, all 32 cards once): each card is drawn as its place among the
// cards still in the deck, in rising card-library index.
inline std::vector<int> NumbersDealing(std::string_view you, std::string_view opponent1,
                                       std::string_view partner, std::string_view opponent2) {
  std::vector<int> deck;
  for (int i = 0; i < 52; ++i)
    if (i < 4 || i >= 24) deck.push_back(i);
  std::vector<int> numbers;
  for (std::string_view hand : {you, opponent1, partner, opponent2}) {
    const std::vector<Card> cards = cards_text::ParseCards(hand);
    if (cards.size() != 8) throw std::invalid_argument("a hand of other than 8 cards");
    for (Card c : cards) {
      auto at = std::find(deck.begin(), deck.end(), SuitRankToCardIndex(c.suit, c.rank));
      if (at == deck.end()) throw std::invalid_argument("a card dealt twice");
      numbers.push_back(static_cast<int>(at - deck.begin()));
      deck.erase(at);
    }
  }
  return numbers;
}

}  // namespace fixed_deal
