// The drawing steps every element of the table repeats: filling an area in one colour,
// drawing a card face or back, and the fonts of the board and the menu. Each step
// creates its pens, brushes and fonts for itself and puts back what the device context
// held before, so elements can be drawn in any order into any DC.
#pragma once
#include "afx_gdi.h"
#include "model/card.h"

// Fills a rectangle (right and bottom excluded) the way the table fills its areas: a
// one-pixel solid pen and a solid brush of the same colour.
void FillArea(CDC* dc, const RECT& area, COLORREF colour);

// A card of the card library at (x, y): the face of `card`, or a back design 54 to 65.
// The library fills the card's rounded corners with `background`. A card with no suit
// (suit 4, an empty place) draws nothing.
void DrawCardFace(CDC* dc, POINT at, Card card, COLORREF background);
void DrawCardBack(CDC* dc, POINT at, int back, COLORREF background);
// The card rectangle at (x, y) filled with `background` (the erase of a slide).
void EraseCard(CDC* dc, POINT at, COLORREF background);

// The fonts. "Arial LatArm" draws the ArmSCII-8 texts; the menu writes its digits, commas
// and key names in "Microsoft Sans Serif".
enum class BoardFont {
  Menu,         // "Arial LatArm" 9 point: the menu bar and the drop-downs
  MenuLatin,    // "Microsoft Sans Serif" 9 point: digits and key names of the menu
  Bubble,       // "Arial LatArm" 10 point
  Name,         // "Arial LatArm" 15 pixels, bold
  WaitingText,  // "Arial LatArm" 22 pixels
};
void CreateBoardFont(CFont& font, BoardFont which);

// Selects a font for the life of the object and puts the previous one back.
class FontSelection {
 public:
  FontSelection(CDC* dc, BoardFont which);
  ~FontSelection();
  FontSelection(const FontSelection&) = delete;
  FontSelection& operator=(const FontSelection&) = delete;

 private:
  CDC* dc_;
  CFont font_;
  CFont* previous_;
};
