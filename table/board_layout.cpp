/*
 * Turns a client rectangle and a card size into positions for everything on the table, drawing
 * nothing and keeping no state. BoardFromClient cuts off the menu strip, MakeBoardLayout derives
 * the hand and centre origins from the result, and the functions taking a seat add that seat's
 * offsets to them. A number that is not a seat yields an empty or zero result. Some offsets are
 * fixed pixels and others follow the board's edges, so a resize moves only part of the picture.
 */
#include "table/board_layout.h"

#include "model/card.h"

CRect BoardFromClient(const RECT& client) {
  return CRect(client.left, client.top + kMenuStripHeight, client.right, client.bottom + 2);
}

// For a board from 0 to 541 and a card 71 wide, X0 is (541 - 71 - 210) / 2 = 130. Slot 8 then
// starts at 340 and ends at 411, leaving 130 on the right as well.
BoardLayout MakeBoardLayout(const RECT& board, int cardWidth, int cardHeight) {
  BoardLayout b;
  b.L = board.left;
  b.T = board.top;
  b.R = board.right;
  b.B = board.bottom;
  b.W = cardWidth;
  b.H = cardHeight;
  // 210 = 7 slot steps: the hand of eight is centred on the board.
  b.X0 = b.L + (b.R - b.L - b.W - 7 * kSlotStep) / 2;
  b.Y0 = b.T + (b.B - b.T - b.H - 7 * kSlotStep) / 2;
  // Board and card are halved separately: widths 540 and 71 give 270 - 35 = 235, while halving
  // their difference would give 234.
  b.cx = b.L + (b.R - b.L) / 2 - b.W / 2;
  b.cy = b.T + (b.B - b.T) / 2 - b.H / 2;
  return b;
}

// Each area is deep enough for raised cards too, so filling it also erases a card that has since
// been lowered. The user's raised card starts at B - H - 27, inside the area's top of B - H - 29.
// Larger offsets in SlotOrigin need larger areas here.
CRect HandArea(const BoardLayout& b, int seat) {
  const int span = 7 * kSlotStep + 3;  // the eight slots and a little room
  switch (seat) {
    case Seat::You: return CRect(b.X0 - 2, b.B - b.H - 29, b.X0 + b.W + span, b.B);
    case Seat::Opponent1: return CRect(1, b.Y0 - 1, b.W + 33, b.Y0 + b.H + span);
    case Seat::Partner: return CRect(b.X0 - 1, b.T + 1, b.X0 + b.W + span, b.T + b.H + 29);
    case Seat::Opponent2: return CRect(b.R - b.W - 33, b.Y0 - 1, b.R, b.Y0 + b.H + span);
    default: return CRect();
  }
}

// Slots count from 1, so slot 8 lies 210 pixels along. Any state other than Raised gets the
// lowered position.
CPoint SlotOrigin(const BoardLayout& b, int seat, int slot, int state) {
  const int along = kSlotStep * (slot - 1);
  const bool raised = state == SlotState::Raised;
  switch (seat) {
    case Seat::You: return CPoint(b.X0 + along, b.B - b.H - (raised ? 2 + kRaise : 2));
    case Seat::Opponent1: return CPoint(raised ? 32 : 2, b.Y0 + along);
    case Seat::Partner: return CPoint(b.X0 + along, raised ? b.T + 27 : b.T + 2);
    case Seat::Opponent2: return CPoint(b.R - b.W - (raised ? 32 : 2), b.Y0 + along);
    default: return CPoint();
  }
}

CRect WaitingTextArea(const BoardLayout& b) { return CRect(b.L, b.B - b.H, b.R, b.B); }

CPoint TableCardOrigin(const BoardLayout& b, int seat) {
  switch (seat) {
    case Seat::You: return CPoint(b.cx - 2, b.cy + 35);
    case Seat::Opponent1: return CPoint(b.cx - 30, b.cy);
    case Seat::Partner: return CPoint(b.cx + 5, b.cy - 30);
    case Seat::Opponent2: return CPoint(b.cx + 38, b.cy + 10);
    default: return CPoint();
  }
}

