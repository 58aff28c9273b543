// The SDL backend: one borderless SDL window per top-level window (the layer draws the
// frames itself), surfaces shown whenever the user-interface thread waits, and SDL
// events collected as raw input for the router.
#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "armscii.h"
#include "gdi_surface.h"
#include "sound_api.h"
#include "window_core.h"

namespace platform::ui {
namespace {

struct SdlWindow {
  SDL_Window* window = nullptr;
  std::uint64_t shownVersion = ~0ull;
  bool shown = false;
  bool minimized = false;
  RECT placed{};
};

SdlWindow* Of(Window* w) { return static_cast<SdlWindow*>(w->backendData); }

UINT VirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<UINT>('A' + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<UINT>('0' + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + static_cast<UINT>(k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_TAB: return VK_TAB;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    default: return 0;
  }
}

class SdlBackend : public Backend {
 public:
  SdlBackend() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The plain window surface: left to itself, SDL would make each window again as an
    // OpenGL window at its first present (a flicker, a late first picture, a move made
    // before it undone, and a rendering context of tens of megabytes and threads).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Windows are placed at absolute positions, which X11 allows. Without a display SDL
    // would fall back to drawing off screen; that is only wanted when asked for by name.
    bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (!driverChosen) {
      if (std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
      else if (!std::getenv("WAYLAND_DISPLAY")) Fail("no display (DISPLAY is not set)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail(DisplayName() + ": " + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0))
      Fail(DisplayName() + ": no display");
    wakeEvent_ = SDL_RegisterEvents(1);
    // The X events themselves come too, for the screen position of the pointer they carry.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_StartTextInput();
    // While a synchronous sound plays, keys and clicks are still collected (in order, to
    // be routed afterwards); nothing is dispatched meanwhile. What was drawn up to the
    // sound's start (a speech bubble before its voice) is shown once as the wait begins.
    platform::sound::SetWaitStartHook([this] {
      if (!IsUiThread()) return;
      FlushNonClient();
      Present();
    });
    platform::sound::SetWaitHook([this] {
      if (IsUiThread()) CollectInput();
    });
  }

  ~SdlBackend() override {
    platform::sound::SetWaitHook(nullptr);
    platform::sound::SetWaitStartHook(nullptr);
  }

  [[noreturn]] static void Fail(const std::string& why) {
    std::fprintf(stderr, "kemo: cannot open a window: %s\n", why.c_str());
    std::exit(1);
  }

  // The display the environment names, for the error line ("display :99").
  static std::string DisplayName() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return std::string("video driver ") + driver;
    if (const char* x = std::getenv("DISPLAY")) return std::string("display ") + x;
    if (const char* w = std::getenv("WAYLAND_DISPLAY")) return std::string("Wayland display ") + w;
    return "no display";
  }

  bool Headless() const override { return false; }

  RECT Screen() override {
    SDL_Rect r{0, 0, 1024, 768};
    SDL_GetDisplayBounds(0, &r);
    return {r.x, r.y, r.x + r.w, r.y + r.h};
  }

  void TopLevelCreated(Window* w) override {
    auto* s = new SdlWindow();
    int width = std::max(1, static_cast<int>(w->rect.right - w->rect.left));
    int height = std::max(1, static_cast<int>(w->rect.bottom - w->rect.top));
    std::string title = platform::armscii::ToUtf8(w->text);
    s->window = SDL_CreateWindow(title.c_str(), w->rect.left, w->rect.top, width, height,
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    s->placed = w->rect;
    w->backendData = s;
    if (s->window) byId_[SDL_GetWindowID(s->window)] = w->handle;
  }

  void TopLevelDestroyed(Window* w) override {
    SdlWindow* s = Of(w);
    if (!s) return;
    if (s->window) {
      byId_.erase(SDL_GetWindowID(s->window));
      SDL_DestroyWindow(s->window);
    }
    delete s;
    w->backendData = nullptr;
  }

  void TopLevelChanged(Window* w) override {
    SdlWindow* s = Of(w);
    if (!s || !s->window) return;
    const RECT& r = w->rect;
    if (r.left != s->placed.left || r.top != s->placed.top)
      SDL_SetWindowPosition(s->window, r.left, r.top);
    if (r.right - r.left != s->placed.right - s->placed.left ||
        r.bottom - r.top != s->placed.bottom - s->placed.top) {
      SDL_SetWindowSize(s->window, std::max(1, static_cast<int>(r.right - r.left)),
                        std::max(1, static_cast<int>(r.bottom - r.top)));
      s->shownVersion = ~0ull;
    }
    s->placed = r;
    SDL_SetWindowTitle(s->window, platform::armscii::ToUtf8(w->text).c_str());
    bool wantShown = w->Visible();
    if (wantShown && !s->shown) {
      SDL_ShowWindow(s->window);
      s->shown = true;
      s->shownVersion = ~0ull;
    } else if (!wantShown && s->shown) {
      SDL_HideWindow(s->window);
      s->shown = false;
    }
    if (wantShown && w->Minimized() && !s->minimized) {
      SDL_MinimizeWindow(s->window);
      s->minimized = true;
    } else if (wantShown && !w->Minimized() && s->minimized) {
      SDL_RestoreWindow(s->window);
      s->minimized = false;
      s->shownVersion = ~0ull;
    }
  }

  void Raise(Window* w) override {
    SdlWindow* s = Of(w);
    if (s && s->window && s->shown) SDL_RaiseWindow(s->window);
  }

  void Flash(Window* w) override {
    SdlWindow* s = Of(w);
    if (s && s->window) SDL_FlashWindow(s->window, SDL_FLASH_BRIEFLY);
  }

  void CursorChanged(int id) override {
    SDL_SystemCursor kind = SDL_SYSTEM_CURSOR_ARROW;
    if (id == 32649) kind = SDL_SYSTEM_CURSOR_HAND;
    else if (id == 32513) kind = SDL_SYSTEM_CURSOR_IBEAM;
    SDL_Cursor*& c = cursors_[kind];
    if (!c) c = SDL_CreateSystemCursor(kind);
    if (c) SDL_SetCursor(c);
  }

  void CaptureChanged(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

  void Present() override {
    for (Window* w : S().topLevels) {
      SdlWindow* s = Of(w);
      if (!s || !s->window || !s->shown || w->Minimized() || !w->surface) continue;
      if (s->shownVersion == w->surface->Version()) continue;
      SDL_Surface* target = SDL_GetWindowSurface(s->window);
      if (!target) continue;
      w->surface->Flush();
      SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
          w->surface->Row(0), w->surface->Width(), w->surface->Height(), 32,
          w->surface->Stride(), SDL_PIXELFORMAT_ARGB8888);
      if (!source) continue;
      SDL_BlitSurface(source, nullptr, target, nullptr);
      SDL_FreeSurface(source);
      SDL_UpdateWindowSurface(s->window);
      s->shownVersion = w->surface->Version();
    }
  }

  void Pump() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e);
  }

  // Takes only keyboard and mouse events; window events wait for the next Pump.
  void CollectInput() {
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_SYSWMEVENT, SDL_MOUSEWHEEL) == 1) Handle(e);
  }

