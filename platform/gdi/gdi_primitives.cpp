// Rectangles, ellipses, polygons, lines and single pixels, with exact pixel rules: a
// shape's right and bottom edges are excluded, a line's end point is excluded, nothing
// is antialiased.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "gdi_internal.h"

using platform::gdi::detail::BeginPixels;
using platform::gdi::detail::Dc;
using platform::gdi::detail::EndPixels;
using platform::gdi::detail::FillPixels;
using platform::gdi::detail::FindDc;
using platform::gdi::detail::FindObject;
using platform::gdi::detail::Kind;
using platform::gdi::detail::Object;
using platform::gdi::detail::PutPixel;

namespace {

bool Draws(const Object* pen) { return pen && pen->penStyle != PS_NULL; }
bool Fills(const Object* brush) { return brush && !brush->hollow; }

// A pen dot: one pixel, or a width x width square around the point for a wide pen.
void Dot(Dc& dc, int x, int y, const Object& pen) {
  if (pen.penWidth <= 1) {
    PutPixel(dc, x, y, pen.colour);
    return;
  }
  // Width 3 at x 10 covers 9 to 11. An even width leans left and up: width 2 covers 9 and 10.
  int x0 = x - pen.penWidth / 2;
  int y0 = y - pen.penWidth / 2;
  FillPixels(dc, RECT{x0, y0, x0 + pen.penWidth, y0 + pen.penWidth}, pen.colour);
}

// From (x0, y0) towards (x1, y1), the end point excluded.
void Line(Dc& dc, int x0, int y0, int x1, int y1, const Object& pen) {
  // Thin horizontal and vertical lines are filled as one rectangle. Going left or up, the bounds
  // shift by one to keep the start and leave out the end: from x 5 to 2 the rectangle is 3 to 6,
  // painting pixels 3, 4 and 5.
  if (pen.penWidth <= 1 && (x0 == x1 || y0 == y1)) {
    if (x0 == x1 && y0 == y1) return;
    RECT r = y0 == y1 ? (x0 < x1 ? RECT{x0, y0, x1, y0 + 1} : RECT{x1 + 1, y0, x0 + 1, y0 + 1})
                      : (y0 < y1 ? RECT{x0, y0, x0 + 1, y1} : RECT{x0, y1 + 1, x0 + 1, y0 + 1});
    FillPixels(dc, r, pen.colour);
    return;
  }
  // Integer Bresenham stepping, with dy kept negative so that err balances both axes. From (0, 0)
  // to (3, 1) err starts at 2 and the dots fall on (0, 0), (1, 0) and (2, 1).
  int dx = std::abs(x1 - x0);
  int sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0);
  int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    Dot(dc, x0, y0, pen);
    // Saved before either step, so both tests use the same error value and a diagonal move can
    // change x and y together.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Normalize(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// The pixel columns [first, last) of row y inside the ellipse inscribed in the box.
struct Span {
  int first = 0;
  int last = 0;
};

// Takes the columns whose centres lie inside the ellipse at the height of the row's centre. For a
// box from 0 to 4 both ways, row 0 has half width about 1.32 and gives [1, 3), while row 1 gives
// [0, 4). Rows outside the box give the empty span [0, 0). The box must not be empty; Ellipse
// checks that first.
Span EllipseRow(int l, int t, int r, int b, int y) {
  double rx = (r - l) / 2.0;
  double ry = (b - t) / 2.0;
  double cx = l + rx;
  double cy = t + ry;
  double dy = (y + 0.5 - cy) / ry;
  if (y < t || y >= b || dy * dy > 1.0) return {};
  double half = rx * std::sqrt(1.0 - dy * dy);
  Span s;
  s.first = static_cast<int>(std::ceil(cx - half - 0.5));
  s.last = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
  s.first = std::max(s.first, l);
  s.last = std::min(s.last, r);
  if (s.last < s.first) s.last = s.first;
  return s;
}

}  // namespace

BOOL Rectangle(HDC handle, int l, int t, int r, int b) {
  Dc* dc = FindDc(handle);
  if (!dc) return FALSE;
  Normalize(l, r);
  Normalize(t, b);
  const Object* pen = dc->state.pen;
  const Object* brush = dc->state.brush;
  BeginPixels(*dc);
  if (!Draws(pen)) {
    // Without an outline the fill also leaves out the last row and column: a box from 0 to 10
    // paints pixels 0 to 8.
    if (Fills(brush)) FillPixels(*dc, RECT{l, t, r - 1, b - 1}, brush->colour);
  } else {
    int w = pen->penWidth;
    // The interior is inset by the pen width and the four edge strips are clamped to the box. With
    // width 3, a box from 0 to 10 is filled from 3 to 7; a box 4 wide leaves a reversed interior,
    // which FillPixels ignores.
    if (Fills(brush)) FillPixels(*dc, RECT{l + w, t + w, r - w, b - w}, brush->colour);
    FillPixels(*dc, RECT{l, t, r, std::min(b, t + w)}, pen->colour);
    FillPixels(*dc, RECT{l, std::max(t, b - w), r, b}, pen->colour);
    FillPixels(*dc, RECT{l, t, std::min(r, l + w), b}, pen->colour);
    FillPixels(*dc, RECT{std::max(l, r - w), t, r, b}, pen->colour);
  }
  EndPixels(*dc);
  return TRUE;
}

