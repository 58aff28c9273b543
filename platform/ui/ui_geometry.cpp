// Window geometry: frame metrics, window and client rectangles, coordinate conversion,
// the frame's hit test, and rectangle lists.
#include <algorithm>

#include "window_core.h"

namespace platform::ui {

// Computes window rectangles from each window's stored rect and style bits, with nothing cached.
// InsetsFor turns styles into border and caption sizes, and the client area, caption buttons and
// hit test build on it. A child's rect is relative to its parent's client area, so ScreenRectOf
// and ClientOriginOnScreen call each other up to the top-level window. Right and bottom edges are
// exclusive throughout, also in the rectangle lists that AddRect and SubtractRect maintain. The
// Win32 functions at the end look up the handle and treat the desktop separately.
Insets InsetsFor(DWORD style, DWORD exStyle) {
  Insets in;
  int frame = 0;
  // Only the strongest frame counts; they don't add up. WS_CAPTION contains the WS_DLGFRAME bit,
  // so a captioned window without a sizing frame gets the fixed one.
  if (style & WS_THICKFRAME) {
    frame = metrics::kSizingFrame;
  } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
    frame = metrics::kFixedFrame;
  } else if (style & WS_BORDER) {
    frame = metrics::kBorder;
  }
  in.frame = frame;
  int edge = 0;
  // Edges, unlike frames, add up when both styles are set.
  if (exStyle & WS_EX_CLIENTEDGE) edge += metrics::kClientEdge;
  if (exStyle & WS_EX_STATICEDGE) edge += metrics::kStaticEdge;
  in.left = in.right = in.bottom = frame + edge;
  // WS_CAPTION is two bits, one of them WS_BORDER, so the whole mask is compared; a plain border
  // would otherwise count as a caption.
  in.caption = (style & WS_CAPTION) == WS_CAPTION;
  in.top = frame + edge + (in.caption ? metrics::kCaption : 0);
  return in;
}

// A child at left 10, in a top-level parent at left 100 with a left inset of 4, starts at 100 + 4
// + 10 = 114 on the screen.
RECT ScreenRectOf(const Window* w) {
  if (!w->IsChild()) return w->rect;
  POINT o = ClientOriginOnScreen(w->parent);
  return Offset(w->rect, o.x, o.y);
}

POINT ClientOriginOnScreen(const Window* w) {
  RECT r = ScreenRectOf(w);
  Insets in = InsetsFor(w->style, w->exStyle);
  return {r.left + in.left, r.top + in.top};
}

int ClientWidth(const Window* w) {
  Insets in = InsetsFor(w->style, w->exStyle);
  // A window narrower than its own borders has client width 0, not a negative one.
  return std::max(0, static_cast<int>(w->rect.right - w->rect.left) - in.left - in.right);
}

int ClientHeight(const Window* w) {
  Insets in = InsetsFor(w->style, w->exStyle);
  return std::max(0, static_cast<int>(w->rect.bottom - w->rect.top) - in.top - in.bottom);
}

RECT ClientScreenRectOf(const Window* w) {
  POINT o = ClientOriginOnScreen(w);
  return {o.x, o.y, o.x + ClientWidth(w), o.y + ClientHeight(w)};
}

// Measured from the window's top left corner, not the screen's, as are the button rectangles
// derived from it. An empty result means there is no caption, and the buttons then come out empty
// too.
RECT CaptionRect(const Window* w) {
  Insets in = InsetsFor(w->style, w->exStyle);
  if (!in.caption) return {};
  int width = w->rect.right - w->rect.left;
  return {in.frame, in.frame, width - in.frame, in.frame + metrics::kCaption};
}

RECT CloseBoxRect(const Window* w) {
  RECT cap = CaptionRect(w);
  if (RectEmpty(cap) || !(w->style & WS_SYSMENU)) return {};
  int top = cap.top + (metrics::kCaption - metrics::kCaptionButtonHeight) / 2;
  int right = cap.right - 2;
  return {right - metrics::kCaptionButtonWidth, top, right, top + metrics::kCaptionButtonHeight};
}

// Either style makes room for both buttons, since the minimize rectangle is placed to the left of
// this one. Without a close box there is neither.
RECT MaximizeBoxRect(const Window* w) {
  RECT close = CloseBoxRect(w);
  if (RectEmpty(close) || !(w->style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX))) return {};
  int right = close.left - 2;
  return {right - metrics::kCaptionButtonWidth, close.top, right, close.bottom};
}

