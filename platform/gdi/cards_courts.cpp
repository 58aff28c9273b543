// Court cards: a framed, double-headed picture of a king (crown, beard, sceptre), a queen
// (headdress, long hair, flower) or a jack (cap with a feather, staff), robed in the
// suit's colour, with the suit and the letter in the frame's corners.
#include <cmath>
#include <initializer_list>

#include "card_art.h"

namespace platform::cards {
namespace {

// The frame, in card pixels; each half is 40 pixels tall, the halves meet at y = 48.
constexpr double kFrameLeft = 14.5, kFrameTop = 8.5;
constexpr double kFrameRight = 56.5, kFrameBottom = 87.5;
constexpr double kHalfWidth = 21;   // of the figure's drawing box, about its centre line
constexpr double kHalfHeight = 40;

struct Rgb {
  double r, g, b;
};
constexpr Rgb kPaper{1.0, 0.97, 0.90};
constexpr Rgb kSkin{0.98, 0.84, 0.68};
constexpr Rgb kGold{0.93, 0.72, 0.13};
constexpr Rgb kLine{0.15, 0.12, 0.10};
constexpr Rgb kEye{0.10, 0.10, 0.15};
constexpr Rgb kWhite{1.0, 1.0, 1.0};

void Set(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

// Fills the current path with `c`, then outlines it thinly.
void FillOutlined(cairo_t* cr, Rgb c, double line = 0.6) {
  Set(cr, c);
  cairo_fill_preserve(cr);
  Set(cr, kLine);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
}

// Same, with the suit's ink as the fill.
void FillInk(cairo_t* cr, int suit) {
  SetSuitInk(cr, suit);
  cairo_fill_preserve(cr);
  Set(cr, kLine);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void Dot(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  Set(cr, c);
  cairo_fill(cr);
}

// Shoulders and robe down to the frame's middle line.
void RobePath(cairo_t* cr) {
  cairo_move_to(cr, -20, kHalfHeight + 1);
  cairo_curve_to(cr, -19, 33, -17, 28.5, -11, 27);
  cairo_curve_to(cr, -7, 26, -4, 25, 0, 25);
  cairo_curve_to(cr, 4, 25, 7, 26, 11, 27);
  cairo_curve_to(cr, 17, 28.5, 19, 33, 20, kHalfHeight + 1);
  cairo_close_path(cr);
}

// The robe in the suit's colour, with the seams of both sleeves.
void Robe(cairo_t* cr, int suit) {
  RobePath(cr);
  FillInk(cr, suit);
  Set(cr, kGold);
  cairo_set_line_width(cr, 0.8);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 12.5, 28);
    cairo_curve_to(cr, side * 10, 32, side * 9.5, 36, side * 10.5, kHalfHeight);
  }
  cairo_stroke(cr);
}

void Face(cairo_t* cr, double cy) {
  Ellipse(cr, 0, cy, 5.5, 6.5);
  FillOutlined(cr, kSkin);
  Dot(cr, -2.1, cy - 1, 0.75, kEye);
  Dot(cr, 2.1, cy - 1, 0.75, kEye);
  // Nose and mouth.
  Set(cr, kLine);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, 0, cy - 0.5);
  cairo_line_to(cr, -0.6, cy + 1.8);
  cairo_line_to(cr, 0.3, cy + 1.8);
  cairo_stroke(cr);
}

void Mouth(cairo_t* cr, double cy) {
  cairo_set_source_rgb(cr, 0.75, 0.15, 0.15);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, -1.5, cy + 3.6);
  cairo_curve_to(cr, -0.5, cy + 4.3, 0.5, cy + 4.3, 1.5, cy + 3.6);
  cairo_stroke(cr);
}

