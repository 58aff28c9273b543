// Fonts: every face name maps to one installed sans face (DejaVu Sans Condensed, found through
// fontconfig; it has the Armenian letters), regular or bold, at a pixel size derived with
// GDI's height rules. Faces and sized fonts are made once and kept for the process.
#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "armscii.h"
#include "gdi_internal.h"

namespace platform::gdi::detail {

namespace {

// One loaded face file with its vertical metrics as fractions of the em.
struct LoadedFace {
  cairo_font_face_t* face = nullptr;
  double ascent = 0.928;  // fallbacks if the file cannot be read
  double descent = 0.236;
};

struct FontCache {
  std::mutex mutex;
  FT_Library library = nullptr;
  bool loaded[2] = {false, false};
  LoadedFace faces[2];  // regular, bold
  std::map<std::pair<int, bool>, std::unique_ptr<FontFace>> sized;
};

FontCache& Cache() {
  static FontCache* cache = new FontCache;  // lives for the whole process
  return *cache;
}

bool HasArmenian(FcPattern* match) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  return FcCharSetHasChar(chars, 0x0531) && FcCharSetHasChar(chars, 0x0586);
}

// The best installed match for a family and weight; with armenianOnly, a match without
// the Armenian letters does not count.
FcPattern* Match(const char* family, bool bold, bool armenianOnly) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  if (armenianOnly) {
    FcCharSet* chars = FcCharSetCreate();
    FcCharSetAddChar(chars, 0x0531);
    FcPatternAddCharSet(pattern, FC_CHARSET, chars);
    FcCharSetDestroy(chars);
  }
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match && !HasArmenian(match) && armenianOnly) {
    FcPatternDestroy(match);
    return nullptr;
  }
  return match;
}

// Fontconfig's configuration lives until the process ends: releasing it at exit would
// pull it from under the card library's picture thread and cached faces that still use it.
void InitFontconfig() {
  static bool done = [] {
    FcInit();
    return true;
  }();
  (void)done;
}

LoadedFace Load(FontCache& cache, bool bold) {
  LoadedFace out;
  InitFontconfig();
  // The condensed cut runs as wide as the faces the dialog layouts were made for.
  FcPattern* match = Match("DejaVu Sans Condensed", bold, false);
  if (match && !HasArmenian(match)) {
    FcPatternDestroy(match);
    match = Match("sans-serif", bold, true);
  }
  FcChar8* file = nullptr;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  FT_Face ftFace = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    if (!cache.library) FT_Init_FreeType(&cache.library);
    if (cache.library &&
        FT_New_Face(cache.library, reinterpret_cast<const char*>(file), index, &ftFace) != 0) {
      ftFace = nullptr;
    }
  }
  if (match) FcPatternDestroy(match);
  if (ftFace) {
    double upm = ftFace->units_per_EM > 0 ? ftFace->units_per_EM : 2048;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
      out.ascent = os2->usWinAscent / upm;
      out.descent = os2->usWinDescent / upm;
    } else if (ftFace->ascender - ftFace->descender > 0) {
      out.ascent = ftFace->ascender / upm;
      out.descent = -ftFace->descender / upm;
    }
    out.face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    if (bold && weight < FC_WEIGHT_BOLD) {
      cairo_ft_font_face_set_synthesize(out.face, CAIRO_FT_SYNTHESIZE_BOLD);
    }
  } else {
    out.face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                          bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  return out;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

std::unique_ptr<FontFace> MakeSized(const LoadedFace& loaded, int height, bool bold) {
  auto f = std::make_unique<FontFace>();
  double cell = loaded.ascent + loaded.descent;
  double em = 0;
  if (height > 0) {
    em = height / cell;
    f->height = height;
    f->ascent = Round(height * loaded.ascent / cell);
  } else {
    em = -height;
    f->height = Round(em * cell);
    f->ascent = Round(em * loaded.ascent);
  }
  f->descent = f->height - f->ascent;
  f->internalLeading = f->height - Round(em);
  f->weight = bold ? FW_BOLD : FW_NORMAL;

  cairo_matrix_t fontMatrix;
  cairo_matrix_t ctm;
  cairo_matrix_init_scale(&fontMatrix, em, em);
  cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  f->scaled = cairo_scaled_font_create(loaded.face, &fontMatrix, &ctm, options);
  cairo_font_options_destroy(options);

  cairo_font_extents_t extents;
  cairo_scaled_font_extents(f->scaled, &extents);
  f->maxCharWidth = Round(extents.max_x_advance);
  f->aveCharWidth = RunWidth(*f, "x");
  return f;
}

const LoadedFace& Loaded(FontCache& cache, bool bold) {
  int which = bold ? 1 : 0;
  if (!cache.loaded[which]) {
    cache.faces[which] = Load(cache, bold);
    cache.loaded[which] = true;
  }
  return cache.faces[which];
}

}  // namespace

const FontFace* ResolveFont(int height, int weight) {
  if (height == 0) height = 16;
  height = std::clamp(height, -2000, 2000);
  bool bold = weight >= FW_SEMIBOLD;
  FontCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto key = std::make_pair(height, bold);
  auto it = cache.sized.find(key);
  if (it != cache.sized.end()) return it->second.get();
  auto made = MakeSized(Loaded(cache, bold), height, bold);
  const FontFace* result = made.get();
  cache.sized.emplace(key, std::move(made));
  return result;
}

std::string TextToUtf8(const Object& font, std::string_view bytes) {
  if (font.armenian) return armscii::ToUtf8(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    if (b < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

int RunWidth(const FontFace& face, const std::string& utf8) {
  if (utf8.empty()) return 0;
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(face.scaled, utf8.c_str(), &extents);
  return Round(extents.x_advance);
}

}  // namespace platform::gdi::detail

namespace platform::gdi {

cairo_font_face_t* SansFace(bool bold) {
  detail::FontCache& cache = detail::Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  return detail::Loaded(cache, bold).face;
}

}  // namespace platform::gdi
