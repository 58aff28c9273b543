// Text output and measuring: TextOutA, DrawTextA with its alignment, line-breaking and
// clipping rules, text extents and metrics.
//
// Turning a text into glyphs is most of the cost of drawing it, and a window draws the
// same texts at every repaint, so each run's glyphs and width are kept per font size and
// text (a few thousand runs at most; past that the store starts afresh).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "gdi_internal.h"

using platform::gdi::detail::Dc;
using platform::gdi::detail::FindDc;
using platform::gdi::detail::FontFace;
using platform::gdi::detail::Intersect;
using platform::gdi::detail::Object;
using platform::gdi::detail::TextToUtf8;

namespace {

std::string_view Bytes(LPCSTR text, int length) {
  if (!text) return {};
  if (length < 0) return std::string_view(text, std::strlen(text));
  return std::string_view(text, static_cast<std::size_t>(length));
}

// A run of text shaped in one face: its glyphs placed from the origin on the baseline,
// and its advance in whole pixels.
struct Shaped {
  std::vector<cairo_glyph_t> glyphs;
  int width = 0;
};

class ShapedRuns {
 public:
  std::shared_ptr<const Shaped> Get(const Object& font, std::string_view bytes) {
    Key key{font.face, font.armenian, std::string(bytes)};
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = runs_.find(key);
      if (it != runs_.end()) return it->second;
    }
    auto run = std::make_shared<Shaped>();
    std::string utf8 = TextToUtf8(font, bytes);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (!utf8.empty() &&
        cairo_scaled_font_text_to_glyphs(font.face->scaled, 0, 0, utf8.data(), static_cast<int>(utf8.size()),
                                         &glyphs, &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
      run->glyphs.assign(glyphs, glyphs + count);
      cairo_text_extents_t extents;
      cairo_scaled_font_glyph_extents(font.face->scaled, glyphs, count, &extents);
      run->width = static_cast<int>(std::lround(extents.x_advance));
    }
    cairo_glyph_free(glyphs);
    std::lock_guard<std::mutex> lock(mutex_);
    if (runs_.size() >= kMaxRuns) runs_.clear();
    runs_.emplace(std::move(key), run);
    return run;
  }

 private:
  // Far more than a screen shows at once, yet small: every measured prefix of a typed name
  // and every new score is a run of its own, so the cache fills over a long session and
  // is then emptied (about 250 kB when full).
  static constexpr std::size_t kMaxRuns = 1024;
  using Key = std::tuple<const FontFace*, bool, std::string>;
  std::mutex mutex_;
  std::map<Key, std::shared_ptr<const Shaped>> runs_;
};

std::shared_ptr<const Shaped> Shape(const Object& font, std::string_view bytes) {
  static auto* runs = new ShapedRuns();  // lives for the whole process, as the faces do
  return runs->Get(font, bytes);
}

int Width(const Object& font, std::string_view bytes) { return Shape(font, bytes)->width; }

// One run with its cell's top-left at (x, y), limited to `clip` (DC coordinates) if given.
void DrawRun(Dc& dc, const Object& font, int x, int y, const Shaped& run, const RECT* clip) {
  const FontFace& face = *font.face;
  const int width = run.width;
  if (dc.state.bkMode == OPAQUE && width > 0) {
    RECT cell{x, y, x + width, y + face.height};
    if (!clip || Intersect(cell, *clip, &cell)) {
      platform::gdi::detail::BeginPixels(dc);
      platform::gdi::detail::FillPixels(dc, cell, dc.state.bkColour);
      platform::gdi::detail::EndPixels(dc);
    }
  }
  if (run.glyphs.empty()) return;
  cairo_t* cr = platform::gdi::detail::PrepareCairo(dc);
  if (clip) {
    cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
    cairo_clip(cr);
  }
  cairo_set_scaled_font(cr, face.scaled);
  std::vector<cairo_glyph_t> placed(run.glyphs);
  for (cairo_glyph_t& g : placed) {
    g.x += x;
    g.y += y + face.ascent;
  }
  cairo_show_glyphs(cr, placed.data(), static_cast<int>(placed.size()));
  cairo_new_path(cr);
}

// The lines of a text: breaks at CR LF, LF and CR; with wordBreak also between words so
// that a line fits `maxWidth` (a single word wider than that keeps its own line).
std::vector<std::string_view> SplitLines(const Object& font, std::string_view text,
                                         bool singleLine, bool wordBreak, int maxWidth) {
  std::vector<std::string_view> hard;
  if (singleLine) {
    hard.push_back(text);
  } else {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
        hard.push_back(text.substr(start, i - start));
        if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
      }
    }
  }
  if (!wordBreak || singleLine) return hard;
  std::vector<std::string_view> lines;
  for (std::string_view line : hard) {
    while (!line.empty() && Width(font, line) > maxWidth) {
      // The longest head that ends before a space and fits; at least one word.
      std::size_t cut = std::string_view::npos;
      for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] != ' ' || line[i - 1] == ' ') continue;
        bool fits = Width(font, line.substr(0, i)) <= maxWidth;
        if (fits || cut == std::string_view::npos) cut = i;
        if (!fits) break;
      }
      if (cut == std::string_view::npos) break;
      lines.push_back(line.substr(0, cut));
      std::size_t next = cut;
      while (next < line.size() && line[next] == ' ') ++next;
      line = line.substr(next);
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