void King(cairo_t* cr, int suit) {
  // Sceptre, behind the robe.
  Set(cr, kLine);
  cairo_set_line_width(cr, 2.0);
  cairo_move_to(cr, 15, kHalfHeight);
  cairo_line_to(cr, 15, 19);
  cairo_stroke(cr);
  Set(cr, kGold);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 15, kHalfHeight);
  cairo_line_to(cr, 15, 19);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 15, 17.5, 2.2, 0, 2 * kPi);
  FillOutlined(cr, kGold);

  Robe(cr, suit);
  // Ermine collar across the shoulders.
  cairo_move_to(cr, -12.5, 28.2);
  cairo_curve_to(cr, -8, 24.5, 8, 24.5, 12.5, 28.2);
  cairo_line_to(cr, 13, 31.5);
  cairo_curve_to(cr, 8, 28.5, -8, 28.5, -13, 31.5);
  cairo_close_path(cr);
  FillOutlined(cr, kWhite);
  for (double x : {-9.0, -4.5, 0.0, 4.5, 9.0}) Dot(cr, x, 28.0 + std::fabs(x) * 0.06, 0.7, kLine);
  // Gold chain with a jewel.
  Set(cr, kGold);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, -7, 29.5);
  cairo_line_to(cr, 0, 36);
  cairo_line_to(cr, 7, 29.5);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 36.5, 1.8, 0, 2 * kPi);
  FillOutlined(cr, kGold, 0.5);

  // Beard below the face, then the face over it.
  Face(cr, 16.5);
  cairo_move_to(cr, -5.5, 17.5);
  cairo_curve_to(cr, -5.5, 25, -2, 27.5, 0, 27.5);
  cairo_curve_to(cr, 2, 27.5, 5.5, 25, 5.5, 17.5);
  cairo_curve_to(cr, 4, 21, 2, 21.5, 0, 20.5);
  cairo_curve_to(cr, -2, 21.5, -4, 21, -5.5, 17.5);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb{0.55, 0.36, 0.18});

  // Crown with three points and jewels in the suit's colour.
  cairo_move_to(cr, -6.5, 12);
  cairo_line_to(cr, -7.5, 3.5);
  cairo_line_to(cr, -3.7, 7.5);
  cairo_line_to(cr, 0, 1.5);
  cairo_line_to(cr, 3.7, 7.5);
  cairo_line_to(cr, 7.5, 3.5);
  cairo_line_to(cr, 6.5, 12);
  cairo_close_path(cr);
  FillOutlined(cr, kGold);
  cairo_rectangle(cr, -6.5, 9.8, 13, 2.2);
  FillOutlined(cr, kGold, 0.5);
  for (double x : {-3.5, 0.0, 3.5}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, 10.9, 0.8, 0, 2 * kPi);
    SetSuitInk(cr, suit);
    cairo_fill(cr);
  }
}

void Queen(cairo_t* cr, int suit) {
  // Long hair behind the head, falling to the shoulders.
  cairo_move_to(cr, -8.5, 27);
  cairo_curve_to(cr, -9.5, 18, -9, 9, 0, 9);
  cairo_curve_to(cr, 9, 9, 9.5, 18, 8.5, 27);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb{0.80, 0.55, 0.15});

  Robe(cr, suit);
  // Square neckline with gold trim.
  cairo_move_to(cr, -7, 26.2);
  cairo_line_to(cr, -6, 32);
  cairo_line_to(cr, 6, 32);
  cairo_line_to(cr, 7, 26.2);
  cairo_close_path(cr);
  Set(cr, kSkin);
  cairo_fill_preserve(cr);
  Set(cr, kGold);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  // Necklace.
  for (double x : {-3.6, -1.8, 0.0, 1.8, 3.6}) Dot(cr, x, 27.2 + (3.6 - std::fabs(x)) * 0.35, 0.7, kGold);

  Face(cr, 17);
  Mouth(cr, 17);

  // Headdress: a rounded coif in the suit's colour with a gold band and a jewel on top.
  cairo_move_to(cr, -7.5, 14.5);
  cairo_curve_to(cr, -8.5, 6, -4, 3, 0, 3);
  cairo_curve_to(cr, 4, 3, 8.5, 6, 7.5, 14.5);
  cairo_curve_to(cr, 5, 11.5, -5, 11.5, -7.5, 14.5);
  cairo_close_path(cr);
  FillOutlined(cr, kWhite);
  Set(cr, kGold);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, -7.2, 13.8);
  cairo_curve_to(cr, -5, 11.2, 5, 11.2, 7.2, 13.8);
  cairo_stroke(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 2.2, 1.6, 0, 2 * kPi);
  FillOutlined(cr, kGold, 0.5);

  // A flower in her hand.
  Set(cr, Rgb{0.2, 0.5, 0.2});
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, -12, kHalfHeight);
  cairo_curve_to(cr, -13, 36, -15, 33, -15, 30);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 - kPi / 2;
    Dot(cr, -15 + 2.2 * std::cos(a), 28 + 2.2 * std::sin(a), 1.5, kGold);
  }
  cairo_new_sub_path(cr);
  cairo_arc(cr, -15, 28, 1.1, 0, 2 * kPi);
  SetSuitInk(cr, suit);
  cairo_fill(cr);
}

