// Fixture of the window-class library tests: the headless layer, reset around each test.
#pragma once
#include <gtest/gtest.h>

#include "afx_wnd.h"
#include "headless.h"

class AfxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    platform::headless::Reset();
  }
  void TearDown() override { platform::headless::Reset(); }

  // Takes every message the queue has now and dispatches it; returns whether WM_QUIT came.
  static bool DrainQueue() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) return true;
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
    return false;
  }
};
