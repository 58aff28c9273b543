// The push button: a raised face with its caption that reports clicks (the Click event)
// while enabled. Pressed by the mouse it looks pushed in while the pointer stays on it and
// clicks when released there; focused, Space clicks it on release and Enter at once. An
// on-screen key (property 50) never takes the keyboard focus, so a text box keeps its
// caret and selection while the key types into it.
#include <map>

#include "platform/control_core.h"

namespace platform::controls {
namespace {

namespace d = dispid;

// Mouse and keyboard presses are tracked apart, tracking_ for the mouse and spaceDown_ for Space,
// while pressed_ is only the look that Paint draws. Both kinds of press end in Click, which
// decides whether the event is fired.
class PushButton : public Control {
 public:
  PushButton(HWND hwnd, const CreateParams& params) : Control(hwnd, params) {
    // A template without its own colour leaves the system face colour that back_ starts with.
    if (tmpl_ && tmpl_->backColor != dialogs::kDefaultColor) back_ = tmpl_->backColor;
  }

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_GETDLGCODE:
        // Neither DLGC_WANTALLKEYS nor DLGC_WANTTAB is claimed, so IsDialogMessageA keeps Tab,
        // Enter and Escape for the dialog. The Enter case below is reached only by keys that did
        // not go through it.
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      case WM_ERASEBKGND:
        // Paint fills the whole client area, so erasing first would only add flicker.
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_LBUTTONDOWN:
      // The second press of a fast pair can arrive as a double-click; treating it as a plain press
      // lets quick clicks all count.
      case WM_LBUTTONDBLCLK:
        if (!key_) SetFocus(hwnd_);
        // The capture keeps moves and the release coming here after the pointer has left the
        // button.
        SetCapture(hwnd_);
        tracking_ = true;
        SetPressed(true);
        return 0;
      case WM_MOUSEMOVE:
        if (tracking_) {
          RECT r = ClientRect();
          POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
          // The right and bottom edges lie outside: in a button 60 wide, x = 59 is on it and x =
          // 60 is off. Under capture the coordinates can also be negative.
          SetPressed(p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom);
        }
        return 0;
      case WM_LBUTTONUP: {
        if (!tracking_) return 0;
        // Read before SetPressed(false) clears it: a release off the button finds it false and
        // does not click.
        bool click = pressed_;
        tracking_ = false;
        SetPressed(false);
        if (GetCapture() == hwnd_) ReleaseCapture();
        // Last, so that the event's handler finds the button up and the capture released.
        if (click) Click();
        return 0;
      }
      case WM_CAPTURECHANGED:
        // Another window took the capture in mid-press: the press is dropped without a click.
        if (tracking_ && GetCapture() != hwnd_) {
          tracking_ = false;
          SetPressed(false);
        }
        return 0;
      case WM_KEYDOWN:
        // A held key repeats WM_KEYDOWN; spaceDown_ lets only the first one count.
        if (wParam == VK_SPACE && !spaceDown_) {
          spaceDown_ = true;
          SetPressed(true);
        } else if (wParam == VK_RETURN) {
          Click();
        }
        return 0;
      case WM_KEYUP:
        // A Space pressed elsewhere and released here does not click.
        if (wParam == VK_SPACE && spaceDown_) {
          spaceDown_ = false;
          SetPressed(false);
          Click();
        }
        return 0;
      case WM_SETFOCUS:
        Redraw();
        return 0;
      case WM_KILLFOCUS:
        spaceDown_ = false;
        // A mouse press outlives the loss of focus, since it depends on the capture alone.
        if (!tracking_) SetPressed(false);
        Redraw();
        return 0;
      case WM_ENABLE:
        // Disabling the button in mid-press cancels the press, so a later release does not click.
        if (!wParam) {
          spaceDown_ = false;
          if (tracking_ && GetCapture() == hwnd_) ReleaseCapture();
          tracking_ = false;
          pressed_ = false;
        }
        Redraw();
        return 0;
      case BM_CLICK:
        Click();
        return 0;
      case WM_SETTEXT: {
        // The default procedure must store the text before the redraw, because Paint reads the
        // caption back from the window.
        LRESULT r = DefWindowProcA(hwnd_, msg, wParam, lParam);
        Redraw();
        return r;
      }
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

