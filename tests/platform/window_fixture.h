// Fixture of the window-system tests: the headless layer reset around each test, test
// window classes whose procedure records every message, and per-window handlers.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "clock.h"
#include "gdi_api.h"
#include "headless.h"
#include "window_api.h"

namespace wintest {

struct Record {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};

// A handler answers a message itself (a value) or lets DefWindowProcA have it (nullopt).
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

inline std::vector<Record>& Log() {
  static std::vector<Record> log;
  return log;
}

inline std::map<HWND, Handler>& Handlers() {
  static std::map<HWND, Handler> handlers;
  return handlers;
}

// lpCreateParams of the latest WM_CREATE (the structure itself lives only during creation).
inline const void*& LastCreateParam() {
  static const void* param = nullptr;
  return param;
}

inline LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Log().push_back({hwnd, msg, wParam, lParam});
  if (msg == WM_CREATE) LastCreateParam() = reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams;
  auto it = Handlers().find(hwnd);
  if (it != Handlers().end()) {
    Handler h = it->second;  // the handler may replace itself
    if (auto r = h(hwnd, msg, wParam, lParam)) return *r;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

constexpr const char* kPlain = "KemoTestPlain";     // white background, arrow cursor
constexpr const char* kDouble = "KemoTestDouble";   // as kPlain with CS_DBLCLKS
constexpr const char* kGreen = "KemoTestGreen";     // green background brush
constexpr COLORREF kGreenColour = RGB(0, 128, 64);

void RegisterClasses();

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    platform::headless::Reset();
    RegisterClasses();
    Log().clear();
    Handlers().clear();
  }
  void TearDown() override {
    platform::headless::Reset();
    Handlers().clear();
    Log().clear();
  }

  static HWND Make(DWORD style, int x, int y, int w, int h, HWND parent = nullptr,
                   int id = 0, const char* cls = kPlain, DWORD exStyle = 0) {
    return CreateWindowExA(exStyle, cls, "test", style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr,
                           nullptr);
  }
  // A visible popup without frame, its client area at (x, y) on the screen.
  static HWND Popup(int x, int y, int w, int h, const char* cls = kPlain) {
    return Make(WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, 0, cls);
  }
  static HWND Child(HWND parent, int x, int y, int w, int h, int id = 0, const char* cls = kPlain) {
    return Make(WS_CHILD | WS_VISIBLE, x, y, w, h, parent, id, cls);
  }

  // Dispatches everything that is queued now (paints included).
  static void Drain() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) break;
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }

  // Messages of one kind (for one window, or any) in the log.
  static std::vector<Record> Of(UINT msg, HWND hwnd = nullptr) {
    std::vector<Record> out;
    for (const Record& r : Log())
      if (r.msg == msg && (!hwnd || r.hwnd == hwnd)) out.push_back(r);
    return out;
  }

  // The logged messages from a set of kinds, in order, as (hwnd, msg) pairs.
  static std::vector<std::pair<HWND, UINT>> Sequence(std::initializer_list<UINT> kinds) {
    std::vector<std::pair<HWND, UINT>> out;
    for (const Record& r : Log())
      if (std::find(kinds.begin(), kinds.end(), r.msg) != kinds.end()) out.push_back({r.hwnd, r.msg});
    return out;
  }

  static void Advance(platform::clock::Millis ms) {
    platform::clock::JumpTo(platform::clock::Now() + ms);
  }
};

// Where tests leave pictures for people to look at.
inline std::string PicturePath(const char* name) {
  const char* dir = std::getenv("KEMO_PICTURES");
  return std::string(dir ? dir : ".") + "/" + name;
}

inline void RegisterClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSA wc;
  wc.lpfnWndProc = RecordingProc;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
  wc.lpszClassName = kPlain;
  RegisterClassA(&wc);
  wc.style = CS_DBLCLKS;
  wc.lpszClassName = kDouble;
  RegisterClassA(&wc);
  wc.style = 0;
  wc.hbrBackground = CreateSolidBrush(kGreenColour);
  wc.lpszClassName = kGreen;
  RegisterClassA(&wc);
}

}  // namespace wintest