int SeatInPlayOrder(int leader, int i) {
  if (leader < Seat::You || leader > Seat::Opponent2) return 0;
  // The leader is made zero-based for the wrap and then shifted back: leader 4 with i = 1 gives (3
  // + 1) % 4 + 1 = 1.
  return (leader - 1 + i) % 4 + 1;
}

// The user's bubble hangs from the board's bottom and the others from its top, all at fixed x.
// Each area encloses ellipse and pointer with a pixel to spare, so moving either means moving the
// area, or clearing leaves remnants.
BubbleShape BubbleOf(const BoardLayout& b, int seat) {
  const int T = b.T, B = b.B;
  switch (seat) {
    case Seat::You:
      return {{{90, B - 20}, {50, B - 45}, {100, B - 45}},
              CRect(20, B - 65, 120, B - 30),
              CRect(20, B - 55, 120, B - 30),
              CRect(19, B - 66, 121, B - 19)};
    case Seat::Opponent1:
      return {{{37, T + 62}, {27, T + 37}, {77, T + 37}},
              CRect(7, T + 17, 107, T + 52),
              CRect(7, T + 27, 107, T + 52),
              CRect(6, T + 16, 108, T + 63)};
    case Seat::Partner:
      return {{{450, T + 20}, {440, T + 45}, {490, T + 45}},
              CRect(420, T + 30, 520, T + 65),
              CRect(420, T + 40, 520, T + 65),
              CRect(419, T + 19, 521, T + 66)};
    case Seat::Opponent2:
      return {{{500, T + 413}, {510, T + 438}, {460, T + 438}},
              CRect(430, T + 423, 530, T + 458),
              CRect(430, T + 433, 530, T + 458),
              CRect(429, T + 412, 531, T + 459)};
    default: return {};
  }
}

NameLabelFrame NameLabelFrameOf(const BoardLayout& b, int seat) {
  switch (seat) {
    case Seat::You: return {CRect(1, b.B - 19, b.X0 - 5, b.B - 2), b.X0 - 5, true};
    case Seat::Opponent1: return {CRect(2, b.T + 68, b.X0 - 5, b.T + 82), b.X0 - 5, false};
    case Seat::Partner: return {CRect(418, b.T + 2, b.R, b.T + 17), b.R, false};
    case Seat::Opponent2: return {CRect(418, b.T + 395, b.R - 2, b.T + 412), b.R - 2, true};
    default: return {};
  }
}

CRect PlaceNameLabel(const NameLabelFrame& frame, bool empty, SIZE text) {
  CRect r = frame.start;
  if (empty) {
    r.right = r.left + 1;
  } else {
    r.right = r.left + text.cx;
    r.bottom = r.top + text.cy;
  }
  if (frame.rightAligned) {
    // A short text slides right: start 1, limit 125 and width 60 give 1 to 61, then 65 to 125. A
    // text 200 wide keeps its left at 1 and is cut at 125.
    if (r.right < frame.limit) r.left += frame.limit - r.right;
    r.right = frame.limit;
  } else if (r.right > frame.limit) {
    r.right = frame.limit;
  }
  return r;
}

// A window larger than the reference overhangs equally on both sides: width 500 on a reference
// from 0 to 400 gives x = -50.
CPoint CentredOn(const RECT& reference, int width, int height) {
  return CPoint(reference.left + (reference.right - reference.left) / 2 - width / 2,
                reference.top + (reference.bottom - reference.top) / 2 - height / 2);
}

int DockedBesideX(const RECT& frame, int width, int desktopRight) {
  // An exact fit stays on the right: with the frame's right at 800 and a desktop of 1024, width
  // 224 docks right and 225 docks left.
  return frame.right + width > desktopRight ? frame.left - width : frame.right;
}
