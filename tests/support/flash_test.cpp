/*
 * Checks that FlashIfNotForeground flashes a child's main window only while an unrelated window is
 * in front. Each test gets a fresh set of headless windows, and the table-driven test brings one
 * after another to the foreground and compares flash counts around the call.
 */
#include <gtest/gtest.h>

#include "afx_wnd.h"
#include "headless.h"
#include "window_api.h"
#include "support/flash.h"

namespace {

LRESULT PlainProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

class FlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    WNDCLASSA wc;
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "FlashTestWindow";
    RegisterClassA(&wc);
    frame_ = Make(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr);
    table_ = Make(WS_CHILD | WS_VISIBLE, frame_);
    // Windows gives a popup created with a child as parent that child's top-level window as owner,
    // so table_ leads to frame_.
    dialog_ = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, table_);  // owned by the frame
    other_ = Make(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, nullptr);
    ASSERT_TRUE(frame_ && table_ && dialog_ && other_);
  }
  void TearDown() override { platform::headless::Reset(); }
  static HWND Make(DWORD style, HWND parent) {
    return CreateWindowExA(0, "FlashTestWindow", "", style, 10, 10, 200, 150, parent, nullptr, nullptr, nullptr);
  }
  HWND frame_ = nullptr, table_ = nullptr, dialog_ = nullptr, other_ = nullptr;
};

TEST_F(FlashTest, FlashesTheMainWindowOnceOnlyWhenAnotherWindowIsInFront) {
  CWnd table;
  table.Attach(table_);
  struct Case {
    const char* name;
    HWND foreground;
    int flashes;
  };
  const Case cases[] = {
      {"main window in front", frame_, 0},
      {"one of its dialogs in front", dialog_, 0},
      {"another window in front", other_, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetForegroundWindow(c.foreground);
    // A refused foreground change would make the case test the wrong situation.
    ASSERT_EQ(GetForegroundWindow(), c.foreground);
    // Comparing the difference keeps flashes counted earlier out of this case.
    int before = platform::headless::FlashCount(frame_);
    FlashIfNotForeground(&table);
    EXPECT_EQ(platform::headless::FlashCount(frame_) - before, c.flashes);
    EXPECT_EQ(platform::headless::FlashCount(table_), 0);  // the root owner flashes
  }
  // Without this, the CWnd destructor would destroy a window the fixture still holds.
  table.Detach();
  FlashIfNotForeground(nullptr);  // nothing to flash
}

}  // namespace
