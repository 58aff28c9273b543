// The one-line text box and the number box built on it.
//
// The text is a string of 8-bit bytes (ArmSCII-8 typed from the keyboard: WM_CHAR carries
// one byte per letter); positions count bytes. The selection runs from an anchor to the
// caret; its start is the property "caret position" (66) and its size the "selection
// length" (65). Typing replaces the selection, Backspace and Delete remove it or one byte,
// the arrows, Home and End move the caret (with Shift they extend the selection), a click
// places the caret and a drag selects. A read-only box (68) takes no typing; a box with a
// password character shows that character for every byte. The caret is drawn, without
// blinking, while the box has the focus. The number box takes digits only and gives the
// number it shows (method 106).
#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "control_core.h"

namespace platform::controls {
namespace {

namespace d = dispid;

// Edits a single line of bytes held in text_, with anchor_ and caret_ as the two ends of the
// selection. Typed bytes go through Type and editing keys through Key; both change the text by way
// of Replace, while programs use SetText. Each of these paths ends in Changed, which updates the
// window text if needed, scrolls to the caret and redraws. The number box adds no state: it writes
// through SetText and parses the text whenever its number is asked for.
constexpr int kEdge = 2;     // sunken edge
constexpr int kMargin = 1;   // between the edge and the text

// Both selection ends must stay within 0 and the text's size, because Replace and Paint use them
// as string positions unchecked.
class TextBox : public Control {
 public:
  // digitsOnly filters typed bytes only; text set by the program is taken as it is.
  TextBox(HWND hwnd, const CreateParams& params, bool digitsOnly)
      : Control(hwnd, params), digitsOnly_(digitsOnly) {
    if (tmpl_) {
      if (tmpl_->backColor != dialogs::kDefaultColor) back_ = tmpl_->backColor;
      password_ = tmpl_->passwordChar;
    }
  }

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_CREATE:
        text_ = WindowText(hwnd_);
        // The box opens with nothing selected and the caret behind the text.
        caret_ = anchor_ = text_.size();
        return 0;
      case WM_GETDLGCODE:
        // Asks a dialog for letters and arrow keys. Tab is not asked for, so it still moves to the
        // next control.
        return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_CHAR:
        Type(static_cast<unsigned char>(wParam));
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<UINT>(wParam));
        return 0;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK: {
        SetFocus(hwnd_);
        size_t at = PositionAt(GET_X_LPARAM(lParam));
        caret_ = at;
        // With Shift the anchor stays, so the click extends the selection instead of starting a
        // new one.
        if (!(wParam & MK_SHIFT)) anchor_ = at;
        dragging_ = true;
        // Capture lets a drag go on when the pointer leaves the box.
        SetCapture(hwnd_);
        Changed(false);
        return 0;
      }
      case WM_MOUSEMOVE:
        if (dragging_) {
          size_t at = PositionAt(GET_X_LPARAM(lParam));
          // Most small movements stay on the same byte position and need no redraw.
          if (at != caret_) {
            caret_ = at;
            Changed(false);
          }
        }
        return 0;
      case WM_LBUTTONUP:
        if (dragging_) {
          // Cleared first, because ReleaseCapture sends WM_CAPTURECHANGED to this same Proc.
          dragging_ = false;
          if (GetCapture() == hwnd_) ReleaseCapture();
        }
        return 0;
      case WM_CAPTURECHANGED:
        dragging_ = false;
        return 0;
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
      case WM_ENABLE:
        // Focus decides whether the selection and caret are drawn, and the enabled state decides
        // the colours.
        Redraw();
        return 0;
      case WM_SETTEXT: {
        const char* s = reinterpret_cast<const char*>(lParam);
        SetText(s ? s : "");
        return TRUE;
      }
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

  bool Get(DISPID id, Value* out) override {
    switch (id) {
      case d::kText: *out = Value::Text(text_); return true;
      case d::kTextSelStart: *out = Value::Long(static_cast<long>(SelStart())); return true;
      case d::kTextSelLength: *out = Value::Long(static_cast<long>(SelLength())); return true;
      case d::kTextReadOnly: *out = Value::Long(readOnly_ ? 1 : 0); return true;
      case d::kTextBackColor: *out = Value::Long(static_cast<long>(back_)); return true;
      default: return false;
    }
  }

  bool Put(DISPID id, const Value& v) override {
    std::string s;
    long n = 0;
    switch (id) {
      case d::kText:
        if (!v.AsText(&s)) return false;
        SetText(s);
        return true;
      case d::kTextSelStart:
        if (!v.AsLong(&n)) return false;
        // Setting the start also drops the selection, so a program must set the start first and
        // the length after it.
        caret_ = anchor_ = Clamp(n);
        Changed(false);
        return true;
      case d::kTextSelLength:
        if (!v.AsLong(&n)) return false;
        anchor_ = SelStart();
        // The end is limited to the text: in a text of 10 bytes, start 4 and length 20 select 4 to
        // 10, and the length then reads back as 6.
        caret_ = Clamp(static_cast<long>(anchor_) + std::max(0L, n));
        Changed(false);
        return true;
      case d::kTextReadOnly:
        if (!v.AsLong(&n)) return false;
        // Stops typing, Backspace and Delete; SetText and the properties still change the text.
        // The drawing does not depend on it, so there is no redraw.
        readOnly_ = n != 0;
        return true;
      case d::kTextBackColor:
        if (!v.AsLong(&n)) return false;
        back_ = ResolveColour(static_cast<COLORREF>(n));
        Redraw();
        return true;
      default:
        return false;
    }
  }

