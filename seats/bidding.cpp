// A computer seat's part in the auction: its bids from the evaluation records and from
// what its partner's bids promise, and its answers to the questions whether it doubles
// the other side's contract or redoubles its own side's. `a` below is the value of
// m_contract when it is read: 7 while nobody has bid.
#include "model/announcements.h"
#include "seats/auto_player.h"

namespace {

bool IsContract(const Bid& b) { return b.kind == BidKind::Contract; }

bool IsPass(const Bid& b) { return b.kind == BidKind::Pass; }

bool ValidSuit(int suit) { return suit >= 0 && suit <= 4; }

// The lowest contract value at which each size of redouble pays: P is the seat's
// combination and kemo in tens.
int RedoubleNeeds(int value) {
  if (value <= 9) return 2;
  if (value <= 14) return 4;
  if (value <= 18) return 5;
  if (value <= 23) return 10;
  return 14;
}

}  // namespace

// --- Common steps ------------------------------------------------------------------------

int CAutoPlayer::AnnouncementValue(int trump) const {
  return AnnouncementPoints(m_announcement, m_fourOfAKindRanks[0], m_fourOfAKindRanks[1], trump) /
         10;
}

// A combination worth 100 or more is bid in the first suit, in the records' current
// order, that is safe for more than it.
bool CAutoPlayer::AnnouncementBid(int value, Bid* bid) const {
  const int ann = AnnouncementValue(-1);  // under g_TrumpSuit: still the last deal's trump
  if (ann < 10) return false;
  for (const TrumpEvaluation& e : m_evaluations) {
    if (e.safe > ann) {
      *bid = ContractBid(e.suit, value);
      return true;
    }
  }
  return false;
}

void CAutoPlayer::NoteNamings(const Bid& bid, int namedBy) {
  if (IsContract(bid) && ValidSuit(bid.suit) && m_suitNamedBy[bid.suit] == NamedBy::Nobody) {
    m_suitNamedBy[bid.suit] = namedBy;
  }
}

// The jack and nine of the suit bid by the first record: one more while nobody has bid
// a contract, and one more again with the ace or five cards.
int CAutoPlayer::WithJackNineBonus(int suit, int value) const {
  if (!(Holds(suit, 11) && Holds(suit, 9)) || !IsPass(m_contract)) return value;
  value += 1;
  if (Holds(suit, 14) || Count(suit) >= 5) value += 1;
  return value;
}

Bid CAutoPlayer::StoreBid(Bid bid, int a, bool kaputTest) {
  if (kaputTest && !bid.kaput && m_contract.kaput) return Bid();
  if (!IsContract(bid)) return Bid();
  if (m_suitNamedBy[bid.suit] != NamedBy::Partner) {
    m_suitNamedBy[bid.suit] = NamedBy::Self;
    m_bidSuit = bid.suit;
  }
  if (bid.value - a > 1) m_raiseMarks[bid.suit] = 1;  // a jump
  m_contract = bid;
  return bid;
}

// The raise for the partner's suit (v: the value the partner's bid had to beat). The
// first answer assumes the partner holds the jack or nine the seat lacks; a second
// answer, or a first one after a jump, counts side aces (tens in no trump).
int CAutoPlayer::AnswerPartnersSuit(const Bid& partner, int v) {
  const int ps = partner.suit;
  const int aces = m_hand.CountSuitsHeadedByAce(Suit::NoTrump);
  int r = 0;
  if (m_partnerRaises[ps] == 0) {
    if (m_holdsJack[ps] && !m_holdsNine[ps]) {
      m_holdsNine[ps] = 1;
    } else if (m_holdsNine[ps] && !m_holdsJack[ps]) {
      m_holdsJack[ps] = 1;
    }
    EvaluateTrump(ps);
    if (ps == Suit::NoTrump) {
      r = aces;
    } else if (Holds(ps, 11) && Holds(ps, 9)) {
      r = 3;
    } else if (Holds(ps, 11) || Holds(ps, 9)) {
      r = 1;
    }
  }
  const bool jumped = partner.value - v > 1;
  if (m_partnerRaises[ps] == 1 || (m_partnerRaises[ps] == 0 && jumped)) {
    if (ps != Suit::NoTrump) {
      r = m_hand.CountSuitsHeadedByAce(ps);
      m_partnerRaises[ps] = 1;
    } else if (m_partnerRaises[4] != 0) {
      r = m_hand.CountTens();
      m_partnerRaises[4] = 1;
    } else {
      r = aces;
    }
  }
  m_partnerRaises[ps] += 1;
  return r;
}