RECT MinimizeBoxRect(const Window* w) {
  RECT max = MaximizeBoxRect(w);
  if (RectEmpty(max)) return {};
  return {max.left - metrics::kCaptionButtonWidth, max.top, max.left, max.bottom};
}

RECT SysMenuIconRect(const Window* w) {
  RECT cap = CaptionRect(w);
  if (RectEmpty(cap) || !(w->style & WS_SYSMENU) || (w->exStyle & WS_EX_DLGMODALFRAME)) return {};
  constexpr int kIcon = 16;
  int top = cap.top + (metrics::kCaption - kIcon) / 2;
  return {cap.left + 2, top, cap.left + 2 + kIcon, top + kIcon};
}

int NonClientHitTest(const Window* w, POINT screen) {
  RECT wr = ScreenRectOf(w);
  if (!Contains(wr, screen)) return HTNOWHERE;
  if (Contains(ClientScreenRectOf(w), screen)) return HTCLIENT;
  // The caption rectangles are relative to the window, so the point is made relative as well.
  POINT p{screen.x - wr.left, screen.y - wr.top};
  // The buttons and the icon lie inside the caption and must be tested before it, or it would
  // claim their points.
  if (Contains(CloseBoxRect(w), p)) return HTCLOSE;
  if (Contains(MaximizeBoxRect(w), p)) return HTMAXBUTTON;
  if (Contains(MinimizeBoxRect(w), p)) return HTMINBUTTON;
  if (Contains(SysMenuIconRect(w), p)) return HTSYSMENU;
  if (Contains(CaptionRect(w), p)) return HTCAPTION;
  Insets in = InsetsFor(w->style, w->exStyle);
  if ((w->style & WS_THICKFRAME) && !w->Minimized()) {
    int width = wr.right - wr.left, height = wr.bottom - wr.top;
    constexpr int kCorner = 16;
    bool left = p.x < in.frame, right = p.x >= width - in.frame;
    bool top = p.y < in.frame, bottom = p.y >= height - in.frame;
    bool nearLeft = p.x < kCorner, nearRight = p.x >= width - kCorner;
    bool nearTop = p.y < kCorner, nearBottom = p.y >= height - kCorner;
    // Corners reach 16 pixels along each edge and come before the sides, whose tests they also
    // pass. With a frame of 4, the point (2, 10) is on the left edge and near the top, giving
    // HTTOPLEFT, while (2, 50) in a tall window gives HTLEFT.
    if ((top && nearLeft) || (left && nearTop)) return HTTOPLEFT;
    if ((top && nearRight) || (right && nearTop)) return HTTOPRIGHT;
    if ((bottom && nearLeft) || (left && nearBottom)) return HTBOTTOMLEFT;
    if ((bottom && nearRight) || (right && nearBottom)) return HTBOTTOMRIGHT;
    if (left) return HTLEFT;
    if (right) return HTRIGHT;
    if (top) return HTTOP;
    if (bottom) return HTBOTTOM;
  }
  return HTBORDER;
}

RECT ScreenBounds() { return TheBackend().Screen(); }

// ---------------------------------------------------------------------------------------
// Rectangles

bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  return RectEmpty(r) ? RECT{} : r;
}

RECT Union(const RECT& a, const RECT& b) {
  // Empty rectangles are skipped, so an all-zero one doesn't stretch the result to the origin.
  if (RectEmpty(a)) return b;
  if (RectEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

RECT Offset(const RECT& r, int dx, int dy) {
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// With exclusive right and bottom edges, a point on the line between two adjoining rectangles
// belongs to just one of them.
bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

namespace {
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}
}  // namespace

// No rectangle added here lies wholly inside another in the list, though they may partly overlap.
// Beyond 64 entries the list collapses to its bounding box, which can cover more than was added,
// so callers must accept a larger area.
void AddRect(std::vector<RECT>& list, const RECT& r) {
  if (RectEmpty(r)) return;
  for (const RECT& e : list)
    if (Inside(r, e)) return;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const RECT& e) { return Inside(e, r); }),
             list.end());
  list.push_back(r);
  constexpr size_t kMaxRects = 64;
  if (list.size() > kMaxRects) {
    RECT all = Bounds(list);
    list.assign(1, all);
  }
}

