// The window system's own state, shared by the ui_* files of the layer. Layer-internal:
// only platform/ includes this header.
//
// Everything here belongs to the user-interface thread except the parts of the queue that
// say otherwise (posted and sent messages, the set of live handles), which other threads
// reach through PostMessageA / SendMessageA under the queue's mutex.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "clock.h"
#include "window_api.h"

namespace platform::gdi {
class Surface;
}

namespace platform::ui {

using clock::Millis;

// ---------------------------------------------------------------------------------------
// Classes and windows

struct WindowClass {
  std::string name;
  WNDCLASSA wc{};  // lpszClassName points into name
  ATOM atom = 0;
  bool builtin = false;  // registered by the layer itself; survives Reset
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClass> cls;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HMENU menu = nullptr;
  HINSTANCE instance = nullptr;
  HICON iconBig = nullptr;
  HICON iconSmall = nullptr;
  Window* parent = nullptr;  // child windows only
  Window* owner = nullptr;   // top-level windows only
  std::vector<Window*> children;  // z-order, top first
  RECT rect{};  // parent client coordinates (children) or screen coordinates (top-level)
  RECT restoreRect{};  // before maximising
  std::string text;

  // Paint state: update region as rectangles in client coordinates.
  std::vector<RECT> update;
  bool erase = false;
  bool ncDirty = false;
  bool ncActive = false;  // caption drawn as active
  bool flashed = false;   // caption inverted by FlashWindow
  int ncPressed = 0;      // caption button drawn pressed (HTCLOSE ...), 0 for none

  bool destroying = false;  // DestroyWindow has begun (WM_DESTROY sent or on its way)
  bool desktop = false;

  // Top-level windows only.
  std::unique_ptr<gdi::Surface> surface;
  void* backendData = nullptr;
  int flashCount = 0;

  bool IsChild() const { return (style & WS_CHILD) != 0 && parent != nullptr; }
  bool Visible() const { return (style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (style & WS_DISABLED) == 0; }
  bool Minimized() const { return (style & WS_MINIMIZE) != 0; }
};

struct State {
  std::map<HWND, std::unique_ptr<Window>> windows;  // live windows (desktop excluded)
  std::vector<Window*> topLevels;  // z-order, top first
  std::unique_ptr<Window> desktop;
  std::vector<std::shared_ptr<WindowClass>> classes;
  std::uintptr_t nextHandle = 0x10000;
  ATOM nextAtom = 0xC000;

  Window* focus = nullptr;
  Window* active = nullptr;
  Window* capture = nullptr;
  bool appInForeground = true;  // false while another program has the keyboard (SDL)
  bool destroyingAll = false;
};

State& S();

// The window of a handle (also while it is being destroyed), or nullptr.
Window* Find(HWND hwnd);
inline HWND H(const Window* w) { return w ? w->handle : nullptr; }
Window* Root(Window* w);        // the top-level ancestor (the window itself if top-level)
Window* RootOwner(Window* w);   // Root, then owners up to the first unowned window
bool IsDescendant(const Window* ancestor, const Window* w);  // w inside ancestor (children)
bool ReallyVisible(const Window* w);  // the window and all its ancestors are visible
bool ReallyEnabled(const Window* w);  // the window and all its ancestors are enabled
LRESULT Send(Window* w, UINT msg, WPARAM wParam, LPARAM lParam);

// The user-interface thread (the first thread that uses the window system).
bool IsUiThread();
void ClaimUiThread();

// ---------------------------------------------------------------------------------------
// Geometry (ui_geometry.cpp)

namespace metrics {
constexpr int kBorder = 1;
constexpr int kFixedFrame = 3;
constexpr int kSizingFrame = 4;
constexpr int kCaption = 19;
constexpr int kClientEdge = 2;
constexpr int kStaticEdge = 1;
constexpr int kCaptionButtonWidth = 16;
constexpr int kCaptionButtonHeight = 14;
constexpr int kDoubleClickWidth = 4;
constexpr int kDoubleClickHeight = 4;
constexpr Millis kDoubleClickTime = 500;
constexpr int kHeadlessScreenWidth = 1024;
constexpr int kHeadlessScreenHeight = 768;
}  // namespace metrics

// Distances from the window rectangle to the client rectangle.
struct Insets {
  int left = 0, top = 0, right = 0, bottom = 0;
  int frame = 0;        // width of the frame part (border / fixed / sizing)
  bool caption = false;
};
Insets InsetsFor(DWORD style, DWORD exStyle);
RECT ScreenRectOf(const Window* w);        // window rectangle in screen coordinates
RECT ClientScreenRectOf(const Window* w);  // client rectangle in screen coordinates
POINT ClientOriginOnScreen(const Window* w);
int ClientWidth(const Window* w);
int ClientHeight(const Window* w);
// Caption parts in window coordinates (relative to the window's top-left).
RECT CaptionRect(const Window* w);
RECT CloseBoxRect(const Window* w);     // empty without WS_SYSMENU
RECT MaximizeBoxRect(const Window* w);  // empty without min/max boxes
RECT MinimizeBoxRect(const Window* w);
// The system-menu icon at the left of the caption: windows with WS_SYSMENU, except
// dialog frames (WS_EX_DLGMODALFRAME), which show none. Empty otherwise.
RECT SysMenuIconRect(const Window* w);
int NonClientHitTest(const Window* w, POINT screen);
RECT ScreenBounds();

// ---------------------------------------------------------------------------------------
// Rectangle lists

bool RectEmpty(const RECT& r);
RECT Intersect(const RECT& a, const RECT& b);
RECT Union(const RECT& a, const RECT& b);
RECT Offset(const RECT& r, int dx, int dy);
bool Contains(const RECT& r, POINT p);
// Adds r to the list (merging contained rectangles).
void AddRect(std::vector<RECT>& list, const RECT& r);
// Removes r from every rectangle in the list.
void SubtractRect(std::vector<RECT>& list, const RECT& r);
RECT Bounds(const std::vector<RECT>& list);

// ---------------------------------------------------------------------------------------
// The queue (ui_queue.cpp)

struct SentItem {
  HWND hwnd = nullptr;
  UINT msg = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  LRESULT result = 0;
  bool done = false;
};

struct Queue {
  // Shared with other threads, guarded by mu.
  std::mutex mu;
  std::condition_variable cv;  // wakes the UI thread (headless) and waiting senders
  std::uint64_t wakeSeq = 0;
  std::deque<MSG> posted;
  std::deque<SentItem*> sent;
  std::set<HWND> live;
  std::deque<std::string> instanceCommands;  // (class name + '\n' + command)