// K of the kaput bids: the combination in the suit and kemo; for the value of a kaput bid
// a terz kind counts only its kemo.
int CAutoPlayer::KaputBonus(int suit, bool forValue) const {
  const int kemo = m_hand.HasKemo(suit) ? 2 : 0;
  const bool terzKind = m_announcement == AnnouncementKind::Terz ||
                        m_announcement == AnnouncementKind::TwoTerzes;
  if (forValue && terzKind) return kemo;
  return AnnouncementValue(suit) + kemo;
}

// --- The bids ----------------------------------------------------------------------------

Bid CAutoPlayer::ChooseFirstBid() {
  const int a = m_contract.value;
  Bid bid;
  if (!AnnouncementBid(8, &bid)) {
    const TrumpEvaluation& first = m_evaluations[0];
    const int s0 = first.suit;
    if (first.withPartner >= 8) {
      int value = 8;
      if (Holds(s0, 11) && Holds(s0, 9)) {
        value += Holds(s0, 14) ? 2 : 1;
        m_raiseMarks[s0] = 1;
      }
      bid = ContractBid(s0, value);
    }
  }
  if (IsContract(bid)) {
    if (bid.value - a > 1) m_raiseMarks[bid.suit] = 1;
    m_suitNamedBy[bid.suit] = NamedBy::Self;
    m_contract = bid;
    m_bidSuit = bid.suit;
  }
  SortEvaluationsByExpected();
  return bid;
}

Bid CAutoPlayer::ChooseSecondBid(Bid previous) {
  if (IsContract(previous)) m_contract = previous;
  NoteNamings(previous, NamedBy::Opponent);
  const int a = m_contract.value;
  Bid bid;
  if (!AnnouncementBid(a + 1, &bid)) {
    const TrumpEvaluation& first = m_evaluations[0];
    const int s0 = first.suit;
    if ((first.withPartner > a && m_suitNamedBy[s0] != NamedBy::Opponent) || first.expected > a) {
      bid = ContractBid(s0, WithJackNineBonus(s0, a + 1));
    }
  }
  bid = StoreBid(bid, a, true);
  SortEvaluationsByExpected();
  return bid;
}

Bid CAutoPlayer::ChooseThirdBid(Bid partner, Bid previous) {
  const int v = m_contract.value;
  if (IsContract(previous)) {
    m_contract = previous;
  } else if (IsContract(partner)) {
    m_contract = partner;
  }
  NoteNamings(partner, NamedBy::Partner);
  NoteNamings(previous, NamedBy::Opponent);
  const int a = m_contract.value;
  Bid bid;
  bool answered = false;
  if (IsContract(partner) && ValidSuit(partner.suit)) {
    const int r = AnswerPartnersSuit(partner, v);
    if (r > 0) {
      bid = ContractBid(partner.suit, a + r);
      answered = true;
    }
  }
  if (!answered && !AnnouncementBid(a + 1, &bid)) {
    const TrumpEvaluation& first = m_evaluations[0];
    const int s0 = first.suit;
    if (first.expected > a ||
        (first.withPartner > a && m_suitNamedBy[s0] == NamedBy::Nobody)) {
      bid = ContractBid(s0, WithJackNineBonus(s0, a + 1));
    }
  }
  bid = StoreBid(bid, a, true);
  SortEvaluationsByExpected();
  return bid;
}

