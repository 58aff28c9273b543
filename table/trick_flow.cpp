// The eight tricks of a deal: the start of play, the seats' turns before and after the
// user, the user's card, and the end of each trick up to the next one or the scoring.
#include "afx_wnd.h"
#include "cards.h"
#include "model/deal.h"
#include "model/random_source.h"
#include "support/process_message.h"
#include "table/child_view.h"
#include "table/table_timers.h"
#include "table/timer_wait.h"
#include "table/voice_files.h"

namespace {

constexpr int kHandSize = 8;
constexpr int kLastTrick = 8;
constexpr UINT kRefusedCardMs = 230;
constexpr UINT kAfterTrickMs = 50;
// The card library's mode for the lit form of a face.
constexpr int kLitFace = 2;

// The queen or king of the trump: with both in one hand, the first of them says kemo.
bool IsKemoCard(Card card) {
  return g_TrumpSuit != Suit::NoTrump && card.suit == g_TrumpSuit &&
         (card.rank == 12 || card.rank == 13);
}

// The seat's place in a trick led by `leader`: 0 leads, 3 plays last.
int PlaceInTrick(int seat, int leader) { return (seat - leader + 4) % 4; }

// The seat that plays with `seat` (You and Partner, Opponent1 and Opponent2).
int PartnerOf(int seat) { return (seat + 1) % 4 + 1; }

// The n-th (from 1) slot of a hand in `state`; 0 when there are fewer.
int NthSlotIn(const int* slotState, int state, int n) {
  for (int slot = 1; slot <= kHandSize; ++slot) {
    if (slotState[slot] == state && --n == 0) return slot;
  }
  return 0;
}

int SlotsIn(const int* slotState, int state) {
  int count = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) count += slotState[slot] == state ? 1 : 0;
  return count;
}

}  // namespace

void CChildView::BeginPlayPhase() {
  DestroyAuctionPanel();
  m_auctionOver = true;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    m_announcementKind[seat] = AnnouncementKind::None;
    m_height[seat] = 0;
  }
  if (m_offline) {
    for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat) {
      CAutoPlayer& player = SeatPlayer(seat);
      m_heldAnnouncementKind[seat] = player.GetAnnouncements();
      player.GetFourOfAKindRanks(&m_fourOfAKindRanks[seat][0], &m_fourOfAKindRanks[seat][1]);
    }
  }
  DetectKemoHolder();
  m_userHand.Sort();
  m_userAnnouncementPending = false;
}

void CChildView::StartTrick() {
  // No show can start during the waits of the seats before the user.
  const bool showAllowed = m_showAllowed;
  m_showAllowed = false;
  if (m_leader >= Seat::Opponent1) {
    for (int seat = m_leader; seat <= Seat::Opponent2; ++seat) PlaySeat(seat);
  }
  m_busy = false;
  m_showAllowed = showAllowed;
  if (m_trickNumber == 1) m_announcingAllowed = true;
  UpdateMustShowFlag();
}

void CChildView::PlayOpponent1() { PlaySeat(Seat::Opponent1); }
void CChildView::PlayPartner() { PlaySeat(Seat::Partner); }
void CChildView::PlayOpponent2() { PlaySeat(Seat::Opponent2); }

void CChildView::PlaySeat(int seat) {
  if (m_trickNumber == 1) {
    if (m_offline) DeclareInFirstTrick(seat);
  } else if (m_trickNumber <= 3 && SeatRevealsNow(seat)) {
    RevealAnnouncement(seat);
  }

  CAutoPlayer& player = SeatPlayer(seat);
  auto before = [&](int i) { return m_tableCard[SeatInPlayOrder(m_leader, i)]; };
  bool kemo = false;  // only a person's card comes with it
  Card card;
  switch (PlaceInTrick(seat, m_leader)) {
    case 0: card = player.PlayLead(&kemo); break;
    case 1: card = player.PlaySecond(before(0), &kemo); break;
    case 2: card = player.PlayThird(before(0), before(1), &kemo); break;
    default: card = player.PlayFourth(before(0), before(1), before(2), &kemo); break;
  }
  m_tableCard[seat] = card;
  if (const int slot = SlotLeavingHand(seat, card)) m_slotState[seat][slot] = SlotState::Played;

  if (m_hWnd) {
    CClientDC dc(this);
    DrawHand(&dc, seat);
  }
  switch (seat) {
    case Seat::Opponent1: AnimatePlayedCardOpponent1(); break;
    case Seat::Partner: AnimatePlayedCardPartner(); break;
    default: AnimatePlayedCardOpponent2(); break;
  }
  if ((m_kemoHolder == seat && IsKemoCard(card)) || kemo) SayKemo(seat);
}

int CChildView::SlotLeavingHand(int seat, Card card) {
  int* state = m_slotState[seat];
  if (SlotsIn(state, SlotState::Raised) > 0) {
    // The k-th shown card lies in the k-th face-up slot.
    Card* shown = m_revealedCards[seat];
    int& count = m_revealedCount[seat];
    for (int k = 1; k <= count; ++k) {
      if (shown[k] != card) continue;
      const int slot = NthSlotIn(state, SlotState::Raised, k);
      if (slot == 0) break;
      for (int i = k; i < count; ++i) shown[i] = shown[i + 1];
      --count;
      return slot;
    }
  }
  const int faceDown = SlotsIn(state, SlotState::InHand);
  if (faceDown == 0) return 0;
  return NthSlotIn(state, SlotState::InHand, RandomNumber() % faceDown + 1);
}

