// CPoint, CSize and CRect of the window-class library. Rectangles exclude right and bottom.
#pragma once
#include "win_types.h"

// POINT with constructors and operators; it adds no data of its own, and the implicit conversion
// from POINT lets a plain structure be used where a CPoint is wanted.
class CPoint : public POINT {
 public:
  CPoint() { x = 0; y = 0; }
  CPoint(int ix, int iy) { x = ix; y = iy; }
  CPoint(POINT p) { x = p.x; y = p.y; }
  void Offset(int dx, int dy) { x += dx; y += dy; }
  bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
  bool operator!=(const POINT& o) const { return !(*this == o); }
  CPoint operator+(const POINT& o) const { return CPoint(x + o.x, y + o.y); }
  CPoint operator-(const POINT& o) const { return CPoint(x - o.x, y - o.y); }
};

class CSize : public SIZE {
 public:
  CSize() { cx = 0; cy = 0; }
  CSize(int w, int h) { cx = w; cy = h; }
  CSize(SIZE s) { cx = s.cx; cy = s.cy; }
  bool operator==(const SIZE& o) const { return cx == o.cx && cy == o.cy; }
};

// Keeps its edges as given, without sorting them: an inverted rectangle has a negative Width or
// Height and counts as empty.
class CRect : public RECT {
 public:
  CRect() { left = top = right = bottom = 0; }
  CRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  CRect(const RECT& r) { left = r.left; top = r.top; right = r.right; bottom = r.bottom; }
  // Corner (10, 20) with size 30 by 40 gives right 40 and bottom 60, the first column and row
  // outside.
  CRect(POINT topLeft, SIZE size) { left = topLeft.x; top = topLeft.y; right = left + size.cx; bottom = top + size.cy; }

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  CPoint TopLeft() const { return CPoint(left, top); }
  CPoint BottomRight() const { return CPoint(right, bottom); }
  // Integer division truncates toward zero: edges 0 and 5 give 2, edges -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  bool IsRectEmpty() const { return right <= left || bottom <= top; }
  // Two rectangles that share an edge do not both claim a point on it.
  bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
  void SetRectEmpty() { left = top = right = bottom = 0; }
  void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
  // Each side moves, so the width grows by twice dx: 10..20 with dx 3 becomes 7..23, from 10 wide
  // to 16.
  void InflateRect(int dx, int dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
  // Intersection of a and b; empty (all zero) when they do not overlap.
  bool IntersectRect(const RECT& a, const RECT& b);
  // Smallest rectangle holding both; an empty one does not count.
  bool UnionRect(const RECT& a, const RECT& b);
  bool operator==(const RECT& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
  bool operator!=(const RECT& o) const { return !(*this == o); }
  // Points at this object itself, so code that writes through the pointer changes the rectangle.
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
};

inline bool CRect::IntersectRect(const RECT& a, const RECT& b) {
  // The larger left and top with the smaller right and bottom: spans 0..10 and 6..15 meet in
  // 6..10. Building r first lets a or b be this very rectangle.
  CRect r(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom);
  if (r.IsRectEmpty()) { SetRectEmpty(); return false; }
  *this = r;
  return true;
}

inline bool CRect::UnionRect(const RECT& a, const RECT& b) {
  CRect ra(a), rb(b);
  // If both are empty, the result takes b's edges as they are, not zeros, and the call returns
  // false.
  if (ra.IsRectEmpty()) { *this = rb; return !rb.IsRectEmpty(); }
  if (rb.IsRectEmpty()) { *this = ra; return true; }
  SetRect(ra.left < rb.left ? ra.left : rb.left, ra.top < rb.top ? ra.top : rb.top,
          ra.right > rb.right ? ra.right : rb.right, ra.bottom > rb.bottom ? ra.bottom : rb.bottom);
  return true;
}
