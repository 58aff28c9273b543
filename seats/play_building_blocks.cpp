// The questions and small choices the seat's card play is built from: whether a card is
// master, how the trumps stand, and which card to throw, to trump with or to give to the
// partner. During play m_hand stands in card order under the deal's trump, so a suit's
// first card is its lowest and its last its highest; "above" follows Card::operator++.
#include <algorithm>

#include "seats/auto_player.h"

namespace {

bool IsSuit(int suit) { return suit >= 0 && suit <= 3; }

// The place on the table of a card the seat cannot give: it never leaves a legal hand.
const Card kNoCard(Suit::NoTrump, 7);

// The card one step up, or the card itself at the top of its order.
Card Above(Card c) {
  Card up = c;
  ++up;
  return up;
}

}  // namespace

// --- Hand helpers ---------------------------------------------------------------------------

int CAutoPlayer::Count(int suit) const {
  return suit >= 0 && suit <= 4 ? m_hand.group[suit].count : 0;
}

bool CAutoPlayer::Gone(int suit, int rank) const {
  return IsSuit(suit) && rank >= 7 && rank <= 14 && m_played[suit][rank];
}

bool CAutoPlayer::IsTrump(Card c) const { return IsSuit(m_trump) && c.suit == m_trump; }

Card CAutoPlayer::At(int suit, int position) const {
  const int n = Count(suit);
  if (position < 1 || position > n) return kNoCard;
  return Card(suit, m_hand.group[suit].rank[position - 1]);
}

Card CAutoPlayer::Lowest(int suit) const { return At(suit, 1); }

Card CAutoPlayer::Highest(int suit) const { return At(suit, Count(suit)); }

Card CAutoPlayer::SecondHighest(int suit) const { return At(suit, Count(suit) - 1); }

// Cards above c, up to the top of its suit, that are not gone and are none of `besides`.
int CAutoPlayer::OutstandingAbove(Card c, const Card* besides, int nBesides) const {
  int n = 0;
  for (Card d = c, up = Above(d); up != d; d = up, up = Above(d)) {
    if (Gone(up.suit, up.rank)) continue;
    if (std::find(besides, besides + nBesides, up) != besides + nBesides) continue;
    ++n;
  }
  return n;
}

// --- Questions --------------------------------------------------------------------------------

bool CAutoPlayer::IsTopCardMaster(int suit) const {
  if (Count(suit) == 0) return false;
  return IsCardMaster(Highest(suit));
}

bool CAutoPlayer::IsCardMaster(Card card) const {
  const int top = card.suit == m_trump ? 11 : 14;
  if (card.rank == top) return true;
  for (Card d = card, up = Above(d); up != d; d = up, up = Above(d)) {
    if (!Gone(up.suit, up.rank)) return false;
  }
  return true;
}

bool CAutoPlayer::CanDrawTrumps() const {
  const int n = Count(m_trump);
  if (n == 0) return false;
  return OutstandingAbove(Highest(m_trump), nullptr, 0) <= n + 1;
}

bool CAutoPlayer::IsOneTrumpOutstanding() const {
  if (!IsSuit(m_trump)) return false;
  int gone = 0;
  for (int r = 7; r <= 14; ++r) gone += Gone(m_trump, r) ? 1 : 0;
  return Count(m_trump) + gone == 7;
}

bool CAutoPlayer::HasTrumpMajority() const {
  const int t = m_trump;
  if (!IsSuit(t)) return false;
  auto known = [&](Card c) { return Holds(c.suit, c.rank) || Gone(c.suit, c.rank); };
  // Down from the jack while the cards are accounted for; the first one that is not is
  // the best trump still out.
  Card best(t, 11);
  while (known(best)) {
    if (best.rank == 7) return true;
    Card down = best;
    --down;
    if (down == best) return true;
    best = down;
  }
  if (best.rank == 7) return true;
  int mine = 0;
  for (int i = 1; i <= Count(t); ++i) mine += Card::Beats(best, At(t, i)) ? 0 : 1;
  int out = 0;
  for (int r = 7; r <= 14; ++r) out += known(Card(t, r)) ? 0 : 1;
  return mine >= out;
}

bool CAutoPlayer::HasMoreTrumpsThanOutstanding(Card a, Card b, Card c) const {
  const int n = Count(m_trump);
  if (n == 0) return false;
  const Card top = Highest(m_trump);
  if (top.rank == 11) return true;
  const Card table[] = {a, b, c};
  return n > OutstandingAbove(top, table, 3);
}

// --- Choices ----------------------------------------------------------------------------------

Card CAutoPlayer::LowestTrumpAbove(Card card) const {
  const int n = Count(m_trump);
  if (n == 0) return Card(m_trump, 7);
  for (int i = 1; i <= n; ++i) {
    const Card trump = At(m_trump, i);
    if (Card::Beats(trump, card)) return trump;
  }
  return Highest(m_trump);
}

