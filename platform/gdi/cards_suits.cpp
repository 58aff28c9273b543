// Suit symbols as vector paths, and rounded outlines (the card's among them).
#include <cmath>

#include "card_art.h"

namespace platform::cards {
namespace {

// Each symbol is laid out in a unit box, x and y from -0.5 to 0.5, y downwards.

void HeartUnit(cairo_t* cr) {
  // Runs from the bottom tip up the left side to the notch at (0, -0.3), then down the right side,
  // which repeats the left with x negated. A change to one half needs the same change in the other
  // to keep the heart symmetric.
  cairo_move_to(cr, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.32, -0.5, 0.12, -0.5, -0.16);
  cairo_curve_to(cr, -0.5, -0.38, -0.36, -0.48, -0.25, -0.48);
  cairo_curve_to(cr, -0.12, -0.48, -0.03, -0.41, 0, -0.3);
  cairo_curve_to(cr, 0.03, -0.41, 0.12, -0.48, 0.25, -0.48);
  cairo_curve_to(cr, 0.36, -0.48, 0.5, -0.38, 0.5, -0.16);
  cairo_curve_to(cr, 0.5, 0.12, 0.12, 0.32, 0, 0.5);
  cairo_close_path(cr);
}

// Only 0.8 wide in the unit box. The control points lie inside the straight edges between the
// tips, so the four sides curve slightly inwards.
void DiamondUnit(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.12, -0.3, 0.25, -0.14, 0.4, 0);
  cairo_curve_to(cr, 0.25, 0.14, 0.12, 0.3, 0, 0.5);
  cairo_curve_to(cr, -0.12, 0.3, -0.25, 0.14, -0.4, 0);
  cairo_curve_to(cr, -0.25, -0.14, -0.12, -0.3, 0, -0.5);
  cairo_close_path(cr);
}

// The flared foot shared by spades and clubs.
void StemUnit(cairo_t* cr) {
  // Clockwise like the other parts, so the nonzero rule joins them without holes.
  cairo_move_to(cr, 0.05, 0.1);
  cairo_curve_to(cr, 0.05, 0.3, 0.12, 0.44, 0.24, 0.5);
  cairo_line_to(cr, -0.24, 0.5);
  cairo_curve_to(cr, -0.12, 0.44, -0.05, 0.3, -0.05, 0.1);
  cairo_close_path(cr);
}

// The stem begins at y = 0.1, above the notch at (0, 0.22), so body and foot overlap and leave no
// gap between them.
void SpadeUnit(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.5);
  cairo_curve_to(cr, 0.1, -0.32, 0.5, -0.12, 0.5, 0.12);
  cairo_curve_to(cr, 0.5, 0.3, 0.36, 0.38, 0.25, 0.38);
  cairo_curve_to(cr, 0.13, 0.38, 0.04, 0.32, 0, 0.22);
  cairo_curve_to(cr, -0.04, 0.32, -0.13, 0.38, -0.25, 0.38);
  cairo_curve_to(cr, -0.36, 0.38, -0.5, 0.3, -0.5, 0.12);
  cairo_curve_to(cr, -0.5, -0.12, -0.1, -0.32, 0, -0.5);
  cairo_close_path(cr);
  StemUnit(cr);
}

void ClubUnit(cairo_t* cr) {
  const double r = 0.22;
  // Without a new subpath, cairo_arc would first draw a line from the current point to the start
  // of the circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -0.27, r, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, -0.27, 0.1, r, 0, 2 * kPi);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.27, 0.1, r, 0, 2 * kPi);
  // The middle, so that the three leaves read as one shape.
  cairo_move_to(cr, 0, -0.15);
  cairo_line_to(cr, 0.16, 0.08);
  cairo_line_to(cr, 0, 0.22);
  cairo_line_to(cr, -0.16, 0.08);
  cairo_close_path(cr);
  StemUnit(cr);
}

}  // namespace

// Cairo joins each arc to the end of the one before with a straight line, so only the corners are
// given, clockwise from the top right. Closing the path adds the top edge.
void RoundedRectPath(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, kPi / 2);
  cairo_arc(cr, x0 + r, y1 - r, r, kPi / 2, kPi);
  cairo_arc(cr, x0 + r, y0 + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void CardOutlinePath(cairo_t* cr, double inset) {
  RoundedRectPath(cr, inset, inset, kCardWidth - inset, kCardHeight - inset, 5.0 - inset * 0.5);
}

// Adds to the current path and leaves painting to the caller. Points are transformed as they are
// added, so putting the matrix back does not move them. The height must not be zero, because cairo
// rejects a scale of zero.
void SuitPath(cairo_t* cr, int suit, double cx, double cy, double height) {
  cairo_matrix_t saved;
  cairo_get_matrix(cr, &saved);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, height, height);
  switch (suit) {
    case kClubs: ClubUnit(cr); break;
    case kDiamonds: DiamondUnit(cr); break;
    case kHearts: HeartUnit(cr); break;
    default: SpadeUnit(cr); break;
  }
  cairo_set_matrix(cr, &saved);
}

void SetSuitInk(cairo_t* cr, int suit) {
  if (IsRed(suit)) {
    cairo_set_source_rgb(cr, 0.80, 0.05, 0.08);
  } else {
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.10);
  }
}

void DrawPip(cairo_t* cr, int suit, double cx, double cy, double height, bool upsideDown) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The origin is already at the pip's centre, so the half turn leaves it in place.
  if (upsideDown) cairo_rotate(cr, kPi);
  SuitPath(cr, suit, 0, 0, height);
  SetSuitInk(cr, suit);
  // Under the even-odd rule the overlaps of leaves, middle and stem would become holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace platform::cards
