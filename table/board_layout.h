// Where everything lies on the table window: the board below the menu strip, the four
// hands with their card slots, the cards of the trick, the speech bubbles and the name
// labels, all computed from the board rectangle and the card size alone. The drawing, the
// card slides and the mouse hit tests take their positions from here, so they always
// agree.
//
// The board is the client rectangle with its top moved down by 20 (the menu strip) and its
// bottom moved down by 2. L, T, R and B are its edges, W x H the card size; every division
// by 2 truncates toward zero. Rectangles exclude their right and bottom edges.
#pragma once
#include "geometry.h"

struct BoardLayout {
  int L = 0, T = 0, R = 0, B = 0;  // the board rectangle
  int W = 0, H = 0;                // the card size
  int X0 = 0;  // x of slot 1 of the user's and the partner's hands
  int Y0 = 0;  // y of slot 1 of the two side hands
  int cx = 0;  // the centre card position
  int cy = 0;
};

constexpr int kMenuStripHeight = 20;
constexpr COLORREF kTableColour = 0x408000;  // red 0, green 128, blue 64
// Slots lie this far apart; a hand of eight spans 7 steps plus one card.
constexpr int kSlotStep = 30;
// A selected card of the user (state 2) stands this much higher than one in hand.
constexpr int kRaise = 25;

// Slot states of m_slotState.
namespace SlotState {
inline constexpr int Played = 0;
inline constexpr int InHand = 1;   // face down for the other seats
inline constexpr int Raised = 2;   // the user's card chosen for showing; a seat's shown card
}  // namespace SlotState

// The board of a client rectangle.
CRect BoardFromClient(const RECT& client);
BoardLayout MakeBoardLayout(const RECT& board, int cardWidth, int cardHeight);

// The area a seat's hand fills with the table colour before its cards are drawn.
CRect HandArea(const BoardLayout& b, int seat);
// The top-left corner of slot 1 to 8 of a seat's hand in the given state: for the user
// state 1 lowered, state 2 raised; for the other seats state 1 a back, state 2 a face.
CPoint SlotOrigin(const BoardLayout& b, int seat, int slot, int state);
// The row the waiting text of an online deal is centred in.
CRect WaitingTextArea(const BoardLayout& b);

// The seat's place in the middle of the table: the top-left corner of its card of the
// current trick.
CPoint TableCardOrigin(const BoardLayout& b, int seat);
// The seat that plays the i-th card (0 to 3) of a trick led by `leader`; 0 when the
// leader is not a seat.
int SeatInPlayOrder(int leader, int i);

// A speech bubble: a white triangle pointing toward the seat's name, a white ellipse,
// the text rectangle inside it, and the area that is invalidated when bubbles are cleared.
struct BubbleShape {
  POINT pointer[3];
  CRect ellipse;
  CRect text;
  CRect area;
};
BubbleShape BubbleOf(const BoardLayout& b, int seat);

// A name label's start rectangle and its limit: the label grows from the start's top-left
// corner by the measured text and then either ends exactly at the limit (right-aligned)
// or is cut there.
struct NameLabelFrame {
  CRect start;
  int limit = 0;
  bool rightAligned = false;
};
NameLabelFrame NameLabelFrameOf(const BoardLayout& b, int seat);
// The label's rectangle for a text of the measured size (an empty text: right = left + 1
// and the start's bottom kept).
CRect PlaceNameLabel(const NameLabelFrame& frame, bool empty, SIZE text);

// Where a window of the given size lies when centred on a reference rectangle.
CPoint CentredOn(const RECT& reference, int width, int height);
// The x of a window `width` wide docked beside a frame: at the frame's right edge, or at
// its left when it would pass the desktop's right edge there.
int DockedBesideX(const RECT& frame, int width, int desktopRight);
