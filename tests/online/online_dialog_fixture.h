// Helpers of the online dialogs' tests beside the dialog fixture: a fixture whose dialogs
// talk to a local game server, the text boxes' contents, typing over them, and where a
// colour lies on a dialog.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <thread>

#include "afx_controls.h"
#include "clock.h"
#include "online/connection.h"
#include "support/login_globals.h"
#include "support/proxy_settings.h"
#include "support/thread_registry.h"
#include "tests/common/eventually.h"
#include "tests/common/http_test_server.h"
#include "tests/dialogs/dialog_fixture.h"

namespace onlinedialogs {

namespace headless = platform::headless;

// Dialogs against a local game server: short retry pauses, no proxy. The workers and
// their requests end before the windows go, since a late reply is posted to a window.
class ServerDialogTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    SetGameServerHost(CString(server_.HostPort()));
    Connection::SetRetryPauses(1, 5);
    g_UseProxy = 0;
    SetProxySettings(ProxySettings());
  }
  void TearDown() override {
    StopWorkers();
    g_Connection.m_pChatDialog = nullptr;
    Connection::SetRetryPauses(250, 5000);
    g_UserName = "";
    g_Password = "";
    g_UseProxy = 0;
    DialogTest::TearDown();
  }
  // Every worker and request ended; a reply the server holds is let go.
  void StopWorkers() {
    server_.Release();
    ThreadRegistry::Instance().KillAll();
    g_Connection.CancelRequests();
    EXPECT_TRUE(eventually::WorkersGone());
  }

  testhttp::Server server_;
};

// The whole text of a control of the dialog (text box, number box or memo, whatever
// row a memo is set to write).
inline std::string TextOf(HWND dialog, int id) {
  CString text;
  CWnd::FromHandle(::GetDlgItem(dialog, id))->GetWindowText(text);
  return text.str();
}

// Clicks into a box and types `text` over all it holds.
inline void TypeOver(HWND dialog, int id, const std::string& text) {
  dialogtest::ClickControl(dialog, id);
  headless::KeyPress(VK_HOME);
  headless::KeyDown(VK_SHIFT);
  headless::KeyPress(VK_END);
  headless::KeyUp(VK_SHIFT);
  headless::KeyPress(VK_DELETE);
  headless::TypeText(text);
}

// A control's rectangle in the dialog's client coordinates.
inline RECT ControlRect(HWND dialog, int id) {
  RECT r{};
  ::GetWindowRect(::GetDlgItem(dialog, id), &r);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Pixels of `colour` in a rectangle of the dialog's client area.
inline int CountColour(const dialogtest::Pixels& p, RECT r, COLORREF colour) {
  int n = 0;
  for (int y = std::max(0L, static_cast<long>(r.top)); y < r.bottom && y < p.height; ++y)
    for (int x = std::max(0L, static_cast<long>(r.left)); x < r.right && x < p.width; ++x)
      if (p.At(x, y) == colour) ++n;
  return n;
}

// The pixels of one control of a dialog.
inline dialogtest::Pixels ControlPixels(HWND dialog, int id) { return dialogtest::ReadClient(::GetDlgItem(dialog, id)); }

// Runs the program's message step until `done` holds, for at most `limit` of real time
// (worker threads are running, so the clock is real); false when it never held.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    dialogtest::Pump();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// A step of a scripted user who waits for what he sees: it acts at the first moment the
// program waits for input and `ready` holds (no `ready`: at once).
struct Step {
  std::function<void()> act;
  std::function<bool()> ready = {};
};

// As dialogtest::ScriptIdle, for dialogs whose worker threads answer later: a step that
// is not ready yet, and the end of the steps, wait for the workers (the loop is woken
// every millisecond to look again). A loop that goes on waiting after the workers have
// ended (a worker's last message may still be on its way at the first look), or a step
// not ready within 20 s, gets WM_QUIT, and the test fails.
inline void ScriptSteps(std::vector<Step> steps) {
  struct State {
    std::size_t next = 0;
    std::chrono::steady_clock::time_point since = std::chrono::steady_clock::now();
    int idleWithoutWorkers = 0;
  };
  auto state = std::make_shared<State>();
  headless::SetIdleHook([steps = std::move(steps), state] {
    const std::size_t next = state->next;
    if (next < steps.size() && (!steps[next].ready || steps[next].ready())) {
      ++state->next;
      state->since = std::chrono::steady_clock::now();
      state->idleWithoutWorkers = 0;
      steps[next].act();
      return;
    }
    state->idleWithoutWorkers = platform::clock::RunningWorkers() > 0 ? 0 : state->idleWithoutWorkers + 1;
    const bool late = std::chrono::steady_clock::now() - state->since > std::chrono::seconds(20);
    if (!late && state->idleWithoutWorkers < 100) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ::PostMessageA(::GetActiveWindow(), WM_NULL, 0, 0);
      return;
    }
    ADD_FAILURE() << "a message loop still waits at step " << next << " of " << steps.size();
    ::PostQuitMessage(0);
  });
}

}  // namespace onlinedialogs
