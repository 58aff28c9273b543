// The card pictures: faces, their highlighted form and the backs, drawn with cairo paths
// into a context whose origin is the card's top-left corner. Layer-internal: only the card
// library (cards_*.cpp) includes this header.
#pragma once
#include <cairo.h>

namespace platform::cards {

inline constexpr double kPi = 3.14159265358979323846;

inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kFaceCount = 52;   // card = suit + 4 * (rank - 1), rank 1 (ace) to 13
inline constexpr int kFirstBack = 54;   // backs 54 to 65
inline constexpr int kBackCount = 12;

// Suits in the library's numbering.
inline constexpr int kClubs = 0;
inline constexpr int kDiamonds = 1;
inline constexpr int kHearts = 2;
inline constexpr int kSpades = 3;

inline constexpr int SuitOf(int card) { return card % 4; }
inline constexpr int RankOf(int card) { return card / 4 + 1; }
inline constexpr bool IsRed(int suit) { return suit == kDiamonds || suit == kHearts; }

// Appends a rectangle from (x0, y0) to (x1, y1) with corners rounded to radius r, as a
// closed sub-path, to the current path.
void RoundedRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double r);

// Appends the card's rounded outline, inset by `inset` pixels, to the current path.
void CardOutlinePath(cairo_t* cr, double inset);

// Appends the outline of a suit symbol centred at (cx, cy), `height` pixels tall, to the
// current path (fill with the nonzero rule).
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double height);

// Fills a suit symbol in the suit's colour; `upsideDown` turns it about its centre.
void DrawPip(cairo_t* cr, int suit, double cx, double cy, double height, bool upsideDown);

// Sets the source to the suit's ink: red for hearts and diamonds, black otherwise.
void SetSuitInk(cairo_t* cr, int suit);

// Selects the layer's bold sans-serif face (the one text drawing uses) at `size` pixels
// per em for cairo_text_path.
void SetIndexFont(cairo_t* cr, double size);

// The whole face of card 0 to 51: white card, border, corner indices, pips or picture.
// Outside the rounded outline nothing is drawn.
void DrawFace(cairo_t* cr, int card);

// The picture of a court card (rank 11 jack, 12 queen, 13 king) inside its frame.
void DrawCourtPicture(cairo_t* cr, int suit, int rank);

// Turns a face drawn in the card rectangle into its highlighted form.
void HighlightFace(cairo_t* cr);

// Back design 0 to 11 (card numbers 54 to 65).
void DrawBack(cairo_t* cr, int design);

}  // namespace platform::cards
