/*
 * Wraps the basic GDI and card library calls that paint the table. FillArea and FontSelection
 * select their own objects into the caller's DC and take them out again before those objects are
 * destroyed, while the card functions hand the raw DC handle to the library.
 */
#include "table/paint_tools.h"

#include "cards.h"
#include "model/deal.h"

void FillArea(CDC* dc, const RECT& area, COLORREF colour) {
  // The pen draws the outermost pixels and the brush the inside, so both need the colour for an
  // even area.
  CPen pen(PS_SOLID, 1, colour);
  CBrush brush(colour);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Rectangle(&area);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
}

namespace {
// The card library's modes.
constexpr int kModeFace = 0;
constexpr int kModeBack = 1;
constexpr int kModeErase = 4;
}  // namespace

void DrawCardFace(CDC* dc, POINT at, Card card, COLORREF background) {
  if (card.suit < Suit::Clubs || card.suit > Suit::Hearts) return;
  cdtDraw(dc->m_hDC, at.x, at.y, SuitRankToCardIndex(card.suit, card.rank), kModeFace,
          background);
}

void DrawCardBack(CDC* dc, POINT at, int back, COLORREF background) {
  cdtDraw(dc->m_hDC, at.x, at.y, back, kModeBack, background);
}

void EraseCard(CDC* dc, POINT at, COLORREF background) {
  // No size is passed: the library erases its own card size.
  cdtDraw(dc->m_hDC, at.x, at.y, 1, kModeErase, background);
}

void CreateBoardFont(CFont& font, BoardFont which) {
  switch (which) {
    // CreatePointFont counts in tenths of a point, so 90 is 9 point, while CreateFont below takes
    // the height in logical units.
    case BoardFont::Menu: font.CreatePointFont(90, "Arial LatArm"); break;
    case BoardFont::MenuLatin: font.CreatePointFont(90, "Microsoft Sans Serif"); break;
    case BoardFont::Bubble: font.CreatePointFont(100, "Arial LatArm"); break;
    case BoardFont::Name:
      font.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial LatArm");
      break;
    case BoardFont::WaitingText:
      font.CreateFont(22, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial LatArm");
      break;
  }
}

FontSelection::FontSelection(CDC* dc, BoardFont which) : dc_(dc) {
  CreateBoardFont(font_, which);
  previous_ = dc_->SelectObject(&font_);
}

FontSelection::~FontSelection() {
  // This runs before font_ is destroyed, so the font is no longer selected when it is deleted. The
  // DC must outlive this object.
  if (previous_) dc_->SelectObject(previous_);
}
