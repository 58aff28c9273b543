// The value of a computer seat's hand for each choice of trump, in tens of the deal's 162
// points (152 in the tricks of a no-trump deal before the last ten): an optimistic count
// from the losers it expects, a pessimistic one, and the optimistic one again with a card
// of help assumed from the partner. During the auction the hand is in rank-number order
// (7, 8, 9, 10, J, Q, K, A), so a suit's second card is its second lowest by rank number.
#include <algorithm>
#include <utility>

#include "model/announcements.h"
#include "seats/auto_player.h"

namespace {

bool IsSuit(int suit) { return suit >= 0 && suit <= 3; }

// Selection sort into descending order of the key: each place takes the first record
// with the greatest key among it and the later ones. An exchange can carry a record
// behind another of equal key.
void SortDescending(TrumpEvaluation (&records)[5], int TrumpEvaluation::*key) {
  for (int place = 0; place < 4; ++place) {
    int best = place;
    for (int j = place + 1; j < 5; ++j) {
      if (records[j].*key > records[best].*key) best = j;
    }
    std::swap(records[place], records[best]);
  }
}

}  // namespace

TrumpEvaluation& CAutoPlayer::EvaluationOf(int suit) {
  for (TrumpEvaluation& e : m_evaluations) {
    if (e.suit == suit) return e;
  }
  return m_evaluations[0];  // the five records always carry the suits 0 to 4
}

void CAutoPlayer::SortEvaluationsByExpected() {
  SortDescending(m_evaluations, &TrumpEvaluation::expected);
}

void CAutoPlayer::SortEvaluationsByWithPartner() {
  SortDescending(m_evaluations, &TrumpEvaluation::withPartner);
}

bool CAutoPlayer::HasVoid() const {
  for (int s = 0; s < 4; ++s) {
    if (Count(s) == 0) return true;
  }
  return false;
}

// The seat's combination valued with `trump` as trump. A terz kind of a low height adds
// nothing to a pessimistic count that already reaches 12.
void CAutoPlayer::AddAnnouncementValue(TrumpEvaluation& e, int trump) const {
  const int ann = AnnouncementValue(trump);
  const bool terzKind = m_announcement == AnnouncementKind::Terz ||
                        m_announcement == AnnouncementKind::TwoTerzes;
  e.expected += ann;
  if (!(terzKind && FindAnnouncementHeight() < 12 && e.safe >= 12)) e.safe += ann;
}

void CAutoPlayer::EvaluateHand() {
  for (int s = 0; s < 4; ++s) {
    const int n = Count(s);
    const bool jack = Holds(s, 11);
    const bool nine = Holds(s, 9);
    m_holdsJack[s] = jack ? 1 : 0;
    m_holdsNine[s] = nine ? 1 : 0;
    m_sideAces[s] = m_hand.CountSuitsHeadedByAce(s);
    const bool aceKingQueen = n == 3 && Holds(s, 14) && Holds(s, 13) && Holds(s, 12);
    const bool help = n >= 4 || (n == 3 && (jack || nine)) || aceKingQueen ||
                      (n == 2 && jack && nine);
    if (help) {
      // One card of help: the jack, else one more side ace to a jack and nine, else the
      // nine to a jack.
      const int aces = m_sideAces[s];
      if (!jack) {
        m_holdsJack[s] = 1;
      } else if (nine) {
        if (m_sideAces[s] < 3) m_sideAces[s] += 1;
      } else {
        m_holdsNine[s] = 1;
      }
      EvaluateTrump(s);
      EvaluationOf(s).withPartner = EvaluationOf(s).expected;
      m_holdsJack[s] = jack ? 1 : 0;
      m_holdsNine[s] = nine ? 1 : 0;
      m_sideAces[s] = aces;
    }
    EvaluateTrump(s);  // the seat's own values and candidate flag
    if (!help) EvaluationOf(s).withPartner = EvaluationOf(s).expected;
  }

  const int aces = m_hand.CountSuitsHeadedByAce(Suit::NoTrump);
  const bool odd = m_biddingPosition % 2 == 1;
  m_sideAces[4] = aces;
  m_noTrumpHelp = 0;
  TrumpEvaluation& noTrump = EvaluationOf(Suit::NoTrump);
  if (odd || aces == 3) {
    if (aces < 4 && (m_hand.CountLosers(Suit::NoTrump) < 4 || aces == 3)) m_sideAces[4] += 1;
    EvaluateNoTrump();
    noTrump.withPartner = noTrump.expected;
    m_sideAces[4] = aces;
  }
  EvaluateNoTrump();
  if (!odd) noTrump.withPartner = noTrump.expected;

  SortEvaluationsByWithPartner();
  // Floors for trumps of three or more cards holding the nine or the jack.
  for (TrumpEvaluation& e : m_evaluations) {
    const int s = e.suit;
    if (!IsSuit(s) || Count(s) < 3) continue;
    if (Holds(s, 9)) e.withPartner = std::max(e.withPartner, 9);
    if (Holds(s, 11)) e.withPartner = std::max(e.withPartner, 10);
    if (Holds(s, 11) && m_sideAces[s] >= 1) e.withPartner = std::max(e.withPartner, 11);
  }
}

