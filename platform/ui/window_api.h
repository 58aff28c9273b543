// Windows, messages, timers, painting and input: the desktop window functions the game
// and the window-class library call, under their usual names and with their usual
// argument order and meaning, for the subset in use.
//
// All windows belong to the user-interface thread (the thread that created the first
// window). Only PostMessageA (and SendMessageA, which then waits) may be called from other
// threads. Window procedures are plain C++ functions: an exception thrown inside one
// travels through DispatchMessageA / SendMessageA to the caller, and the queue stays
// consistent.
//
// Fixed metrics of the frames the layer draws (GetSystemMetrics reports the same):
//   WS_BORDER 1, fixed frame (WS_CAPTION or WS_DLGFRAME without WS_THICKFRAME, or
//   WS_EX_DLGMODALFRAME) 3, sizing frame (WS_THICKFRAME) 4, caption 19,
//   client edge (WS_EX_CLIENTEDGE) 2. A 550 x 550 WS_CAPTION window has a 544 x 525 client
//   area.
#pragma once
#include "win_types.h"

// ---------------------------------------------------------------------------------------
// Window classes and creation

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct WNDCLASSA {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  // A brush handle, or a system colour index + 1 cast to HBRUSH (COLOR_WINDOW + 1).
  HBRUSH hbrBackground = nullptr;
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};
using LPWNDCLASSA = WNDCLASSA*;

struct CREATESTRUCTA {
  LPVOID lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCTA = CREATESTRUCTA*;
using CREATESTRUCT = CREATESTRUCTA;
using LPCREATESTRUCT = CREATESTRUCTA*;

// Returns the class atom, or 0 if a class of that name (case-insensitive) exists already
// or the structure is incomplete (no name or no procedure).
ATOM RegisterClassA(const WNDCLASSA* wc);
// Fills *wc for a registered class; FALSE if there is none.
BOOL GetClassInfoA(HINSTANCE hInstance, LPCSTR className, WNDCLASSA* wc);
// Copies the class name of a window; returns its length (0 for an invalid window).
int GetClassNameA(HWND hwnd, LPSTR buffer, int maxCount);

// Creates a window. For WS_CHILD windows hMenu is the control id and parent the parent;
// for other windows parent is the owner (its top-level ancestor is taken). Sends
// WM_NCCREATE (FALSE aborts) then WM_CREATE (-1 aborts) with a CREATESTRUCTA in lParam;
// an aborted window is destroyed (WM_DESTROY, WM_NCDESTROY) and NULL returned.
// x or cx == CW_USEDEFAULT picks a default position or size for top-level windows.
HWND CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU hMenu,
                     HINSTANCE hInstance, LPVOID param);
inline HWND CreateWindowA(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                          int width, int height, HWND parent, HMENU hMenu,
                          HINSTANCE hInstance, LPVOID param) {
  return CreateWindowExA(0, className, windowName, style, x, y, width, height, parent, hMenu,
                         hInstance, param);
}

// Default handling: WM_CLOSE destroys, WM_ERASEBKGND fills with the class brush,
// WM_SETCURSOR asks the parent then sets the class cursor, WM_NCHITTEST finds the frame
// part, WM_NCLBUTTONDOWN on the caption starts a drag (WM_MOVING while moving), a click
// on the close box sends WM_SYSCOMMAND SC_CLOSE and one on the minimise box
// WM_SYSCOMMAND SC_MINIMIZE; SC_CLOSE sends WM_CLOSE, SC_MINIMIZE minimises, SC_RESTORE
// restores;
// WM_PAINT validates; WM_NCPAINT draws the frame; WM_GETTEXT / WM_SETTEXT /
// WM_GETTEXTLENGTH work on the window text; WM_MOUSEACTIVATE answers MA_ACTIVATE.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Destroys the window, its children and (for a top-level window) the windows it owns,
// those first. WM_DESTROY goes to the window and then down to its children; WM_NCDESTROY
// comes back up, children before their parent. The window is hidden first (focus,
// capture and activation move away), its timers are killed and its queued messages
// dropped; afterwards the handle is invalid (IsWindow FALSE, PostMessageA FALSE). During
// WM_DESTROY the window is still valid.
BOOL DestroyWindow(HWND hwnd);

