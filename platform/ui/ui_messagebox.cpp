// MessageBoxA: a plain modal box drawn by the layer, with its own message loop.
//
// The text and the caption are ArmSCII-8 bytes like every text of the program and are
// drawn with the Armenian-capable face. The owner's top-level window is disabled while
// the box is up; other messages are dispatched meanwhile. A WM_QUIT met in the loop ends
// the box and is posted again for the loop outside.
#include <algorithm>
#include <string>
#include <vector>

#include "control_core.h"
#include "gdi_api.h"
#include "window_core.h"

namespace platform::ui {
namespace {

// EnsureClass registers this name and then compares against it to mark the class built in.
// MessageBoxA passes the same text as a literal when it creates the window, so the two must stay
// equal.
constexpr const char* kClassName = "KemoMessageBox";
constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kMinTextWidth = 160;
constexpr int kMaxTextWidth = 420;

// The state of one open box. It is a local variable of MessageBoxA, and the window holds only a
// plain pointer to it in GWLP_USERDATA, so that pointer must be cleared before the function
// returns.
struct Box {
  std::string text;
  std::vector<std::pair<int, const char*>> buttons;  // result, label
  int cancelResult = 0;  // 0: Esc and the close box do nothing
  // Index into buttons; the keyboard moves it and a mouse press sets it.
  int focused = 0;
  // Index of the button the mouse went down on, or -1 while none is held.
  int pressed = -1;
  int result = 0;
  bool done = false;
  RECT textRect{};
  int buttonsTop = 0;
  int clientWidth = 0;
};

// Each call creates a new font that the caller must delete. Layout and Paint both use it, so the
// text wraps when drawn as it did when measured.
HFONT BoxFont() {
  return CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial LatArm");
}

Box* BoxOf(HWND hwnd) { return reinterpret_cast<Box*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

// Centres the row of buttons in the client width. With two buttons and a client width of 184 the
// row takes 2 * 75 + 6 = 156, so the buttons start at 14 and at 14 + 81 = 95.
RECT ButtonRect(const Box& b, int index) {
  int n = static_cast<int>(b.buttons.size());
  int total = n * kButtonWidth + (n - 1) * kButtonGap;
  int left = (b.clientWidth - total) / 2 + index * (kButtonWidth + kButtonGap);
  return {left, b.buttonsTop, left + kButtonWidth, b.buttonsTop + kButtonHeight};
}

// Takes a point in client coordinates; the gaps between buttons give -1 like the rest of the box.
int ButtonAt(const Box& b, POINT p) {
  for (int i = 0; i < static_cast<int>(b.buttons.size()); ++i)
    if (Contains(ButtonRect(b, i), p)) return i;
  return -1;
}

// Only records the answer. The window stays until the loop in MessageBoxA sees done and destroys
// it.
void Finish(HWND hwnd, Box& b, int result) {
  b.result = result;
  b.done = true;
  // The box may end while the loop waits inside GetMessageA (a caption button acts as
  // the input router takes the release): a message makes the loop look again.
  PostMessageA(hwnd, WM_NULL, 0, 0);
}

// A button in the look of the push button control: a black ring and the focus mark on
// the focused one, pushed in while pressed.
void PaintButton(HDC dc, const Box& b, int index, HFONT font) {
  RECT r = ButtonRect(b, index);
  bool sunk = b.pressed == index;
  bool def = b.focused == index;
  controls::FillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
  RECT e = r;
  if (def) {
    controls::DrawRing(dc, e, 0, 0);
    // The black ring used up the outermost pixel, so the bevel moves in by one.
    e = {e.left + 1, e.top + 1, e.right - 1, e.bottom - 1};
  }
  COLORREF light = sunk ? GetSysColor(COLOR_BTNSHADOW) : GetSysColor(COLOR_BTNHIGHLIGHT);
  COLORREF dark = sunk ? GetSysColor(COLOR_BTNSHADOW) : GetSysColor(COLOR_3DDKSHADOW);
  controls::DrawRing(dc, e, light, dark);
  RECT t = r;
  if (sunk) t = Offset(t, 1, 1);
  controls::DrawLabel(dc, font, b.buttons[static_cast<size_t>(index)].second, t,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE, GetSysColor(COLOR_BTNTEXT));
  if (def) controls::DrawFocusMark(dc, {r.left + 4, r.top + 4, r.right - 4, r.bottom - 4});
}

void Paint(HWND hwnd, Box& b) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (dc) {
    HFONT font = BoxFont();
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    RECT t = b.textRect;
    DrawTextA(dc, b.text.c_str(), static_cast<int>(b.text.size()), &t, DT_LEFT | DT_WORDBREAK);
    // The font must be out of the device context before it is deleted. The buttons still get it by
    // handle, so the deletion waits until the last one is drawn.
    SelectObject(dc, old);
    for (int i = 0; i < static_cast<int>(b.buttons.size()); ++i) PaintButton(dc, b, i, font);
    DeleteObject(font);
  }
  // Runs even without a device context, since EndPaint accepts a null hdc.
  EndPaint(hwnd, &ps);
}

// Turns input into a call of Finish; it never destroys the window itself.
LRESULT BoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
    // MessageBoxA passes the Box as the creation parameter. Storing it here makes it available to
    // the messages that follow.
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
  Box* b = BoxOf(hwnd);
  // The pointer is null before WM_NCCREATE and again once MessageBoxA has cleared it, so messages
  // sent during destruction get the default handling and do not touch the Box.
  if (!b) return DefWindowProcA(hwnd, msg, wParam, lParam);
  int n = static_cast<int>(b->buttons.size());
  switch (msg) {
    case WM_PAINT:
      Paint(hwnd, *b);
      return 0;
    case WM_KEYDOWN:
      switch (wParam) {
        case VK_RETURN:
        case VK_SPACE:
          Finish(hwnd, *b, b->buttons[static_cast<size_t>(b->focused)].first);
          break;
        case VK_ESCAPE:
          // An MB_YESNO box has no cancel result, so Esc leaves it open.
          if (b->cancelResult) Finish(hwnd, *b, b->cancelResult);
          break;
        case VK_TAB:
        case VK_RIGHT:
        case VK_DOWN:
          b->focused = (b->focused + 1) % n;
          InvalidateRect(hwnd, nullptr, TRUE);
          break;
        case VK_LEFT:
        case VK_UP:
          // Adding n - 1 steps back without going negative: with two buttons, focus 0 becomes (0 +
          // 1) % 2 = 1.
          b->focused = (b->focused + n - 1) % n;
          InvalidateRect(hwnd, nullptr, TRUE);
          break;
        default:
          break;
      }
      return 0;
    case WM_LBUTTONDOWN: {
      int i = ButtonAt(*b, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      if (i >= 0) {
        b->pressed = i;
        b->focused = i;
        // With the capture held, the release arrives here even when the mouse has left the box, so
        // pressed is reset.
        SetCapture(hwnd);
        InvalidateRect(hwnd, nullptr, TRUE);
      }
      return 0;
    }
    case WM_LBUTTONUP: {
      int i = ButtonAt(*b, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      // Remembered before the reset, because the test below needs it: a button answers only when
      // press and release hit the same one, and sliding off it cancels the click.
      int was = b->pressed;
      b->pressed = -1;
      if (GetCapture() == hwnd) ReleaseCapture();
      InvalidateRect(hwnd, nullptr, TRUE);
      if (was >= 0 && i == was) Finish(hwnd, *b, b->buttons[static_cast<size_t>(i)].first);
      return 0;
    }
    case WM_CLOSE:
      if (b->cancelResult) Finish(hwnd, *b, b->cancelResult);
      // The default handling would destroy the window, so the message ends here whether or not
      // there is a cancel result.
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

// Registers the class on the first call. The builtin mark must be set before a box is created,
// because InstanceWindowCreated skips such classes and so opens no instance channel for this one.
void EnsureClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA wc;
  wc.lpfnWndProc = BoxProc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1));
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);
  for (auto& c : S().classes)
    if (c->name == kClassName) c->builtin = true;
  registered = true;
}

// Lays the box out: text wrapped to a comfortable width, buttons centred below.
SIZE Layout(Box& b) {
  HDC dc = GetDC(nullptr);
  HFONT font = BoxFont();
  HGDIOBJ old = SelectObject(dc, font);
  SIZE one{};
  GetTextExtentPoint32A(dc, b.text.c_str(), static_cast<int>(b.text.size()), &one);
  // A line measured at 100 gives 101 and is raised to 160; one measured at 600 is cut to 420 and
  // wraps.
  int width = std::clamp(static_cast<int>(one.cx) + 1, kMinTextWidth, kMaxTextWidth);
  RECT calc{0, 0, width, 0};
  // DT_CALCRECT draws nothing; it only writes the needed size into calc.
  DrawTextA(dc, b.text.c_str(), static_cast<int>(b.text.size()), &calc,
            DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  // A single word too long to wrap can make calc.right exceed the chosen width, so the larger
  // value wins.
  int textWidth = std::max(width, static_cast<int>(calc.right));
  int textHeight = std::max(static_cast<int>(calc.bottom), static_cast<int>(one.cy));
  int n = static_cast<int>(b.buttons.size());
  int buttonsWidth = n * kButtonWidth + (n - 1) * kButtonGap;
  b.clientWidth = std::max(textWidth, buttonsWidth) + 2 * kMargin;
  b.textRect = {kMargin, kMargin, kMargin + textWidth, kMargin + textHeight};
  b.buttonsTop = b.textRect.bottom + kMargin;
  // For a text area of 160 by 14 with one button, the client width is 160 + 24 = 184, the buttons
  // start at 12 + 14 + 12 = 38 and the height is 38 + 23 + 12 = 73.
  return {b.clientWidth, b.buttonsTop + kButtonHeight + kMargin};
}

}  // namespace
}  // namespace platform::ui

