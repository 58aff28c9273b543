// The rules of one trick: the legality of the user's card, the winner and points of a
// finished trick, and the report of the trick to the seat players.
#include "model/card.h"
#include "table/child_view.h"

namespace {

// A trump is a card of the deal's trump suit; in no trump there is none.
bool IsTrump(Card c) {
  const int trump = g_TrumpSuit;
  return trump >= 0 && trump <= 3 && c.suit == trump;
}

int Held(const Hand& hand, int suit) {
  return suit >= 0 && suit <= 4 ? hand.group[suit].count : 0;
}

bool HoldsTrump(const Hand& hand) {
  const int trump = g_TrumpSuit;
  return trump >= 0 && trump <= 3 && hand.group[trump].count > 0;
}

// The user's highest trump (the last of the sorted trump group; looked for rather than
// taken from its place, so an unsorted group cannot hide it). Only with HoldsTrump.
Card TopTrump(const Hand& hand) {
  const int trump = g_TrumpSuit;
  const SuitGroup& g = hand.group[trump];
  Card top(trump, g.rank[g.count - 1]);
  for (int i = 0; i < g.count; ++i) {
    Card c(trump, g.rank[i]);
    if (Card::Beats(c, top)) top = c;
  }
  return top;
}

// The card winning so far when `later` is played after `winning`.
Card Winning(Card winning, Card later) { return Card::Beats(winning, later) ? winning : later; }

// The user must beat w if his top trump can; otherwise any card is legal.
bool BeatsIfHeCan(const Hand& hand, Card w, Card mine) {
  if (Card::Beats(w, TopTrump(hand))) return true;
  return !Card::Beats(w, mine);
}

// Trumps led, w the winning card so far: follow with a trump, and over-trump w when
// possible, whoever played it.
bool LegalOnTrumpLead(const Hand& hand, Card w, Card mine) {
  if (!HoldsTrump(hand)) return true;
  if (!IsTrump(mine)) return false;
  return BeatsIfHeCan(hand, w, mine);
}

}  // namespace

bool CChildView::IsLegalSecondCard(Card first, Card mine) const {
  const Hand& hand = m_userHand;
  if (IsTrump(first)) return LegalOnTrumpLead(hand, first, mine);
  if (Held(hand, first.suit) > 0) return mine.suit == first.suit;
  if (!HoldsTrump(hand)) return true;
  return IsTrump(mine);
}

bool CChildView::IsLegalThirdCard(Card first, Card second, Card mine) const {
  const Hand& hand = m_userHand;
  if (IsTrump(first)) return LegalOnTrumpLead(hand, Winning(first, second), mine);
  if (Held(hand, first.suit) > 0) return mine.suit == first.suit;
  if (Card::Beats(first, second)) return true;  // the partner led and still wins
  if (!HoldsTrump(hand)) return true;
  return BeatsIfHeCan(hand, second, mine);
}

bool CChildView::IsLegalFourthCard(Card first, Card second, Card third, Card mine) const {
  const Hand& hand = m_userHand;
  if (IsTrump(first)) {
    return LegalOnTrumpLead(hand, Winning(Winning(first, second), third), mine);
  }
  if (Held(hand, first.suit) > 0) return mine.suit == first.suit;
  // The partner played second and still wins.
  if (!Card::Beats(first, second) && Card::Beats(second, third)) return true;
  if (!HoldsTrump(hand)) return true;
  return BeatsIfHeCan(hand, Card::Beats(first, third) ? first : third, mine);
}

void CChildView::ResolveTrick() {
  const int leader = m_leader;
  if (leader < 1 || leader > 4) return;
  Card winning = m_tableCard[leader];
  for (int k = 1; k < 4; ++k) {
    const int seat = (leader - 1 + k) % 4 + 1;
    if (winning < m_tableCard[seat]) {
      winning = m_tableCard[seat];
      m_leader = seat;
    }
  }
  int points = 0;
  for (int seat = 1; seat <= 4; ++seat) points += m_tableCard[seat].Points(-1);

  const int winner = m_leader;
  m_stats[winner].tricks += 1;
  m_stats[winner].cardPoints += points;
  const bool ours = winner == Seat::You || winner == Seat::Partner;
  if (ours) {
    m_cardPointsOurs += points;
    m_theirsTookAll = false;
  } else {
    m_cardPointsTheirs += points;
    m_oursTookAll = false;
  }
  m_lastTrickOurs = ours;
}

void TellTrickToSeatPlayers(const Card* tableCard, int leader, CAutoPlayer& opponent1,
                            CAutoPlayer& partner, CAutoPlayer& opponent2) {
  if (leader < 1 || leader > 4) return;
  struct Entry {
    int seat;
    CAutoPlayer& player;
  } players[] = {{Seat::Opponent1, opponent1}, {Seat::Partner, partner}, {Seat::Opponent2, opponent2}};
  for (Entry& e : players) {
    // The seat's place in the trick, 0 when it led; the cards after it follow.
    const int place = (e.seat - leader + 4) % 4;
    auto after = [&](int k) { return tableCard[(e.seat - 1 + k) % 4 + 1]; };
    switch (place) {
      case 0: e.player.TrickEnded(after(1), after(2), after(3)); break;
      case 1: e.player.TrickEnded(after(1), after(2)); break;
      case 2: e.player.TrickEnded(after(1)); break;
      default: e.player.TrickEnded(); break;
    }
  }
}

void CChildView::TellSeatPlayersTrick() {
  TellTrickToSeatPlayers(m_tableCard, m_leader, m_opponent1Player, m_partnerPlayer,
                         m_opponent2Player);
}
