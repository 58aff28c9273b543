// The memo: lines of text in a sunken box, wrapped at word boundaries to the box's width,
// with a vertical scroll bar when they do not all fit. The program writes it: the whole
// text (write mode 0), or one row (write mode 3, row 44); property 45 gives the text's
// length and putting a position into 66 moves the caret there and scrolls its line into
// view, so the newest line of a growing history shows. The user reads and scrolls it:
// the scroll bar's arrows and track, and the arrow, page, Home and End keys when it has
// the focus. The box follows MoveWindow with a new layout.
#include <algorithm>

#include "control_core.h"

namespace platform::controls {
namespace {

namespace d = dispid;

// Keeps the text as one string and cuts it into display lines that are only offsets into that
// string. Each change of text goes through Changed, which copies it to the window text, wraps it
// again in Layout and redraws; a new size also runs Layout. Scrolling moves top_, the index of the
// first line shown, and VisibleLines and MaxTop limit it. Paint, ThumbRect and the key and mouse
// handlers all work from lines_, top_ and bar_, so these must be up to date before a redraw.
constexpr int kEdge = 2;
constexpr int kMargin = 2;
constexpr int kBarWidth = 16;
constexpr long kRowMode = 3;

// One display line. The offsets hold only for the text that was wrapped, so lines_ must be rebuilt
// after each change of text_.
struct Line {
  size_t start = 0;  // byte offset in the text
  size_t length = 0;
};

class Memo : public Control {
 public:
  using Control::Control;

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_CREATE:
        // The text given at window creation is taken over here, as Layout needs both the text and
        // the window's size.
        text_ = WindowText(hwnd_);
        Layout();
        return 0;
      case WM_GETDLGCODE:
        // Without this a dialog would use the arrow keys to move the focus, and Key would not see
        // them.
        return DLGC_WANTARROWS;
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_SIZE:
        Layout();
        Redraw();
        return 0;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        SetFocus(hwnd_);
        ClickBar(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<UINT>(wParam));
        return 0;
      case WM_SETTEXT: {
        const char* s = reinterpret_cast<const char*>(lParam);
        // Replaces the whole text whatever the write mode is; a null pointer counts as an empty
        // text.
        SetWhole(s ? s : "");
        return TRUE;
      }
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

  bool Get(DISPID id, Value* out) override {
    switch (id) {
      // In row mode this reads only the selected row, and a row past the end reads as empty.
      case d::kText: *out = Value::Text(mode_ == kRowMode ? Row(row_) : text_); return true;
      case d::kMemoWriteMode: *out = Value::Long(mode_); return true;
      case d::kMemoRow: *out = Value::Long(row_); return true;
      case d::kMemoTextLength: *out = Value::Long(static_cast<long>(text_.size())); return true;
      case d::kTextSelStart: *out = Value::Long(static_cast<long>(caret_)); return true;
      default: return false;
    }
  }

  bool Put(DISPID id, const Value& v) override {
    std::string s;
    long n = 0;
    switch (id) {
      case d::kText:
        if (!v.AsText(&s)) return false;
        if (mode_ == kRowMode) SetRow(row_, s);
        else SetWhole(s);
        return true;
      case d::kMemoWriteMode:
        if (!v.AsLong(&n)) return false;
        mode_ = n;
        return true;
      case d::kMemoRow:
        // A negative row is refused, but one past the end is accepted, since SetRow can create it.
        if (!v.AsLong(&n) || n < 0) return false;
        row_ = n;
        return true;
      case d::kTextSelStart:
        if (!v.AsLong(&n)) return false;
        // Clamped to 0 up to the text's size, so putting the text length here selects the last
        // line for ShowCaretLine.
        caret_ = std::min(static_cast<size_t>(std::max(0L, n)), text_.size());
        ShowCaretLine();
        Redraw();
        return true;
      default:
        return false;
    }
  }

 private:
  void SetWhole(const std::string& s) {
    text_ = s;
    // A shorter text may end before the old caret. The scroll position is not moved to the caret
    // here; Layout only limits it to the new line count.
    caret_ = std::min(caret_, text_.size());
    Changed();
  }

  // Row r of the text (rows are separated by '\n').
  std::string Row(long r) const {
    size_t start = 0;
    for (long i = 0; i < r; ++i) {
      size_t nl = text_.find('\n', start);
      if (nl == std::string::npos) return "";
      start = nl + 1;
    }
    size_t end = text_.find('\n', start);
    return text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }

  // Replaces row r, adding empty rows up to it when the text has fewer.
  void SetRow(long r, const std::string& s) {
    size_t start = 0;
    for (long i = 0; i < r; ++i) {
      size_t nl = text_.find('\n', start);
      if (nl == std::string::npos) {
        text_ += '\n';
        start = text_.size();
      } else {
        start = nl + 1;
      }
    }
    size_t end = text_.find('\n', start);
    text_.replace(start, end == std::string::npos ? std::string::npos : end - start, s);
    caret_ = std::min(caret_, text_.size());
    Changed();
  }

