// Internals shared by the gdi library's sources: the drawing objects behind HGDIOBJ, the
// device contexts behind HDC, direct pixel writing and the resolved fonts. Only gdi_*.cpp
// and text_*.cpp include this.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gdi_api.h"
#include "gdi_surface.h"

namespace platform::gdi::detail {

// A font resolved to a cairo scaled font of one em size, with GDI-style metrics.
struct FontFace {
  cairo_scaled_font_t* scaled = nullptr;
  int height = 0;  // cell height = ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int weight = 0;
};

enum class Kind { Pen, Brush, Font, Region };

struct Object {
  HGDIOBJ handle = nullptr;
  Kind kind = Kind::Pen;
  bool stock = false;
  bool deleted = false;  // DeleteObject called; freed once no DC holds it
  int holds = 0;         // selections in DCs (current and saved states)
  // Pen and brush.
  COLORREF colour = 0;
  int penStyle = PS_SOLID;
  int penWidth = 1;
  bool hollow = false;  // a NULL brush
  // Region.
  RECT rect{};
  // Font.
  const FontFace* face = nullptr;
  bool armenian = false;  // the text bytes are ArmSCII-8
};

// Live objects by handle (nullptr for unknown, freed or deleted ones).
Object* FindObject(HGDIOBJ handle);
// The kind of a handle's object, deleted-but-held ones included; false for unknown ones.
bool KindOf(HGDIOBJ handle, Kind* kind);
Object* StockObject(int index);
// Selection bookkeeping: an object deleted while held is freed at its last Release.
void Hold(Object* object);
void Release(Object* object);

// Font resolution (text_fonts.cpp).
const FontFace* ResolveFont(int height, int weight);
// The text of a run as UTF-8: ArmSCII-8 for Armenian fonts, Latin-1 otherwise.
std::string TextToUtf8(const Object& font, std::string_view bytes);
// Width of a UTF-8 run in a face, in whole pixels.
int RunWidth(const FontFace& face, const std::string& utf8);

struct DcState {
  Object* pen = nullptr;
  Object* brush = nullptr;
  Object* font = nullptr;
  COLORREF textColour = 0;
  COLORREF bkColour = 0xFFFFFF;
  int bkMode = OPAQUE;
  bool hasClip = false;
  RECT clip{};  // DC coordinates
  POINT position{};
};

struct Dc {
  HDC handle = nullptr;
  Surface* surface = nullptr;
  int originX = 0;
  int originY = 0;
  std::vector<RECT> systemClip;  // surface coordinates
  std::vector<RECT> visible;     // system clip ∩ selected clip, surface coordinates
  DcState state;
  std::vector<DcState> saved;
  cairo_t* cairo = nullptr;
  cairo_surface_t* cairoTarget = nullptr;
};

// The overlap of two rectangles; false, leaving `out` as it was, when they do not overlap.
bool Intersect(const RECT& a, const RECT& b, RECT* out);

Dc* FindDc(HDC handle);
void UpdateVisible(Dc& dc);
// The DC's cairo context reset to: translated to the origin, clipped to the visible
// part, antialiasing off, no path. Marks the surface as changed.
cairo_t* PrepareCairo(Dc& dc);

// Direct pixel writing in DC coordinates, limited to the visible part and the surface.
// Call BeginPixels before and EndPixels after a batch of writes.
void BeginPixels(Dc& dc);
void EndPixels(Dc& dc);
void FillPixels(Dc& dc, const RECT& rect, COLORREF colour);
void PutPixel(Dc& dc, int x, int y, COLORREF colour);
bool IsVisible(const Dc& dc, int x, int y);

constexpr std::uint32_t ToPixel(COLORREF c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | static_cast<std::uint32_t>(GetBValue(c));
}
constexpr COLORREF FromPixel(std::uint32_t p) {
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}
inline void SetSourceColour(cairo_t* cr, COLORREF c) {
  cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0);
}

// Tell the class-library wrappers that a handle is gone (gdi_afx.cpp).
void ForgetObjectWrapper(HGDIOBJ handle);
void ForgetDcWrapper(HDC handle);

}  // namespace platform::gdi::detail
