// Card backs: twelve patterned panels, each in its own colours, inside a white margin.
#include <cmath>

#include "card_art.h"

namespace platform::cards {
namespace {

// The patterned panel inside the white margin.
constexpr double kPanelLeft = 4, kPanelTop = 4;
// With the 4-pixel margin the panel spans x 4 to 67 and y 4 to 92, so it is 63 wide and 88 tall.
constexpr double kPanelRight = kCardWidth - 4, kPanelBottom = kCardHeight - 4;
constexpr double kPanelWidth = kPanelRight - kPanelLeft;
constexpr double kPanelHeight = kPanelBottom - kPanelTop;

// Colour components run from 0 to 1, as cairo takes them.
struct Rgb {
  double r, g, b;
};

// The source stays in force for later fills and strokes until the next call, so a pattern may set
// its colour before or after building its path.
void Set(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Each line falls 96 pixels while moving 96 sideways, hence 45 degrees. Starting a card height to
// the left and ending as far to the right lets both directions reach the panel's lower corners;
// the overrun is cut off by the clip set in DrawBack.
void Crosshatch(cairo_t* cr, Rgb ink) {
  Set(cr, ink);
  cairo_set_line_width(cr, 1.0);
  for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += 6) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + kCardHeight, kCardHeight);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - kCardHeight, kCardHeight);
  }
  cairo_stroke(cr);
}

void Dots(cairo_t* cr, Rgb ink) {
  Set(cr, ink);
  int row = 0;
  for (double y = kPanelTop + 3; y < kPanelBottom; y += 5, ++row) {
    // Odd rows start 3 pixels further right, half the pitch of 6, which staggers the dots.
    for (double x = kPanelLeft + (row % 2 ? 5.5 : 2.5); x < kPanelRight; x += 6) {
      // Without a new sub-path, cairo_arc would join each dot to the previous one with a straight
      // line.
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 1.4, 0, 2 * kPi);
    }
  }
  cairo_fill(cr);
}

// Rows lie half a diamond apart and odd ones shift by half a width, so the diamonds tile the panel
// without gaps.
void DiamondLattice(cairo_t* cr, Rgb light, Rgb line) {
  const double w = 9, h = 12;
  int row = 0;
  for (double y = kPanelTop; y < kPanelBottom + h; y += h / 2, ++row) {
    for (double x = kPanelLeft + (row % 2 ? w / 2 : 0); x < kPanelRight + w; x += w) {
      cairo_move_to(cr, x, y - h / 2);
      cairo_line_to(cr, x + w / 2, y);
      cairo_line_to(cr, x, y + h / 2);
      cairo_line_to(cr, x - w / 2, y);
      cairo_close_path(cr);
    }
    // Even rows are filled with alpha 0, which paints nothing and leaves the panel's base colour
    // showing; odd rows get the light colour.
    Set(cr, row % 2 ? light : line, row % 2 ? 1.0 : 0.0);
    cairo_fill_preserve(cr);
    Set(cr, line);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // Small dots where the diamonds meet.
  Set(cr, line);
  // Full steps of w and h from the panel's corner land on the even-row centres, such as (4, 4) and
  // (13, 4), so each dot sits inside an unfilled diamond.
  for (double y = kPanelTop; y < kPanelBottom + h; y += h) {
    for (double x = kPanelLeft; x < kPanelRight + w; x += w) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 1.1, 0, 2 * kPi);
    }
  }
  cairo_fill(cr);
}

void DiagonalStripes(cairo_t* cr, Rgb ink) {
  Set(cr, ink);
  cairo_set_line_width(cr, 2.5);
  for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += 6) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + kCardHeight, kCardHeight);
  }
  cairo_stroke(cr);
}

void Checks(cairo_t* cr, Rgb ink) {
  Set(cr, ink);
  // 63 / 5.25 gives exactly 12 columns; the 17th row crosses the panel's bottom edge and is
  // clipped.
  const double s = 5.25;
  for (int j = 0; kPanelTop + j * s < kPanelBottom; ++j) {
    for (int i = 0; kPanelLeft + i * s < kPanelRight; ++i) {
      if ((i + j) % 2 == 0) cairo_rectangle(cr, kPanelLeft + i * s, kPanelTop + j * s, s, s);
    }
  }
  cairo_fill(cr);
}

void Waves(cairo_t* cr, Rgb ink) {
  Set(cr, ink);
  cairo_set_line_width(cr, 1.3);
  for (double y = kPanelTop + 2; y < kPanelBottom + 3; y += 5.5) {
    // The sine at this x is not zero, so the line begins with a short vertical jump. Starting 2
    // pixels outside the panel hides it behind the clip.
    cairo_move_to(cr, kPanelLeft - 2, y);
    for (double x = kPanelLeft - 2; x < kPanelRight + 2; x += 0.5) {
      cairo_line_to(cr, x, y + 1.8 * std::sin((x - kPanelLeft) * 2 * kPi / 12));
    }
    cairo_stroke(cr);
  }
}