  void Changed() {
    // Calls DefWindowProcA directly: sending WM_SETTEXT to the window would come back through Proc
    // to SetWhole and Changed without end.
    DefWindowProcA(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text_.c_str()));
    Layout();
    Redraw();
  }

  // In a client area 200 wide the text runs from 4 to 196, or to 180 beside the bar, which takes
  // 182 to 198. The height is the same in both cases, so the bar does not alter VisibleLines.
  RECT TextArea(bool withBar) const {
    RECT r = ClientRect();
    RECT a{r.left + kEdge + kMargin, r.top + kEdge + kMargin, r.right - kEdge - kMargin,
           r.bottom - kEdge - kMargin};
    if (withBar) a.right = r.right - kEdge - kBarWidth - kMargin;
    return a;
  }

  RECT BarRect() const {
    RECT r = ClientRect();
    return {r.right - kEdge - kBarWidth, r.top + kEdge, r.right - kEdge, r.bottom - kEdge};
  }

  // At least 1, because other methods divide by it.
  int LineHeight() { return std::max(1, FontHeight(Font())); }
  // Counts whole lines only: 100 pixels at 13 per line give 7. The minimum of 1 keeps page steps
  // from becoming zero in a very low box.
  int VisibleLines() {
    RECT a = TextArea(bar_);
    return std::max(1, static_cast<int>(a.bottom - a.top) / LineHeight());
  }
  // The largest top_ that still fills the box: 30 lines with 10 visible give 20, and a text that
  // fits gives 0.
  int MaxTop() { return std::max(0, static_cast<int>(lines_.size()) - VisibleLines()); }

  // Wraps every row to the width of the text area.
  void Wrap(int width) {
    lines_.clear();
    HFONT font = Font();
    size_t rowStart = 0;
    for (;;) {
      size_t rowEnd = text_.find('\n', rowStart);
      if (rowEnd == std::string::npos) rowEnd = text_.size();
      size_t start = rowStart;
      // The body runs at least once, so an empty row still gets a line of length 0. Even an empty
      // text therefore leaves one entry in lines_.
      do {
        std::string rest = text_.substr(start, rowEnd - start);
        size_t fit = rest.size();
        if (TextWidth(font, rest, fit) > width) {
          // The longest prefix that fits, cut after a blank if there is one.
          size_t lo = 0;
          while (lo < rest.size() && TextWidth(font, rest, lo + 1) <= width) ++lo;
          // The search starts at lo, the first byte that does not fit, so a word that ends exactly
          // at the edge stays whole. If 5 equal letters fit, "aa bb cc" has lo = 5, finds the
          // blank at 5 and takes 6 bytes; the next line starts with "cc".
          size_t blank = rest.rfind(' ', lo);
          // With no usable blank a long word is cut at the width. Taking at least one byte makes
          // the loop end even when no letter fits.
          fit = (blank != std::string::npos && blank > 0) ? blank + 1 : std::max<size_t>(lo, 1);
        }
        lines_.push_back({start, fit});
        start += fit;
      } while (start < rowEnd);
      // A text that ends in a line break passes this test once more and gets a last empty line.
      if (rowEnd >= text_.size()) break;
      rowStart = rowEnd + 1;
    }
  }

  // Wraps at full width first, and only if the lines are too high turns the bar on and wraps again
  // in the narrower area. With 13-pixel lines and 100 pixels of height, 8 lines need 104 and bring
  // the bar. bar_ must be set before MaxTop, which reads it through VisibleLines.
  void Layout() {
    RECT wide = TextArea(false);
    Wrap(std::max(1, static_cast<int>(wide.right - wide.left)));
    bar_ = static_cast<int>(lines_.size()) * LineHeight() > wide.bottom - wide.top;
    if (bar_) {
      RECT narrow = TextArea(true);
      Wrap(std::max(1, static_cast<int>(narrow.right - narrow.left)));
    }
    top_ = std::clamp(top_, 0, MaxTop());
  }

  int LineOf(size_t pos) const {
    int found = 0;
    for (size_t i = 0; i < lines_.size(); ++i)
      if (lines_[i].start <= pos) found = static_cast<int>(i);
    return found;
  }

  void ShowCaretLine() {
    int line = LineOf(caret_);
    int visible = VisibleLines();
    if (line >= top_ + visible) top_ = line - visible + 1;
    if (line < top_) top_ = line;
    top_ = std::clamp(top_, 0, MaxTop());
  }

  void ScrollTo(int top) {
    // Callers pass steps such as top_ - 1 without checking the ends; the limit is applied here.
    top = std::clamp(top, 0, MaxTop());
    if (top == top_) return;
    top_ = top;
    Redraw();
  }

