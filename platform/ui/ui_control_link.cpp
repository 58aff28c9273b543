// The link label: a text on its back colour (0x12) that opens its address (0x73) through
// ShellExecuteA when clicked, with a hand cursor when 0x74 is set; 0x15 = 4 centres the
// text, other values put it on the left.
#include <algorithm>

#include "control_core.h"
#include "shell_api.h"

namespace platform::controls {
namespace {

namespace d = dispid;

// Draws a one-line underlined label and turns a complete mouse click on it into a ShellExecuteA
// call. A press sets tracking_ and captures the mouse; the release opens the address only if
// tracking_ is still set and the pointer is inside the client area. Put stores a new setting and
// redraws, while the label's text stays in the window itself, where Paint reads it at each
// drawing.
constexpr COLORREF kLinkColour = RGB(0, 0, 255);
constexpr long kCentred = 4;

class LinkLabel : public Control {
 public:
  LinkLabel(HWND hwnd, const CreateParams& params) : Control(hwnd, params) {
    // Without a template, or with kDefaultColor in it, back_ keeps the button-face colour from its
    // initialiser.
    if (tmpl_ && tmpl_->backColor != dialogs::kDefaultColor) back_ = tmpl_->backColor;
    if (tmpl_ && tmpl_->url) url_ = tmpl_->url;
  }

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_ERASEBKGND:
        // Paint fills the whole client area, so a separate erase would only add flicker.
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_SETCURSOR:
        if (hand_ && LOWORD(static_cast<std::uintptr_t>(lParam)) == HTCLIENT) {
          SetCursor(LoadCursorA(nullptr, IDC_HAND));
          return TRUE;
        }
        return Control::Proc(msg, wParam, lParam);
      case WM_LBUTTONDOWN:
      // The second press of a quick pair can arrive as a double click; handled as a press, it
      // still leads to a click.
      case WM_LBUTTONDBLCLK:
        SetCapture(hwnd_);
        tracking_ = true;
        return 0;
      case WM_LBUTTONUP: {
        if (!tracking_) return 0;
        // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back into Proc.
        tracking_ = false;
        if (GetCapture() == hwnd_) ReleaseCapture();
        RECT r = ClientRect();
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Releasing outside the label cancels the click; capture is what lets that release arrive
        // here at all.
        if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom) Open();
        return 0;
      }
      case WM_CAPTURECHANGED:
        // The capture went elsewhere during the press, so a later release must not open the
        // address.
        tracking_ = false;
        return 0;
      case WM_SETTEXT: {
        // DefWindowProcA stores the text that Paint fetches, so it has to run before the redraw.
        LRESULT result = DefWindowProcA(hwnd_, msg, wParam, lParam);
        Redraw();
        return result;
      }
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

  bool Get(DISPID id, Value* out) override {
    switch (id) {
      case d::kLinkBackColor: *out = Value::Long(static_cast<long>(back_)); return true;
      case d::kLinkMousePointerHand: *out = Value::Bool(hand_); return true;
      case d::kLinkPositionText: *out = Value::Long(position_); return true;
      case d::kLinkHyperlinkUrl: *out = Value::Text(url_); return true;
      default: return false;
    }
  }

  bool Put(DISPID id, const Value& v) override {
    long n = 0;
    switch (id) {
      case d::kLinkBackColor:
        if (!v.AsLong(&n)) return false;
        back_ = ResolveColour(static_cast<COLORREF>(n));
        break;
      case d::kLinkMousePointerHand:
        if (!v.AsLong(&n)) return false;
        hand_ = n != 0;
        break;
      case d::kLinkPositionText:
        if (!v.AsLong(&n)) return false;
        position_ = n;
        break;
      case d::kLinkHyperlinkUrl:
        if (!v.AsText(&url_)) return false;
        break;
      default:
        return false;
    }
    Redraw();
    return true;
  }

 private:
  void Open() {
    if (!url_.empty()) ShellExecuteA(nullptr, "open", url_.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
      RECT r = ClientRect();
      FillSolid(dc, r, back_);
      std::string text = WindowText(hwnd_);
      HFONT font = Font();
      UINT format = DT_VCENTER | DT_SINGLELINE | (position_ == kCentred ? DT_CENTER : DT_LEFT);
      DrawLabel(dc, font, text, r, format, Enabled() ? kLinkColour : GetSysColor(COLOR_GRAYTEXT));
      // Underline under the text.
      int width = std::min(TextWidth(font, text, text.size()), static_cast<int>(r.right - r.left));
      int height = FontHeight(font);
      // Follows DrawLabel's alignment: in a client area from 0 to 100, a centred text 40 wide gets
      // its line from 30 to 70.
      int left = position_ == kCentred ? (r.left + r.right - width) / 2 : r.left;
      // The lower edge of the centred text, less 2 pixels: height 20 and font height 13 give (0 +
      // 20 + 13) / 2 - 2 = 14. When the font is taller than the label, the next line keeps the
      // underline on the last pixel row.
      int y = (r.top + r.bottom + height) / 2 - 2;
      if (y >= r.bottom) y = r.bottom - 1;
      FillSolid(dc, {left, y, left + width, y + 1}, kLinkColour);
    }
    EndPaint(hwnd_, &ps);
  }

  COLORREF back_ = GetSysColor(COLOR_BTNFACE);
  std::string url_;
  long position_ = 0;
  bool hand_ = false;
  bool tracking_ = false;
};

}  // namespace

std::unique_ptr<Control> MakeLinkLabel(HWND hwnd, const CreateParams& params) {
  return std::make_unique<LinkLabel>(hwnd, params);
}

}  // namespace platform::controls