// The usual back: a gold trellis with an oval medallion holding the four suits.
void Medallion(cairo_t* cr, Rgb base, Rgb gold) {
  Set(cr, gold);
  cairo_set_line_width(cr, 0.7);
  for (double d = -kCardHeight; d < kCardWidth + kCardHeight; d += 7) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + kCardHeight * 0.75, kCardHeight);
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d - kCardHeight * 0.75, kCardHeight);
  }
  cairo_stroke(cr);

  const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
  // The scale turns a unit circle into an ellipse. It is undone before stroking because
  // cairo_restore keeps the path but resets the transform; stroking under the scale would give a
  // line of uneven thickness.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 19, 25);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  Set(cr, base);
  // Filling with the base colour hides the trellis under the medallion, and the preserved path
  // then gets its gold rim.
  cairo_fill_preserve(cr);
  Set(cr, gold);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 15.5, 21.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);

  const struct {
    int suit;
    double dx, dy;
  } pips[] = {{kSpades, 0, -10}, {kHearts, 7.5, 0}, {kClubs, 0, 10}, {kDiamonds, -7.5, 0}};
  // SuitPath only appends outlines, so one fill paints all four suits white; DrawPip would use
  // their red or black ink.
  for (const auto& p : pips) {
    SuitPath(cr, p.suit, cx + p.dx, cy + p.dy, 8);
  }
  Set(cr, Rgb{1, 1, 1});
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, 1.5, 0, 2 * kPi);
  Set(cr, gold);
  cairo_fill(cr);
}

void ConcentricFrames(cairo_t* cr, Rgb ink) {
  Set(cr, ink);
  cairo_set_line_width(cr, 1.4);
  // The insets run 2.5, 6.5 and so on to 30.5, where the frame is still 2 pixels wide; stopping at
  // half the panel width keeps its sides from crossing.
  for (double i = 2.5; i < kPanelWidth / 2; i += 4) {
    RoundedRectPath(cr, kPanelLeft + i, kPanelTop + i, kPanelRight - i, kPanelBottom - i, 2);
    cairo_stroke(cr);
  }
}

void Scales(cairo_t* cr, Rgb ink) {
  const double r = 4.5;
  cairo_set_line_width(cr, 1.1);
  int row = 0;
  for (double y = kPanelTop - r; y < kPanelBottom + r; y += r * 0.8, ++row) {
    for (double x = kPanelLeft + (row % 2 ? r : 0); x < kPanelRight + 2 * r; x += 2 * r) {
      cairo_new_sub_path(cr);
      // With y pointing down, angles 0 to pi trace the lower half of the circle, which gives each
      // scale its hanging edge.
      cairo_arc(cr, x, y, r, 0, kPi);
    }
    Set(cr, ink);
    cairo_stroke(cr);
  }
}

void Tartan(cairo_t* cr, Rgb band, Rgb fine) {
  for (double p = kPanelLeft + 3; p < kPanelRight; p += 12) {
    cairo_rectangle(cr, p, kPanelTop, 5, kPanelHeight);
  }
  for (double p = kPanelTop + 3; p < kPanelBottom; p += 12) {
    cairo_rectangle(cr, kPanelLeft, p, kPanelWidth, 5);
  }
  // Both sets of bands are filled as one path, so the translucent colour is laid once and the
  // crossings come out no darker than the bands.
  Set(cr, band, 0.55);
  cairo_fill(cr);
  Set(cr, fine);
  cairo_set_line_width(cr, 0.8);
  // The fine lines run midway between bands: the first two vertical bands cover x 7 to 12 and 19
  // to 24, and the line falls at 15.5.
  for (double p = kPanelLeft + 11.5; p < kPanelRight; p += 12) {
    cairo_move_to(cr, p, kPanelTop);
    cairo_line_to(cr, p, kPanelBottom);
  }
  for (double p = kPanelTop + 11.5; p < kPanelBottom; p += 12) {
    cairo_move_to(cr, kPanelLeft, p);
    cairo_line_to(cr, kPanelRight, p);
  }
  cairo_stroke(cr);
}