int FillRect(HDC handle, const RECT* rect, HBRUSH brushHandle) {
  Dc* dc = FindDc(handle);
  if (!dc || !rect) return 0;
  COLORREF colour = 0;
  auto value = reinterpret_cast<std::uintptr_t>(brushHandle);
  // Small values are a system colour index plus one, so 6 means index 5. Real handles start above
  // 0x10000 and can't be confused with them.
  if (value >= 1 && value <= 32) {
    HBRUSH sys = GetSysColorBrush(static_cast<int>(value) - 1);
    if (!sys) return 0;
    colour = GetSysColor(static_cast<int>(value) - 1);
  } else {
    const Object* brush = FindObject(brushHandle);
    if (!brush || brush->kind != Kind::Brush) return 0;
    // A hollow brush counts as success although nothing is painted.
    if (brush->hollow) return 1;
    colour = brush->colour;
  }
  BeginPixels(*dc);
  FillPixels(*dc, *rect, colour);
  EndPixels(*dc);
  return 1;
}

BOOL Ellipse(HDC handle, int l, int t, int r, int b) {
  Dc* dc = FindDc(handle);
  if (!dc) return FALSE;
  Normalize(l, r);
  Normalize(t, b);
  const Object* pen = dc->state.pen;
  const Object* brush = dc->state.brush;
  if (!Draws(pen)) {  // like Rectangle, a missing outline takes the last row and column
    --r;
    --b;
  }
  if (r <= l || b <= t) return TRUE;
  // Only the rows on the surface are visited.
  int firstRow = std::max(t, -dc->originY);
  // Surface rows are turned into DC rows by subtracting the origin, which limits the loop for an
  // ellipse reaching far outside.
  int lastRow = std::min(b, dc->surface->Height() - dc->originY);
  BeginPixels(*dc);
  // Computed even when that row is off the surface, so an ellipse cut by the surface edge doesn't
  // get a false outline along the cut.
  Span above = EllipseRow(l, t, r, b, firstRow - 1);
  Span row = EllipseRow(l, t, r, b, firstRow);
  for (int y = firstRow; y < lastRow; ++y) {
    Span below = EllipseRow(l, t, r, b, y + 1);
    if (Fills(brush)) FillPixels(*dc, RECT{row.first, y, row.last, y + 1}, brush->colour);
    if (Draws(pen)) {
      // The outline is the row less the pixels whose neighbours above, below, left and
      // right all lie in the ellipse.
      int innerFirst = std::max({above.first, below.first, row.first + 1});
      // In the 4 by 4 example, row 1 has inner part [1, 3), so only columns 0 and 3 are outline.
      // An empty neighbour [0, 0) forces innerFirst to at least 0 and innerLast to at most 0,
      // making the whole row outline.
      int innerLast = std::min({above.last, below.last, row.last - 1});
      if (innerFirst >= innerLast) {
        FillPixels(*dc, RECT{row.first, y, row.last, y + 1}, pen->colour);
      } else {
        FillPixels(*dc, RECT{row.first, y, innerFirst, y + 1}, pen->colour);
        FillPixels(*dc, RECT{innerLast, y, row.last, y + 1}, pen->colour);
      }
    }
    above = row;
    row = below;
  }
  EndPixels(*dc);
  return TRUE;
}

BOOL Polygon(HDC handle, const POINT* points, int count) {
  Dc* dc = FindDc(handle);
  if (!dc || !points || count < 2) return FALSE;
  const Object* pen = dc->state.pen;
  const Object* brush = dc->state.brush;
  if (Fills(brush)) {
    cairo_t* cr = platform::gdi::detail::PrepareCairo(*dc);
    // Areas enclosed twice by a self-crossing polygon stay unfilled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Through pixel centres, so the filled area meets the outline drawn below.
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i].x + 0.5, points[i].y + 0.5);
    cairo_close_path(cr);
    platform::gdi::detail::SetSourceColour(cr, brush->colour);
    cairo_fill(cr);
  }
  if (Draws(pen)) {
    // Comes after the cairo fill, so the fill is flushed before the outline is written over it.
    BeginPixels(*dc);
    for (int i = 0; i < count; ++i) {
      const POINT& a = points[i];
      // The modulo closes the shape from the last point to the first. Each edge omits its end
      // point, which the next edge paints as its start.
      const POINT& b = points[(i + 1) % count];
      Line(*dc, a.x, a.y, b.x, b.y, *pen);
    }
    EndPixels(*dc);
  }
  return TRUE;
}

BOOL MoveToEx(HDC handle, int x, int y, LPPOINT previous) {
  Dc* dc = FindDc(handle);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.position;
  dc->state.position = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC handle, int x, int y) {
  Dc* dc = FindDc(handle);
  if (!dc) return FALSE;
  POINT from = dc->state.position;
  if (Draws(dc->state.pen)) {
    BeginPixels(*dc);
    Line(*dc, from.x, from.y, x, y, *dc->state.pen);
    EndPixels(*dc);
  }
  // The position moves even when the pen draws nothing. The omitted end point becomes the start of
  // the next line, so joined lines leave no gap.
  dc->state.position = POINT{x, y};
  return TRUE;
}

COLORREF SetPixel(HDC handle, int x, int y, COLORREF colour) {
  Dc* dc = FindDc(handle);
  if (!dc || !platform::gdi::detail::IsVisible(*dc, x, y)) return CLR_INVALID;
  colour &= 0xFFFFFF;
  BeginPixels(*dc);
  PutPixel(*dc, x, y, colour);
  EndPixels(*dc);
  return colour;
}

COLORREF GetPixel(HDC handle, int x, int y) {
  Dc* dc = FindDc(handle);
  if (!dc || !platform::gdi::detail::IsVisible(*dc, x, y)) return CLR_INVALID;
  // Pending cairo drawing must reach the pixel memory before it is read; nothing is written, so
  // EndPixels isn't needed.
  dc->surface->Flush();
  return platform::gdi::detail::FromPixel(dc->surface->Row(y + dc->originY)[x + dc->originX]);
}