BOOL IsWindow(HWND hwnd);
BOOL IsWindowVisible(HWND hwnd);  // the window and all its ancestors have WS_VISIBLE
BOOL IsWindowEnabled(HWND hwnd);
BOOL IsIconic(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetParent(HWND hwnd);  // parent of a child window, owner of a popup
HWND GetWindow(HWND hwnd, UINT relation);  // GW_CHILD, GW_HWNDNEXT, GW_OWNER ...
HWND GetAncestor(HWND hwnd, UINT flags);   // GA_PARENT, GA_ROOT, GA_ROOTOWNER
HWND GetDlgItem(HWND parent, int id);
int GetDlgCtrlID(HWND hwnd);
HWND GetDesktopWindow();

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
// GWL_STYLE, GWL_EXSTYLE, GWLP_ID, GWLP_USERDATA, GWLP_WNDPROC (subclassing).
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
inline LONG GetWindowLongA(HWND hwnd, int index) {
  return static_cast<LONG>(GetWindowLongPtrA(hwnd, index));
}
inline LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
  return static_cast<LONG>(SetWindowLongPtrA(hwnd, index, value));
}

BOOL SetWindowTextA(HWND hwnd, LPCSTR text);  // sends WM_SETTEXT
int GetWindowTextA(HWND hwnd, LPSTR buffer, int maxCount);  // sends WM_GETTEXT
int GetWindowTextLengthA(HWND hwnd);

// SetMenu(hwnd, NULL) removes a menu bar; the layer draws no menus, so this only records it.
BOOL SetMenu(HWND hwnd, HMENU menu);

// ---------------------------------------------------------------------------------------
// Showing, placing, enabling

// Returns whether the window was visible before. SW_SHOW / SW_SHOWNORMAL of a top-level
// window activates it, SW_SHOWNA / SW_SHOWNOACTIVATE do not; SW_HIDE of the active window
// activates its owner; SW_MINIMIZE hides a top-level window's picture and sends WM_SIZE
// SIZE_MINIMIZED; SW_RESTORE brings it back. On a window of another instance of this
// program (found by FindWindowA) SW_SHOW asks that instance to show and raise its window.
BOOL ShowWindow(HWND hwnd, int cmd);
// x, y: screen coordinates for top-level windows, parent client coordinates for children.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
// hwndInsertAfter: a sibling, HWND_TOP, HWND_BOTTOM, HWND_TOPMOST, HWND_NOTOPMOST.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
// Sends WM_ENABLE when the state changes; disabling the focus window's ancestor removes
// the focus. Returns TRUE if the window was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);

inline const HWND HWND_TOP = nullptr;
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

// ---------------------------------------------------------------------------------------
// Geometry

BOOL GetWindowRect(HWND hwnd, LPRECT rect);  // screen coordinates, frame included
BOOL GetClientRect(HWND hwnd, LPRECT rect);  // (0, 0, width, height) of the client area
BOOL ClientToScreen(HWND hwnd, LPPOINT point);
BOOL ScreenToClient(HWND hwnd, LPPOINT point);
// Converts points between client coordinates of two windows (NULL = screen).
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// Grows a client rectangle to the window rectangle for a style (menu ignored).
BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle);
// Fixed metrics and the screen size (virtual 1024 x 768 headless, the display under SDL).
int GetSystemMetrics(int index);

// ---------------------------------------------------------------------------------------
// The message queue

