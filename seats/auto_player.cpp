// The seat player object: construction, the reset at a new deal, the start of
// play, the bookkeeping after each trick, and the entry points that either decide (a
// computer seat) or wait for a person's move (a remote seat).
#include "seats/auto_player.h"

#include "seats/remote_seat_moves.h"

BEGIN_MESSAGE_MAP(CAutoPlayer, CWnd)
END_MESSAGE_MAP()

namespace {

RemoteSeatMoves* g_remoteSeatMoves = nullptr;

bool IsSuit(int suit) { return suit >= 0 && suit <= 3; }

}  // namespace

void SetRemoteSeatMoves(RemoteSeatMoves* moves) { g_remoteSeatMoves = moves; }

RemoteSeatMoves* GetRemoteSeatMoves() { return g_remoteSeatMoves; }

// The first deal, opened by the user, finds Opponent1, Partner and Opponent2 at bidding
// places 2, 3 and 4; NewDeal sets the place of every deal from its first bidder.
CAutoPlayer::CAutoPlayer(int seat)
    : m_serverPlayer(seat), m_biddingPosition(seat == Seat::You ? 4 : seat - 1), m_seat(seat) {
  for (int s = 0; s < 5; ++s) m_evaluations[s].suit = s;
}

bool CAutoPlayer::IsRemote() const { return !m_local && g_remoteSeatMoves != nullptr; }

// --- The deal ----------------------------------------------------------------------------

void CAutoPlayer::NewDeal(const DealtHand& hand, int firstBidder) {
  if (IsRemote()) return;
  // Odd places (first and third to bid) let the seat hope for more from its partner's
  // answers; the place is counted from the deal's first bidder, so it is right in every
  // deal of every game.
  if (firstBidder >= Seat::You && firstBidder <= Seat::Opponent2) {
    m_biddingPosition = (m_seat - firstBidder + 4) % 4 + 1;
  } else {
    m_biddingPosition = m_biddingPosition % 4 + 1;
  }
  m_hand.CopyFrom(hand);
  for (int s = 0; s < 5; ++s) m_evaluations[s] = TrumpEvaluation{.suit = s};
  m_announcement = FindAnnouncements();
  GetFourOfAKindRanks(&m_fourOfAKindRanks[0], &m_fourOfAKindRanks[1]);
  for (int s = 0; s < 5; ++s) {
    m_partnerRaises[s] = 0;
    m_raiseMarks[s] = 0;
    m_suitNamedBy[s] = NamedBy::Nobody;
    m_partnerRaised[s] = false;
    m_leadHint[s] = LeadHint::None;
    m_aceSignalled[s] = false;
  }
  // Nobody has bid yet; the suit is not read before the next contract is recorded.
  m_contract.kind = BidKind::Pass;
  m_contract.value = 7;
  m_contract.kaput = 0;
  EvaluateHand();
  for (auto& suit : m_played) {
    for (bool& gone : suit) gone = false;
  }
  m_bidSuit = Suit::NoTrump;
}

void CAutoPlayer::StartPlay() {
  m_trump = m_contract.suit;
  m_hand.Sort();
  const int trumps = Count(m_trump);  // no trump: group 4, always empty
  m_trumpsPlayed = 0;
  m_trumpsOut = 8 - trumps;
  m_trickNumber = 1;
  // A seat that named the trump without holding a real trump in it plays the deal as a
  // defender would.
  if (m_ourContract && m_trump >= 0 && m_trump <= 4 && m_suitNamedBy[m_trump] == NamedBy::Self &&
      !m_isTrumpCandidate[m_trump]) {
    m_ourContract = false;
  }
  m_trumpCountAtStart = trumps;
}

// --- After each trick --------------------------------------------------------------------

void CAutoPlayer::TrickEnded() {
  MarkTrickPlayed();
  UpdateTrumpCounts();
}

void CAutoPlayer::TrickEnded(Card fourth) {
  m_trick[4] = fourth;
  TrickEnded();
}

void CAutoPlayer::TrickEnded(Card third, Card fourth) {
  m_trick[3] = third;
  m_trick[4] = fourth;
  TrickEnded();
}

void CAutoPlayer::TrickEnded(Card second, Card third, Card fourth) {
  m_trick[2] = second;
  m_trick[3] = third;
  m_trick[4] = fourth;
  // The partner threw a third suit on the seat's lead: it wants that suit led.
  const int thrown = third.suit;
  if (m_ourContract && IsSuit(thrown) && thrown != m_trump && thrown != m_trick[1].suit) {
    m_leadHint[thrown] = LeadHint::PartnerDiscarded;
  }
  TrickEnded();
}