Bid CAutoPlayer::ChooseFourthBid(Bid next, Bid partner, Bid previous, bool firstRound) {
  const int before = m_contract.value;
  // The partner passed or went elsewhere: the seat's own suit gets a mark.
  if (IsPass(partner) || (IsContract(partner) && partner.suit != m_bidSuit)) {
    if (ValidSuit(m_bidSuit)) m_raiseMarks[m_bidSuit] += 1;
  }
  const int v = IsContract(next) ? next.value : before;
  if (IsContract(previous)) {
    m_contract = previous;
  } else if (IsContract(partner)) {
    m_contract = partner;
  } else if (IsContract(next)) {
    m_contract = next;
  }
  NoteNamings(next, NamedBy::Opponent);
  NoteNamings(partner, NamedBy::Partner);
  NoteNamings(previous, NamedBy::Opponent);
  const int a = m_contract.value;

  Bid bid;
  bool storeAtOnce = false;
  if (IsContract(partner) && ValidSuit(partner.suit)) {
    const int ps = partner.suit;
    if (m_suitNamedBy[ps] == NamedBy::Partner) {
      const int r = AnswerPartnersSuit(partner, v);
      if (r >= 1 && !partner.kaput) {
        bid = ContractBid(ps, a + r);
        storeAtOnce = true;
      }
    } else {
      // The partner raised a suit named by the seat or by an opponent: what the raise
      // promises goes into the assumptions about the partner's hand.
      const int j = partner.value - v;
      if (m_raiseMarks[ps] == 0) {
        if (ps == Suit::NoTrump) {
          m_sideAces[4] += j;
          m_partnerRaised[4] = true;
          m_noTrumpHelp += j;
        } else if (j > 2) {
          m_holdsJack[ps] = m_holdsNine[ps] = 1;
          m_sideAces[ps] += j;
          m_partnerRaised[ps] = true;
        } else if (!m_holdsJack[ps]) {
          m_holdsJack[ps] = 1;
        } else if (!m_holdsNine[ps]) {
          m_holdsNine[ps] = 1;
        }
        m_raiseMarks[ps] = 1;
      } else if (m_raiseMarks[ps] == 1) {
        if (ps == Suit::NoTrump) {
          m_noTrumpHelp += j;
        } else {
          m_sideAces[ps] += j;
          m_partnerRaised[ps] = true;
        }
        m_raiseMarks[ps] = 2;
      }
      EvaluateTrump(ps);
      SortEvaluationsByExpected();
    }
  }

  if (!storeAtOnce) {
    const TrumpEvaluation first = m_evaluations[0];
    const int s0 = first.suit;
    // The seat's own call on the first record; `bid` carries its value even as a pass.
    int value = a + 1;
    if (firstRound && m_suitNamedBy[s0] != NamedBy::Self && m_hand.IsBiddableTrump(s0)) {
      value = a + 2;
      m_raiseMarks[s0] = 1;
    }
    const bool call = first.expected > a ||
                      (firstRound && first.withPartner > a && m_suitNamedBy[s0] != NamedBy::Opponent);
    bid = ContractBid(s0, value);
    if (!call) bid.kind = BidKind::Pass;

    const bool othersPassed = IsPass(next) && IsPass(partner) && IsPass(previous);
    if ((m_raiseMarks[s0] > 1 || m_suitNamedBy[s0] == NamedBy::Partner) && othersPassed) {
      if (a < first.safe) {
        bid.value = first.safe;
        if (first.kaputSure) bid.kaput = 1;
      } else if (a < first.expected && m_raiseMarks[s0] == 1 && Holds(s0, 11) && Holds(s0, 9) &&
                 Count(s0) > 2) {
        bid = ContractBid(s0, value);
      } else {
        const int K = KaputBonus(s0, false);
        if ((a - K >= 15 && first.kaputChance) || first.kaputSure) {
          const int kaputValue = 25 + KaputBonus(s0, true);
          bid = kaputValue > a ? ContractBid(s0, kaputValue, 1) : Bid();
        } else {
          bid = Bid();
        }
      }
    }
    if (IsPass(next) && IsPass(previous) && IsContract(partner)) {
      if (!firstRound && bid.value > first.safe) bid.kind = BidKind::Pass;
      if (first.kaputSure) {
        bid.value = 25 + KaputBonus(s0, true);
        bid.kaput = 1;
        if (bid.value <= a) bid.kind = BidKind::Pass;
      }
    }
    if (!bid.kaput && m_contract.kaput) bid.kind = BidKind::Pass;
    // In the first round the seat never bids its partner's suit from its own record.
    if (firstRound && IsContract(partner) && partner.suit == s0) bid.kind = BidKind::Pass;
  }

  if (IsContract(bid)) {
    m_contract = bid;
    if (m_suitNamedBy[bid.suit] != NamedBy::Partner) {
      m_suitNamedBy[bid.suit] = NamedBy::Self;
      m_bidSuit = bid.suit;
    }
  } else {
    bid = Bid();
  }
  if (firstRound) SortEvaluationsByExpected();
  return bid;
}

