// The card a computer seat plays, by its place in the trick: the lead (trumps first for
// the contract side while they are out, then side aces and masters), and the second,
// third and fourth hands, which follow, ruff, over-trump or give points to a partner who
// is winning. Each rule is tried in the order written; the first that applies decides.
#include "seats/auto_player.h"

namespace {

bool IsSuit(int suit) { return suit >= 0 && suit <= 3; }

bool IsAceOrTen(Card c) { return c.rank == 14 || c.rank == 10; }

// The card that wins so far when b is played after a.
Card Winning(Card a, Card b) { return Card::Beats(a, b) ? a : b; }

// The card `later` wins over `earlier` (it is played after it).
bool Tops(Card later, Card earlier) { return !Card::Beats(earlier, later); }

}  // namespace

Card CAutoPlayer::ChooseLead() {
  const int t = m_trump;
  const int trumpsAtStart = Count(t);
  bool low = false;  // a low trump toward the partner who should hold the high one
  bool leadTrump = false;
  Card trump;

  if (IsSuit(t) && m_ourContract && Count(t) > 0 && m_trumpsPlayed < m_trumpsOut) {
    const bool jackAccounted = Holds(t, 11) || Gone(t, 11);
    const bool nineAccounted = Holds(t, 9) || Gone(t, 9);
    if (m_suitNamedBy[t] == NamedBy::Partner) {
      if (jackAccounted && nineAccounted) {
        if (Holds(t, 11)) {
          trump = Card(t, 11);
          leadTrump = true;
        } else if (Holds(t, 9)) {
          trump = Card(t, 9);
          leadTrump = true;
        }
      } else {
        trump = Lowest(t);
        low = true;
        if (IsOneTrumpOutstanding()) {
          m_trumpsPlayed = m_trumpsOut;
        } else {
          leadTrump = trump.rank != 9;
        }
      }
    } else if ((!Holds(t, 11) && m_holdsJack[t]) ||
               (jackAccounted && !Holds(t, 9) && m_holdsNine[t])) {
      trump = Lowest(t);
      low = true;
      if (IsOneTrumpOutstanding()) {
        m_trumpsPlayed = m_trumpsOut;
      } else {
        leadTrump = true;
      }
    } else if (IsTopCardMaster(t)) {
      trump = Highest(t);
      // A jack without the nine, the nine still out and few trumps: keep the jack.
      leadTrump = !(Holds(t, 11) && !Holds(t, 9) && !Gone(t, 9) && m_trumpCountAtStart < 5);
    }
  }

  if (leadTrump) {
    if (Count(t) == 9 - m_trickNumber) {  // nothing but trumps left
      const bool top = !low && IsTopCardMaster(t) && (HasTrumpMajority() || m_trickNumber != 7);
      return top ? Highest(t) : Lowest(t);
    }
    return trump;
  }

  // A side lead: the ace of the shortest ace-headed suit.
  int shortest = -1;
  for (int s = 0; s < 4; ++s) {
    if (s == t || Count(s) == 0 || Highest(s).rank != 14) continue;
    if (shortest < 0 || Count(s) < Count(shortest)) shortest = s;
  }
  Card lead;
  bool found = false;
  if (shortest >= 0) {
    lead = Highest(shortest);
    found = true;
  }
  // A master that is not a ten, or a master ten once the trumps are no danger.
  for (int s = 0; s < 4 && !found; ++s) {
    if (s == t || !IsTopCardMaster(s)) continue;
    if (Highest(s).rank != 10 || t == Suit::NoTrump || m_trumpsPlayed == m_trumpsOut) {
      lead = Highest(s);
      found = true;
    }
  }
  // The suit the partner asked for.
  for (int s = 0; s < 4 && !found; ++s) {
    if (s != t && Count(s) > 0 && m_leadHint[s] != LeadHint::None) {
      lead = Lowest(s);
      found = true;
    }
  }
  // Toward an ace the partner may hold.
  if (!found && (t == Suit::NoTrump || m_partnerRaised[t])) {
    for (int s = 0; s < 4 && !found; ++s) {
      if (s != t && Count(s) > 0 && !Gone(s, 14)) {
        lead = Lowest(s);
        found = true;
      }
    }
  }
  if (!found) lead = ChooseDiscard();
  if (IsTrump(lead)) {
    const bool top = !low && IsTopCardMaster(t) && (HasTrumpMajority() || trumpsAtStart > 2);
    return top ? Highest(t) : Lowest(t);
  }
  return lead;
}

