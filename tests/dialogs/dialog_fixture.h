// Fixture of the dialog tests: the headless layer with the program's templates, a main
// window with a table window standing in for the game's (it records the game messages it
// receives), the program's message step as loop, and helpers to click and type at the
// controls of a dialog and to read its pixels.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx_dialog.h"
#include "afx_wnd.h"
#include "dialog_template.h"
#include "gdi_api.h"
#include "headless.h"
#include "window_api.h"
#include "resources/dialog_templates.h"
#include "support/app_messages.h"
#include "support/process_message.h"

namespace dialogtest {

// A game message as the table window received it.
struct Received {
  UINT message;
  bool posted;  // true when it came through the queue, false when it was sent
  // IsWindowVisible of the dialog under test at that moment.
  bool dialogVisible;
  // The animation dialog's speed at that moment (-1 when there is none).
  int speed;
};

// The message the loop is dispatching now (message 0 outside a dispatch).
inline MSG& Dispatching() {
  static MSG msg{};
  return msg;
}

// Posted to the table window: it runs its `handler` (as a game handler runs a dialog).
constexpr UINT kRunHandler = WM_USER + 1;

// A child window of the main window that records every game message (WM_APP and above).
class TableWindow : public CWnd {
 public:
  std::vector<Received> received;
  HWND dialog = nullptr;               // the dialog whose visibility is recorded
  std::function<int()> speed = [] { return -1; };
  std::function<void()> handler;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kRunHandler && handler) {
      handler();
      return 0;
    }
    if (message >= WM_APP) {
      const MSG& now = Dispatching();
      bool posted = now.message == message && now.hwnd == m_hWnd;
      received.push_back({message, posted, dialog && ::IsWindowVisible(dialog) != FALSE,
                          speed()});
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Runs the program's message step on everything that is queued now, input included.
inline void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    Dispatching() = msg;
    ProcessMessage(&msg);
    Dispatching() = MSG{};
  }
}

// The centre of a control of the dialog, in the dialog's client coordinates.
inline POINT ControlCentre(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  EXPECT_NE(control, nullptr) << "control " << id;
  RECT r{};
  ::GetWindowRect(control, &r);
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ::ScreenToClient(dialog, &p);
  return p;
}
inline void ClickControl(HWND dialog, int id) {
  POINT p = ControlCentre(dialog, id);
  platform::headless::Click(dialog, p.x, p.y);
}
// The close box, in the dialog's client coordinates (above the client area).
inline POINT CloseBox(HWND dialog) {
  RECT client{};
  ::GetClientRect(dialog, &client);
  POINT p{client.right - 10, -10};
  POINT screen = p;
  ::ClientToScreen(dialog, &screen);
  EXPECT_EQ(::SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), HTCLOSE);
  return p;
}
inline void ClickCloseBox(HWND dialog) {
  POINT p = CloseBox(dialog);
  platform::headless::Click(dialog, p.x, p.y);
}
// A click on an empty spot of the dialog, as a player activates a window.
inline void ClickEmptySpot(HWND dialog) { platform::headless::Click(dialog, 3, 3); }

// Client pixels of a dialog, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<COLORREF> colours;
  COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y * width + x)]; }
  bool operator==(const Pixels& o) const = default;
};
inline Pixels ReadClient(HWND hwnd) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  Pixels p;
  p.width = client.right;
  p.height = client.bottom;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      p.colours.push_back(platform::headless::ReadWindowPixel(hwnd, x, y));
  return p;
}

// Saves a picture of a window into the picture folder of the build.
inline void SavePicture(HWND hwnd, const std::string& name) {
  const char* dir = std::getenv("KEMO_PICTURES");
  std::string path = std::string(dir ? dir : ".") + "/" + name;
  EXPECT_TRUE(platform::headless::SaveWindowPng(hwnd, path)) << path;
}
// Acts on the user-interface thread whenever a message loop has nothing left to do: each
// such moment runs the next step (steps usually queue input). A loop still waiting once
// the steps are used up would wait for ever: it gets WM_QUIT, and the test fails.
inline void ScriptIdle(std::vector<std::function<void()>> steps) {
  auto next = std::make_shared<size_t>(0);
  platform::headless::SetIdleHook([steps = std::move(steps), next] {
    if (*next < steps.size()) {
      steps[(*next)++]();
      return;
    }
    ADD_FAILURE() << "a message loop still waits after the scripted input";
    ::PostQuitMessage(0);
  });
}

// The window of the modal dialog in front (the active window).
inline HWND ModalInFront() { return ::GetActiveWindow(); }

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    platform::headless::Reset();
    RegisterDialogTemplates();
    g_ModelessDialogs.clear();
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "Kemo", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                               40, 20, 550, 550, nullptr, nullptr));
    app_.m_pMainWnd = &main_;
    ASSERT_TRUE(table_.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 540, 501), &main_,
                              AFX_IDW_PANE_FIRST));
    Pump();
  }
  void TearDown() override {
    platform::headless::SetIdleHook({});
    app_.m_pMainWnd = nullptr;
    platform::headless::Reset();
    g_ModelessDialogs.clear();
  }

  // Creates a modeless dialog as the table window's start-up does: from its template,
  // the table window as parent, its window served by the message step.
  template <class Dialog>
  void CreateModeless(Dialog& dialog) {
    ASSERT_TRUE(dialog.Create(Dialog::IDD, &table_));
    g_ModelessDialogs.insert(dialog.m_hWnd);
    table_.dialog = dialog.m_hWnd;
  }

  CWinApp app_{"Kemo"};
  CWnd main_;
  TableWindow table_;
};

inline COLORREF Face() { return ::GetSysColor(COLOR_BTNFACE); }

// Where a painted text lies: the bounding box of the pixels that differ from the dialog
// face in rows [top, bottom) and columns [left, right) of the client area.
struct Ink {
  bool any = false;
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom excluded
  bool white = false;                            // a white pixel among them
};

template <class PixelsT>
Ink InkIn(const PixelsT& p, int left, int top, int right, int bottom) {
  Ink ink;
  for (int y = top; y < bottom && y < p.height; ++y) {
    for (int x = left; x < right && x < p.width; ++x) {
      COLORREF c = p.At(x, y);
      if (c == Face()) continue;
      if (c == RGB(255, 255, 255)) ink.white = true;
      if (!ink.any) {
        ink = Ink{true, x, y, x + 1, y + 1, ink.white};
      } else {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x + 1);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y + 1);
      }
    }
  }
  return ink;
}

}  // namespace dialogtest