void Jack(cairo_t* cr, int suit) {
  // Staff with a pointed head, behind the robe.
  Set(cr, Rgb{0.45, 0.28, 0.12});
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, -15, kHalfHeight);
  cairo_line_to(cr, -15, 17);
  cairo_stroke(cr);
  cairo_move_to(cr, -15, 11);
  cairo_line_to(cr, -13, 16);
  cairo_line_to(cr, -15, 18);
  cairo_line_to(cr, -17, 16);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, 0.5);

  Robe(cr, suit);
  // White collar with pointed tips.
  cairo_move_to(cr, -8, 25.5);
  cairo_line_to(cr, -9, 30.5);
  cairo_line_to(cr, -3, 28.5);
  cairo_line_to(cr, 0, 32);
  cairo_line_to(cr, 3, 28.5);
  cairo_line_to(cr, 9, 30.5);
  cairo_line_to(cr, 8, 25.5);
  cairo_close_path(cr);
  FillOutlined(cr, kWhite);
  // Buttons.
  for (double y : {34.5, 38.0}) Dot(cr, 0, y, 0.9, kGold);

  // Short hair.
  cairo_move_to(cr, -6.8, 21.5);
  cairo_curve_to(cr, -7.8, 14, -6, 9.5, 0, 9.5);
  cairo_curve_to(cr, 6, 9.5, 7.8, 14, 6.8, 21.5);
  cairo_close_path(cr);
  FillOutlined(cr, Rgb{0.45, 0.28, 0.12});
  Face(cr, 17.5);
  Mouth(cr, 17.5);

  // Cap with a feather, a little tilted.
  cairo_save(cr);
  cairo_translate(cr, 0.5, 10.5);
  cairo_rotate(cr, -0.12);
  cairo_move_to(cr, 3.5, -2);
  cairo_curve_to(cr, 6, -5, 8.5, -6.5, 12, -7.5);
  cairo_curve_to(cr, 10, -4, 7, -1.5, 4.5, -0.5);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, 0.5);
  Ellipse(cr, 0, -2.2, 6.2, 3.6);
  FillInk(cr, suit);
  Ellipse(cr, 0, 0.3, 8.8, 2.0);
  FillInk(cr, suit);
  Set(cr, kGold);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, -6, 0.2);
  cairo_line_to(cr, 6, 0.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawLetter(cairo_t* cr, int suit, int rank, double cx, double cy) {
  const char* text = rank == 13 ? "K" : rank == 12 ? "Q" : "J";
  cairo_save(cr);
  SetIndexFont(cr, 8.5);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  cairo_move_to(cr, cx - (ext.x_bearing + ext.width / 2), cy - (ext.y_bearing + ext.height / 2));
  cairo_text_path(cr, text);
  SetSuitInk(cr, suit);
  cairo_fill(cr);
  cairo_restore(cr);
}

// One half of the picture in a box whose top edge is the frame's top and whose x = 0 is
// the frame's centre line.
void DrawHalf(cairo_t* cr, int suit, int rank) {
  cairo_save(cr);
  cairo_rectangle(cr, -kHalfWidth, 0, 2 * kHalfWidth, kHalfHeight);
  cairo_clip(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  switch (rank) {
    case 13: King(cr, suit); break;
    case 12: Queen(cr, suit); break;
    default: Jack(cr, suit); break;
  }
  DrawPip(cr, suit, -16.2, 5.8, 7.5, false);
  DrawLetter(cr, suit, rank, 16.5, 5.5);
  cairo_restore(cr);
}

}  // namespace

void DrawCourtPicture(cairo_t* cr, int suit, int rank) {
  const double cx = (kFrameLeft + kFrameRight) / 2;
  const double cy = (kFrameTop + kFrameBottom) / 2;
  cairo_save(cr);
  cairo_rectangle(cr, kFrameLeft, kFrameTop, kFrameRight - kFrameLeft, kFrameBottom - kFrameTop);
  Set(cr, kPaper);
  cairo_fill(cr);

  for (int half = 0; half < 2; ++half) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (half == 1) cairo_rotate(cr, kPi);
    cairo_translate(cr, 0, -kHalfHeight);
    DrawHalf(cr, suit, rank);
    cairo_restore(cr);
  }

  // A gold band between the halves, then the frame itself.
  cairo_rectangle(cr, kFrameLeft, cy - 1, kFrameRight - kFrameLeft, 2);
  FillOutlined(cr, kGold, 0.5);
  SetSuitInk(cr, suit);
  cairo_rectangle(cr, kFrameLeft, kFrameTop, kFrameRight - kFrameLeft, kFrameBottom - kFrameTop);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace platform::cards