Card CAutoPlayer::ChooseSecondCard(Card c1) {
  const int t = m_trump;
  const int s = c1.suit;
  if (!IsTrump(c1)) {
    if (Count(s) > 0) {
      if (IsTopCardMaster(s)) return Highest(s);
      if (Count(s) == 1 || c1.rank == 14) return Lowest(s);
      return SecondHighest(s);
    }
    if (Count(t) == 0) return ChooseDiscard();
    if (m_ourContract) return Count(t) < 4 ? Lowest(t) : At(t, Count(t) - 2);
    // A defender ruffs with the second trump when the highest can wait.
    const int n = Count(t);
    const int out = OutstandingAbove(Highest(t), nullptr, 0);
    if (n >= out + 2 && n >= 2) {
      const Card second = SecondHighest(t);
      Card up = second;
      ++up;
      return up == Highest(t) ? Highest(t) : second;
    }
    return Highest(t);
  }
  if (Count(t) == 0) return ChooseDiscard();
  if (!Tops(Highest(t), c1)) return Lowest(t);
  if (m_ourContract && (m_holdsJack[t] || m_suitNamedBy[t] == NamedBy::Partner)) return Highest(t);
  return LowestTrumpAbove(c1);
}

Card CAutoPlayer::ChooseThirdCard(Card c1, Card c2) {
  const int t = m_trump;
  if (IsTrump(c1)) {
    if (Count(t) == 0) return IsCardMaster(c1) ? SignalAce() : ChooseDiscard();
    const Card w = Winning(c1, c2);
    const Card top = Highest(t);
    if (Tops(top, w)) {
      const bool partnerHasJack = m_holdsJack[t] || m_suitNamedBy[t] == NamedBy::Partner;
      if (IsTopCardMaster(t) || (Holds(t, 9) && partnerHasJack)) return top;
      return LowestTrumpAbove(w);
    }
    return Card::Beats(c1, c2) ? TopOfSequence(t, 1) : Lowest(t);
  }

  const int s1 = c1.suit;
  if (m_suitNamedBy[t] == NamedBy::Partner) m_trumpsPlayed = m_trumpsOut;
  const bool holding = Count(s1) > 0;
  const bool hasTrumps = Count(t) > 0;
  const bool trumpGame = IsSuit(t);
  const bool trumpsOut = trumpGame && m_trumpsPlayed != m_trumpsOut;
  // How much of the led suit has been played, this trick's lead included: past six the
  // next round of it will be ruffed.
  auto ledSuitGone = [&] {
    int n = 1;
    for (int r = 8; r <= 14; ++r) n += Gone(s1, r) ? 1 : 0;
    return n + (c2.suit == s1 ? 1 : 0);
  };

  if (IsTrump(c2)) {
    if (holding) return Lowest(s1);
    if (!hasTrumps) return ChooseDiscard();
    if (m_ourContract) return Tops(Highest(t), c2) ? LowestTrumpAbove(c2) : ChooseDiscard();
    if (Card::Beats(c2, Highest(t))) return ChooseDiscard();
    return ChooseTrumpOver(c2);
  }

  if (IsCardMaster(c1)) {  // the partner's card holds the trick
    if (holding) {
      if (!trumpGame) return TopOfSequence(s1, 1);
      if (!m_ourContract || Count(s1) == 1) return Highest(s1);
      // With the two table cards gone, is our highest the next master?
      bool& gone1 = m_played[c1.suit][c1.rank];
      bool& gone2 = m_played[c2.suit][c2.rank];
      const bool was1 = gone1, was2 = gone2;
      gone1 = gone2 = true;
      const bool master = IsTopCardMaster(s1);
      gone2 = was2;
      gone1 = was1;
      return master ? TopOfSequence(s1, 1) : Highest(s1);
    }
    Card x = SignalAce();
    if (trumpsOut) {
      if (ledSuitGone() > 6) {
        if (!IsAceOrTen(c1) || !hasTrumps) {
          x = ChooseDiscard();
          if (IsAceOrTen(x) && hasTrumps) x = Highest(t);
        }
      } else if (hasTrumps && !CanDrawTrumps() && Highest(t).Points(-1) > x.Points(-1)) {
        x = Highest(t);
      }
    }
    return x;
  }

  if (holding) {
    const Card top = Highest(s1);
    if (IsTopCardMaster(s1)) {
      if (m_ourContract && Count(s1) >= 2) {
        // Would the partner's card be master once ours is gone? Then keep ours for later.
        bool& gone = m_played[top.suit][top.rank];
        const bool was = gone;
        gone = true;
        const bool partnerMaster = IsCardMaster(c1);
        gone = was;
        if (partnerMaster) return TopOfSequence(s1, 1);
      }
      return top;
    }
    const Card w = Winning(c1, c2);
    if (!m_ourContract && Count(s1) >= 2) {
      const Card y = top.rank == 10 ? SecondHighest(s1) : top;
      return Card::Beats(w, y) ? Lowest(s1) : y;
    }
    return Lowest(s1);
  }

  if (!hasTrumps) return ChooseDiscard();
  if (!m_ourContract) return ChooseTrumpOver(c2);
  Card x = TopOfSequence(t, 1);
  if (trumpsOut && ledSuitGone() > 6) {
    x = IsAceOrTen(c1) || IsAceOrTen(c2) ? Highest(t) : Lowest(t);
  }
  return x;
}