  void Wait(std::uint64_t seenSeq, Millis timeoutMs) override {
    if (WakeSequence() != seenSeq) return;
    SDL_Event e;
    int got = timeoutMs < 0 ? SDL_WaitEvent(&e)
                            : SDL_WaitEventTimeout(&e, static_cast<int>(std::min<Millis>(timeoutMs, 1 << 30)));
    if (got) Handle(e);
    Pump();
  }

  void Wake() override {
    bool expected = false;
    if (!wakePending_.compare_exchange_strong(expected, true)) return;
    SDL_Event e{};
    e.type = wakeEvent_;
    SDL_PushEvent(&e);
  }

 private:
  Window* WindowOf(Uint32 id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : Find(it->second);
  }

  // The screen position of a mouse event. On X11 it is the one the X event carried,
  // which stays right while a caption drag moves the window under the pointer (a
  // position relative to the window would be off by each move not yet seen, and the
  // window library's global pointer position is not refreshed for warped or remote
  // pointers). Other drivers give positions relative to the window only.
  POINT ScreenPoint(Uint32 windowId, int x, int y) {
    if (eventRootValid_) return eventRoot_;
    Window* w = WindowOf(windowId);
    if (!w) return {x, y};
    return {w->rect.left + x, w->rect.top + y};
  }