  // UI thread only.
  std::deque<MSG> input;  // routed input messages
  bool quit = false;
  int quitCode = 0;
  std::uint64_t activity = 0;  // raised by anything that may give a waiting loop work
  Millis lastBusy = 0;         // clock time of the last message other than WM_TIMER taken
};
Queue& Q();

// Wakes the user-interface thread if it waits (any thread).
void WakeUi();
// Called whenever something may give a waiting message loop work (UI thread).
inline void NoteActivity() { ++Q().activity; }
// Forgets everything queued for a window (destruction).
void DropQueuedFor(HWND hwnd);
void MarkLive(HWND hwnd, bool live);
// Cross-thread sends and commands from other instances (UI thread, at every retrieval).
void ServeSentMessages();
void CompletePendingSends();
// The headless wait: until the wake sequence changes or the timeout (ms, < 0: forever).
void WaitOnQueue(std::uint64_t seenSeq, Millis timeoutMs);
std::uint64_t WakeSequence();
void ResetQueue();
// True if a message of this window (or a thread message for hwnd NULL) passes the filter.
bool PassesWindowFilter(HWND filter, HWND msgHwnd);
inline bool InRange(UINT msg, UINT lo, UINT hi) {
  return (lo == 0 && hi == 0) || (msg >= lo && msg <= hi);
}

// ---------------------------------------------------------------------------------------
// Timers (ui_timer.cpp)

// Takes a due timer passing the filter; with remove the timer's next expiry is scheduled.
bool TakeDueTimer(HWND filter, bool remove, MSG* out);
// Earliest expiry of a timer passing the filter, or -1.
Millis NextTimerDue(HWND filter);
void KillTimersOf(HWND hwnd);
void ResetTimers();
int TimerCount();
std::vector<UINT_PTR> TimerIdsOf(HWND hwnd);
int TimerSetCount(HWND hwnd, UINT_PTR id);

// ---------------------------------------------------------------------------------------
// Painting (ui_paint.cpp)

// Invalidates (client coordinates; nullptr = whole client) and, unless the window clips
// its children, the children lying under the rectangle.
void InvalidateWindow(Window* w, const RECT* rect, bool erase, bool frame);
// The first visible window (parent before children) inside the filter that needs WM_PAINT.
Window* FindWindowToPaint(HWND filter);
// Creates or resizes the surface of a top-level window to its window size.
void SyncSurface(Window* w);
// Redraws pending non-client areas of visible windows (before pictures and presenting).
void FlushNonClient();
// Visible part of a window in its top-level surface's coordinates (client or whole).
std::vector<RECT> VisibleClip(const Window* w, bool client);
POINT SurfaceOrigin(const Window* w, bool client);
void ForgetPaintState(Window* w);

// ---------------------------------------------------------------------------------------
// Non-client area (ui_nonclient.cpp)

void DrawNonClient(Window* w);

// ---------------------------------------------------------------------------------------
// Placement (ui_placement.cpp)

void RaiseTopLevel(Window* w);
void HideForDestroy(Window* w);

// ---------------------------------------------------------------------------------------
// Focus and activation (ui_focus.cpp)

// Activates a top-level window (nullptr: none). clickActivate: WA_CLICKACTIVE.
void Activate(Window* top, bool clickActivate);
// The window that was hidden, minimised or is being destroyed lets activation and focus go.
void ReleaseActivation(Window* w);
void ReleaseFocusFrom(Window* w);  // focus inside w moves to w's parent (or nowhere)
void ReleaseCaptureFrom(Window* w);
void ResetFocusState();

// ---------------------------------------------------------------------------------------
// Input (ui_input.cpp)

enum class RawKind { kMove, kDown, kUp, kKeyDown, kKeyUp, kChar };
struct RawEvent {
  RawKind kind = RawKind::kMove;
  POINT pt{};  // screen coordinates (mouse)
  int button = 0;  // 0 left, 1 right
  UINT vk = 0;
  unsigned char ch = 0;
  Millis time = 0;
};
// Queues raw input (UI thread); the router turns it into messages at retrieval.
void PushRaw(const RawEvent& e);
bool HasRaw();
int RawCount();
// Routes the oldest raw event into routed input messages (Q().input).
void RouteNextRaw();
POINT CursorPos();
WPARAM MouseKeyState();
// Caption drag and caption buttons, started by DefWindowProc.
void BeginCaptionDrag(Window* w, POINT screen);
void BeginCaptionButton(Window* w, int hit);
void CancelTracking(Window* w);  // nullptr: any
void ResetInput();
void ApplyCursor();
// Forgets Shift, Ctrl and Alt as held (the keyboard went to another program, which may
// have taken their release).
void ForgetHeldModifiers();

// ---------------------------------------------------------------------------------------
// Single instance (ui_instance.cpp)

void InstanceWindowCreated(Window* w);
void InstanceWindowDestroyed(Window* w);
void ServeInstanceCommand(const std::string& className, const std::string& command);
bool IsRemoteHandle(HWND hwnd);
bool SendToRemote(HWND hwnd, const std::string& command);
void ResetInstances();

// ---------------------------------------------------------------------------------------
// Backends (ui_backend*.cpp)

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool Headless() const = 0;
  virtual RECT Screen() = 0;
  virtual void TopLevelCreated(Window*) {}
  virtual void TopLevelDestroyed(Window*) {}
  // Shown, hidden, moved, resized, minimised or restored.
  virtual void TopLevelChanged(Window*) {}
  virtual void Raise(Window*) {}
  virtual void Flash(Window*) {}
  virtual void CursorChanged(int /*cursorId*/) {}
  virtual void CaptureChanged(bool /*on*/) {}
  // Shows changed surfaces on screen.
  virtual void Present() {}
  // Collects pending events without waiting.
  virtual void Pump() {}
  // Waits until the wake sequence differs from seenSeq, input arrives, or timeout (< 0:
  // forever).
  virtual void Wait(std::uint64_t seenSeq, Millis timeoutMs) = 0;
  // Called (any thread) after the wake sequence was raised.
  virtual void Wake() {}
};
Backend& TheBackend();
Backend* CurrentBackendOrNull();
std::unique_ptr<Backend> MakeHeadlessBackend();
std::unique_ptr<Backend> MakeSdlBackend();  // prints one line and exits(1) without display
bool SelectHeadless();    // false if an SDL backend with windows is running
bool HeadlessSelected();

// The name of the single-instance channel of a window class (ui_instance.cpp). With a
// real display, programs find each other's windows only on the same display (`display`
// is its name, null when unknown), as windows belong to one desktop. Headless, the
// channel is private to the process `pid` (so that test programs running side by side
// never find each other's windows) unless `scope` names a scope that cooperating
// processes share.
std::string InstanceChannel(const std::string& className, bool headless, const char* scope,
                            const char* display, int pid);
void DestroyAllWindows();

// Idle hook (ui_headless.cpp): runs the hook; true if it ran.
bool RunIdleHook();

}  // namespace platform::ui