void CChildView::SayKemo(int seat) {
  ShowBubble(seat, kKemoWords);
  PlayKemoVoice(seat);
  m_kemoHolder = -seat;
  // The partner of a computer seat learns that the queen and king of trumps are gone.
  const int partner = PartnerOf(seat);
  if (partner != Seat::You && (seat == Seat::You || m_offline)) SeatPlayer(partner).OnKemoSeen();
}

bool CChildView::IsLegalForUser(Card card) const {
  const Card* t = m_tableCard;
  switch (m_leader) {
    case Seat::Opponent2: return IsLegalSecondCard(t[Seat::Opponent2], card);
    case Seat::Partner: return IsLegalThirdCard(t[Seat::Partner], t[Seat::Opponent2], card);
    case Seat::Opponent1:
      return IsLegalFourthCard(t[Seat::Opponent1], t[Seat::Partner], t[Seat::Opponent2], card);
    default: return true;  // the user leads
  }
}

void CChildView::UserPlaysCard(int slot) {
  if (m_busy || m_userAnnouncementPending) return;
  if (slot < 1 || slot > kHandSize || m_slotState[Seat::You][slot] == SlotState::Played) return;
  const Card card = GetNthCardOfHand(m_dealtHand[Seat::You], slot);
  if (card.suit == Suit::NoTrump) return;
  if (!IsLegalForUser(card)) {
    RefuseCard(slot, card);
    return;
  }
  m_tableCard[Seat::You] = card;
  m_userHand.Remove(card.suit, card.rank);
  ClearSpeechBubbles();

  // A card played while choosing cards to show gives the show up; a card played while
  // the show command could still be given loses the chance.
  if (m_selectingCards) AbandonShow();
  if (m_showAllowed && m_announcementStatus[Seat::You] >= AnnouncementStatus::NotShown) {
    m_announcementStatus[Seat::You] = AnnouncementStatus::NotShown;
    m_showAllowed = false;
  }
  TurnShownCardsDown();
  if (m_trickNumber == 1) m_userCardTrick1 = card;
  if (m_trickNumber == 2) m_userCardTrick2 = card;

  m_slotState[Seat::You][slot] = SlotState::Played;
  if (m_hWnd) {
    CClientDC dc(this);
    DrawUserHand(&dc);
  }
  AnimatePlayedCardYou();
  if (m_kemoHolder == Seat::You && IsKemoCard(card)) SayKemo(Seat::You);

  m_busy = true;
  // While the user's declaration waits for an opponent's height, it ends the trick
  // itself when the height has come.
  if (!m_awaitingSeatHeight) FinishTrick();
}

void CChildView::RefuseCard(int slot, Card card) {
  if (!m_hWnd) return;
  {
    CClientDC dc(this);
    const CPoint at = SlotOrigin(Layout(), Seat::You, slot, m_slotState[Seat::You][slot]);
    cdtDraw(dc.m_hDC, at.x, at.y, SuitRankToCardIndex(card.suit, card.rank), kLitFace,
            m_tableColour);
  }
  AwaitTimerTick(this, TIMER_CARD_BOUNCE, kRefusedCardMs);
  KillTimer(TIMER_CARD_BOUNCE);
  CClientDC dc(this);
  DrawUserHand(&dc);
}

void CChildView::TurnShownCardsDown() {
  for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat) {
    bool changed = false;
    for (int slot = 1; slot <= kHandSize; ++slot) {
      if (m_slotState[seat][slot] != SlotState::Raised) continue;
      m_slotState[seat][slot] = SlotState::InHand;
      changed = true;
    }
    if (changed && m_hWnd) {
      CClientDC dc(this);
      DrawHand(&dc, seat);
    }
  }
}

void CChildView::FinishTrick() {
  for (int i = PlaceInTrick(Seat::You, m_leader) + 1; i < 4; ++i)
    PlaySeat(SeatInPlayOrder(m_leader, i));
  TellSeatPlayersTrick();
  m_auctionOver = false;
  if (m_hWnd)
    SetTimer(TIMER_TRICK_DONE, m_fastAnimation ? kTrickDoneDelayNormal : kTrickDoneDelaySlow,
             nullptr);
  m_announcingAllowed = false;
  AwaitTableTimer();
}

void CChildView::AwaitTableTimer() {
  if (!m_hWnd) return;
  MSG msg;
  for (;;) {
    if (!::GetMessageA(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // for the main loop
      return;
    }
    ProcessMessage(&msg);
    if (msg.message == WM_TIMER && msg.hwnd == m_hWnd) return;
  }
}

void CChildView::OnTrickDone() {
  KillTimer(TIMER_TRICK_DONE);
  m_lastTrickLeader = m_leader;
  ResolveTrick();
  AnimateTrickCollection();
  if (m_trickNumber == 1) RankAllAnnouncements();
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    m_lastTrick[seat] = m_tableCard[seat];
    m_tableCard[seat].suit = Suit::NoTrump;
  }
  ++m_trickNumber;
  m_lastTrickAvailable = true;
  if (m_hWnd) {
    AwaitTimerTick(this, TIMER_AFTER_TRICK, kAfterTrickMs);
    KillTimer(TIMER_AFTER_TRICK);
  }
  m_auctionOver = true;
  if (m_trickNumber > kLastTrick) {
    ScoreDeal();
  } else {
    StartTrick();
  }
}
