// Window timers on the virtual clock.
#include <chrono>

#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;
using platform::clock::Millis;
using platform::clock::Now;

class TimerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    a_ = Popup(0, 0, 50, 50);
    b_ = Popup(100, 0, 50, 50);
    Drain();
    realStart_ = std::chrono::steady_clock::now();
    start_ = Now();
  }
  // Waits for the next timer message of any window; returns (window, id, ms since start)
  // and how much real time the test has taken so far.
  struct Fired {
    HWND hwnd;
    UINT_PTR id;
    Millis at;
    Millis realSoFar;
  };
  Fired Next(HWND filter = nullptr) {
    MSG m;
    GetMessageA(&m, filter, WM_TIMER, WM_TIMER);
    Millis at = Now() - start_;
    auto real = std::chrono::steady_clock::now() - realStart_;
    // Whole milliseconds on both clocks: one more for the rounding.
    Millis realSoFar = std::chrono::ceil<std::chrono::milliseconds>(real).count() + 1;
    return {m.hwnd, m.wParam, at, realSoFar};
  }
  // Virtual time runs on with real time, which the test itself takes: a timer due
  // `expected` ms after the start arrives at or after that, late by at most the real
  // time taken so far (never by an amount the clock could have jumped over).
  static ::testing::AssertionResult FiredAt(const Fired& f, Millis expected) {
    if (f.at >= expected && f.at <= expected + f.realSoFar) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "fired at " << f.at << " ms, due at " << expected
                                         << " ms (real time so far " << f.realSoFar << " ms)";
  }
  HWND a_ = nullptr;
  HWND b_ = nullptr;
  Millis start_ = 0;
  std::chrono::steady_clock::time_point realStart_;
};

TEST_F(TimerTest, RepeatsUntilKilled) {
  ASSERT_EQ(SetTimer(a_, 211, 580, nullptr), 211u);
  Fired f1 = Next(), f2 = Next();
  EXPECT_EQ(f1.id, 211u);
  EXPECT_TRUE(FiredAt(f1, 580));
  EXPECT_TRUE(FiredAt(f2, 1160));
  EXPECT_TRUE(KillTimer(a_, 211));
  EXPECT_FALSE(KillTimer(a_, 211));
  MSG m;
  Advance(5000);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE));
}

TEST_F(TimerTest, DelaysBelowTenMillisecondsBecomeTen) {
  SetTimer(a_, 1, 1, nullptr);
  EXPECT_TRUE(FiredAt(Next(), 10));
  Millis before = Now() - start_;  // before the timer is set: real time flows meanwhile
  SetTimer(a_, 1, 0, nullptr);
  EXPECT_TRUE(FiredAt(Next(), before + 10));
}

TEST_F(TimerTest, SettingAnExistingTimerResetsIt) {
  SetTimer(a_, 37, 100, nullptr);
  Advance(60);
  SetTimer(a_, 37, 100, nullptr);
  EXPECT_TRUE(FiredAt(Next(), 160));
  SetTimer(a_, 37, 30, nullptr);  // a new delay takes effect from now
  EXPECT_TRUE(FiredAt(Next(), 190));
}

// The test driver's count: every SetTimer of an id on a window, resets included, until
// the layer is reset.
TEST_F(TimerTest, SetCountsArePerWindowAndIdUntilReset) {
  SetTimer(a_, 37, 100, nullptr);
  SetTimer(a_, 37, 100, nullptr);
  SetTimer(b_, 37, 100, nullptr);
  KillTimer(a_, 37);
  EXPECT_EQ(platform::headless::TimerSetCount(a_, 37), 2);
  EXPECT_EQ(platform::headless::TimerSetCount(b_, 37), 1);
  EXPECT_EQ(platform::headless::TimerSetCount(a_, 38), 0);
  platform::headless::Reset();
  EXPECT_EQ(platform::headless::TimerSetCount(b_, 37), 0);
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
  EXPECT_TRUE(FiredAt(f1, 110));
  EXPECT_EQ(f2.hwnd, a_);
  EXPECT_TRUE(FiredAt(f2, 120));
  EXPECT_EQ(f3.hwnd, b_);
  EXPECT_TRUE(FiredAt(f3, 125));
}

TEST_F(TimerTest, IdsArePerWindow) {
  SetTimer(a_, 22, 30, nullptr);
  SetTimer(b_, 22, 50, nullptr);
  Fired f = Next();
  EXPECT_EQ(f.hwnd, a_);
  EXPECT_TRUE(FiredAt(f, 30));
  KillTimer(a_, 22);
  f = Next();
  EXPECT_EQ(f.hwnd, b_);
  EXPECT_EQ(f.id, 22u);
  EXPECT_TRUE(FiredAt(f, 50));
}

TEST_F(TimerTest, WindowFilterTakesOnlyThatWindowsTimersAndLeavesOthersDue) {
  HWND seat = Make(WS_CHILD, 30, 30, 30, 30, a_, 26501);
  SetTimer(b_, 1, 10, nullptr);
  SetTimer(seat, 555, 300, nullptr);
  Fired f = Next(a_);  // the child's timer counts for its parent's filter
  EXPECT_EQ(f.hwnd, seat);
  EXPECT_TRUE(FiredAt(f, 300));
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
  EXPECT_TRUE(FiredAt(f, 40));
  EXPECT_EQ(SetTimer(a_, 1, 10, nullptr), 0u);
}

}  // namespace
