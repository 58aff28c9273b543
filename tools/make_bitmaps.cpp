// Draws the program's dialog bitmaps and writes them as resources/bitmaps.cpp.
//
//   make_bitmaps <output .cpp> [<folder for PNG pictures>]
//
// Each picture is drawn with cairo at 48 x 48 pixels, one coverage mask per ink (black,
// red), and reduced to 16 colours: the dialog face colour, six blends of each ink into the
// face colour for smooth edges, the two full inks and white. The output holds the pixels
// as rows of palette symbols, readable as pixel art. With a second argument the tool
// also writes every bitmap as a PNG file (actual size and four times enlarged).
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 48;
constexpr int kLevels = 7;  // coverage steps of an ink: 1..6 blends, 7 full

struct Rgb {
  int r, g, b;
};
constexpr Rgb kFace{212, 208, 200};  // the layer's COLOR_BTNFACE
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{204, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

// Palette symbols: face, black blends, black, red blends, red, white.
constexpr char kSymbols[] = ".123456#abcdefRW";

Rgb Blend(Rgb ink, int level) {
  auto mix = [&](int face, int c) {
    return static_cast<int>(std::lround(face + (c - face) * (level / double(kLevels))));
  };
  return {mix(kFace.r, ink.r), mix(kFace.g, ink.g), mix(kFace.b, ink.b)};
}

std::vector<Rgb> Palette() {
  std::vector<Rgb> p{kFace};
  for (int l = 1; l <= kLevels; ++l) p.push_back(Blend(kBlack, l));
  for (int l = 1; l <= kLevels; ++l) p.push_back(Blend(kRed, l));
  p.push_back(kWhite);
  return p;
}

enum Suit { kHeart, kClub, kSpade, kDiamond };

bool IsRed(Suit s) { return s == kHeart || s == kDiamond; }

// Suit outlines in a 100 x 100 box, centre (50, 50), y downwards. Every sub-path turns the
// same way so that the nonzero rule fills their union.
void SuitPath(cairo_t* cr, Suit suit) {
  switch (suit) {
    case kHeart:
      cairo_move_to(cr, 50, 92);
      cairo_curve_to(cr, 22, 68, 4, 50, 4, 31);
      cairo_curve_to(cr, 4, 16, 15, 6, 29, 6);
      cairo_curve_to(cr, 39, 6, 46, 12, 50, 21);
      cairo_curve_to(cr, 54, 12, 61, 6, 71, 6);
      cairo_curve_to(cr, 85, 6, 96, 16, 96, 31);
      cairo_curve_to(cr, 96, 50, 78, 68, 50, 92);
      cairo_close_path(cr);
      break;
    case kDiamond:
      cairo_move_to(cr, 50, 2);
      cairo_curve_to(cr, 60, 20, 71, 36, 86, 50);
      cairo_curve_to(cr, 71, 64, 60, 80, 50, 98);
      cairo_curve_to(cr, 40, 80, 29, 64, 14, 50);
      cairo_curve_to(cr, 29, 36, 40, 20, 50, 2);
      cairo_close_path(cr);
      break;
    case kSpade:
      // Body: a heart upside down.
      cairo_move_to(cr, 50, 4);
      cairo_curve_to(cr, 22, 30, 4, 46, 4, 62);
      cairo_curve_to(cr, 4, 76, 15, 85, 28, 85);
      cairo_curve_to(cr, 38, 85, 45, 80, 49, 72);
      cairo_curve_to(cr, 48, 84, 44, 92, 34, 97);
      cairo_line_to(cr, 66, 97);
      cairo_curve_to(cr, 56, 92, 52, 84, 51, 72);
      cairo_curve_to(cr, 55, 80, 62, 85, 72, 85);
      cairo_curve_to(cr, 85, 85, 96, 76, 96, 62);
      cairo_curve_to(cr, 96, 46, 78, 30, 50, 4);
      cairo_close_path(cr);
      break;
    case kClub: {
      // Three leaves and a centre, drawn the same way round as the stem.
      const double leaves[][3] = {{50, 27, 21}, {27, 59, 21}, {73, 59, 21}, {50, 52, 10}};
      for (const auto& c : leaves) {
        cairo_new_sub_path(cr);
        cairo_arc_negative(cr, c[0], c[1], c[2], 0, -2 * M_PI);
        cairo_close_path(cr);
      }
      cairo_move_to(cr, 50, 50);
      cairo_curve_to(cr, 49, 72, 45, 88, 33, 97);
      cairo_line_to(cr, 67, 97);
      cairo_curve_to(cr, 55, 88, 51, 72, 50, 50);
      cairo_close_path(cr);
      break;
    }
  }
}

// A coverage mask (0..1 per pixel) for one ink.
struct Mask {
  std::vector<double> a = std::vector<double>(kSize * kSize, 0.0);
};

// Draws with `paint` into a fresh mask; paint sets up its own paths and fills.
template <typename Paint>
Mask Draw(Paint paint) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kSize, kSize);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Mask m;
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) m.a[y * kSize + x] = data[y * stride + x] / 255.0;
  cairo_surface_destroy(s);
  return m;
}

