// The auto radio button and the auto check box ("Button" windows with BS_AUTORADIOBUTTON
// or BS_AUTOCHECKBOX). A click (released on the control) or Space checks a radio button
// and unchecks the other radio buttons of its group, or toggles a check box, then tells
// the parent with WM_COMMAND BN_CLICKED. BM_SETCHECK only sets the state; BM_CLICK acts
// like a click. The glyph (a round or square box, 13 pixels) sits at the left, centred
// vertically; a disabled control shows it on the dialog colour with a grey mark.
#include "control_core.h"

namespace platform::controls {
namespace {

constexpr int kGlyph = 13;

class Button : public Control {
 public:
  Button(HWND hwnd, const CreateParams& params) : Control(hwnd, params) {}

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_GETDLGCODE:
        return DLGC_BUTTON | (Radio() ? DLGC_RADIOBUTTON : 0);
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      case BM_GETCHECK:
        return checked_ ? BST_CHECKED : BST_UNCHECKED;
      case BM_SETCHECK:
        SetChecked(wParam == BST_CHECKED);
        return 0;
      case BM_CLICK:
        Act();
        return 0;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        SetFocus(hwnd_);
        press_.Begin();
        return 0;
      case WM_MOUSEMOVE:
      case WM_LBUTTONUP:
      case WM_CAPTURECHANGED:
      case WM_KEYDOWN:
      case WM_KEYUP:
        if (press_.Follow(msg, wParam, lParam)) Act();
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        press_.DropKeys();
        Redraw();
        return 0;
      case WM_ENABLE:
        Redraw();
        return 0;
      case WM_SETTEXT: {
        LRESULT r = DefWindowProcA(hwnd_, msg, wParam, lParam);
        Redraw();
        return r;
      }
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

 private:
  bool Radio() const {
    return (GetWindowLongA(hwnd_, GWL_STYLE) & 0x0F) == static_cast<LONG>(BS_AUTORADIOBUTTON);
  }

  void SetChecked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    Redraw();
  }

  void Act() {
    if (!Enabled()) return;
    if (Radio()) {
      for (HWND other : GroupOf(hwnd_))
        if (other != hwnd_ && (DialogCodeOf(other) & DLGC_RADIOBUTTON))
          SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
      SetChecked(true);
    } else {
      SetChecked(!checked_);
    }
    Notify(BN_CLICKED);
  }

  RECT GlyphRect() const {
    RECT r = ClientRect();
    int top = (r.top + r.bottom - kGlyph) / 2;
    return {r.left, top, r.left + kGlyph, top + kGlyph};
  }

  void PaintRadio(HDC dc, const RECT& g, COLORREF inside, COLORREF mark) {
    HBRUSH fill = CreateSolidBrush(inside);
    HPEN edge = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldBrush = SelectObject(dc, fill);
    HGDIOBJ oldPen = SelectObject(dc, edge);
    Ellipse(dc, g.left, g.top, g.right - 1, g.bottom - 1);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(edge);
    DeleteObject(fill);
    if (checked_) {
      HBRUSH dot = CreateSolidBrush(mark);
      HPEN none = CreatePen(PS_NULL, 0, 0);
      oldBrush = SelectObject(dc, dot);
      oldPen = SelectObject(dc, none);
      int cx = (g.left + g.right - 1) / 2, cy = (g.top + g.bottom - 1) / 2;
      Ellipse(dc, cx - 2, cy - 2, cx + 3, cy + 3);
      SelectObject(dc, oldPen);
      SelectObject(dc, oldBrush);
      DeleteObject(none);
      DeleteObject(dot);
    }
  }

  void PaintCheck(HDC dc, const RECT& g, COLORREF inside, COLORREF mark) {
    FillSolid(dc, g, inside);
    DrawSunkenEdge(dc, g);
    if (!checked_) return;
    // A tick of three-pixel strokes: down from (3, 5) to (5, 7), then up to (9, 3).
    for (int i = 0; i < 7; ++i) {
      int x = g.left + 3 + i;
      int y = g.top + (i < 3 ? 5 + i : 9 - i);
      FillSolid(dc, {x, y, x + 1, y + 3}, mark);
    }
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
      RECT r = ClientRect();
      bool enabled = Enabled();
      FillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
      RECT g = GlyphRect();
      COLORREF inside = enabled && !press_.pushed() ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE);
      COLORREF mark = enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
      if (Radio()) PaintRadio(dc, g, inside, mark);
      else PaintCheck(dc, g, inside, mark);
      std::string text = WindowText(hwnd_);
      RECT label{g.right + 4, r.top, r.right, r.bottom};
      if (!text.empty())
        DrawLabel(dc, Font(), text, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                  enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT));
      if (GetFocus() == hwnd_) {
        RECT f = text.empty() ? RECT{g.left - 1, g.top - 1, g.right + 1, g.bottom + 1}
                              : RECT{label.left - 1, r.top, r.right, r.bottom};
        DrawFocusMark(dc, f);
      }
    }
    EndPaint(hwnd_, &ps);
  }

  bool checked_ = false;
  ButtonPress press_{hwnd_};
};

}  // namespace

std::unique_ptr<Control> MakeButton(HWND hwnd, const CreateParams& params) {
  return std::make_unique<Button>(hwnd, params);
}

}  // namespace platform::controls
