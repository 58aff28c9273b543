// The seats' speech bubbles: what a seat says (bids, announcements, heights) in a white
// bubble beside its name.
#include "afx_wnd.h"
#include "table/child_view.h"
#include "table/paint_tools.h"

void CChildView::DrawBubbleYou(CDC* dc) { DrawBubble(dc, Seat::You); }
void CChildView::DrawBubbleOpponent1(CDC* dc) { DrawBubble(dc, Seat::Opponent1); }
void CChildView::DrawBubblePartner(CDC* dc) { DrawBubble(dc, Seat::Partner); }
void CChildView::DrawBubbleOpponent2(CDC* dc) { DrawBubble(dc, Seat::Opponent2); }

// Draws nothing for a seat without text, so emptying m_bubbleText is enough to make a bubble
// vanish at the next paint. The pointer and ellipse share a white pen and brush and so merge into
// one shape.
void CChildView::DrawBubble(CDC* dc, int seat) {
  if (seat < Seat::You || seat > Seat::Opponent2 || m_bubbleText[seat].IsEmpty()) return;
  const BubbleShape shape = BubbleOf(Layout(), seat);
  const COLORREF white = RGB(255, 255, 255);
  CPen pen(PS_SOLID, 1, white);
  CBrush brush(white);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Polygon(shape.pointer, 3);
  dc->Ellipse(&shape.ellipse);
  // The old objects go back before the local pen and brush are destroyed, which must not happen
  // while the device context still holds them.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);

  FontSelection font(dc, BoardFont::Bubble);
  const COLORREF oldBk = dc->SetBkColor(white);
  CRect text = shape.text;
  dc->DrawText(m_bubbleText[seat], &text, DT_CENTER | DT_TOP);
  dc->SetBkColor(oldBk);
}

void CChildView::ClearSpeechBubbles() {
  const BoardLayout b = Layout();
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    m_bubbleText[seat].Empty();
    // The text is already empty here, so the repaint erases the bubble's area and draws no new
    // one.
    if (m_hWnd) InvalidateRect(BubbleOf(b, seat).area, TRUE);
  }
}