BOOL TextOutA(HDC handle, int x, int y, LPCSTR text, int length) {
  Dc* dc = FindDc(handle);
  if (!dc || (!text && length != 0)) return FALSE;
  const Object& font = *dc->state.font;
  DrawRun(*dc, font, x, y, *Shape(font, Bytes(text, length)), nullptr);
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC handle, LPCSTR text, int length, LPSIZE size) {
  Dc* dc = FindDc(handle);
  if (!dc || !size || (!text && length != 0)) return FALSE;
  const Object& font = *dc->state.font;
  size->cx = Width(font, Bytes(text, length));
  size->cy = font.face->height;
  return TRUE;
}

BOOL GetTextMetricsA(HDC handle, LPTEXTMETRICA metrics) {
  Dc* dc = FindDc(handle);
  if (!dc || !metrics) return FALSE;
  const FontFace& f = *dc->state.font->face;
  metrics->tmHeight = f.height;
  metrics->tmAscent = f.ascent;
  metrics->tmDescent = f.descent;
  metrics->tmInternalLeading = f.internalLeading;
  metrics->tmExternalLeading = 0;
  metrics->tmAveCharWidth = f.aveCharWidth;
  metrics->tmMaxCharWidth = f.maxCharWidth;
  metrics->tmWeight = f.weight;
  return TRUE;
}

int DrawTextA(HDC handle, LPCSTR text, int length, LPRECT rect, UINT format) {
  Dc* dc = FindDc(handle);
  if (!dc || !rect || (!text && length != 0)) return 0;
  const Object& font = *dc->state.font;
  const int lineHeight = font.face->height;
  const bool single = format & DT_SINGLELINE;
  std::string joined;
  std::string_view bytes = Bytes(text, length);
  if (single && bytes.find_first_of("\r\n") != std::string_view::npos) {
    for (char c : bytes) {
      if (c != '\r' && c != '\n') joined += c;
    }
    bytes = joined;
  }
  std::vector<std::string_view> lines =
      SplitLines(font, bytes, single, format & DT_WORDBREAK, rect->right - rect->left);
  std::vector<std::shared_ptr<const Shaped>> runs;
  int widest = 0;
  for (std::string_view line : lines) {
    runs.push_back(Shape(font, line));
    widest = std::max(widest, runs.back()->width);
  }
  const int total = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    rect->right = rect->left + widest;
    rect->bottom = rect->top + total;
    return total;
  }
  int y = rect->top;
  if (single && (format & DT_VCENTER)) {
    y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
  } else if (single && (format & DT_BOTTOM)) {
    y = rect->bottom - lineHeight;
  }
  const int firstTop = y;
  const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
  for (std::size_t i = 0; i < lines.size(); ++i, y += lineHeight) {
    const int width = runs[i]->width;
    int x = rect->left;
    if (format & DT_CENTER) {
      x = rect->left + (rect->right - rect->left - width) / 2;
    } else if (format & DT_RIGHT) {
      x = rect->right - width;
    }
    DrawRun(*dc, font, x, y, *runs[i], clip);
  }
  if (single && (format & (DT_VCENTER | DT_BOTTOM))) return firstTop - rect->top + lineHeight;
  return total;
}

namespace platform::gdi {

SIZE MeasureText(HFONT fontHandle, const char* text, int length) {
  const detail::Object* font = detail::FindObject(fontHandle);
  if (!font || font->kind != detail::Kind::Font) font = detail::StockObject(SYSTEM_FONT);
  SIZE size;
  size.cx = Width(*font, Bytes(text, length));
  size.cy = font->face->height;
  return size;
}

}  // namespace platform::gdi
