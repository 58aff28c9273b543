// The drop-down list (a "ComboBox" window with CBS_DROPDOWNLIST): a closed box that shows
// the selected item, with a drop button. The template's height includes the opened list:
// the window itself keeps the closed box's height. A click opens the list as a popup
// window under the box that holds the mouse capture: the item under the pointer is lit,
// releasing the button on an item chooses it, a press outside closes the list unchanged.
// With the focus on the box, Up / Down / Home / End change the selection at once and F4
// opens the list; while it is open, the arrows move the lit item, Enter chooses it and
// Esc closes it. A change of selection tells the parent with CBN_SELCHANGE.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "control_core.h"
#include "window_core.h"

namespace platform::controls {
namespace {

constexpr const char* kListClass = "ComboLBox";
constexpr int kButtonWidth = 16;

LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Called on each opening of a list; the static flag makes the later calls do nothing.
void RegisterListClass() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSA wc;
  wc.lpfnWndProc = ListProc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kListClass;
  RegisterClassA(&wc);
  for (auto& c : platform::ui::S().classes)
    if (c->name == kListClass) c->builtin = true;
}

// An empty prefix matches any item. The casts to unsigned char matter because tolower is undefined
// for negative char values.
bool StartsWithNoCase(const std::string& item, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (n > item.size()) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(item[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

class ComboBox : public Control {
 public:
  ComboBox(HWND hwnd, const CreateParams& params) : Control(hwnd, params) {
    // A null template item becomes an empty string instead of being skipped, so that item indices
    // keep matching the template.
    if (tmpl_)
      for (const char* item : tmpl_->items) items_.emplace_back(item ? item : "");
  }

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_CREATE: {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        // With an item height of 15 the closed box is 21 pixels; a template height of 100 leaves
        // 79 for the list. A template lower than the box leaves 0, and Open then still shows one
        // row.
        int closed = ItemHeight() + 6;
        listHeight_ = std::max(0, cs->cy - closed);
        SetWindowPos(hwnd_, nullptr, 0, 0, cs->cx, closed,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
      }
      case WM_GETDLGCODE:
        // Asking for all keys only while the list is open brings Enter and Esc to Key; at other
        // times they stay with the dialog.
        return DLGC_WANTARROWS | (list_ ? DLGC_WANTALLKEYS : 0);
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT:
        Paint();
        return 0;
      case WM_LBUTTONDOWN:
      case WM_LBUTTONDBLCLK:
        SetFocus(hwnd_);
        if (list_) Close(false);
        else if (Enabled()) Open();
        return 0;
      case WM_KEYDOWN:
        Key(static_cast<UINT>(wParam));
        return 0;
      case WM_KILLFOCUS:
        if (list_) Close(false);
        Redraw();
        return 0;
      case WM_SETFOCUS:
        Redraw();
        return 0;
      case WM_ENABLE:
        if (!wParam && list_) Close(false);
        Redraw();
        return 0;
      case WM_DESTROY:
        // The list is a popup and not a child of the box, so it has to be closed explicitly.
        if (list_) Close(false);
        return 0;
      case CB_ADDSTRING:
        items_.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return static_cast<LRESULT>(items_.size()) - 1;
      case CB_GETCOUNT:
        return static_cast<LRESULT>(items_.size());
      case CB_GETCURSEL:
        return sel_;
      case CB_SETCURSEL: {
        int i = static_cast<int>(static_cast<LRESULT>(wParam));
        bool valid = i >= 0 && i < Count();
        // An index out of range, -1 included, clears the selection and returns CB_ERR. Select
        // sends no CBN_SELCHANGE; that is left to Choose, for the user's own changes.
        Select(valid ? i : -1);
        return valid ? i : CB_ERR;
      }
      case CB_GETLBTEXTLEN: {
        int i = static_cast<int>(static_cast<LRESULT>(wParam));
        return Valid(i) ? static_cast<LRESULT>(items_[static_cast<size_t>(i)].size()) : CB_ERR;
      }
      case CB_GETLBTEXT: {
        int i = static_cast<int>(static_cast<LRESULT>(wParam));
        if (!Valid(i) || !lParam) return CB_ERR;
        const std::string& item = items_[static_cast<size_t>(i)];
        // The terminator is copied too, so the caller's buffer must hold one byte more than
        // CB_GETLBTEXTLEN returns.
        std::memcpy(reinterpret_cast<char*>(lParam), item.c_str(), item.size() + 1);
        return static_cast<LRESULT>(item.size());
      }
      case CB_SELECTSTRING: {
        int found = Find(static_cast<int>(static_cast<LRESULT>(wParam)),
                         reinterpret_cast<const char*>(lParam), false);
        // When nothing matches, the present selection stays as it was.
        if (found >= 0) Select(found);
        return found >= 0 ? found : CB_ERR;
      }
      case CB_FINDSTRINGEXACT: {
        int found = Find(static_cast<int>(static_cast<LRESULT>(wParam)),
                         reinterpret_cast<const char*>(lParam), true);
        return found >= 0 ? found : CB_ERR;
      }
      case CB_SHOWDROPDOWN:
        if (wParam && !list_ && Enabled()) Open();
        else if (!wParam && list_) Close(false);
        return TRUE;
      case CB_GETDROPPEDSTATE:
        return list_ ? TRUE : FALSE;
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

  // --- The list popup ---------------------------------------------------------------

  LRESULT ListMessage(HWND list, UINT msg, LPARAM lParam) {
    switch (msg) {
      case WM_PAINT:
        PaintList(list);
        return 0;
      case WM_MOUSEMOVE:
        // Passing hot_ as the fallback keeps the last lit item when the pointer leaves the list or
        // is below the last item.
        SetHot(ItemAt(list, lParam, hot_));
        return 0;
      case WM_LBUTTONDOWN:
        // The capture sends presses outside the popup here as well, with coordinates beyond its
        // client area.
        if (!InClient(list, lParam)) Close(false);
        return 0;
      case WM_LBUTTONUP:
        // The release of the click that opened the list falls on the box, outside this client
        // area, and so leaves the list open.
        if (InClient(list, lParam)) {
          int item = ItemAt(list, lParam, -1);
          if (item >= 0) {
            hot_ = item;
            Close(true);
          }
        }
        return 0;
      case WM_CAPTURECHANGED:
        // Another window took the capture, so outside presses would no longer arrive. When Close
        // itself releases the capture, list_ is already null and this test fails.
        if (list_ == list && GetCapture() != list) Close(false);
        return 0;
      default:
        return DefWindowProcA(list, msg, 0, lParam);
    }
  }

 private:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }
  int ItemHeight() { return FontHeight(Font()) + 2; }

  void Select(int i) {
    sel_ = i;
    const char* text = Valid(i) ? items_[static_cast<size_t>(i)].c_str() : "";
    // Keeps the window text equal to the selected item, or empty without a selection, for code
    // that reads the text of the box.
    DefWindowProcA(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    Redraw();
  }

  void Choose(int i) {
    // Choosing the item that is already selected is no change, so the parent hears nothing.
    if (!Valid(i) || i == sel_) return;
    Select(i);
    Notify(CBN_SELCHANGE);
  }

  // The first item after `after` (wrapping round) that is the text (exact) or begins
  // with it, letters compared without case.
  int Find(int after, const char* text, bool exact) const {
    if (!text || items_.empty()) return -1;
    int n = Count();
    // With 5 items, `after` 1 starts at 2 and tries 2, 3, 4, 0, 1, so the item itself comes last.
    // `after` 4 gives 5, which the modulo turns into 0; -1 and values out of range start at 0 too.
    int start = (after < -1 || after >= n) ? 0 : after + 1;
    for (int k = 0; k < n; ++k) {
      int i = (start + k) % n;
      const std::string& item = items_[static_cast<size_t>(i)];
      // A prefix of the same length as the item is the whole item, which makes the match exact.
      if (StartsWithNoCase(item, text) && (!exact || item.size() == std::strlen(text))) return i;
    }
    return -1;
  }

  void Key(UINT vk) {
    int n = Count();
    // Without items no key does anything, so F4 does not open an empty list, though a click does.
    if (n == 0) return;
    // The same arrow steps serve both states: they start from the lit item while the list is open
    // and from the selection while it is closed.
    int current = list_ ? hot_ : sel_;
    int next = current;
    switch (vk) {
      case VK_UP: next = current <= 0 ? 0 : current - 1; break;
      case VK_DOWN: next = current < 0 ? 0 : std::min(current + 1, n - 1); break;
      case VK_HOME: next = 0; break;
      case VK_END: next = n - 1; break;
      case VK_F4:
        if (list_) Close(true);
        else Open();
        return;
      case VK_RETURN:
        if (list_) Close(true);
        return;
      case VK_ESCAPE:
        if (list_) Close(false);
        return;
      default:
        return;
    }
    if (list_) SetHot(next);
    else Choose(next);
  }

  void Open() {
    RegisterListClass();
    RECT box{};
    GetWindowRect(hwnd_, &box);
    int itemH = ItemHeight();
    int rows = std::max(1, Count());
    // The 2 pixels are the border. With 10 items of 15 and listHeight_ 79, the rows get min(150,
    // 77), so the height is 79 and 5 whole rows fit; with 3 items the height shrinks to 47.
    int height = std::min(rows * itemH, std::max(itemH, listHeight_ - 2)) + 2;
    visibleRows_ = std::max(1, (height - 2) / itemH);
    hot_ = sel_;
    // Scrolls just far enough to show the selection: item 7 of 10 with 5 visible rows gives top_
    // 3, which puts it on the last row. Without a selection the negative value is clamped to 0.
    top_ = std::clamp(sel_ - visibleRows_ + 1, 0, std::max(0, Count() - visibleRows_));
    HWND owner = GetAncestor(hwnd_, GA_ROOT);
    HWND list = CreateWindowExA(WS_EX_TOPMOST, kListClass, "", WS_POPUP | WS_BORDER, box.left,
                                box.bottom, box.right - box.left, height, owner, nullptr,
                                nullptr, nullptr);
    if (!list) return;
    // Until this link is set, ListProc finds no box and leaves the messages sent during creation
    // to the default procedure.
    SetWindowLongPtrA(list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hwnd_));
    list_ = list;
    // Shown without activation, because the focus must stay on the box: it handles the keys, and
    // WM_KILLFOCUS closes the list.
    ShowWindow(list, SW_SHOWNA);
    SetCapture(list);
    Notify(CBN_DROPDOWN);
    Redraw();
  }

  void Close(bool choose) {
    HWND list = list_;
    if (!list) return;
    // Cleared first, since releasing the capture and destroying the popup send messages that could
    // otherwise enter Close again.
    list_ = nullptr;
    if (GetCapture() == list) ReleaseCapture();
    SetWindowLongPtrA(list, GWLP_USERDATA, 0);
    DestroyWindow(list);
    Redraw();
    // The choice is reported after the popup is gone, so the parent's handler runs with the list
    // closed. hot_ still holds the lit item.
    if (choose) Choose(hot_);
    // The CBN_SELCHANGE handler may have destroyed this box; the hold taken by the calling window
    // procedure keeps the object valid for this test.
    if (alive()) Notify(CBN_CLOSEUP);
  }

  void SetHot(int i) {
    if (!Valid(i) || i == hot_) return;
    hot_ = i;
    if (hot_ < top_) top_ = hot_;
    // Scrolls by the least amount: with top_ 3 and 5 visible rows, lighting item 8 moves top_ to
    // 4.
    if (hot_ >= top_ + visibleRows_) top_ = hot_ - visibleRows_ + 1;
    if (list_) InvalidateRect(list_, nullptr, TRUE);
  }

  static bool InClient(HWND list, LPARAM lParam) {
    RECT r{};
    GetClientRect(list, &r);
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  }

  int ItemAt(HWND list, LPARAM lParam, int otherwise) {
    if (!InClient(list, lParam)) return otherwise;
    // With top_ 3 and rows of 15 pixels, y 32 is in the third visible row, item 5.
    int i = top_ + GET_Y_LPARAM(lParam) / ItemHeight();
    return Valid(i) ? i : otherwise;
  }

  void PaintList(HWND list) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(list, &ps);
    if (dc) {
      RECT r{};
      GetClientRect(list, &r);
      FillSolid(dc, r, GetSysColor(COLOR_WINDOW));
      int h = ItemHeight();
      for (int i = top_, y = 0; i < Count() && y < r.bottom; ++i, y += h) {
        RECT row{r.left, y, r.right, y + h};
        bool lit = i == hot_;
        if (lit) FillSolid(dc, row, GetSysColor(COLOR_HIGHLIGHT));
        row.left += 2;
        DrawLabel(dc, Font(), items_[static_cast<size_t>(i)], row,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                  GetSysColor(lit ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
      }
    }
    EndPaint(list, &ps);
  }

  void Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    if (dc) {
      RECT r = ClientRect();
      bool enabled = Enabled();
      FillSolid(dc, r, enabled ? GetSysColor(COLOR_WINDOW) : GetSysColor(COLOR_BTNFACE));
      DrawSunkenEdge(dc, r);
      RECT button{r.right - 2 - kButtonWidth, r.top + 2, r.right - 2, r.bottom - 2};
      FillSolid(dc, button, GetSysColor(COLOR_BTNFACE));
      if (list_) DrawRing(dc, button, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
      else DrawRaisedEdge(dc, button);
      int cx = (button.left + button.right) / 2 + (list_ ? 1 : 0);
      int cy = (button.top + button.bottom) / 2 - 1 + (list_ ? 1 : 0);
      COLORREF ink = enabled ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
      // Four rows, 7, 5, 3 and 1 pixels wide, form the downward arrow.
      for (int i = 0; i < 4; ++i) FillSolid(dc, {cx - 3 + i, cy + i, cx + 4 - i, cy + i + 1}, ink);
      RECT field{r.left + 3, r.top + 3, button.left - 1, r.bottom - 3};
      bool focused = GetFocus() == hwnd_ && !list_;
      if (focused) FillSolid(dc, field, GetSysColor(COLOR_HIGHLIGHT));
      if (Valid(sel_)) {
        RECT text{field.left + 2, field.top, field.right, field.bottom};
        COLORREF colour = !enabled ? GetSysColor(COLOR_GRAYTEXT)
                          : focused ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                                    : GetSysColor(COLOR_WINDOWTEXT);
        DrawLabel(dc, Font(), items_[static_cast<size_t>(sel_)], text,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE, colour);
      }
      if (focused) DrawFocusMark(dc, field);
    }
    EndPaint(hwnd_, &ps);
  }

  std::vector<std::string> items_;
  int sel_ = -1;
  // The lit item of the open list, which becomes the selection only through Close(true).
  int hot_ = -1;
  int top_ = 0;
  int visibleRows_ = 1;
  // The part of the template's height left for the list, border included; Open uses it as an upper
  // limit.
  int listHeight_ = 0;
  HWND list_ = nullptr;
};

LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto combo = reinterpret_cast<HWND>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  auto* box = combo ? dynamic_cast<ComboBox*>(ControlOf(combo)) : nullptr;
  if (!box) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Choosing an item notifies the parent, which may destroy the box while ListMessage is still
  // running.
  ControlHold hold(box);
  switch (msg) {
    case WM_PAINT:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      return box->ListMessage(hwnd, msg, lParam);
    case WM_MOUSEACTIVATE:
      // A click in the list must not activate it, or the box would lose the focus and close the
      // list before the button is released.
      return MA_NOACTIVATE;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

std::unique_ptr<Control> MakeComboBox(HWND hwnd, const CreateParams& params) {
  return std::make_unique<ComboBox>(hwnd, params);
}

}  // namespace platform::controls
