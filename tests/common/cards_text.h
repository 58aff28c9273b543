// Short texts of cards, hands and tricks for test tables and failure messages.
// A card is its rank and suit letter: "7C", "10D", "JS", "AH" (C clubs, D diamonds,
// S spades, H hearts); an empty place is "--".
#pragma once

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/hand.h"

namespace cards_text {

inline const char* RankName(int rank) {
  static const char* const kNames[] = {"7", "8", "9", "10", "J", "Q", "K", "A"};
  return rank >= 7 && rank <= 14 ? kNames[rank - 7] : "?";
}

inline char SuitLetter(int suit) { return suit >= 0 && suit <= 3 ? "CDSH"[suit] : '?'; }

inline std::string CardText(Card c) {
  if (c.suit == Suit::NoTrump) return "--";
  std::string out = RankName(c.rank);
  out += SuitLetter(c.suit);
  return out;
}

inline Card ParseCard(std::string_view t) {
  if (t == "--") return Card(Suit::NoTrump, 7);
  if (t.size() < 2) throw std::invalid_argument("card text too short");
  const std::string rank(t.substr(0, t.size() - 1));
  const char s = t.back();
  const std::string_view suits = "CDSH";
  const auto suit = suits.find(s);
  if (suit == std::string_view::npos) throw std::invalid_argument("unknown suit letter");
  for (int r = 7; r <= 14; ++r) {
    if (rank == RankName(r)) return Card(static_cast<int>(suit), r);
  }
  throw std::invalid_argument("unknown rank");
}

// "7C 10D JS": the cards in the given order.
inline std::vector<Card> ParseCards(std::string_view text) {
  std::vector<Card> out;
  std::istringstream in{std::string(text)};
  std::string word;
  while (in >> word) out.push_back(ParseCard(word));
  return out;
}

// A dealt hand whose groups hold the cards in the order given.
inline DealtHand DealtOf(std::string_view text) {
  DealtHand h;
  for (Card c : ParseCards(text)) {
    SuitGroup& g = h.group[c.suit];
    g.rank[g.count++] = c.rank;
  }
  return h;
}

inline Hand HandOf(std::string_view text) {
  Hand h;
  h.CopyFrom(DealtOf(text));
  return h;
}

inline std::string GroupsText(const SuitGroup* groups, int n) {
  std::string out;
  for (int s = 0; s < n; ++s) {
    if (s) out += " |";
    for (int i = 0; i < groups[s].count; ++i) {
      out += ' ';
      out += CardText(Card(s, groups[s].rank[i]));
    }
  }
  return out;
}

inline std::string HandText(const DealtHand& h) { return GroupsText(h.group, 4); }
inline std::string HandText(const Hand& h) { return GroupsText(h.group, 4); }

// The cards of a list counted from 1 (entries 1 to n).
inline std::string ListText(const Card* cards, int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    if (i > 1) out += ' ';
    out += CardText(cards[i]);
  }
  return out;
}

// A trick as the table holds it (one card per seat 1 to 4), in playing order from the
// leader.
inline std::string TrickText(const Card* tableCard, int leader) {
  std::string out = "led by seat ";
  out += std::to_string(leader);
  out += ':';
  for (int k = 0; k < 4; ++k) {
    const int seat = (leader - 1 + k) % 4 + 1;
    out += ' ';
    out += CardText(tableCard[seat]);
  }
  return out;
}

inline const char* TrumpText(int trump) {
  static const char* const kNames[] = {"clubs", "diamonds", "spades", "hearts", "no trump"};
  return trump >= 0 && trump <= 4 ? kNames[trump] : "?";
}

// Sets the deal's trump for a test and restores the previous one afterwards.
class TrumpScope {
 public:
  explicit TrumpScope(int trump) : saved_(g_TrumpSuit) { g_TrumpSuit = trump; }
  ~TrumpScope() { g_TrumpSuit = saved_; }
  TrumpScope(const TrumpScope&) = delete;
  TrumpScope& operator=(const TrumpScope&) = delete;

 private:
  int saved_;
};

}  // namespace cards_text

// Cards in assertion messages.
inline void PrintTo(const Card& c, std::ostream* os) { *os << cards_text::CardText(c); }
