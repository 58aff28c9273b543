// The caption painter: given a dialog's window (property 1), it paints that window's
// title bar with its own text (property 6) in its font, in place of the window's title.
// The painting happens in the dialog's non-client area, so the control itself may be
// hidden or of no size; it shows nothing where it lies and lets clicks through. A new
// text or window repaints the caption.
#include <cstdint>
#include <unordered_map>

#include "control_core.h"
#include "window_core.h"

namespace platform::controls {
namespace {

namespace d = dispid;

// The painter of each captioned window.
std::unordered_map<HWND, HWND>& Painters() {
  // Allocated once and never deleted, so the map stays usable for calls made while the program's
  // other statics are being destroyed.
  static auto* painters = new std::unordered_map<HWND, HWND>();
  return *painters;
}

void RefreshCaption(HWND window) {
  platform::ui::Window* w = platform::ui::Find(window);
  // A window already on its way out gets no repaint request, so Release may run while the
  // captioned dialog is being torn down.
  if (!w || w->destroying) return;
  RECT frameOnly{};
  platform::ui::InvalidateWindow(w, &frameOnly, false, true);
}

class CaptionPainter : public Control {
 public:
  CaptionPainter(HWND hwnd, const CreateParams& params) : Control(hwnd, params) {
    // The base constructor has already fallen back to the dialog's font, so the template is tested
    // here rather than font_: a template without a face of its own gets this bold default instead.
    if (!tmpl_ || !tmpl_->font.face) SetFontSpec({"Arial LatArm", 12, true});
  }

  const std::string& text() const { return text_; }
  HFONT TitleFont() { return Font(); }

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_CREATE:
        text_ = WindowText(hwnd_);
        return 0;
      case WM_NCHITTEST:
        return HTTRANSPARENT;
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        // The BeginPaint / EndPaint pair draws nothing but validates the update region; without it
        // WM_PAINT would keep coming back.
        BeginPaint(hwnd_, &ps);
        EndPaint(hwnd_, &ps);
        return 0;
      }
      case WM_SETTEXT: {
        const char* s = reinterpret_cast<const char*>(lParam);
        SetText(s ? s : "");
        return TRUE;
      }
      case WM_DESTROY:
        // Detaching on WM_DESTROY, while hwnd_ still identifies this control, lets the dialog
        // repaint without a painter that is about to vanish.
        Release();
        return 0;
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

  bool Get(DISPID id, Value* out) override {
    switch (id) {
      case d::kCaptionText:
        *out = Value::Text(text_);
        return true;
      case d::kCaptionHWnd:
        *out = Value::Long(static_cast<long>(reinterpret_cast<std::intptr_t>(target_)));
        return true;
      default:
        return false;
    }
  }

  bool Put(DISPID id, const Value& v) override {
    std::string s;
    long n = 0;
    switch (id) {
      case d::kCaptionText:
        if (!v.AsText(&s)) return false;
        SetText(s);
        return true;
      case d::kCaptionHWnd: {
        if (!v.AsLong(&n)) return false;
        HWND target = reinterpret_cast<HWND>(static_cast<std::intptr_t>(n));
        // The old window is let go before the new value is tested, so putting 0 or a dead handle
        // simply detaches the painter and still succeeds.
        Release();
        if (IsWindow(target)) {
          target_ = target;
          // One painter per window: a later control that names the same window replaces the
          // earlier one in the map.
          Painters()[target] = hwnd_;
          RefreshCaption(target);
        }
        return true;
      }
      default:
        return false;
    }
  }

 private:
  void SetText(const std::string& s) {
    text_ = s;
    // Goes straight to the default procedure to store the window text; sending WM_SETTEXT to the
    // control would enter Proc and call SetText again without end.
    DefWindowProcA(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text_.c_str()));
    if (target_) RefreshCaption(target_);
  }

  void Release() {
    if (!target_) return;
    auto it = Painters().find(target_);
    // The entry may by now belong to another control that took over the same window; only the
    // control's own entry is removed.
    if (it != Painters().end() && it->second == hwnd_) {
      // Erased before the refresh, so the repaint no longer finds this painter's text.
      Painters().erase(it);
      RefreshCaption(target_);
    }
    target_ = nullptr;
  }

  std::string text_;
  HWND target_ = nullptr;
};

}  // namespace

std::unique_ptr<Control> MakeCaptionPainter(HWND hwnd, const CreateParams& params) {
  return std::make_unique<CaptionPainter>(hwnd, params);
}

bool CaptionTitleOf(HWND window, std::string* title, HFONT* font) {
  auto& painters = Painters();
  auto it = painters.find(window);
  if (it == painters.end()) return false;
  // The stored handle may have lost its control since it was entered; the cast then gives null and
  // the stale entry is dropped here, on lookup.
  auto* painter = dynamic_cast<CaptionPainter*>(ControlOf(it->second));
  if (!painter || !IsWindow(window)) {
    painters.erase(it);
    return false;
  }
  *title = painter->text();
  *font = painter->TitleFont();
  return true;
}

void PaintCaptionTitle(HWND window) {
  using namespace platform::ui;
  std::string title;
  HFONT font = nullptr;
  if (!CaptionTitleOf(window, &title, &font)) return;
  Window* w = Find(window);
  if (!w) return;
  RECT cap = CaptionRect(w);
  if (RectEmpty(cap)) return;
  RECT text = cap;
  text.left += 4;
  RECT minBox = MinimizeBoxRect(w), close = CloseBoxRect(w);
  // The text stops 2 pixels short of the leftmost box: with the minimize box at 150 it ends at
  // 148. The fill below uses the same edge, so the boxes are not painted over.
  if (!RectEmpty(minBox)) text.right = minBox.left - 2;
  else if (!RectEmpty(close)) text.right = close.left - 2;
  // A flash inverts the look: an active window that is flashed is drawn in the inactive colours,
  // and an inactive one in the active colours.
  bool active = w->ncActive != w->flashed;
  // The window DC covers the frame as well as the client area, which a client DC would clip away.
  HDC dc = GetWindowDC(window);
  if (!dc) return;
  FillSolid(dc, {cap.left, cap.top, text.right, cap.bottom},
            GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
  DrawLabel(dc, font, title, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
            GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
  ReleaseDC(window, dc);
}

}  // namespace platform::controls