// Ten corners, 36 degrees apart, alternate between radius r and 0.42 r, beginning with a point
// straight up. The path is only appended, so the caller can fill many stars at once.
void StarPath(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    const double a = -kPi / 2 + i * kPi / 5;
    const double rr = i % 2 ? r * 0.42 : r;
    if (i == 0) {
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    } else {
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

void Stars(cairo_t* cr, Rgb ink) {
  int row = 0;
  for (double y = kPanelTop + 5; y < kPanelBottom; y += 9, ++row) {
    for (double x = kPanelLeft + (row % 2 ? 11 : 4.5); x < kPanelRight; x += 13) {
      StarPath(cr, x, y, row % 2 ? 3.0 : 3.8);
    }
  }
  Set(cr, ink);
  cairo_fill(cr);
}

void Rings(cairo_t* cr, Rgb ink) {
  Set(cr, ink);
  cairo_set_line_width(cr, 1.2);
  // Interlocking rings in offset rows, each with a dot in its middle.
  const double r = 5.2, step = 8;
  int row = 0;
  for (double y = kPanelTop + 3; y < kPanelBottom + r; y += step * 0.8, ++row) {
    for (double x = kPanelLeft + (row % 2 ? step / 2 : 0); x < kPanelRight + r; x += step) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      cairo_stroke(cr);
      cairo_arc(cr, x, y, 1.2, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
}

// The base fills the panel, the ink draws the pattern and the frame colours the panel's border;
// the diamond lattice and the tartan also use the frame colour as their second pattern colour.
struct BackStyle {
  Rgb base;
  Rgb ink;
  Rgb frame;
};

// The position in this table is the design number and must match the cases in DrawBack's switch.
constexpr BackStyle kStyles[kBackCount] = {
    {{0.14, 0.28, 0.68}, {0.62, 0.76, 1.00}, {0.05, 0.12, 0.40}},  // crosshatch
    {{0.76, 0.09, 0.12}, {1.00, 0.92, 0.92}, {0.45, 0.02, 0.05}},  // dots
    {{0.08, 0.48, 0.24}, {0.55, 0.85, 0.55}, {0.02, 0.28, 0.12}},  // diamond lattice
    {{0.45, 0.08, 0.18}, {0.82, 0.34, 0.44}, {0.28, 0.03, 0.10}},  // diagonal stripes
    {{0.10, 0.14, 0.45}, {0.55, 0.70, 0.95}, {0.04, 0.06, 0.25}},  // checks
    {{0.00, 0.45, 0.50}, {0.80, 0.97, 0.97}, {0.00, 0.26, 0.30}},  // waves
    {{0.09, 0.18, 0.55}, {0.90, 0.74, 0.30}, {0.90, 0.74, 0.30}},  // trellis and medallion
    {{0.40, 0.14, 0.55}, {0.86, 0.72, 0.96}, {0.22, 0.05, 0.32}},  // concentric frames
    {{0.78, 0.42, 0.10}, {1.00, 0.84, 0.55}, {0.48, 0.22, 0.02}},  // scales
    {{0.16, 0.34, 0.22}, {0.70, 0.10, 0.12}, {0.95, 0.85, 0.30}},  // tartan
    {{0.05, 0.07, 0.28}, {0.98, 0.86, 0.25}, {0.02, 0.03, 0.15}},  // stars
    {{0.45, 0.25, 0.10}, {0.92, 0.78, 0.52}, {0.26, 0.13, 0.04}},  // rings
};

}  // namespace

// `design` must be within 0 to 11, because it indexes kStyles before the switch is reached. The
// drawing state is saved and restored, so the caller's clip and source survive.
void DrawBack(cairo_t* cr, int design) {
  const BackStyle& s = kStyles[design];
  cairo_save(cr);
  CardOutlinePath(cr, 0);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  // This clip lasts until the final restore and keeps the later drawing inside the rounded card.
  cairo_clip(cr);

  cairo_save(cr);
  RoundedRectPath(cr, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, 3);
  Set(cr, s.base);
  cairo_fill_preserve(cr);
  // The patterns run past the panel's edges on purpose and rely on this inner clip to keep the
  // white margin clear.
  cairo_clip(cr);
  switch (design) {
    case 0: Crosshatch(cr, s.ink); break;
    case 1: Dots(cr, s.ink); break;
    case 2: DiamondLattice(cr, s.ink, s.frame); break;
    case 3: DiagonalStripes(cr, s.ink); break;
    case 4: Checks(cr, s.ink); break;
    case 5: Waves(cr, s.ink); break;
    case 6: Medallion(cr, s.base, s.ink); break;
    case 7: ConcentricFrames(cr, s.ink); break;
    case 8: Scales(cr, s.ink); break;
    case 9: Tartan(cr, s.ink, s.frame); break;
    case 10: Stars(cr, s.ink); break;
    default: Rings(cr, s.ink); break;
  }
  cairo_restore(cr);

  // Drawn after the pattern so that it covers the pattern's cut ends. The half-pixel inset makes
  // the 1-pixel line fill whole pixels, x 4 to 5 on the left side.
  RoundedRectPath(cr, kPanelLeft + 0.5, kPanelTop + 0.5, kPanelRight - 0.5, kPanelBottom - 0.5, 2.5);
  Set(cr, s.frame);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  CardOutlinePath(cr, 0.5);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace platform::cards
