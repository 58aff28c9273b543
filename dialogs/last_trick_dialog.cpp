/*
 * Redraws four stored cards around the centre of a stored board rectangle, shifted into this
 * dialog's client area. SetTrick supplies everything OnPaint uses, and the window is hidden rather
 * than destroyed, so a later SetTrick simply replaces the trick.
 */
#include "dialogs/last_trick_dialog.h"

#include "cards.h"
#include "model/deal.h"

BEGIN_MESSAGE_MAP(CLastTrickDialog, CArmenianDialog)
  ON_WM_PAINT()
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CLastTrickDialog, CArmenianDialog)
  ON_EVENT(CLastTrickDialog, kCloseId, DISPID_CLICK, OnOK, VTS_NONE)
END_EVENTSINK_MAP()

namespace {

constexpr int kDrawFace = 0;  // card-library mode: a face

// How far up and left of the board's centre each seat's card lies, by seat 1 to 4: the
// dialog shows the middle of the board shifted into its own client area.
struct Offset {
  int dx, dy;
};
// Indexed by seat, so entry 0 is only a filler. A larger dy lies higher and a larger dx further
// left: seat 3 is the topmost and seat 2 the leftmost.
constexpr Offset kOffsets[5] = {{0, 0}, {145, 115}, {173, 150}, {138, 180}, {105, 140}};

}  // namespace

CLastTrickDialog::CLastTrickDialog() : CArmenianDialog(IDD, kCaptionId) {}

void CLastTrickDialog::SetTrick(Card you, Card opponent1, Card partner, Card opponent2,
                                RECT* centre, int leader, int cardWidth, int cardHeight) {
  m_cardYou = you;
  m_cardOpponent1 = opponent1;
  m_cardPartner = partner;
  m_cardOpponent2 = opponent2;
  // A null rectangle keeps the one from the previous call.
  if (centre) m_centre = *centre;
  m_leader = leader;
  m_cardWidth = cardWidth;
  m_cardHeight = cardHeight;
  if (m_hWnd) Invalidate();
}

void CLastTrickDialog::OnOK() { ShowWindow(SW_HIDE); }
void CLastTrickDialog::OnCancel() { ShowWindow(SW_HIDE); }

const Card& CLastTrickDialog::CardOf(int seat) const {
  switch (seat) {
    case Seat::You: return m_cardYou;
    case Seat::Opponent1: return m_cardOpponent1;
    case Seat::Partner: return m_cardPartner;
    default: return m_cardOpponent2;
  }
}

void CLastTrickDialog::OnPaint() {
  CPaintDC dc(this);
  // Also covers painting before the first SetTrick, when the leader is still 0.
  if (m_leader < Seat::You || m_leader > Seat::Opponent2) return;
  const RECT& c = m_centre;
  // The corner that centres a card on the board: with the board from 100 to 500 and a card width
  // of 71, 200 - 35 + 100 = 265.
  const int left = (c.right - c.left) / 2 - m_cardWidth / 2 + c.left;
  const int top = (c.bottom - c.top) / 2 - m_cardHeight / 2 + c.top;
  for (int i = 0; i < 4; ++i) {
    // Walks the seats in playing order, wrapping after 4: leader 3 gives 3, 4, 1, 2.
    const int seat = (m_leader - 1 + i) % 4 + 1;
    const Card& card = CardOf(seat);
    cdtDraw(dc, left - kOffsets[seat].dx, top - kOffsets[seat].dy,
            SuitRankToCardIndex(card.suit, card.rank), kDrawFace, 0);
  }
}
