// The four hands: the user's cards face up, the other seats' backs and shown cards.
#include "afx_wnd.h"
#include "armscii.h"
#include "model/deal.h"
#include "table/child_view.h"
#include "table/paint_tools.h"

void CChildView::DrawUserHand(CDC* dc) {
  const BoardLayout b = Layout();
  // While the cards are awaited, the text stands in for the row: the method returns before it
  // looks at a slot or a card.
  if (m_waitingForCards) {
    FontSelection font(dc, BoardFont::WaitingText);
    const COLORREF oldBk = dc->SetBkColor(m_tableColour);
    CRect row = WaitingTextArea(b);
    dc->DrawText(CString("Ստանում ենք քարտերը..."_arm), &row,
                 DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    dc->SetBkColor(oldBk);
    return;
  }
  FillArea(dc, HandArea(b, Seat::You), m_tableColour);
  for (int slot = 1; slot <= 8; ++slot) {
    const int state = m_slotState[Seat::You][slot];
    // A slot number gives both the place in the row and the card's rank in the dealt hand. A slot
    // in another state is therefore skipped, leaving a gap, and the remaining cards keep their
    // places and numbers.
    if (state != SlotState::InHand && state != SlotState::Raised) continue;
    DrawCardFace(dc, SlotOrigin(b, Seat::You, slot, state),
                 GetNthCardOfHand(m_dealtHand[Seat::You], slot), m_tableColour);
  }
}

void CChildView::DrawHandOpponent1(CDC* dc) { DrawHand(dc, Seat::Opponent1); }
void CChildView::DrawHandPartner(CDC* dc) { DrawHand(dc, Seat::Partner); }
void CChildView::DrawHandOpponent2(CDC* dc) { DrawHand(dc, Seat::Opponent2); }

void CChildView::DrawHand(CDC* dc, int seat) {
  if (seat == Seat::You) {
    DrawUserHand(dc);
    return;
  }
  if (seat < Seat::Opponent1 || seat > Seat::Opponent2) return;
  const BoardLayout b = Layout();
  // The whole area is cleared first, so a card whose slot has since emptied disappears.
  FillArea(dc, HandArea(b, seat), m_tableColour);
  int faceUp = 0;  // shown cards drawn so far
  for (int slot = 1; slot <= 8; ++slot) {
    const int state = m_slotState[seat][slot];
    const CPoint at = SlotOrigin(b, seat, slot, state);
    if (state == SlotState::InHand) {
      DrawCardBack(dc, at, m_cardBack, m_tableColour);
    } else if (state == SlotState::Raised && faceUp < 9) {
      // Shown cards are taken in order, from index 1, whatever their slots: with slots 3 and 6
      // raised, slot 3 gets m_revealedCards[seat][1] and slot 6 gets [2].
      DrawCardFace(dc, at, m_revealedCards[seat][++faceUp], m_tableColour);
    }
  }
}
