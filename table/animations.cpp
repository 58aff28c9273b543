// The card slides: a played card from its seat's hand to its table place, and the
// collected trick from the middle of the table to the winner's hand.
#include "afx_wnd.h"
#include "model/deal.h"
#include "table/child_view.h"
#include "table/paint_tools.h"
#include "table/slide_paths.h"
#include "table/table_timers.h"
#include "table/timer_wait.h"

namespace {

// One tick of a slide on its 1 ms timer.
void AwaitTick(CWnd* table, UINT_PTR timer) { AwaitTimerTick(table, timer, 1); }

constexpr UINT_PTR kSlideTimer[5] = {0, TIMER_SLIDE_YOU, TIMER_SLIDE_OPPONENT1,
                                     TIMER_SLIDE_PARTNER, TIMER_SLIDE_OPPONENT2};

bool ShowsCards(const int* slotState) {
  for (int slot = 1; slot <= 8; ++slot)
    if (slotState[slot] == SlotState::Raised) return true;
  return false;
}

}  // namespace

void CChildView::AnimatePlayedCardYou() {
  // The slot the card left: the first whose dealt card it is.
  int slot = 0;
  for (int k = 8; k >= 1; --k)
    if (GetNthCardOfHand(m_dealtHand[Seat::You], k) == m_tableCard[Seat::You]) slot = k;
  if (!m_hWnd) return;
  CClientDC dc(this);
  const std::vector<CPoint> path =
      slot ? PlayedCardPath(Layout(), Seat::You, slot) : std::vector<CPoint>();
  for (size_t i = 0; i < path.size(); ++i) {
    DrawSlideStep(&dc, Seat::You, i ? &path[i - 1] : nullptr, path[i]);
    AwaitTick(this, TIMER_SLIDE_YOU);
  }
  KillTimer(TIMER_SLIDE_YOU);
  DrawUserHand(&dc);
  // The cards played before the user's in this trick lie beneath it.
  for (int i = 0; i < 4; ++i) {
    const int seat = SeatInPlayOrder(m_leader, i);
    if (seat == 0 || seat == Seat::You) break;
    DrawPlayedCard(&dc, seat);
  }
  DrawPlayedCard(&dc, Seat::You);
}

void CChildView::AnimatePlayedCardOpponent1() { SlidePlayedCard(Seat::Opponent1); }
void CChildView::AnimatePlayedCardPartner() { SlidePlayedCard(Seat::Partner); }
void CChildView::AnimatePlayedCardOpponent2() { SlidePlayedCard(Seat::Opponent2); }

void CChildView::SlidePlayedCard(int seat) {
  if (!m_hWnd) return;
  CClientDC dc(this);
  const std::vector<CPoint> path = PlayedCardPath(Layout(), seat, 0);
  for (size_t i = 0; i < path.size(); ++i) {
    DrawSlideStep(&dc, seat, i ? &path[i - 1] : nullptr, path[i]);
    AwaitTick(this, kSlideTimer[seat]);
  }
  KillTimer(kSlideTimer[seat]);
  DrawHand(&dc, seat);
}

void CChildView::DrawSlideStep(CDC* dc, int seat, const POINT* previous, POINT at) {
  if (previous) EraseCard(dc, *previous, m_tableColour);
  if (seat != Seat::You && ShowsCards(m_slotState[seat])) DrawHand(dc, seat);
  DrawCardFace(dc, at, m_tableCard[seat], m_tableColour);
}

void CChildView::AnimateTrickCollection() {
  if (!m_hWnd) return;
  const BoardLayout b = Layout();
  CClientDC dc(this);
  FillArea(&dc, CRect(b.cx - 32, b.cy - 32, b.cx + b.W + 40, b.cy + b.H + 37), m_tableColour);
  const int winner = m_leader;
  if (winner < Seat::You || winner > Seat::Opponent2) return;
  // The winner's own card stands for the whole trick.
  const Card card = m_tableCard[winner];
  for (const CPoint& at : CollectionPath(b, winner)) {
    DrawCardFace(&dc, at, card, m_tableColour);
    AwaitTick(this, TIMER_COLLECT_STEP);
    EraseCard(&dc, at, m_tableColour);
  }
  KillTimer(TIMER_COLLECT_STEP);
  DrawHand(&dc, winner);
}
