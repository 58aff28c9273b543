// Card faces: the white card with its border, the rank index and small pip in two
// corners, the pips of the number cards, the big pip of the ace and the highlighted form.
#include <cmath>

#include "card_art.h"
#include "gdi_internal.h"

namespace platform::cards {
namespace {

const char* RankText(int rank) {
  static const char* const kTexts[] = {"A", "2", "3", "4", "5", "6", "7",
                                       "8", "9", "10", "J", "Q", "K"};
  return kTexts[rank - 1];
}

// Index in the top-left corner: the rank above a small pip, both centred on x = 7.5.
void DrawCornerIndex(cairo_t* cr, int suit, int rank) {
  const char* text = RankText(rank);
  cairo_save(cr);
  SetIndexFont(cr, 12);
  cairo_text_extents_t digit;
  cairo_text_extents(cr, "8", &digit);
  const double baseline = 3.0 - digit.y_bearing;
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  // Two digits are squeezed to the width of one letter so that the column stays narrow.
  const double squeeze = rank == 10 ? 0.68 : 1.0;
  cairo_translate(cr, 7.5, baseline);
  cairo_scale(cr, squeeze, 1.0);
  cairo_move_to(cr, -(ext.x_bearing + ext.width / 2), 0);
  cairo_text_path(cr, text);
  SetSuitInk(cr, suit);
  cairo_fill(cr);
  cairo_restore(cr);
  DrawPip(cr, suit, 7.5, baseline + 7.5, 8.5, false);
}

struct PipPlace {
  double x, y;
};

// Pip centres of the number cards. Columns left, middle, right; pips below the middle
// row are drawn upside down.
constexpr double kLeft = 22, kMid = 35.5, kRight = 49;
constexpr double kTop = 17, kBottom = 79, kCentre = 48;
constexpr double kUpperThird = kTop + (kBottom - kTop) / 3;
constexpr double kLowerThird = kTop + 2 * (kBottom - kTop) / 3;

int PipLayout(int rank, PipPlace* out) {
  int n = 0;
  auto add = [&](double x, double y) { out[n++] = {x, y}; };
  auto sides = [&](double y) { add(kLeft, y); add(kRight, y); };
  switch (rank) {
    case 2: add(kMid, kTop); add(kMid, kBottom); break;
    case 3: add(kMid, kTop); add(kMid, kCentre); add(kMid, kBottom); break;
    case 4: sides(kTop); sides(kBottom); break;
    case 5: sides(kTop); sides(kBottom); add(kMid, kCentre); break;
    case 6: sides(kTop); sides(kCentre); sides(kBottom); break;
    case 7:
      sides(kTop); sides(kCentre); sides(kBottom);
      add(kMid, (kTop + kCentre) / 2);
      break;
    case 8:
      sides(kTop); sides(kCentre); sides(kBottom);
      add(kMid, (kTop + kCentre) / 2); add(kMid, (kCentre + kBottom) / 2);
      break;
    case 9:
      sides(kTop); sides(kUpperThird); sides(kLowerThird); sides(kBottom);
      add(kMid, kCentre);
      break;
    case 10:
      sides(kTop); sides(kUpperThird); sides(kLowerThird); sides(kBottom);
      add(kMid, (kTop + kUpperThird) / 2); add(kMid, (kLowerThird + kBottom) / 2);
      break;
    default: break;
  }
  return n;
}

void DrawNumberPips(cairo_t* cr, int suit, int rank) {
  PipPlace places[10];
  const int n = PipLayout(rank, places);
  const double height = rank >= 9 ? 12.5 : 13.5;
  for (int i = 0; i < n; ++i) {
    DrawPip(cr, suit, places[i].x, places[i].y, height, places[i].y > kCentre + 0.5);
  }
}

void DrawAce(cairo_t* cr, int suit) {
  // One big pip; the spade, as usual, a little bigger than the others.
  DrawPip(cr, suit, kCardWidth / 2.0, kCardHeight / 2.0, suit == kSpades ? 38 : 32, false);
}

}  // namespace

void SetIndexFont(cairo_t* cr, double size) {
  // The face is loaded and released by the library's font cache; any size of it will do.
  const gdi::detail::FontFace* font = gdi::detail::ResolveFont(-12, FW_BOLD);
  cairo_set_font_face(cr, cairo_scaled_font_get_font_face(font->scaled));
  cairo_set_font_size(cr, size);
  // Unhinted outlines: the indices keep the shapes of the large letters.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void DrawFace(cairo_t* cr, int card) {
  const int suit = SuitOf(card);
  const int rank = RankOf(card);
  cairo_save(cr);
  CardOutlinePath(cr, 0);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_clip(cr);

  DrawCornerIndex(cr, suit, rank);
  cairo_save(cr);
  cairo_translate(cr, kCardWidth, kCardHeight);
  cairo_rotate(cr, kPi);
  DrawCornerIndex(cr, suit, rank);
  cairo_restore(cr);

  if (rank == 1) {
    DrawAce(cr, suit);
  } else if (rank <= 10) {
    DrawNumberPips(cr, suit, rank);
  } else {
    DrawCourtPicture(cr, suit, rank);
  }

  CardOutlinePath(cr, 0.5);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void HighlightFace(cairo_t* cr) {
  // Every colour inside the card is inverted: white paper turns black, red pips cyan.
  cairo_save(cr);
  CardOutlinePath(cr, 0);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace platform::cards
