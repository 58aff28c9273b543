// Text output and measuring: TextOutA, DrawTextA with its alignment, line-breaking and
// clipping rules, text extents and metrics.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "gdi_internal.h"

using platform::gdi::detail::Dc;
using platform::gdi::detail::FindDc;
using platform::gdi::detail::FontFace;
using platform::gdi::detail::Intersect;
using platform::gdi::detail::Object;
using platform::gdi::detail::RunWidth;
using platform::gdi::detail::TextToUtf8;

namespace {

std::string_view Bytes(LPCSTR text, int length) {
  if (!text) return {};
  if (length < 0) return std::string_view(text, std::strlen(text));
  return std::string_view(text, static_cast<std::size_t>(length));
}

int Width(const Object& font, std::string_view bytes) {
  return RunWidth(*font.face, TextToUtf8(font, bytes));
}

// One run with its cell's top-left at (x, y), limited to `clip` (DC coordinates) if given.
void DrawRun(Dc& dc, const Object& font, int x, int y, const std::string& utf8, int width,
             const RECT* clip) {
  const FontFace& face = *font.face;
  if (dc.state.bkMode == OPAQUE && width > 0) {
    RECT cell{x, y, x + width, y + face.height};
    if (!clip || Intersect(cell, *clip, &cell)) {
      platform::gdi::detail::BeginPixels(dc);
      platform::gdi::detail::FillPixels(dc, cell, dc.state.bkColour);
      platform::gdi::detail::EndPixels(dc);
    }
  }
  if (utf8.empty()) return;
  cairo_t* cr = platform::gdi::detail::PrepareCairo(dc);
  if (clip) {
    cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
    cairo_clip(cr);
  }
  cairo_set_scaled_font(cr, face.scaled);
  cairo_move_to(cr, x, y + face.ascent);
  cairo_show_text(cr, utf8.c_str());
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
  std::string utf8 = TextToUtf8(font, Bytes(text, length));
  DrawRun(*dc, font, x, y, utf8, RunWidth(*font.face, utf8), nullptr);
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
  std::vector<std::string> utf8;
  std::vector<int> widths;
  int widest = 0;
  for (std::string_view line : lines) {
    utf8.push_back(TextToUtf8(font, line));
    widths.push_back(RunWidth(*font.face, utf8.back()));
    widest = std::max(widest, widths.back());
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
    int x = rect->left;
    if (format & DT_CENTER) {
      x = rect->left + (rect->right - rect->left - widths[i]) / 2;
    } else if (format & DT_RIGHT) {
      x = rect->right - widths[i];
    }
    DrawRun(*dc, font, x, y, utf8[i], widths[i], clip);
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
