// The test driver of the window system: choosing the backend, scripted input, the idle
// hook, pictures of windows and of the screen, and resetting the layer between tests.
//
// Headless mode has no display: the screen is a virtual 1024 x 768 one, the layer clock is
// virtual (time jumps to the next due timer while the user-interface thread would wait and
// no worker thread runs), and every window still has real pixels. The backend is chosen
// once, before the first window: KEMO_BACKEND=headless in the environment or Enable()
// selects headless, otherwise the SDL backend opens real windows.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "win_types.h"

namespace platform::headless {

// Selects the headless backend (before or after windows exist: switching is only allowed
// while no window exists). Also turns on the virtual clock.
void Enable();
// True when the headless backend is (or will be) in use.
bool IsEnabled();

// Scripted input. Coordinates are client coordinates of `hwnd` (they may lie outside the
// client area, e.g. negative y for the caption of a framed window); they are converted to
// screen coordinates at once and queued as raw input, which the input router turns into
// messages when the user-interface thread retrieves them: hit testing, capture, disabled
// windows, WM_SETCURSOR, non-client messages and double-click detection work as for real
// input. The pointer moves to the point before a button event.
enum class Button { kLeft, kRight };
void MouseMove(HWND hwnd, int x, int y);
void MouseDown(HWND hwnd, int x, int y, Button button = Button::kLeft);
void MouseUp(HWND hwnd, int x, int y, Button button = Button::kLeft);
void Click(HWND hwnd, int x, int y, Button button = Button::kLeft);  // down + up
void DoubleClick(HWND hwnd, int x, int y);  // two clicks at once (within the double-click time)
// Keys go to the focus window. KeyPress = KeyDown + KeyUp. While VK_MENU (Alt) is held
// down, keys arrive as WM_SYSKEYDOWN / WM_SYSKEYUP (Alt+F4 closes the top-level window).
void KeyDown(UINT vk);
void KeyUp(UINT vk);
void KeyPress(UINT vk);
// Typed text (UTF-8): one WM_CHAR per character with its ArmSCII-8 byte; characters
// without a byte are dropped.
void TypeText(std::string_view utf8);
// Number of raw input events not yet turned into messages.
int PendingInput();

// Called on the user-interface thread whenever a message wait finds nothing to do: no
// message, no queued input, and no timer the virtual clock could jump to (or, in a wait
// that takes input, only timers more than 10 s of virtual time beyond the program's last
// other message, so that periodic timers cannot keep the scripted user away; then the
// hook is asked before each jump). The hook usually scripts input or posts a message;
// when it queues nothing, the clock jumps or the wait goes on for real until another
// thread posts something. Empty function = no hook.
void SetIdleHook(std::function<void()> hook);

// Pictures. Windows must be top-level or child windows of this process; the window's
// whole rectangle (frame included) is saved. The screen picture composes the visible
// top-level windows in z-order on the desktop colour.
bool SaveWindowPng(HWND hwnd, const std::string& path);
bool SaveScreenPng(const std::string& path);
// The pixel at client coordinates (x, y) of a window, as drawn on its top-level window's
// surface; CLR_INVALID (0xFFFFFFFF) outside the surface.
COLORREF ReadWindowPixel(HWND hwnd, int x, int y);
// The pixel at screen coordinates of the composed screen.
COLORREF ReadScreenPixel(int x, int y);
constexpr COLORREF kInvalidColor = 0xFFFFFFFF;

// Single instance: headless, the channel through which FindWindowA finds a window of
// another process is private to each process, so that test programs running side by
// side never meet; processes that should find each other set the same
// KEMO_INSTANCE_SCOPE in their environment before their first window.

// Number of FlashWindow calls on a window since it was created (or since Reset).
int FlashCount(HWND hwnd);
// Number of SetTimer calls with timer `id` on a window since Reset (a timer set again
// before it fired counts again).
int TimerSetCount(HWND hwnd, UINT_PTR id);

// Destroys every window, empties the queue, kills all timers, clears the quit flag,
// focus, capture, activation, the idle hook and the scripted input. Registered window
// classes stay (the class library registers its classes once per process). For use
// between tests.
void Reset();

}  // namespace platform::headless