using namespace platform::ui;

int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  ClaimUiThread();
  EnsureClass();
  Box box;
  box.text = text ? text : "";
  // The low four bits choose the buttons. Other flags in type are ignored, and any other button
  // set becomes a single OK.
  switch (type & 0xF) {
    case MB_OKCANCEL:
      box.buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
      box.cancelResult = IDCANCEL;
      break;
    case MB_YESNO:
      box.buttons = {{IDYES, "Yes"}, {IDNO, "No"}};
      break;
    default:
      box.buttons = {{IDOK, "OK"}};
      box.cancelResult = IDOK;
      break;
  }
  SIZE client = Layout(box);
  // Without a cancel result the caption gets no system menu, in keeping with Esc and WM_CLOSE
  // being ignored.
  DWORD style = WS_POPUP | WS_CAPTION | (box.cancelResult ? WS_SYSMENU : 0);
  RECT r{0, 0, client.cx, client.cy};
  AdjustWindowRectEx(&r, style, FALSE, WS_EX_DLGMODALFRAME);
  int width = r.right - r.left, height = r.bottom - r.top;

  // An owner that is a child window stands for its top-level window, which is the one centred on
  // and disabled. With no visible owner the box is centred on the screen.
  Window* ownerWindow = Root(Find(owner));
  RECT around = ownerWindow && ownerWindow->Visible() ? ownerWindow->rect : ScreenBounds();
  int x = (around.left + around.right - width) / 2;
  int y = (around.top + around.bottom - height) / 2;
  RECT screen = ScreenBounds();
  // If the box is wider than the screen, the upper bound would fall below the lower one, which
  // std::clamp does not allow; std::max then pins the box to the left edge.
  x = std::clamp(x, static_cast<int>(screen.left), std::max(static_cast<int>(screen.left), static_cast<int>(screen.right) - width));
  y = std::clamp(y, static_cast<int>(screen.top), std::max(static_cast<int>(screen.top), static_cast<int>(screen.bottom) - height));

  HWND ownerHwnd = H(ownerWindow);
  HWND hwnd = CreateWindowExA(WS_EX_DLGMODALFRAME, "KemoMessageBox", caption ? caption : "Error",
                              style, x, y, width, height, ownerHwnd, nullptr, nullptr, &box);
  if (!hwnd) return 0;
  // An owner that was already disabled, for example by another box, is left alone here and is not
  // enabled at the end. A failed creation has returned before this point with the owner untouched.
  bool disabledOwner = ownerHwnd && IsWindowEnabled(ownerHwnd);
  if (disabledOwner) EnableWindow(ownerHwnd, FALSE);

  bool quit = false;
  int quitCode = 0;
  auto finish = [&] {
    // The owner comes back before the box goes, so that activation returns to it.
    if (disabledOwner && IsWindow(ownerHwnd)) EnableWindow(ownerHwnd, TRUE);
    if (IsWindow(hwnd)) {
      // Destroying the window sends it more messages, and these must no longer find the Box.
      SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
      DestroyWindow(hwnd);
    }
  };
  try {
    ShowWindow(hwnd, SW_SHOW);
    // A dispatched handler may destroy the box without an answer, so the window is checked as well
    // as done.
    while (!box.done && IsWindow(hwnd)) {
      MSG msg;
      if (!GetMessageA(&msg, nullptr, 0, 0)) {
        quit = true;
        quitCode = static_cast<int>(msg.wParam);
        break;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  } catch (...) {
    // A handler may throw out of the dispatch. The owner must be enabled again and the window
    // detached from the local Box before the exception goes on.
    finish();
    throw;
  }
  finish();
  if (quit) PostQuitMessage(quitCode);
  // A loop ended by WM_QUIT or by the loss of the window gives the cancel result, or IDOK where
  // there is none.
  return box.done ? box.result : (box.cancelResult ? box.cancelResult : IDOK);
}