  // The thumb's share of the track is the visible share of the lines. A bar 200 high has a track
  // of 168; with 42 lines and 10 visible the thumb is 40 high, leaving room for 128. At top_ = 8
  // of at most 32 it starts 128 * 8 / 32 = 32 below the upper arrow.
  RECT ThumbRect() {
    RECT bar = BarRect();
    int track = (bar.bottom - bar.top) - 2 * kBarWidth;
    int total = static_cast<int>(lines_.size());
    int visible = VisibleLines();
    int thumb = std::max(8, total ? track * visible / total : track);
    thumb = std::min(thumb, track);
    int room = track - thumb;
    int maxTop = MaxTop();
    int y = bar.top + kBarWidth + (maxTop ? room * top_ / maxTop : 0);
    return {bar.left, y, bar.right, y + thumb};
  }

  // Tests the arrows first, then the track above and below the thumb, which scrolls a page. A
  // click on the thumb itself does nothing.
  void ClickBar(int x, int y) {
    if (!bar_) return;
    RECT bar = BarRect();
    if (x < bar.left || x >= bar.right) return;
    RECT thumb = ThumbRect();
    if (y < bar.top + kBarWidth) ScrollTo(top_ - 1);
    else if (y >= bar.bottom - kBarWidth) ScrollTo(top_ + 1);
    else if (y < thumb.top) ScrollTo(top_ - VisibleLines());
    else if (y >= thumb.bottom) ScrollTo(top_ + VisibleLines());
  }

  void Key(UINT vk) {
    switch (vk) {
      case VK_UP: ScrollTo(top_ - 1); break;
      case VK_DOWN: ScrollTo(top_ + 1); break;
      case VK_PRIOR: ScrollTo(top_ - VisibleLines()); break;
      case VK_NEXT: ScrollTo(top_ + VisibleLines()); break;
      case VK_HOME: ScrollTo(0); break;
      case VK_END: ScrollTo(MaxTop()); break;
      default: break;
    }
  }

  void PaintArrow(HDC dc, const RECT& box, bool up) {
    FillSolid(dc, box, GetSysColor(COLOR_BTNFACE));
    DrawRaisedEdge(dc, box);
    int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
      // Four rows, 1, 3, 5 and 7 pixels wide, built from the tip: downward for the up arrow,
      // upward for the down arrow.
      int y = up ? cy - 2 + i : cy + 1 - i;
      FillSolid(dc, {cx - i, y, cx + i + 1, y + 1}, GetSysColor(COLOR_BTNTEXT));
    }
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
      RECT r = ClientRect();
      FillSolid(dc, r, GetSysColor(COLOR_WINDOW));
      DrawSunkenEdge(dc, r);
      RECT area = TextArea(bar_);
      // VisibleLines counts whole lines, but the loop below also draws a last partial one; the
      // clip keeps it and overlong lines off the edge and the bar.
      HRGN clip = CreateRectRgn(area.left, area.top, area.right, area.bottom);
      SelectClipRgn(dc, clip);
      HFONT font = Font();
      HGDIOBJ old = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, Enabled() ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_GRAYTEXT));
      int h = LineHeight();
      for (int i = top_, y = area.top; i < static_cast<int>(lines_.size()) && y < area.bottom;
           ++i, y += h) {
        const Line& line = lines_[static_cast<size_t>(i)];
        TextOutA(dc, area.left, y, text_.c_str() + line.start, static_cast<int>(line.length));
      }
      SelectObject(dc, old);
      // The clip must go before the bar is drawn, because the bar lies outside the text area.
      SelectClipRgn(dc, nullptr);
      DeleteObject(clip);
      if (bar_) {
        RECT bar = BarRect();
        FillSolid(dc, bar, GetSysColor(COLOR_3DLIGHT));
        PaintArrow(dc, {bar.left, bar.top, bar.right, bar.top + kBarWidth}, true);
        PaintArrow(dc, {bar.left, bar.bottom - kBarWidth, bar.right, bar.bottom}, false);
        RECT thumb = ThumbRect();
        FillSolid(dc, thumb, GetSysColor(COLOR_BTNFACE));
        DrawRaisedEdge(dc, thumb);
      }
    }
    EndPaint(hwnd_, &ps);
  }

  std::string text_;
  // Rebuilt by Wrap; in ascending order of start, which LineOf relies on.
  std::vector<Line> lines_;
  long mode_ = 0;
  long row_ = 0;
  size_t caret_ = 0;
  int top_ = 0;
  bool bar_ = false;
};

}  // namespace

std::unique_ptr<Control> MakeMemo(HWND hwnd, const CreateParams& params) {
  return std::make_unique<Memo>(hwnd, params);
}

}  // namespace platform::controls