 protected:
  // The text as the box holds it; the caret goes to the end.
  void SetText(const std::string& s) {
    text_ = s;
    caret_ = anchor_ = text_.size();
    // Changed then scrolls to the caret at the end, so a text wider than the box shows its last
    // part.
    scroll_ = 0;
    Changed(true);
  }
  // Read access for derived classes; text_ itself is private, so they can change it only through
  // SetText.
  const std::string& text() const { return text_; }

 private:
  size_t SelStart() const { return std::min(anchor_, caret_); }
  size_t SelLength() const { return std::max(anchor_, caret_) - SelStart(); }
  size_t Clamp(long n) const {
    if (n < 0) return 0;
    return std::min(static_cast<size_t>(n), text_.size());
  }

  // Removes the selection and inserts at its start; with no selection it is a plain insert. In
  // "abcdef" with 1 to 3 selected, "X" gives "aXdef" and the caret at 2.
  void Replace(const std::string& with) {
    size_t start = SelStart();
    text_.replace(start, SelLength(), with);
    caret_ = anchor_ = start + with.size();
    Changed(true);
  }

  void Type(unsigned char ch) {
    // Control bytes are dropped here. Backspace arrives both as a key and as byte 8, and only Key
    // acts on it.
    if (ch < 0x20 || ch == 0x7F || readOnly_) return;
    if (digitsOnly_ && !std::isdigit(ch)) return;
    Replace(std::string(1, static_cast<char>(ch)));
  }

  void Key(UINT vk) {
    bool shift = ShiftDown();
    size_t n = text_.size();
    // With Shift only the caret moves. Without it an existing selection collapses to collapsedTo
    // instead of moving a byte: with 2 to 5 selected, Left goes to 2 and Right to 5.
    auto move = [&](size_t to, size_t collapsedTo) {
      if (shift) {
        caret_ = to;
      } else {
        caret_ = anchor_ = SelLength() ? collapsedTo : to;
      }
      Changed(false);
    };
    switch (vk) {
      case VK_LEFT:
        move(caret_ > 0 ? caret_ - 1 : 0, SelStart());
        break;
      case VK_RIGHT:
        move(std::min(caret_ + 1, n), SelStart() + SelLength());
        break;
      case VK_HOME:
        move(0, 0);
        break;
      case VK_END:
        move(n, n);
        break;
      case VK_BACK:
        if (readOnly_) break;
        // With nothing selected, the byte before the caret is selected and then removed like any
        // selection. In "abc" with the caret at 2 this takes out "b" and leaves the caret at 1; at
        // position 0 nothing happens.
        if (!SelLength() && caret_ > 0) anchor_ = caret_ - 1;
        if (SelLength()) Replace("");
        break;
      case VK_DELETE:
        if (readOnly_) break;
        // The same for the byte after the caret, which stays in place, as Replace returns to the
        // selection's start.
        if (!SelLength() && caret_ < n) anchor_ = caret_ + 1;
        if (SelLength()) Replace("");
        break;
      default:
        break;
    }
  }

  // Has as many bytes as text_ even when masked, so positions in one are valid in the other.
  std::string Shown() const {
    return password_ ? std::string(text_.size(), password_) : text_;
  }

  RECT TextArea() const {
    RECT r = ClientRect();
    int inset = kEdge + kMargin;
    return {r.left + inset, r.top + kEdge, r.right - inset, r.bottom - kEdge};
  }

