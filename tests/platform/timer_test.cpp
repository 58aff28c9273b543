// Window timers on the virtual clock.
#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;
using platform::clock::Millis;
using platform::clock::Now;

// Virtual time still includes the real time the test itself takes.
constexpr double kSlack = 4;

class TimerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    a_ = Popup(0, 0, 50, 50);
    b_ = Popup(100, 0, 50, 50);
    Drain();
    start_ = Now();
  }
  // Waits for the next timer message of any window; returns (window, id, ms since start).
  struct Fired {
    HWND hwnd;
    UINT_PTR id;
    Millis at;
  };
  Fired Next(HWND filter = nullptr) {
    MSG m;
    GetMessageA(&m, filter, WM_TIMER, WM_TIMER);
    return {m.hwnd, m.wParam, Now() - start_};
  }
  HWND a_ = nullptr;
  HWND b_ = nullptr;
  Millis start_ = 0;
};

TEST_F(TimerTest, RepeatsUntilKilled) {
  ASSERT_EQ(SetTimer(a_, 211, 580, nullptr), 211u);
  Fired f1 = Next(), f2 = Next();
  EXPECT_EQ(f1.id, 211u);
  EXPECT_NEAR(f1.at, 580, kSlack);
  EXPECT_NEAR(f2.at, 1160, kSlack);
  EXPECT_TRUE(KillTimer(a_, 211));
  EXPECT_FALSE(KillTimer(a_, 211));
  MSG m;
  Advance(5000);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(TimerTest, DelaysBelowTenMillisecondsBecomeTen) {
  SetTimer(a_, 1, 1, nullptr);
  EXPECT_NEAR(Next().at, 10, kSlack);
  SetTimer(a_, 1, 0, nullptr);
  Millis before = Now() - start_;
  EXPECT_NEAR(Next().at - before, 10, kSlack);
}

TEST_F(TimerTest, SettingAnExistingTimerResetsIt) {
  SetTimer(a_, 37, 100, nullptr);
  Advance(60);
  SetTimer(a_, 37, 100, nullptr);
  EXPECT_NEAR(Next().at, 160, kSlack);
  SetTimer(a_, 37, 30, nullptr);  // a new delay takes effect from now
  EXPECT_NEAR(Next().at, 190, kSlack);
}

TEST_F(TimerTest, AtMostOneMessagePendingPerTimer) {
  SetTimer(a_, 1, 10, nullptr);
  SetTimer(b_, 1, 25, nullptr);
  Advance(100);
  MSG m;
  std::vector<HWND> got;
  while (PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE)) got.push_back(m.hwnd);
  EXPECT_EQ(got, (std::vector<HWND>{a_, b_}));
  // The timers keep their rhythm: a_ every 10 ms from 110, b_ at 125.
  Fired f1 = Next(), f2 = Next(), f3 = Next();
  EXPECT_EQ(f1.hwnd, a_);
  EXPECT_NEAR(f1.at, 110, kSlack);
  EXPECT_EQ(f2.hwnd, a_);
  EXPECT_NEAR(f2.at, 120, kSlack);
  EXPECT_EQ(f3.hwnd, b_);
  EXPECT_NEAR(f3.at, 125, kSlack);
}

TEST_F(TimerTest, IdsArePerWindow) {
  SetTimer(a_, 22, 30, nullptr);
  SetTimer(b_, 22, 50, nullptr);
  Fired f = Next();
  EXPECT_EQ(f.hwnd, a_);
  EXPECT_NEAR(f.at, 30, kSlack);
  KillTimer(a_, 22);
  f = Next();
  EXPECT_EQ(f.hwnd, b_);
  EXPECT_EQ(f.id, 22u);
  EXPECT_NEAR(f.at, 50, kSlack);
}

TEST_F(TimerTest, WindowFilterTakesOnlyThatWindowsTimersAndLeavesOthersDue) {
  HWND seat = Make(WS_CHILD, 30, 30, 30, 30, a_, 26501);
  SetTimer(b_, 1, 10, nullptr);
  SetTimer(seat, 555, 300, nullptr);
  Fired f = Next(a_);  // the child's timer counts for its parent's filter
  EXPECT_EQ(f.hwnd, seat);
  EXPECT_NEAR(f.at, 300, kSlack);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
  EXPECT_EQ(m.hwnd, b_);
}

TEST_F(TimerTest, DestroyingAWindowKillsItsTimers) {
  HWND child = Make(WS_CHILD, 0, 0, 10, 10, a_, 5);
  SetTimer(a_, 1, 10, nullptr);
  SetTimer(child, 2, 10, nullptr);
  SetTimer(b_, 3, 40, nullptr);
  DestroyWindow(a_);
  Fired f = Next();
  EXPECT_EQ(f.hwnd, b_);
  EXPECT_NEAR(f.at, 40, kSlack);
  EXPECT_EQ(SetTimer(a_, 1, 10, nullptr), 0u);
}

}  // namespace