Card CAutoPlayer::TopOfSequence(int suit, int position) const {
  const int n = Count(suit);
  if (n == 0) return kNoCard;
  position = std::clamp(position, 1, n);
  Card top = At(suit, position);
  for (int i = position + 1; i <= n; ++i) {
    const Card next = At(suit, i);
    const Card up = Above(top);
    if (up == top || up != next) break;
    top = next;
  }
  return top;
}

Card CAutoPlayer::ChooseDiscard() const {
  // Classes of the side suits: 0 void, 1 ten and one below with the ace still out,
  // 2 anything else, 3 a lone ten whose ace is gone, 4 a lone ace. Tried 2, 1, 3, 4.
  int cls[4] = {};
  for (int s = 0; s < 4; ++s) {
    const int n = Count(s);
    if (s == m_trump || n == 0) continue;
    const Card top = Highest(s);
    if (n == 1 && top.rank == 14) {
      cls[s] = 4;
    } else if (n == 1 && top.rank == 10 && Gone(s, 14)) {
      cls[s] = 3;
    } else if (n == 2 && top.rank == 10 && !Gone(s, 14)) {
      cls[s] = 1;
    } else {
      cls[s] = 2;
    }
  }
  for (int wanted : {2, 1, 3, 4}) {
    int best = -1;
    for (int s = 0; s < 4; ++s) {
      if (cls[s] != wanted) continue;
      // The lowest card wins; a later suit's card of equal rank replaces an earlier one.
      if (best < 0 ||
          Card::PlainStrength(Lowest(s).rank) <= Card::PlainStrength(Lowest(best).rank)) {
        best = s;
      }
    }
    if (best >= 0) return Lowest(best);
  }
  return Count(m_trump) > 0 ? Lowest(m_trump) : kNoCard;
}

Card CAutoPlayer::ChooseTrumpOver(Card card) const {
  const int t = m_trump;
  const int n = Count(t);
  if (n == 0) return kNoCard;
  if (m_ourContract) {
    // Our side: the lowest trump that wins, or its run's top; without one, the highest.
    int pos = n;
    for (int i = 1; i <= n; ++i) {
      if (Card::Beats(At(t, i), card)) {
        pos = i;
        break;
      }
    }
    return TopOfSequence(t, pos);
  }
  // A defender keeps his highest trump when the second one is enough and not next to it.
  const Card top = Highest(t);
  const int out = OutstandingAbove(top, nullptr, 0);
  if (n >= out + 2 && n != 1) {
    const Card second = SecondHighest(t);
    if (Above(second) != top && !Card::Beats(card, second)) return second;
  }
  return top;
}

Card CAutoPlayer::ChooseCardForPartner() const {
  // Each side suit gives a candidate and a class; classes are tried 2, 5, 1, 3, 4, and
  // within one the candidate of highest plain rank (the earlier suit on a tie).
  struct Offer {
    int cls = 0;
    Card card;
  } offers[4];
  for (int s = 0; s < 4; ++s) {
    const int n = Count(s);
    if (s == m_trump || n == 0) continue;
    Offer& o = offers[s];
    const Card high = Highest(s);
    if (n == 1) {
      o.card = high;
      o.cls = high.rank == 10 && Gone(s, 14) ? 3 : high.rank == 14 ? 4 : 2;
    } else if (n == 2) {
      const Card low = Lowest(s);
      const bool master = high.rank == 14 || (high.rank == 10 && Gone(s, 14)) ||
                          (high.rank == 13 && Gone(s, 14) && Gone(s, 10));
      if (master) {
        o = low.rank == 10 ? Offer{1, high} : Offer{2, low};
      } else {
        o = Offer{high.rank == 10 ? 1 : 2, high};
      }
    } else {
      const Card second = SecondHighest(s);
      if (high.rank == 14 && second.rank == 10) {
        o = m_ourContract ? Offer{1, Lowest(s)} : Offer{2, high};
      } else if (high.rank == 14) {
        o = Offer{2, second};
      } else if (high.rank == 10) {
        o = Offer{5, second.rank == 13 ? high : second};
      } else {
        o = Offer{2, high};
      }
    }
  }
  for (int wanted : {2, 5, 1, 3, 4}) {
    int best = -1;
    for (int s = 0; s < 4; ++s) {
      if (offers[s].cls != wanted) continue;
      if (best < 0 || Card::PlainStrength(offers[s].card.rank) >
                          Card::PlainStrength(offers[best].card.rank)) {
        best = s;
      }
    }
    if (best >= 0) return offers[best].card;
  }
  if (Count(m_trump) == 0) return kNoCard;
  return CanDrawTrumps() ? Lowest(m_trump) : Highest(m_trump);
}

Card CAutoPlayer::SignalAce() {
  for (int s = 0; s < 4; ++s) {
    const int n = Count(s);
    if (s == m_trump || m_aceSignalled[s] || n == 0 || Highest(s).rank != 14) continue;
    if (n >= 3 || (n == 2 && Lowest(s).rank != 10)) {
      m_aceSignalled[s] = true;
      return Lowest(s);
    }
  }
  return ChooseCardForPartner();
}
