// The test driver: scripted input, the idle hook, pictures of windows and of the screen,
// and resetting the window system between tests.
#include <algorithm>
#include <cstring>

#include "armscii.h"
#include "gdi_surface.h"
#include "headless.h"
#include "window_core.h"

namespace platform::ui {
namespace {

// Feeds scripted input to the window system and reads back what it drew. The input helpers queue
// RawEvents through PushRaw, and these take effect only when the message loop retrieves them, not
// when the helper returns. Pictures and pixels come from the surfaces of top-level windows, which
// ComposeScreen stacks over the desktop colour. One shared IdleHook holds the callback for
// RunIdleHook, and Reset clears it along with windows, queue, timers, input and focus.
struct IdleHook {
  std::function<void()> hook;
  bool running = false;
};
IdleHook& Hook() {
  static auto* h = new IdleHook();
  return *h;
}

constexpr COLORREF kDesktopColour = RGB(58, 110, 165);

// COLORREF keeps red in the lowest byte, while the surface wants it above green and blue: RGB(58,
// 110, 165) becomes 0xFF3A6EA5.
std::uint32_t Argb(COLORREF c) {
  return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(c)) << 8) | static_cast<std::uint32_t>(GetBValue(c));
}

// Copies a rectangle of `from` (at fromX, fromY) to `to` at (toX, toY), clipped to both.
void CopyPixels(const gdi::Surface& from, int fromX, int fromY, int width, int height,
                gdi::Surface& to, int toX, int toY) {
  // Direct access to rows stays between Flush and MarkDirty; ComposeScreen keeps the same order.
  from.Flush();
  to.Flush();
  for (int row = 0; row < height; ++row) {
    int sy = fromY + row, dy = toY + row;
    if (sy < 0 || sy >= from.Height() || dy < 0 || dy >= to.Height()) continue;
    const std::uint32_t* src = from.Row(sy);
    std::uint32_t* dst = to.Row(dy);
    for (int col = 0; col < width; ++col) {
      int sx = fromX + col, dx = toX + col;
      if (sx < 0 || sx >= from.Width() || dx < 0 || dx >= to.Width()) continue;
      dst[dx] = src[sx];
    }
  }
  to.MarkDirty();
}

std::unique_ptr<gdi::Surface> ComposeScreen() {
  FlushNonClient();
  RECT s = ScreenBounds();
  auto screen = std::make_unique<gdi::Surface>(s.right - s.left, s.bottom - s.top);
  screen->Flush();
  std::uint32_t desktop = Argb(kDesktopColour);
  for (int y = 0; y < screen->Height(); ++y) {
    std::uint32_t* row = screen->Row(y);
    std::fill(row, row + screen->Width(), desktop);
  }
  screen->MarkDirty();
  const auto& tops = S().topLevels;
  // The list has the front window first, so it is painted in reverse and nearer windows cover
  // those behind.
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    Window* t = *it;
    if (!t->Visible() || t->Minimized() || !t->surface) continue;
    CopyPixels(*t->surface, 0, 0, t->surface->Width(), t->surface->Height(), *screen,
               t->rect.left - s.left, t->rect.top - s.top);
  }
  return screen;
}

// Takes client coordinates and converts them now, so moving the window before the event is routed
// doesn't shift the point. A press or release is preceded by a move to the same place. If the
// conversion fails, nothing is queued.
void PushMouse(RawKind kind, HWND hwnd, int x, int y, headless::Button button) {
  POINT p{x, y};
  if (!ClientToScreen(hwnd, &p)) return;
  RawEvent e;
  e.kind = RawKind::kMove;
  e.pt = p;
  if (kind != RawKind::kMove) PushRaw(e);
  e.kind = kind;
  e.button = button == headless::Button::kLeft ? 0 : 1;
  PushRaw(e);
}

void PushKey(RawKind kind, UINT vk, unsigned char ch) {
  RawEvent e;
  e.kind = kind;
  e.vk = vk;
  e.ch = ch;
  e.pt = CursorPos();
  PushRaw(e);
}

}  // namespace