  // The byte position nearest to x (client coordinates).
  size_t PositionAt(int x) {
    std::string shown = Shown();
    int target = x - TextArea().left + scroll_;
    size_t best = 0;
    int bestDistance = INT_MAX;
    // Measures each prefix up to the full length, so the place behind the last byte can be chosen
    // too. With letters 8 wide, a target of 13 is nearest to 16 and gives position 2; at 12 the
    // distances to 8 and 16 are equal and the earlier position, 1, wins.
    for (size_t i = 0; i <= shown.size(); ++i) {
      int distance = std::abs(TextWidth(Font(), shown, i) - target);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
    return best;
  }

  // Keeps the caret inside the visible part of the text.
  void ScrollToCaret() {
    RECT area = TextArea();
    // One pixel is kept free for the caret. In an area 94 wide, width is 93; a caret at 120 sets
    // scroll_ to 27 and is drawn in the last pixel column.
    int width = std::max(1, static_cast<int>(area.right - area.left) - 1);
    int x = TextWidth(Font(), Shown(), caret_);
    if (x - scroll_ > width) scroll_ = x - width;
    // The caret lies left of the visible part, so the text moves back until the caret is at its
    // left edge.
    if (x < scroll_) scroll_ = x;
    if (scroll_ < 0) scroll_ = 0;
  }

  // Must follow each change of text or caret. Pass true if the bytes changed, so that the window
  // text stays equal to text_.
  void Changed(bool textChanged) {
    // Goes straight to DefWindowProcA, because this class's own WM_SETTEXT case would call SetText
    // and return here without end.
    if (textChanged) DefWindowProcA(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text_.c_str()));
    ScrollToCaret();
    Redraw();
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
      RECT r = ClientRect();
      bool enabled = Enabled();
      bool focused = GetFocus() == hwnd_;
      FillSolid(dc, r, enabled ? back_ : GetSysColor(COLOR_BTNFACE));
      DrawSunkenEdge(dc, r);
      RECT area = TextArea();
      // Scrolled text starts left of the area and may run past its right side; the clip protects
      // the sunken edge.
      HRGN clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
      SelectClipRgn(dc, clip);
      std::string shown = Shown();
      HFONT font = Font();
      int height = FontHeight(font);
      int top = area.top + ((area.bottom - area.top) - height) / 2;
      int left = area.left - scroll_;
      COLORREF ink = enabled ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT);
      HGDIOBJ old = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, ink);
      TextOutA(dc, left, top, shown.c_str(), static_cast<int>(shown.size()));
      // The selected part is drawn a second time over the normal text, in highlight colours, and
      // only while the box has the focus.
      if (focused && SelLength()) {
        int x0 = left + TextWidth(font, shown, SelStart());
        int x1 = left + TextWidth(font, shown, SelStart() + SelLength());
        FillSolid(dc, {x0, top, x1, top + height}, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        std::string part = shown.substr(SelStart(), SelLength());
        TextOutA(dc, x0, top, part.c_str(), static_cast<int>(part.size()));
      }
      SelectObject(dc, old);
      // Drawn last so that the highlight does not cover it.
      if (focused) {
        int x = left + TextWidth(font, shown, caret_);
        FillSolid(dc, {x, top, x + 1, top + height}, GetSysColor(COLOR_WINDOWTEXT));
      }
      // The region is taken out of the device context and then deleted, as SelectClipRgn works
      // with a copy.
      SelectClipRgn(dc, nullptr);
      DeleteObject(clip);
    }
    EndPaint(hwnd_, &ps);
  }

  std::string text_;
  size_t anchor_ = 0;
  size_t caret_ = 0;
  // Pixels by which the text is shifted left; PositionAt adds them and Paint subtracts them, so
  // the two must agree.
  int scroll_ = 0;
  bool readOnly_ = false;
  bool dragging_ = false;
  bool digitsOnly_;
  char password_ = 0;
  COLORREF back_ = GetSysColor(COLOR_WINDOW);
};

class LongIntegerBox : public TextBox {
 public:
  LongIntegerBox(HWND hwnd, const CreateParams& params) : TextBox(hwnd, params, true) {}

  bool Get(DISPID id, Value* out) override {
    if (id == d::kNumberValue) {
      *out = Value::Long(Number());
      // The value property is a 16-bit integer, so the number is limited to that range: 40000
      // reads as 32767 here, while Call returns 40000.
      out->vt = VT_I2;
      out->number = static_cast<short>(std::clamp(out->number, -32768L, 32767L));
      return true;
    }
    if (id == d::kNumberValueText) return TextBox::Get(d::kText, out);
    return TextBox::Get(id, out);
  }

  bool Put(DISPID id, const Value& v) override {
    long n = 0;
    switch (id) {
      case d::kNumberValue:
        if (!v.AsLong(&n)) return false;
        // Bypasses the digit filter, so a negative number appears with its sign, which Number can
        // read back.
        SetText(std::to_string(n));
        return true;
      case d::kNumberValueText:
        return TextBox::Put(d::kText, v);
      default:
        return TextBox::Put(id, v);
    }
  }

  bool Call(DISPID id, const std::vector<Value>& args, Value* out) override {
    if (id != d::kNumberTyped || !args.empty()) return false;
    *out = Value::Long(Number());
    return true;
  }

 private:
  // The number the box shows: an optional sign and the digits that follow it; 0 when
  // there are none; limited to the range of a 32-bit number.
  long Number() const {
    const std::string& s = text();
    size_t i = 0;
    bool negative = false;
    // The increment steps over the sign, whichever it is; without a sign i stays at the first
    // byte.
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
      v = v * 10 + (s[i] - '0');
      // Held one above INT32_MAX, so that any number of digits cannot overflow v. The extra 1 lets
      // "-2147483648" come out exactly; without the minus sign the final clamp brings it down to
      // 2147483647.
      if (v > INT32_MAX) v = INT32_MAX + 1LL;
    }
    if (negative) v = -v;
    return static_cast<long>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
  }
};

}  // namespace

// Accepts any printable byte, unlike the number box below.
std::unique_ptr<Control> MakeTextBox(HWND hwnd, const CreateParams& params) {
  return std::make_unique<TextBox>(hwnd, params, false);
}

std::unique_ptr<Control> MakeLongIntegerBox(HWND hwnd, const CreateParams& params) {
  return std::make_unique<LongIntegerBox>(hwnd, params);
}

}  // namespace platform::controls