Card CAutoPlayer::ChooseFourthCard(Card c1, Card c2, Card c3) {
  const int t = m_trump;
  const bool partnerWins = !Card::Beats(c1, c2) && Card::Beats(c2, c3);
  const bool hasTrumps = Count(t) > 0;
  const Card w = Winning(Winning(c1, c2), c3);

  if (IsTrump(c1)) {
    if (hasTrumps && Tops(Highest(t), w)) return ChooseTrumpOver(w);
    if (partnerWins) {
      if (!hasTrumps) return ChooseCardForPartner();
      return HasMoreTrumpsThanOutstanding(c1, c2, c3) ? TopOfSequence(t, 1) : Highest(t);
    }
    return hasTrumps ? Lowest(t) : ChooseDiscard();
  }

  const int s1 = c1.suit;
  const int m = Count(s1);
  if (m > 0) {
    const Card top = Highest(s1);
    if (partnerWins && !m_ourContract) {
      if (!IsSuit(t)) return TopOfSequence(s1, 1);
      // The partner ruffed: keep the ace.
      if (IsTrump(c2) && top.rank == 14 && m >= 2) return SecondHighest(s1);
      return top;
    }
    if (partnerWins) {
      if (IsTopCardMaster(s1)) return TopOfSequence(s1, 1);
      if (top.rank == 10 && m >= 2) {
        const Card ace(s1, 14);
        if (m == 2 && c1 != ace && c2 != ace && c3 != ace) return top;
        return TopOfSequence(s1, m - 1);
      }
      return top;
    }
    if (m == 1) return top;
    if (Card::Beats(w, top)) return Lowest(s1);
    if (m_ourContract) {
      const Card second = SecondHighest(s1);
      Card up = second;
      ++up;
      if (!Card::Beats(w, second) && up != top) return second;
    }
    return top;
  }

  if (partnerWins) {
    Card x = ChooseCardForPartner();
    if (hasTrumps && !CanDrawTrumps() && Highest(t).Points(-1) > x.Points(-1)) x = Highest(t);
    return x;
  }
  if (!hasTrumps) return ChooseDiscard();
  const Card theirs = Winning(c1, c3);  // the opponents' better card
  if (Tops(Highest(t), theirs)) return ChooseTrumpOver(IsTrump(theirs) ? theirs : Card(t, 7));
  return ChooseDiscard();
}
