// A small surface with one DC over it, for pixel checks of the drawing functions.
#pragma once
#include <string>
#include <vector>

#include "gdi_api.h"
#include "gdi_surface.h"

namespace gdi_test {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 128, 64);

struct Canvas {
  platform::gdi::Surface surface;
  HDC dc;

  // A DC over the whole surface at origin (0, 0).
  Canvas(int w, int h) : surface(w, h), dc(platform::gdi::CreateSurfaceDC(&surface, 0, 0, {{0, 0, w, h}})) {}
  Canvas(int w, int h, int originX, int originY, const std::vector<RECT>& clip)
      : surface(w, h), dc(platform::gdi::CreateSurfaceDC(&surface, originX, originY, clip)) {}
  ~Canvas() { platform::gdi::DeleteSurfaceDC(dc); }

  // Surface coordinates.
  COLORREF At(int x, int y) const { return platform::gdi::ReadPixel(surface, x, y); }
  int Count(const RECT& r, COLORREF c) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == c;
    return n;
  }
  int CountNot(const RECT& r, COLORREF c) const {
    return (r.right - r.left) * (r.bottom - r.top) - Count(r, c);
  }
  int CountAll(COLORREF c) const { return Count({0, 0, surface.Width(), surface.Height()}, c); }
  // Darker than mid-grey (text ink on a light background).
  bool Dark(int x, int y) const {
    COLORREF c = At(x, y);
    return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 128;
  }
  int CountDark(const RECT& r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += Dark(x, y);
    return n;
  }
  // The bounding box of the pixels that differ from `background`; empty if none.
  RECT Ink(COLORREF background) const {
    RECT b{surface.Width(), surface.Height(), 0, 0};
    for (int y = 0; y < surface.Height(); ++y)
      for (int x = 0; x < surface.Width(); ++x)
        if (At(x, y) != background) {
          if (x < b.left) b.left = x;
          if (y < b.top) b.top = y;
          if (x + 1 > b.right) b.right = x + 1;
          if (y + 1 > b.bottom) b.bottom = y + 1;
        }
    if (b.right == 0) return RECT{};
    return b;
  }
  void Clear(COLORREF c = kWhite) {
    HBRUSH b = CreateSolidBrush(c);
    RECT all{-10000, -10000, 10000, 10000};
    FillRect(dc, &all, b);
    DeleteObject(b);
  }
};

inline bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace gdi_test