  // Notes where an X pointer event happened on the screen; the mouse event made from it
  // comes next in the queue.
  void NoteX11Event(const SDL_SysWMmsg* msg) {
    if (!msg || msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = msg->msg.x11.event;
    switch (x.type) {
      case MotionNotify: eventRoot_ = {x.xmotion.x_root, x.xmotion.y_root}; break;
      case ButtonPress:
      case ButtonRelease: eventRoot_ = {x.xbutton.x_root, x.xbutton.y_root}; break;
      case EnterNotify:
      case LeaveNotify: eventRoot_ = {x.xcrossing.x_root, x.xcrossing.y_root}; break;
      default: return;
    }
    eventRootValid_ = true;
  }

  void Handle(const SDL_Event& e) {
    if (e.type == wakeEvent_) {
      wakePending_ = false;
      return;
    }
    if (e.type == SDL_SYSWMEVENT) {
      eventRootValid_ = false;
      NoteX11Event(e.syswm.msg);
      return;
    }
    RawEvent r;
    switch (e.type) {
      case SDL_MOUSEMOTION:
        r.kind = RawKind::kMove;
        r.pt = ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y);
        PushRaw(r);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) break;
        r.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawKind::kDown : RawKind::kUp;
        r.button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
        r.pt = ScreenPoint(e.button.windowID, e.button.x, e.button.y);
        PushRaw(r);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        r.vk = VirtualKey(e.key.keysym.sym);
        if (!r.vk) break;
        r.kind = e.type == SDL_KEYDOWN ? RawKind::kKeyDown : RawKind::kKeyUp;
        PushRaw(r);
        break;
      case SDL_TEXTINPUT:
        for (char c : platform::armscii::FromUtf8(e.text.text)) {
          r.kind = RawKind::kChar;
          r.ch = static_cast<unsigned char>(c);
          PushRaw(r);
        }
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
      default:
        break;
    }
    eventRootValid_ = false;
  }

  void HandleWindowEvent(const SDL_WindowEvent& e) {
    Window* w = WindowOf(e.windowID);
    if (!w) return;
    SdlWindow* s = Of(w);
    switch (e.event) {
      case SDL_WINDOWEVENT_CLOSE:
        PostMessageA(w->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        S().appInForeground = true;
        ForgetHeldModifiers();
        if (w != S().active) {
          // Focus given by the desktop (a click, the task switcher): a disabled window
          // passes it to the active one, as while a modal box is up.
          if (w->Enabled() && w->Visible() && !w->Minimized()) Activate(w, false);
          else if (S().active) Raise(S().active);
        }
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        S().appInForeground = false;
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        if (s) s->shownVersion = ~0ull;
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        if (s) s->minimized = true;
        if (!w->Minimized()) PostMessageA(w->handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
      case SDL_WINDOWEVENT_RESTORED:
        if (s) {
          s->minimized = false;
          s->shownVersion = ~0ull;
        }
        if (w->Minimized()) PostMessageA(w->handle, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
      default:
        break;
    }
  }

  Uint32 wakeEvent_ = 0;
  POINT eventRoot_{};
  bool eventRootValid_ = false;
  std::atomic<bool> wakePending_{false};
  std::map<Uint32, HWND> byId_;
  std::map<SDL_SystemCursor, SDL_Cursor*> cursors_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform::ui
