// Drawing of the non-client area: frames, the caption bar with its system-menu icon,
// title and buttons (sunken while the mouse holds one), and the sunken client edge, in
// the classic desktop look.
//
// Titles are ArmSCII-8 bytes like every text of the program; the caption draws them with
// the Armenian-capable face, so Latin titles look the same and Armenian ones readable.
#include "gdi_api.h"
#include "window_core.h"

namespace platform::ui {
namespace {

constexpr COLORREF kFace = RGB(212, 208, 200);
constexpr COLORREF kHighlight = RGB(255, 255, 255);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kDarkShadow = RGB(64, 64, 64);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kActiveCaption = RGB(10, 36, 106);
constexpr COLORREF kInactiveCaption = RGB(128, 128, 128);
constexpr COLORREF kInactiveCaptionText = RGB(212, 208, 200);
constexpr COLORREF kTitleBlue = RGB(0, 0, 128);

void Fill(HDC dc, int l, int t, int r, int b, COLORREF c) {
  if (r <= l || b <= t) return;
  HBRUSH brush = CreateSolidBrush(c);
  RECT rc{l, t, r, b};
  FillRect(dc, &rc, brush);
  DeleteObject(brush);
}

// A one-pixel ring: top and left in one colour, bottom and right in another.
void Ring(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  Fill(dc, r.left, r.top, r.right - 1, r.top + 1, topLeft);
  Fill(dc, r.left, r.top, r.left + 1, r.bottom - 1, topLeft);
  Fill(dc, r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
  Fill(dc, r.right - 1, r.top, r.right, r.bottom, bottomRight);
}

RECT Shrink(const RECT& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

void DrawFrame(HDC dc, const Window* w, RECT r, const Insets& in) {
  if (in.frame == metrics::kBorder) {
    Ring(dc, r, kBlack, kBlack);
    return;
  }
  if (in.frame <= 0) return;
  // Raised: light outer line, white inner line, shadows at the bottom and right.
  Ring(dc, r, kFace, kDarkShadow);
  Ring(dc, Shrink(r, 1), kHighlight, kShadow);
  for (int i = 2; i < in.frame; ++i) Ring(dc, Shrink(r, i), kFace, kFace);
  (void)w;
}

// A caption button, raised, or sunken with its glyph one pixel down and right while the
// mouse holds it.
void DrawButton(HDC dc, const RECT& b, int glyph, bool enabled, bool pressed) {
  Fill(dc, b.left, b.top, b.right, b.bottom, kFace);
  if (pressed) {
    Ring(dc, b, kDarkShadow, kHighlight);
    Ring(dc, Shrink(b, 1), kShadow, kFace);
  } else {
    Ring(dc, b, kHighlight, kDarkShadow);
    Ring(dc, Shrink(b, 1), kFace, kShadow);
  }
  COLORREF ink = enabled ? kBlack : kShadow;
  int cx = (b.left + b.right) / 2 + (pressed ? 1 : 0), cy = (b.top + b.bottom) / 2 + (pressed ? 1 : 0);
  switch (glyph) {
    case HTCLOSE:
      for (int i = -3; i <= 3; ++i) {
        Fill(dc, cx + i - 1, cy + i - 1, cx + i + 1, cy + i, ink);
        Fill(dc, cx + i - 1, cy - i - 1, cx + i + 1, cy - i, ink);
      }
      break;
    case HTMINBUTTON:
      Fill(dc, cx - 4, cy + 2, cx + 3, cy + 4, ink);
      break;
    default:  // maximise
      Fill(dc, cx - 4, cy - 4, cx + 5, cy - 2, ink);
      Ring(dc, RECT{cx - 4, cy - 4, cx + 5, cy + 4}, ink, ink);
      break;
  }
}

// The system-menu icon: the program's windows have no icon pictures, so every window
// shows the same small application window (white, with a blue title bar and a frame).
void DrawSysMenuIcon(HDC dc, const RECT& r) {
  RECT body{r.left + 1, r.top + 2, r.right - 1, r.bottom - 2};
  Fill(dc, body.left, body.top, body.right, body.bottom, kBlack);
  Fill(dc, body.left + 1, body.top + 1, body.right - 1, body.bottom - 1, kHighlight);
  Fill(dc, body.left + 1, body.top + 1, body.right - 1, body.top + 4, kTitleBlue);
}

void DrawCaption(HDC dc, const Window* w) {
  RECT cap = CaptionRect(w);
  if (RectEmpty(cap)) return;
  bool active = w->ncActive != w->flashed;
  Fill(dc, cap.left, cap.top, cap.right, cap.bottom, active ? kActiveCaption : kInactiveCaption);
  RECT text = cap;
  text.left += 4;
  RECT icon = SysMenuIconRect(w);
  if (!RectEmpty(icon)) {
    DrawSysMenuIcon(dc, icon);
    text.left = icon.right + 2;
  }
  RECT minBox = MinimizeBoxRect(w), maxBox = MaximizeBoxRect(w), close = CloseBoxRect(w);
  if (!RectEmpty(minBox)) text.right = minBox.left - 2;
  else if (!RectEmpty(close)) text.right = close.left - 2;
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                           "Arial LatArm");
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, active ? kHighlight : kInactiveCaptionText);
  DrawTextA(dc, w->text.c_str(), static_cast<int>(w->text.size()), &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  DeleteObject(font);
  if (!RectEmpty(close)) DrawButton(dc, close, HTCLOSE, true, w->ncPressed == HTCLOSE);
  if (!RectEmpty(maxBox)) {
    DrawButton(dc, maxBox, HTMAXBUTTON, (w->style & WS_MAXIMIZEBOX) != 0, w->ncPressed == HTMAXBUTTON);
  }
  if (!RectEmpty(minBox)) {
    DrawButton(dc, minBox, HTMINBUTTON, (w->style & WS_MINIMIZEBOX) != 0, w->ncPressed == HTMINBUTTON);
  }
}

void DrawEdges(HDC dc, const Window* w, const Insets& in) {
  RECT r{in.frame, in.frame + (in.caption ? metrics::kCaption : 0),
         (w->rect.right - w->rect.left) - in.frame, (w->rect.bottom - w->rect.top) - in.frame};
  if (w->exStyle & WS_EX_CLIENTEDGE) {
    Ring(dc, r, kShadow, kHighlight);
    Ring(dc, Shrink(r, 1), kDarkShadow, kFace);
    r = Shrink(r, metrics::kClientEdge);
  }
  if (w->exStyle & WS_EX_STATICEDGE) Ring(dc, r, kShadow, kHighlight);
}

}  // namespace

void DrawNonClient(Window* w) {
  Insets in = InsetsFor(w->style, w->exStyle);
  if (!in.left && !in.top && !in.right && !in.bottom) return;
  HDC dc = GetWindowDC(w->handle);
  if (!dc) return;
  RECT r{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
  DrawFrame(dc, w, r, in);
  DrawCaption(dc, w);
  DrawEdges(dc, w, in);
  ReleaseDC(w->handle, dc);
}

}  // namespace platform::ui