// Waits for a message matching the filter (hwnd NULL = any window of the thread and thread
// messages; (HWND)-1 = thread messages only; otherwise that window and its descendants;
// range 0,0 = all). WM_QUIT passes every filter. Returns 0 for WM_QUIT, -1 for an invalid
// window filter, otherwise nonzero. Retrieval order: messages sent from other threads
// (handled inside, never returned), posted messages, input, WM_QUIT, WM_PAINT, WM_TIMER;
// messages that do not pass the filter stay queued in order.
BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
// Like GetMessageA without waiting: TRUE if a message was found (removed with PM_REMOVE).
BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Typed text already arrives as WM_CHAR (ArmSCII-8 bytes) from the input itself; for a
// WM_KEYDOWN of Backspace, Tab, Enter or Esc this posts the WM_CHAR of that control
// character and returns TRUE, for anything else it returns FALSE.
BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure of msg->hwnd (nothing for thread messages or a destroyed
// window) and returns its result. Exceptions pass through.
LRESULT DispatchMessageA(const MSG* msg);
// On the user-interface thread a direct call of the window procedure; from another thread
// the message waits in the queue until the user-interface thread retrieves messages.
// Returns 0 for an invalid window.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Thread-safe. FALSE for a destroyed or never valid window; hwnd NULL posts a thread
// message (hwnd NULL in the retrieved MSG).
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Sets the quit flag: one WM_QUIT (wParam = exitCode) is retrieved once no posted or input
// message matches.
void PostQuitMessage(int exitCode);

// ---------------------------------------------------------------------------------------
// Timers

// Per (window, id); an existing one is reset. Delays below 10 ms become 10 ms. WM_TIMER
// (wParam = id) is generated when due at retrieval time, at most one pending per timer,
// and repeats until KillTimer or the window's destruction. Returns the id, or 0 when hwnd
// is not a window or a callback is given (callbacks are not supported).
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// ---------------------------------------------------------------------------------------
// Painting

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;  // TRUE if WM_ERASEBKGND was not handled (returned 0)
  RECT rcPaint{};       // bounding box of the update region, client coordinates
  BOOL fRestore = FALSE;
  BOOL fIncUpdate = FALSE;
  BYTE rgbReserved[32]{};
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// Adds rect (client coordinates; NULL = whole client area) to the update region; erase
// requests WM_ERASEBKGND at the next BeginPaint.
BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, LPCRECT rect);
// Sends WM_PAINT at once if the update region is not empty (the window, then its children).
BOOL UpdateWindow(HWND hwnd);
// Sends WM_ERASEBKGND if erase was requested, returns a DC clipped to the update region
// and validates it.
HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps);
// A client-area DC that draws on the window's surface at once, clipped to the window's
// client area (and its ancestors' client areas). GetWindowDC covers the whole window,
// frame included.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

// ---------------------------------------------------------------------------------------
// Input: focus, capture, activation, cursor

// Sends WM_KILLFOCUS to the old and WM_SETFOCUS to the new focus window; activates the new
// one's top-level window. NULL removes the focus. Returns the previous focus window.
// Fails (NULL) for a disabled or invalid window.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND GetForegroundWindow();
// Activates the window's top-level window; on a window of another instance of this
// program (found by FindWindowA) asks that instance to raise its window.
BOOL SetForegroundWindow(HWND hwnd);
// Flashes the caption once (invert TRUE); the layer counts flashes per window.
BOOL FlashWindow(HWND hwnd, BOOL invert);
// Finds a top-level window of a class (and title, if given) in this process, or, by class,
// one of another running instance of the program; such a handle only serves
// SetForegroundWindow, ShowWindow and IsWindow.
HWND FindWindowA(LPCSTR className, LPCSTR windowName);

// Cursors: LoadCursorA(NULL, IDC_ARROW / IDC_HAND). Other names give NULL.
inline const LPCSTR IDC_ARROW = reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(32512));
inline const LPCSTR IDC_IBEAM = reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(32513));
inline const LPCSTR IDC_HAND = reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(32649));
HCURSOR LoadCursorA(HINSTANCE hInstance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);  // returns the previous cursor
HCURSOR GetCursor();
BOOL GetCursorPos(LPPOINT point);  // screen coordinates
// The window that a mouse press at a screen point would reach (hit testing as for mouse
// input: the deepest visible, enabled child); null over no window of the process or over
// a disabled top-level window.
HWND WindowFromPoint(POINT point);

// WM_MOUSEACTIVATE answers.
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_NOACTIVATE = 3;

// ---------------------------------------------------------------------------------------
// Message box

// A plain modal box drawn by the layer: caption, text, an OK button (OK/Cancel, Yes/No for
// those styles). Enter, Esc and the close box end it. Runs its own message loop that
// dispatches other messages; the owner's top-level window is disabled meanwhile. Works
// before any other window exists. Returns IDOK, IDCANCEL, IDYES or IDNO.
int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