// A suit symbol `height` pixels tall centred at (cx, cy).
void FillSuit(cairo_t* cr, Suit suit, double cx, double cy, double height) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, height / 96.0, height / 96.0);
  cairo_translate(cr, -50, -50);
  SuitPath(cr, suit);
  cairo_restore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr);
}

struct Picture {
  int id;
  const char* name;
  const char* comment;
  Mask black, red;
};

Picture SuitPicture(int id, const char* name, const char* comment, Suit suit) {
  Mask ink = Draw([&](cairo_t* cr) { FillSuit(cr, suit, 24, 24, 38); });
  return IsRed(suit) ? Picture{id, name, comment, Mask{}, ink}
                     : Picture{id, name, comment, ink, Mask{}};
}

// The word "բոյ" (no trump), as large as fits with a margin of three pixels.
Picture NoTrumpPicture() {
  Mask ink = Draw([](cairo_t* cr) {
    const char* word = "բոյ";
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_set_font_size(cr, 20);
    cairo_text_extents_t e;
    cairo_text_extents(cr, word, &e);
    double scale = std::min((kSize - 6) / e.width, (kSize - 6) / e.height);
    cairo_set_font_size(cr, std::floor(20 * scale));
    cairo_text_extents(cr, word, &e);
    const double x = std::round((kSize - e.width) / 2 - e.x_bearing);
    const double y = std::round((kSize - e.height) / 2 - e.y_bearing);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, word);
  });
  return {135, "kNoTrump", "the word \"բոյ\", no trump", ink, Mask{}};
}

// The four suits in two rows: spade and heart above, diamond and club below.
Picture FourSuitsPicture() {
  struct Place {
    Suit suit;
    double cx, cy;
  } places[] = {{kSpade, 12, 12}, {kHeart, 36, 12}, {kDiamond, 12, 36}, {kClub, 36, 36}};
  Picture p{166, "kFourSuits", "the four suit symbols", Mask{}, Mask{}};
  for (bool red : {false, true}) {
    Mask m = Draw([&](cairo_t* cr) {
      for (const Place& pl : places)
        if (IsRed(pl.suit) == red) FillSuit(cr, pl.suit, pl.cx, pl.cy, 20);
    });
    (red ? p.red : p.black) = m;
  }
  return p;
}

// Palette index of one pixel: the ink with more coverage, quantised to kLevels steps.
int IndexAt(const Picture& p, int i) {
  const double b = p.black.a[i], r = p.red.a[i];
  const bool red = r > b;
  const int level = static_cast<int>(std::lround((red ? r : b) * kLevels));
  if (level == 0) return 0;
  return red ? kLevels + level : level;
}