void CAutoPlayer::EvaluateTrump(int suit) {
  if (suit == Suit::NoTrump) {
    EvaluateNoTrump();
    return;
  }
  if (!IsSuit(suit)) return;
  const int s = suit;
  const int c = Count(s);  // the seat's own cards of the suit
  const bool jack = m_holdsJack[s] != 0;
  const bool nine = m_holdsNine[s] != 0;
  const int n = c + (jack && !Holds(s, 11) ? 1 : 0) + (nine && !Holds(s, 9) ? 1 : 0);
  const bool candidate = (jack && (nine || n >= 4)) || (!jack && n >= 5);
  m_isTrumpCandidate[s] = candidate;

  TrumpEvaluation& e = EvaluationOf(s);
  e.expected = e.safe = 0;
  e.kaputChance = e.kaputSure = false;
  const Card second = c >= 2 ? Card(s, m_hand.group[s].rank[1]) : Card(Suit::NoTrump, 7);

  if (!candidate) {
    int x = 15 * m_sideAces[s];
    if (jack) {
      x += 28;
      if (c == 3) x += second.Points(s) + 6;
    } else if (nine) {
      if (n > 1) x += 22;
      if (n >= 3 && second.rank == 14 && second.suit == s) x += 17;
      if (n == 4) x += 14;
    } else if (Holds(s, 14) && c >= 3) {
      x += 14 * (c - 2);
    } else if (Holds(s, 10) && c >= 4) {
      x += 13 * (c - 3);
    }
    e.expected = e.safe = x / 10;
  } else {
    // Losers: the side suits without an ace (u) and the side cards no trick covers (L);
    // each costs points in the optimistic (opt) and the pessimistic (pess) count.
    const int tricks = m_hand.EstimateTricks(s);
    const int assumedAces = m_sideAces[s] - m_hand.CountSuitsHeadedByAce(s);
    int u = 3 - m_sideAces[s];
    if (jack && nine && n >= 4) {
      int suitsHeld = 0;
      for (int o = 0; o < 4; ++o) suitsHeld += o != s && Count(o) > 0 ? 1 : 0;
      u = std::min(u, suitsHeld);
    }
    const int uncovered = 8 - c - tricks;
    const int L = assumedAces > uncovered ? 0 : uncovered - assumedAces;
    u = std::min(u, L);
    int g = 0;
    for (int o = 0; o < 4; ++o) {
      if (o != s && Count(o) >= 2 && !Holds(o, 14) && Holds(o, 10)) ++g;
    }
    const int gLeft = std::max(0, g - u);
    int r = std::max(0, L - u);
    int opt = 19 * u + 14 * r;
    if (gLeft == 0 && assumedAces == 1 && m_hand.CountLosers(Suit::NoTrump) > 0 && u < L &&
        HasVoid()) {
      ++r;  // for the pessimistic count only
    }
    int pess = 23 * u + 16 * gLeft + 15 * r;
    if (!nine) {
      pess += 15;
      opt += 10;
    }
    if (!jack) {
      pess += 21;
      opt += 16;
    }
    if (!Holds(s, 14) && n <= 4) {
      pess += 18;
      if (n == 2) pess += 18;
    }
    if (n == 2) opt += 17;
    if (opt == 0) e.kaputChance = true;
    if (pess == 0 && (m_sideAces[s] == 3 || m_biddingPosition % 2 == 1 ||
                      m_hand.CountLosers(s) == 0)) {
      e.kaputSure = true;
    }
    e.expected = opt == 0 ? 25 : (162 - opt) / 10;
    e.safe = pess == 0 ? 25 : (162 - pess) / 10;
  }
  if (m_hand.HasKemo(s)) {
    e.expected += 2;
    e.safe += 2;
  }
  AddAnnouncementValue(e, s);
}