// --- Doubles and redoubles -----------------------------------------------------------------

bool CAutoPlayer::WantsDouble(Bid contract) {
  const int s = contract.suit;
  const int v = contract.value;
  if (!ValidSuit(s)) return false;
  EvaluateDoubleValue(s);
  const int D = EvaluationOf(s).doubleValue;
  if (contract.kaput && D > 0) return true;
  const int h = FindAnnouncementHeight();

  // The other side's combination in the trump, from the cards of it the seat lacks. The
  // seat's hand and records are set aside meanwhile.
  const Hand hand = m_hand;
  const int recordCount = m_announcementCount;
  AnnouncementRecord records[5];
  for (int i = 0; i < 5; ++i) records[i] = m_announcements[i];
  Hand missing;
  for (int r = 7; r <= 14; ++r) {
    if (hand.Contains(s, r)) continue;
    SuitGroup& g = missing.group[s];
    g.rank[g.count++] = r;
  }
  m_hand = missing;
  const int kindT = FindAnnouncements();
  const int hT = FindAnnouncementHeight();
  m_hand = hand;
  m_announcementCount = recordCount;
  for (int i = 0; i < 5; ++i) m_announcements[i] = records[i];

  const bool theirKemo = !hand.Contains(s, 12) && !hand.Contains(s, 13);
  int theirs = AnnouncementPoints(kindT, 8, 8, s) / 10;
  if (AnnouncementBeats(m_announcement, h, kindT, hT, false)) theirs = 0;
  if (theirKemo) theirs += 2;
  const int t = theirs + 16 - v;

  if (D - t >= 3) {
    // The first rank down from the jack (in the order of m_trump's cards) of which the
    // seat holds nothing could be their four of a kind.
    Card c(m_trump, 11);
    for (int steps = 0; c.rank != 8 && steps < 8; ++steps) {
      bool held = false;
      for (int suit = 0; suit < 4; ++suit) held = held || hand.Contains(suit, c.rank);
      if (!held) {
        theirs = AnnouncementBeats(m_announcement, h, AnnouncementKind::FourOfAKind, hT, false)
                     ? 0
                     : AnnouncementPoints(AnnouncementKind::FourOfAKind, c.rank, 8, s) / 10;
        if (theirKemo) theirs += 2;
        break;
      }
      Card down = c;
      --down;
      if (down == c) break;
      c = down;
    }
  }

  const bool yes = D != 0 ? D > t : theirs + 25 < v;
  if (yes) m_contract = contract;
  return yes;
}

bool CAutoPlayer::WantsRedouble(Bid contract) {
  const int s = contract.suit;
  const int v = contract.value;
  if (!ValidSuit(s)) return false;
  if (m_suitNamedBy[s] == NamedBy::Self) {
    if (contract.kaput) {
      const int n = Count(s) + (m_holdsJack[s] && !Holds(s, 11) ? 1 : 0) +
                    (m_holdsNine[s] && !Holds(s, 9) ? 1 : 0);
      if (n < 6 && !Holds(s, 14)) return false;
    }
    return v <= EvaluationOf(s).safe;
  }
  if (contract.kaput) return false;
  const int P = AnnouncementValue(s) + (m_hand.HasKemo(s) ? 2 : 0);
  return P >= RedoubleNeeds(v);
}