  bool Get(DISPID id, Value* out) override {
    switch (id) {
      case d::kButtonFontName: *out = Value::Text(font_spec().face); return true;
      case d::kButtonFontSize: out->vt = VT_R4; out->real = font_spec().points; return true;
      case d::kButtonBackColor: *out = Value::Long(static_cast<long>(back_)); return true;
      case d::kButtonOnScreenKey: *out = Value::Bool(key_); return true;
      default: {
        auto it = other_.find(id);
        // A look setting that was never put is reported as unknown.
        if (it == other_.end()) return false;
        *out = it->second;
        return true;
      }
    }
  }

  bool Put(DISPID id, const Value& v) override {
    std::string s;
    double real = 0;
    long n = 0;
    switch (id) {
      case d::kButtonFontName:
        if (!v.AsText(&s)) return false;
        SetFontFace(s);
        return true;
      case d::kButtonFontSize:
        if (!v.AsReal(&real)) return false;
        SetFontPoints(real);
        return true;
      case d::kButtonBackColor:
        if (!v.AsLong(&n)) return false;
        // The resolved colour is what is kept, so Get returns that and not the number passed in.
        back_ = ResolveColour(static_cast<COLORREF>(n));
        Redraw();
        return true;
      case d::kButtonOnScreenKey:
        if (!v.AsLong(&n)) return false;
        key_ = n != 0;
        return true;
      case kLook115:
      case kLook72:
      case kLook41:
        // Settings of the button's look that have no effect here: kept, not shown.
        other_[id] = v;
        return true;
      default:
        return false;
    }
  }

 private:
  static constexpr DISPID kLook115 = 115;
  static constexpr DISPID kLook72 = 72;
  static constexpr DISPID kLook41 = 41;

  void SetPressed(bool pressed) {
    // Mouse moves call this constantly during a press; only a real change repaints.
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    Redraw();
  }

  void Click() {
    // Mouse, Space, Enter and BM_CLICK all pass this check, so a disabled or hidden button stays
    // silent whichever way it is clicked.
    if (!Enabled() || !IsWindowVisible(hwnd_)) return;
    platform::afx::FireControlEvent(hwnd_, DISPID_CLICK);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
      RECT r = ClientRect();
      bool focused = GetFocus() == hwnd_;
      FillSolid(dc, r, back_);
      RECT face = r;
      if (focused || pressed_) {
        DrawRing(dc, face, 0, 0);
        // The face shrinks by one pixel on each side to keep the black ring visible: a 60 by 20
        // button leaves a face of 58 by 18.
        face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
      }
      if (pressed_) {
        DrawRing(dc, face, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
      } else {
        DrawRaisedEdge(dc, face);
      }
      RECT text = r;
      if (pressed_) text = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
      std::string caption = WindowText(hwnd_);
      UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
      if (Enabled()) {
        DrawLabel(dc, Font(), caption, text, format, GetSysColor(COLOR_BTNTEXT));
      } else {
        // Disabled text looks engraved: the light copy goes down first, one pixel lower and to the
        // right, and the shadow copy must follow to lie on top.
        RECT etched{text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
        DrawLabel(dc, Font(), caption, etched, format, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawLabel(dc, Font(), caption, text, format, GetSysColor(COLOR_BTNSHADOW));
      }
      if (focused && !key_) DrawFocusMark(dc, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4});
    }
    EndPaint(hwnd_, &ps);
  }

  COLORREF back_ = GetSysColor(COLOR_BTNFACE);
  bool key_ = false;
  bool pressed_ = false;
  bool tracking_ = false;
  bool spaceDown_ = false;
  std::map<DISPID, Value> other_;
};

}  // namespace

std::unique_ptr<Control> MakePushButton(HWND hwnd, const CreateParams& params) {
  return std::make_unique<PushButton>(hwnd, params);
}

}  // namespace platform::controls