void CAutoPlayer::EvaluateNoTrump() {
  TrumpEvaluation& e = EvaluationOf(Suit::NoTrump);
  e.kaputChance = e.kaputSure = false;
  const int A = m_sideAces[4];
  const int losers = m_hand.CountLosers(Suit::NoTrump);
  const int L = std::max(0, losers - m_noTrumpHelp);
  if (L >= 4) {  // a weak hand
    int t = 0;
    for (int s = 0; s < 4; ++s) t += Holds(s, 10) && Count(s) >= 2 ? 1 : 0;
    e.expected = e.safe = (7 * t + 24 * A + 6 * (8 - A - losers)) / 10;
  } else {
    const int u = 4 - A;
    int extra = std::max(0, L - u);
    int opt = 27 * u + 14 * extra;
    if (m_sideAces[4] - m_hand.CountSuitsHeadedByAce(Suit::NoTrump) == 1 && losers > 0 &&
        HasVoid()) {
      ++extra;
    }
    int pess = 30 * u + 15 * extra;
    if (m_biddingPosition % 2 == 0) {
      // Bidding second or fourth, the seat never counts on all eight tricks.
      pess = std::max(pess, 42);
      opt = std::max(opt, 32);
    } else if (opt == 0) {
      e.kaputChance = true;
    }
    if (pess == 0) e.kaputSure = true;
    e.expected = opt == 0 ? 25 : (152 - opt) / 10;
    e.safe = pess == 0 ? 25 : (152 - pess) / 10;
  }
  AddAnnouncementValue(e, Suit::NoTrump);
}

void CAutoPlayer::EvaluateDoubleValue(int suit) {
  const int s = suit;
  if (s < 0 || s > 4) return;
  const int c = Count(s);
  const bool jack = m_holdsJack[s] != 0;
  const bool nine = m_holdsNine[s] != 0;
  int x = 0;
  if (c >= 1 && jack) x += 27;
  if (c >= 2 && nine) x += 21;
  if (c == 3 && Holds(s, 14)) x += 15;
  if (c >= 4) {
    if (Holds(s, 14)) x += 16;
    if (Holds(s, 10)) x += 10 * (c - 3);
  }
  // Length in trumps is worth tricks only while every side suit without its ace holds
  // the ten with a guard.
  int k = c;
  bool lengthCounts = true;
  for (int o = 0; o < 4; ++o) {
    if (o == s || Holds(o, 14)) continue;
    if (!(Holds(o, 10) && Count(o) >= 2)) lengthCounts = false;
    --k;
  }
  if (lengthCounts) {
    if (k > 3) {
      x += 45;
    } else if (k >= 1) {
      x += 15 * k;
    }
  }
  EvaluationOf(s).doubleValue = x / 10;
}