void CAutoPlayer::MarkTrickPlayed() {
  for (int i = 1; i <= 4; ++i) {
    const Card c = m_trick[i];
    if (IsSuit(c.suit) && c.rank >= 7 && c.rank <= 14) m_played[c.suit][c.rank] = true;
  }
  const int t = m_trump;
  if (!IsSuit(t)) return;
  // Our trump lead that neither opponent followed with a trump: they have none left.
  if (m_ourLead && m_trick[1].suit == t && m_trick[2].suit != t && m_trick[4].suit != t) {
    m_trumpsPlayed = m_trumpsOut;
  }
  if (m_played[t][11]) m_holdsJack[t] = 0;
  if (m_played[t][9]) m_holdsNine[t] = 0;
}

void CAutoPlayer::UpdateTrumpCounts() {
  const int t = m_trump;
  if (!IsSuit(t) || m_trumpsPlayed == m_trumpsOut || m_suitNamedBy[t] != NamedBy::Self) return;
  int gone = 0;
  for (int r = 7; r <= 14; ++r) gone += m_played[t][r] ? 1 : 0;
  m_trumpsPlayed = gone;
  m_trumpsOut = 8 - m_hand.group[t].count;
}

void CAutoPlayer::OnKemoSeen() {
  if (!IsSuit(m_trump)) return;
  m_played[m_trump][12] = true;
  m_played[m_trump][13] = true;
}

void CAutoPlayer::BumpBoyMoveNumber() {
  if (g_remoteSeatMoves) g_remoteSeatMoves->SkipHeight(*this);
}

void CAutoPlayer::BumpSayMoveNumber() {
  if (g_remoteSeatMoves) g_remoteSeatMoves->SkipBid(*this);
}

// --- Entry points ------------------------------------------------------------------------

Bid CAutoPlayer::BidFirst() {
  if (IsRemote()) return g_remoteSeatMoves->AwaitBid(*this);
  return ChooseFirstBid();
}

Bid CAutoPlayer::BidSecond(Bid previous) {
  if (IsRemote()) return g_remoteSeatMoves->AwaitBid(*this);
  return ChooseSecondBid(previous);
}

Bid CAutoPlayer::BidThird(Bid partner, Bid previous) {
  if (IsRemote()) return g_remoteSeatMoves->AwaitBid(*this);
  return ChooseThirdBid(partner, previous);
}

Bid CAutoPlayer::BidFourth(Bid next, Bid partner, Bid previous, bool firstRound) {
  if (IsRemote()) return g_remoteSeatMoves->AwaitBid(*this);
  return ChooseFourthBid(next, partner, previous, firstRound);
}

int CAutoPlayer::GetAnnouncements() {
  if (IsRemote()) return g_remoteSeatMoves->AwaitAnnouncement(*this);
  return FindAnnouncements();
}

int CAutoPlayer::GetAnnouncementHeight() {
  if (IsRemote()) return g_remoteSeatMoves->AwaitHeight(*this);
  return FindAnnouncementHeight();
}

void CAutoPlayer::GetShownCards(Card* list, int* count) {
  if (IsRemote()) {
    g_remoteSeatMoves->AwaitShownCards(*this, list, count);
    return;
  }
  ChooseShownCards(list, count);
}

Card CAutoPlayer::PlayLead(bool* kemo) {
  if (IsRemote()) return g_remoteSeatMoves->AwaitCard(*this, kemo);
  return Played(ChooseLead(), nullptr, 0, true);
}

Card CAutoPlayer::PlaySecond(Card first, bool* kemo) {
  if (IsRemote()) return g_remoteSeatMoves->AwaitCard(*this, kemo);
  const Card table[] = {first};
  return Played(ChooseSecondCard(first), table, 1, false);
}

Card CAutoPlayer::PlayThird(Card first, Card second, bool* kemo) {
  if (IsRemote()) return g_remoteSeatMoves->AwaitCard(*this, kemo);
  const Card table[] = {first, second};
  return Played(ChooseThirdCard(first, second), table, 2, true);
}

Card CAutoPlayer::PlayFourth(Card first, Card second, Card third, bool* kemo) {
  if (IsRemote()) return g_remoteSeatMoves->AwaitCard(*this, kemo);
  const Card table[] = {first, second, third};
  return Played(ChooseFourthCard(first, second, third), table, 3, false);
}

Card CAutoPlayer::Played(Card x, const Card* tableCards, int before, bool ourLead) {
  m_hand.Remove(x.suit, x.rank);
  ++m_trickNumber;
  for (int i = 0; i < before; ++i) m_trick[i + 1] = tableCards[i];
  m_trick[before + 1] = x;
  m_ourLead = ourLead;
  return x;
}