std::vector<std::string> Rows(const Picture& p) {
  std::vector<std::string> rows;
  for (int y = 0; y < kSize; ++y) {
    std::string row;
    for (int x = 0; x < kSize; ++x) row += kSymbols[IndexAt(p, y * kSize + x)];
    rows.push_back(row);
  }
  return rows;
}

void WritePng(const Picture& p, const std::vector<Rgb>& palette, const std::string& folder) {
  for (int zoom : {1, 4}) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize * zoom, kSize * zoom);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kSize * zoom; ++y) {
      for (int x = 0; x < kSize * zoom; ++x) {
        const Rgb c = palette[IndexAt(p, (y / zoom) * kSize + x / zoom)];
        unsigned char* px = data + y * stride + x * 4;
        px[0] = static_cast<unsigned char>(c.b);
        px[1] = static_cast<unsigned char>(c.g);
        px[2] = static_cast<unsigned char>(c.r);
        px[3] = 0xFF;
      }
    }
    cairo_surface_mark_dirty(s);
    std::string path = folder + "/bitmap_" + std::to_string(p.id) + (zoom > 1 ? "_x4" : "") + ".png";
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output .cpp> [<folder for PNG pictures>]\n", argv[0]);
    return 2;
  }
  const std::vector<Picture> pictures = {
      SuitPicture(131, "kHeart", "heart", kHeart),
      SuitPicture(132, "kClub", "club", kClub),
      SuitPicture(133, "kSpade", "spade", kSpade),
      SuitPicture(134, "kDiamond", "diamond", kDiamond),
      NoTrumpPicture(),
      FourSuitsPicture(),
  };
  const std::vector<Rgb> palette = Palette();

  std::FILE* out = std::fopen(argv[1], "w");
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out,
               "// The dialog bitmaps, 48 x 48 pixels in 16 colours. Written by tools/make_bitmaps\n"
               "// (our own drawings); change the drawings there and run it again rather than\n"
               "// editing the rows here.\n"
               "//\n"
               "// Symbols: '.' the dialog face colour, '1'..'6' black blended into it, '#' black,\n"
               "// 'a'..'f' red blended into it, 'R' red, 'W' white.\n"
               "#include \"resources/bitmaps.h\"\n\n"
               "using platform::dialogs::BitmapData;\n\n"
               "namespace {\n\n");
  std::fprintf(out, "constexpr std::array<COLORREF, 16> kPalette = {\n    ");
  for (std::size_t i = 0; i < palette.size(); ++i)
    std::fprintf(out, "%sRGB(%d, %d, %d)", i == 0 ? "" : i % 4 == 0 ? ",\n    " : ", ",
                 palette[i].r, palette[i].g, palette[i].b);
  std::fprintf(out, "};\n\n");
  for (const Picture& p : pictures) {
    std::fprintf(out, "// %d: %s.\nconstexpr const char* %sRows[] = {\n", p.id, p.comment, p.name);
    for (const std::string& row : Rows(p)) std::fprintf(out, "    \"%s\",\n", row.c_str());
    std::fprintf(out, "};\n\n");
  }
  std::fprintf(out, "constexpr BitmapData kBitmaps[] = {\n");
  for (const Picture& p : pictures)
    std::fprintf(out,
                 "    {.id = %d, .width = %d, .height = %d, .palette = kPalette,\n"
                 "     .symbols = \"%s\", .faceIndex = 0, .rows = %sRows},\n",
                 p.id, kSize, kSize, kSymbols, p.name);
  std::fprintf(out,
               "};\n\n}  // namespace\n\n"
               "std::span<const BitmapData> DialogBitmaps() { return kBitmaps; }\n\n"
               "void RegisterBitmaps() {\n"
               "  for (const BitmapData& b : kBitmaps) platform::dialogs::RegisterBitmap(&b);\n"
               "}\n");
  std::fclose(out);

  if (argc > 2)
    for (const Picture& p : pictures) WritePng(p, palette, argv[2]);
  return 0;
}
