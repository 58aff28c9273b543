// Fixture of the tests that run the program's own main window: the headless layer, the
// application object with its main window opened as the program opens it, the table's
// start-up without the main loop, and a fresh empty folder as the current directory
// (where the program keeps its files). RunLoop runs the program's real main loop while
// scripted steps act whenever it waits.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "headless.h"
#include "support/process_message.h"
#include "window_api.h"

namespace mainwindow {

// Saves a picture of a window into the picture folder of the build.
inline void SavePicture(HWND hwnd, const std::string& name) {
  const char* dir = std::getenv("KEMO_PICTURES");
  std::string path = std::string(dir ? dir : ".") + "/" + name;
  EXPECT_TRUE(platform::headless::SaveWindowPng(hwnd, path)) << path;
}

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    platform::headless::Reset();
    g_ModelessDialogs.clear();
    g_NewGameRequested = 0;
    char pattern[] = "/tmp/kemo_main_window_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    platform::headless::SetIdleHook({});
    platform::headless::Reset();  // closes the main window: the shutdown runs here
    g_ModelessDialogs.clear();
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  // Opens the main window and prepares the idle table as the program's start does.
  CMainFrame& Open() {
    EXPECT_TRUE(app_.OpenMainWindow());
    frame_ = static_cast<CMainFrame*>(app_.m_pMainWnd);
    frame_->m_wndView.PrepareTable();
    return *frame_;
  }
  CChildView& Table() { return frame_->m_wndView; }

  // Runs the main loop; whenever it waits, the next step runs (each step must queue
  // something, input or a message, or the wait goes on). When the steps are used up the
  // loop is ended (WM_QUIT). Returns once the loop has ended.
  void RunLoop(std::vector<std::function<void()>> steps = {}) {
    auto next = std::make_shared<size_t>(0);
    platform::headless::SetIdleHook([steps = std::move(steps), next] {
      if (*next < steps.size()) {
        steps[(*next)++]();
      } else {
        ::PostQuitMessage(0);
      }
    });
    Table().RunMainLoop();
    platform::headless::SetIdleHook({});
  }

  CKemoApp app_;
  CMainFrame* frame_ = nullptr;
  std::filesystem::path folder_;
  std::filesystem::path previous_;
};

}  // namespace mainwindow