bool RunIdleHook() {
  IdleHook& h = Hook();
  // The hook may run a message loop that becomes idle again; the flag stops it from being entered
  // twice.
  if (!h.hook || h.running) return false;
  h.running = true;
  std::function<void()> hook = h.hook;  // the hook may replace itself
  try {
    hook();
  } catch (...) {
    // Without this, one hook that throws would block all later runs.
    h.running = false;
    throw;
  }
  h.running = false;
  return true;
}

}  // namespace platform::ui

namespace platform::headless {

using namespace platform::ui;

void Enable() { SelectHeadless(); }
bool IsEnabled() { return HeadlessSelected(); }

void MouseMove(HWND hwnd, int x, int y) { PushMouse(RawKind::kMove, hwnd, x, y, Button::kLeft); }
void MouseDown(HWND hwnd, int x, int y, Button button) { PushMouse(RawKind::kDown, hwnd, x, y, button); }
void MouseUp(HWND hwnd, int x, int y, Button button) { PushMouse(RawKind::kUp, hwnd, x, y, button); }

void Click(HWND hwnd, int x, int y, Button button) {
  MouseDown(hwnd, x, y, button);
  MouseUp(hwnd, x, y, button);
}

// Only queues two clicks; the router makes the second press a double click if the window's class
// has CS_DBLCLKS and the time limit is met.
void DoubleClick(HWND hwnd, int x, int y) {
  Click(hwnd, x, y);
  Click(hwnd, x, y);
}

void KeyDown(UINT vk) { PushKey(RawKind::kKeyDown, vk, 0); }
void KeyUp(UINT vk) { PushKey(RawKind::kKeyUp, vk, 0); }

// Queues no character, just as TypeText queues characters without key presses; a test that needs
// both must call both.
void KeyPress(UINT vk) {
  KeyDown(vk);
  KeyUp(vk);
}

void TypeText(std::string_view utf8) {
  // The cast keeps bytes from 0x80 upwards positive where char is signed.
  for (char c : platform::armscii::FromUtf8(utf8))
    PushKey(RawKind::kChar, 0, static_cast<unsigned char>(c));
}

int PendingInput() { return RawCount(); }

void SetIdleHook(std::function<void()> hook) { Hook().hook = std::move(hook); }

bool SaveWindowPng(HWND hwnd, const std::string& path) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return false;
  FlushNonClient();
  Window* top = Root(w);
  if (!top->surface) return false;
  if (w == top) return gdi::SavePng(*top->surface, path);
  POINT o = SurfaceOrigin(w, false);
  // A child is cut out of its top-level window's surface. The minimum of 1 gives a child of zero
  // size a valid picture.
  int width = std::max(1, static_cast<int>(w->rect.right - w->rect.left));
  int height = std::max(1, static_cast<int>(w->rect.bottom - w->rect.top));
  gdi::Surface part(width, height);
  CopyPixels(*top->surface, o.x, o.y, width, height, part, 0, 0);
  return gdi::SavePng(part, path);
}

bool SaveScreenPng(const std::string& path) { return gdi::SavePng(*ComposeScreen(), path); }

COLORREF ReadWindowPixel(HWND hwnd, int x, int y) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return kInvalidColor;
  Window* top = Root(w);
  if (!top->surface) return kInvalidColor;
  POINT o = SurfaceOrigin(w, true);
  return gdi::ReadPixel(*top->surface, o.x + x, o.y + y);
}

COLORREF ReadScreenPixel(int x, int y) {
  RECT s = ScreenBounds();
  // The whole screen is composed again for each pixel read, which is slow in a loop.
  return gdi::ReadPixel(*ComposeScreen(), x - s.left, y - s.top);
}

int FlashCount(HWND hwnd) {
  Window* w = Find(hwnd);
  return w ? w->flashCount : 0;
}

// The ui:: is essential: without it the name would find this very function, which would call
// itself without end.
int TimerSetCount(HWND hwnd, UINT_PTR id) { return ui::TimerSetCount(hwnd, id); }

void Reset() {
  ClaimUiThread();
  // The hook goes first so that it can't run during the teardown. Windows are destroyed before the
  // resets, so anything their destruction queues or changes is cleared as well.
  Hook().hook = nullptr;
  DestroyAllWindows();
  ResetQueue();
  ResetTimers();
  ResetInput();
  ResetFocusState();
  ResetInstances();
}

}  // namespace platform::headless
