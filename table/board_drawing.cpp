// The full repaint of the table window and the small drawing and placing operations that
// work from its layout.
#include "afx_wnd.h"
#include "armscii.h"
#include "model/card_size.h"
#include "table/child_view.h"
#include "table/paint_tools.h"

// Works from the m_board that PaintBoard stored, so drawing between repaints lands where the last
// full repaint put things.
BoardLayout CChildView::Layout() const {
  return MakeBoardLayout(m_board, g_CardWidth, g_CardHeight);
}

void CChildView::OnPaint() {
  CPaintDC dc(this);
  PaintBoard(&dc);
  // A repaint while the menu is open keeps it in front.
  RedrawMenus(&dc);
}

// Also called directly by OnUserBid with a clip region, so it must draw the whole board from
// current state and leave the limiting of the area to the device context.
void CChildView::PaintBoard(CDC* dc) {
  CRect client;
  GetClientRect(&client);
  // Must come before Layout(), which reads m_board; otherwise a resized window would be painted
  // with the old positions.
  m_board = BoardFromClient(client);
  const BoardLayout b = Layout();
  m_handsLeft = b.X0;
  m_sideHandsTop = b.Y0;
  m_tableColour = kTableColour;

  // The menu strip with its two bar labels (lit items and drop-downs are the menu's).
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  FillArea(dc, CRect(0, 0, b.R, kMenuStripHeight), face);
  {
    FontSelection font(dc, BoardFont::Menu);
    dc->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc->SetBkColor(face);
    dc->TextOut(5, 2, CString("Խաղ"_arm));
    dc->TextOut(43, 2, CString("Օգնություն"_arm));
  }
  dc->SetBkColor(RGB(255, 255, 255));

  FillArea(dc, m_board, m_tableColour);
  // An idle table shows only the menu strip and the bare cloth.
  if (m_idle) return;

  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) DrawBubble(dc, seat);
  DrawUserHand(dc);
  DrawHandOpponent1(dc);
  DrawHandPartner(dc);
  DrawHandOpponent2(dc);
  // Later cards of the trick lie over earlier ones.
  for (int i = 0; i < 4; ++i) {
    // With leader 3 the order is 3, 4, 1, 2. Without a valid leader every result is 0 and no trick
    // card is drawn.
    const int seat = SeatInPlayOrder(m_leader, i);
    if (seat) DrawPlayedCard(dc, seat);
  }
  dc->SetBkColor(m_tableColour);
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) DrawName(dc, seat);
}

// Paints the four hands straight to the window, leaving bubbles, trick cards and names untouched.
void CChildView::DrawDealtHands() {
  if (!m_hWnd) return;
  CClientDC dc(this);
  DrawUserHand(&dc);
  DrawHandOpponent1(&dc);
  DrawHandPartner(&dc);
  DrawHandOpponent2(&dc);
}

void CChildView::DrawPlayedCardYou(CDC* dc) { DrawPlayedCard(dc, Seat::You); }
void CChildView::DrawPlayedCardOpponent1(CDC* dc) { DrawPlayedCard(dc, Seat::Opponent1); }
void CChildView::DrawPlayedCardPartner(CDC* dc) { DrawPlayedCard(dc, Seat::Partner); }
void CChildView::DrawPlayedCardOpponent2(CDC* dc) { DrawPlayedCard(dc, Seat::Opponent2); }

void CChildView::DrawPlayedCard(CDC* dc, int seat) {
  const Card card = m_tableCard[seat];
  // The NoTrump suit marks a seat with no card on the table.
  if (card.suit == Suit::NoTrump) return;
  DrawCardFace(dc, TableCardOrigin(Layout(), seat), card, m_tableColour);
}

void CChildView::DrawSeparatorLine(int x1, int x2, int y) {
  if (!m_hWnd) return;
  CClientDC dc(this);
  CPen pen(PS_SOLID, 1, RGB(164, 164, 164));
  CPen* old = dc.SelectObject(&pen);
  dc.MoveTo(x1, y);
  // LineTo leaves out its end point, so the pixel at x2 is not drawn.
  dc.LineTo(x2, y);
  // The pen is destroyed before the device context, and GDI cannot properly delete a pen that is
  // still selected.
  dc.SelectObject(old);
}

// MoveWindow takes client coordinates of the parent for a child window and screen coordinates for
// a top-level one. Pass clientRelative as true for a child of the table and false for a separate
// window, or it lands offset by the table's own position.
void CChildView::CenterWindowOnView(CWnd* window, bool clientRelative) {
  if (!m_hWnd || !window || !window->m_hWnd) return;
  CRect reference;
  if (clientRelative)
    GetClientRect(&reference);
  else
    GetWindowRect(&reference);
  CRect own;
  window->GetWindowRect(&own);
  const CPoint at = CentredOn(reference, own.Width(), own.Height());
  window->MoveWindow(at.x, at.y, own.Width(), own.Height(), TRUE);
}

void CChildView::DockBeside(CWnd* window, const RECT* frame, int width, int height) {
  if (!window || !window->m_hWnd || !frame) return;
  CRect desktop;
  CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
  // The frame is compared with the desktop's right edge, so it has to be in screen coordinates.
  // The window's top goes 29 pixels below the frame's top.
  window->MoveWindow(DockedBesideX(*frame, width, desktop.right), frame->top + 29, width, height,
                     TRUE);
}