// Cutting {2, 3, 5, 6} from {0, 0, 10, 10} leaves {0, 0, 10, 3} above, {0, 6, 10, 10} below, {0,
// 3, 2, 6} left and {5, 3, 10, 6} right. The upper and lower pieces take the full width, so the
// four don't overlap.
void SubtractRect(std::vector<RECT>& list, const RECT& cut) {
  if (RectEmpty(cut)) return;
  std::vector<RECT> out;
  for (const RECT& r : list) {
    RECT i = Intersect(r, cut);
    if (RectEmpty(i)) {
      out.push_back(r);
      continue;
    }
    // Up to four pieces: above, below, left and right of the cut.
    RECT pieces[4] = {{r.left, r.top, r.right, i.top},
                      {r.left, i.bottom, r.right, r.bottom},
                      {r.left, i.top, i.left, i.bottom},
                      {i.right, i.top, r.right, i.bottom}};
    for (const RECT& p : pieces)
      if (!RectEmpty(p)) out.push_back(p);
  }
  list.swap(out);
}

RECT Bounds(const std::vector<RECT>& list) {
  RECT b{};
  for (const RECT& r : list) b = Union(b, r);
  return b;
}

}  // namespace platform::ui

using namespace platform::ui;

BOOL GetWindowRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  if (w->desktop) {
    *rect = ScreenBounds();
    return TRUE;
  }
  *rect = ScreenRectOf(w);
  return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect) {
  Window* w = Find(hwnd);
  if (!w || !rect) return FALSE;
  if (w->desktop) {
    RECT s = ScreenBounds();
    *rect = {0, 0, s.right - s.left, s.bottom - s.top};
    return TRUE;
  }
  *rect = {0, 0, ClientWidth(w), ClientHeight(w)};
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) {
  Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  // For the desktop, client and screen coordinates are taken as the same, so the point stays as it
  // is.
  if (w->desktop) return TRUE;
  POINT o = ClientOriginOnScreen(w);
  point->x += o.x;
  point->y += o.y;
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, LPPOINT point) {
  Window* w = Find(hwnd);
  if (!w || !point) return FALSE;
  if (w->desktop) return TRUE;
  POINT o = ClientOriginOnScreen(w);
  point->x -= o.x;
  point->y -= o.y;
  return TRUE;
}

// A null handle stands for the screen. From a client origin of (100, 50) to one of (30, 20), each
// point moves by (70, 30). The result is 0 on failure, but also when the origins coincide.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT a{0, 0}, b{0, 0};
  if (from && !ClientToScreen(from, &a)) return 0;
  if (to && !ClientToScreen(to, &b)) return 0;
  int dx = a.x - b.x, dy = a.y - b.y;
  for (UINT i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  // The shift is packed with x in the low word and y in the high word. Going through WORD keeps
  // the sign bits of a negative x out of the upper half: -1 becomes 0xFFFF.
  return static_cast<int>((static_cast<WORD>(dx)) | (static_cast<DWORD>(static_cast<WORD>(dy)) << 16));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
  if (!rect) return FALSE;
  // Adds the same insets that ClientWidth and ClientHeight take off, so a window made from the
  // result has the client size asked for.
  Insets in = InsetsFor(style, exStyle);
  rect->left -= in.left;
  rect->top -= in.top;
  rect->right += in.right;
  rect->bottom += in.bottom;
  return TRUE;
}

// Answers from the same constants that lay out the frame, so callers' sums agree with the real
// rectangles. An index not listed gives 0.
int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: {
      RECT s = ScreenBounds();
      return s.right - s.left;
    }
    case SM_CYSCREEN: {
      RECT s = ScreenBounds();
      return s.bottom - s.top;
    }
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return metrics::kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return metrics::kBorder;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME: return metrics::kFixedFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CYMENU: return 19;
    case SM_CXSIZE: return metrics::kCaptionButtonWidth;
    case SM_CYSIZE: return metrics::kCaptionButtonHeight;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME: return metrics::kSizingFrame;
    case SM_CXDOUBLECLK: return metrics::kDoubleClickWidth;
    case SM_CYDOUBLECLK: return metrics::kDoubleClickHeight;
    case SM_CXEDGE:
    case SM_CYEDGE: return metrics::kClientEdge;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    default: return 0;
  }
}
