// Pixel surfaces and the device contexts that draw into them. Layer-internal: only code
// in platform/ includes this header (it exposes cairo); the game uses gdi_api.h and
// afx_gdi.h.
//
// Each top-level window owns one Surface, "the screen" of that window. A device context
// (HDC) draws into a surface at an origin (the window's client area inside the surface)
// and is clipped by a system clip (the window's own rectangle, or a paint update region)
// intersected with the clip region selected into it. Everything runs on the UI thread.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "win_types.h"

namespace platform::gdi {

// An opaque ARGB32 cairo image surface. New pixels are white.
class Surface {
 public:
  Surface(int width, int height);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }

  // Changes the size in pixels, keeping the pixels that lie in both sizes; pixels that
  // are new are white. Device contexts on the surface stay usable.
  void Resize(int width, int height);

  // The cairo surface (replaced by Resize: do not keep it across a resize).
  cairo_surface_t* Cairo() const { return surface_; }

  // Raises by one whenever something may have drawn into the surface (every primitive,
  // every CairoOf). A backend presents the surface when this has changed.
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

  // Raw pixel access: rows of Width() 32-bit pixels 0xAARRGGBB (native endianness),
  // Stride() bytes apart. Flush before reading, MarkDirty after writing.
  std::uint32_t* Row(int y);
  const std::uint32_t* Row(int y) const;
  int Stride() const;
  void Flush() const;
  void MarkDirty();

 private:
  cairo_surface_t* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t version_ = 0;
};

// A DC drawing into `surface` with its (0, 0) at (originX, originY) of the surface. The
// system clip is a list of rectangles in surface coordinates (their union is where the DC
// may draw; an empty list lets it draw nothing). The DC starts with the stock defaults:
// black 1-pixel pen, white brush, system font, black text on a white opaque background,
// no clip region, current position (0, 0). Delete it with DeleteSurfaceDC before the
// surface goes away.
HDC CreateSurfaceDC(Surface* surface, int originX, int originY,
                    const std::vector<RECT>& systemClip);
// Releases a DC and the objects it holds selected; an unknown or already deleted handle
// is ignored.
void DeleteSurfaceDC(HDC dc);
// The surface a DC draws into, nullptr for an unknown handle.
Surface* SurfaceOf(HDC dc);

// A cairo context for drawing into the DC yourself: translated to the DC origin (so DC
// coordinates are cairo user coordinates) and clipped to system clip ∩ selected clip
// region. Antialiasing is off; the source is the DC's text colour. The context is owned
// by the DC and reset at each call; nullptr for an unknown handle. Valid until the next
// call for this DC or until the DC is deleted.
cairo_t* CairoOf(HDC dc);

// PNG files through cairo. LoadPng gives nullptr when the file cannot be read.
bool SavePng(const Surface& surface, const std::string& path);
std::unique_ptr<Surface> LoadPng(const std::string& path);

// The colour at (x, y) of the surface, CLR_INVALID (0xFFFFFFFF) outside it.
COLORREF ReadPixel(const Surface& surface, int x, int y);

// Width of a text run and the font's cell height, without a DC (for sizing controls and
// panes before anything is drawn); same result as GetTextExtentPoint32A with the font
// selected. A null or unknown font measures with the system font.
SIZE MeasureText(HFONT font, const char* text, int length);

// The sans face that the text functions draw with, regular or bold, for layer code that
// draws its own text with cairo (use it with cairo_set_font_face). Owned by the layer and
// valid for the whole process. Unlike cairo's toy font API it keeps no fontconfig
// patterns, so a program using it ends without leaked allocations.
cairo_font_face_t* SansFace(bool bold);

}  // namespace platform::gdi
