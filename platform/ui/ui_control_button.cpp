// The push button: a raised face with its caption that reports clicks (the Click event)
// while enabled. Pressed by the mouse it looks pushed in while the pointer stays on it and
// clicks when released there; focused, Space clicks it on release and Enter at once. An
// on-screen key (property 50) never takes the keyboard focus, so a text box keeps its
// caret and selection while the key types into it.
#include <map>

#include "control_core.h"

namespace platform::controls {
namespace {

namespace d = dispid;

// Mouse and keyboard messages feed press_, which holds the state of a press and tells when a
// release completes a click. Click then decides whether the event may be fired, and Paint draws
// from press_, the focus and the enabled state.
class PushButton : public Control {
 public:
  PushButton(HWND hwnd, const CreateParams& params) : Control(hwnd, params) {
    // A template with the default colour leaves back_ at the system face colour from its
    // initializer, which runs before this body.
    if (tmpl_ && tmpl_->backColor != dialogs::kDefaultColor) back_ = tmpl_->backColor;
  }

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_GETDLGCODE:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      // The second press of a fast pair arrives as a double click message, so it is treated as an
      // ordinary press; otherwise quick clicking would lose every other one.
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        if (!key_) SetFocus(hwnd_);
        press_.Begin();
        return 0;
      case WM_MOUSEMOVE:
      case WM_LBUTTONUP:
      case WM_CAPTURECHANGED:
      case WM_KEYUP:
        if (press_.Follow(msg, wParam, lParam)) Click();
        return 0;
      case WM_KEYDOWN:
        // Enter clicks on key down. Other keys go to press_, whose result is ignored here because
        // Space clicks only at WM_KEYUP.
        if (wParam == VK_RETURN) Click();
        else press_.Follow(msg, wParam, lParam);
        return 0;
      case WM_SETFOCUS:
        Redraw();
        return 0;
      case WM_KILLFOCUS:
        // After the focus has gone, the key's release is sent to another window, so a key press in
        // progress is dropped here.
        press_.DropKeys();
        Redraw();
        return 0;
      case WM_ENABLE:
        // A press under way when the button is disabled is cancelled, so that it does not complete
        // later.
        if (!wParam) press_.Cancel();
        Redraw();
        return 0;
      case BM_CLICK:
        Click();
        return 0;
      case WM_SETTEXT: {
        // The default procedure stores the new text first; Paint reads the caption back from the
        // window.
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
        // The remaining properties can be read only after Put has stored them; an id never stored
        // gives false.
        auto it = other_.find(id);
        if (it == other_.end()) return false;
        *out = it->second;
        return true;
      }
    }
  }

  // Each value is converted before anything is changed, so one of the wrong type returns false and
  // leaves the property as it was.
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
        // The resolved colour is what is stored, so Get reports that and not necessarily the
        // number that was put.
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

  // Mouse, Space, Enter and BM_CLICK all end here, so a disabled or hidden button fires no event
  // whichever way it was triggered. Proc returns right after each call and touches no member once
  // the handler has run.
  void Click() {
    if (!Enabled() || !IsWindowVisible(hwnd_)) return;
    platform::afx::FireControlEvent(hwnd_, DISPID_CLICK);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
      RECT r = ClientRect();
      bool focused = GetFocus() == hwnd_;
      bool pressed = press_.pushed();
      FillSolid(dc, r, back_);
      RECT face = r;
      // A focused or pressed button gets a black outer ring, and the face shrinks by one pixel on
      // each side so that its edge is drawn inside the ring.
      if (focused || pressed) {
        DrawRing(dc, face, 0, 0);
        face = {face.left + 1, face.top + 1, face.right - 1, face.bottom - 1};
      }
      if (pressed) {
        DrawRing(dc, face, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
      } else {
        DrawRaisedEdge(dc, face);
      }
      RECT text = r;
      // The caption moves one pixel right and down with the pushed face: a box from 0 to 75 across
      // becomes 1 to 76, keeping its size.
      if (pressed) text = {text.left + 1, text.top + 1, text.right + 1, text.bottom + 1};
      std::string caption = WindowText(hwnd_);
      UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
      if (Enabled()) {
        DrawLabel(dc, Font(), caption, text, format, GetSysColor(COLOR_BTNTEXT));
      } else {
        // Disabled text looks engraved: a light copy is drawn one pixel down and right, then the
        // shadow-coloured one over it. The order matters, as the dark copy must stay on top.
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
  // Built from the base class's hwnd_, which is already set because the Control part is
  // constructed before the members.
  ButtonPress press_{hwnd_};
  std::map<DISPID, Value> other_;
};

}  // namespace

std::unique_ptr<Control> MakePushButton(HWND hwnd, const CreateParams& params) {
  return std::make_unique<PushButton>(hwnd, params);
}

}  // namespace platform::controls
