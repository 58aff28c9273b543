// Retrieval order and filters of the message queue, WM_QUIT, and exceptions passing
// through DispatchMessageA.
#include <string>

#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;
namespace headless = platform::headless;

constexpr UINT kAppA = WM_APP + 1;
constexpr UINT kAppB = WM_APP + 2;

class QueueTest : public WindowTest {
 protected:
  // A visible window with the keyboard focus and nothing left to paint.
  HWND FocusedWindow() {
    HWND w = Popup(100, 100, 200, 150);
    SetFocus(w);
    // Showing the window leaves a paint due; clearing it keeps a stray WM_PAINT out of the lists
    // the tests compare.
    ValidateRect(w, nullptr);
    return w;
  }
  static std::vector<UINT> Peeked(HWND filter, UINT lo, UINT hi, int max = 20) {
    std::vector<UINT> out;
    MSG m;
    while (max-- > 0 && PeekMessageA(&m, filter, lo, hi, PM_REMOVE)) {
      out.push_back(m.message);
      // WM_PAINT comes back for as long as an update region remains, even when taken with
      // PM_REMOVE. Without this the loop would collect it until max ran out, and timers, which
      // rank below it, would not be reached.
      if (m.message == WM_PAINT) ValidateRect(m.hwnd, nullptr);
    }
    return out;
  }
};

TEST_F(QueueTest, RetrievalOrderIsPostedInputQuitPaintTimer) {
  HWND w = FocusedWindow();
  // The sources are set up in exactly the reverse of the expected order, so the result can only
  // come from their rank, not from their age.
  SetTimer(w, 7, 10, nullptr);
  InvalidateRect(w, nullptr, FALSE);
  PostQuitMessage(0);
  headless::KeyPress(VK_F5);
  PostMessageA(w, kAppA, 0, 0);
  // Two periods of the 10 ms timer pass, yet only one WM_TIMER is expected: missed ticks do not
  // pile up.
  Advance(20);
  EXPECT_EQ(Peeked(nullptr, 0, 0),
            (std::vector<UINT>{kAppA, WM_KEYDOWN, WM_KEYUP, WM_QUIT, WM_PAINT, WM_TIMER}));
}

TEST_F(QueueTest, TimerOnlyWaitLeavesPostedAndInputQueuedInOrder) {
  HWND w = FocusedWindow();
  PostMessageA(w, kAppA, 1, 0);
  headless::KeyPress('T');
  PostMessageA(w, kAppB, 2, 0);
  auto start = platform::clock::Now();  // before the timer is set: real time flows meanwhile
  SetTimer(w, 37, 200, nullptr);
  MSG m;
  ASSERT_EQ(GetMessageA(&m, w, WM_TIMER, WM_TIMER), TRUE);
  EXPECT_EQ(m.message, WM_TIMER);
  EXPECT_EQ(m.wParam, 37u);
  EXPECT_GE(platform::clock::Now() - start, 200);
  KillTimer(w, 37);
  // kAppB was posted after the key press but still comes out before it: posted messages go ahead
  // of input, and both kinds keep their own order.
  EXPECT_EQ(Peeked(nullptr, 0, 0), (std::vector<UINT>{kAppA, kAppB, WM_KEYDOWN, WM_KEYUP}));
}

TEST_F(QueueTest, WindowFilterAlsoTakesDescendantsMessages) {
  HWND parent = Popup(0, 0, 300, 300);
  HWND child = Child(parent, 10, 10, 100, 100, 1);
  HWND grandchild = Child(child, 5, 5, 20, 20, 2);
  HWND other = Popup(400, 0, 100, 100);
  Drain();
  PostMessageA(other, kAppA, 1, 0);
  PostMessageA(grandchild, kAppA, 2, 0);
  PostMessageA(nullptr, kAppA, 3, 0);
  PostMessageA(child, kAppA, 4, 0);
  PostMessageA(parent, kAppA, 5, 0);

  std::vector<WPARAM> taken;
  MSG m;
  while (PeekMessageA(&m, parent, 0, 0, PM_REMOVE)) taken.push_back(m.wParam);
  // Filtering by parent takes its own, its child's and its grandchild's message in posting order;
  // 1 for other and 3 for no window stay behind.
  EXPECT_EQ(taken, (std::vector<WPARAM>{2, 4, 5}));
  ASSERT_TRUE(PeekMessageA(&m, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));  // thread messages
  EXPECT_EQ(m.hwnd, nullptr);
  EXPECT_EQ(m.wParam, 3u);
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.hwnd, other);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, RangeFilterKeyDownToTimer) {
  HWND w = FocusedWindow();
  headless::MouseMove(w, 10, 10);  // WM_MOUSEMOVE: outside the range
  headless::KeyPress(VK_F2);
  PostMessageA(w, kAppA, 0, 0);
  PostMessageA(w, WM_COMMAND, IDOK, 0);
  InvalidateRect(w, nullptr, TRUE);
  SetTimer(w, 1, 50, nullptr);
  std::vector<UINT> taken;
  MSG m;
  do {
    GetMessageA(&m, w, WM_KEYDOWN, WM_TIMER);
    taken.push_back(m.message);
  } while (m.message != WM_TIMER);
  // The range runs from 0x100 to 0x113 and takes in WM_COMMAND at 0x111. WM_PAINT lies below it,
  // WM_MOUSEMOVE and kAppA above, so those three stay queued for the last check.
  EXPECT_EQ(taken, (std::vector<UINT>{WM_COMMAND, WM_KEYDOWN, WM_KEYUP, WM_TIMER}));
  KillTimer(w, 1);
  std::vector<UINT> rest = Peeked(nullptr, 0, 0);
  EXPECT_EQ(rest, (std::vector<UINT>{kAppA, WM_MOUSEMOVE, WM_PAINT}));
}

TEST_F(QueueTest, NoRemoveLeavesTheMessage) {
  HWND w = FocusedWindow();
  PostMessageA(w, kAppA, 0, 0);
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, kAppA);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, QuitComesOnceAfterPostedMessagesAndPassesAnyFilter) {
  HWND w = FocusedWindow();
  PostMessageA(w, kAppA, 0, 0);
  PostQuitMessage(3);
  MSG m;
  ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
  EXPECT_EQ(m.message, kAppA);
  // A loop waiting for one timer message of the window gets the quit message instead.
  EXPECT_EQ(GetMessageA(&m, w, WM_TIMER, WM_TIMER), FALSE);
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
  // It was taken: nothing is left for the loop outside.
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(QueueTest, InnerLoopThatIgnoresQuitSwallowsIt) {
  HWND w = FocusedWindow();
  PostQuitMessage(0);
  PostMessageA(w, kAppB, 0, 0);
  // The inner loop runs until it sees kAppB, dispatching whatever comes first.
  MSG m;
  std::vector<UINT> seen;
  do {
    // The return value goes unread here: FALSE is how GetMessageA reports WM_QUIT, and a loop that
    // ignores it does not end on it.
    GetMessageA(&m, nullptr, 0, 0);
    seen.push_back(m.message);
  } while (m.message != kAppB && seen.size() < 5);
  EXPECT_EQ(seen, (std::vector<UINT>{kAppB}));  // posted before quit
  // Gives the last GetMessageA something to return; with WM_QUIT already taken, the queue would
  // otherwise be empty.
  SetTimer(w, 1, 10, nullptr);
  GetMessageA(&m, nullptr, 0, 0);
  EXPECT_EQ(m.message, WM_QUIT);  // taken and ignored by the inner loop
  GetMessageA(&m, nullptr, 0, 0);
  EXPECT_EQ(m.message, WM_TIMER);  // the outer loop never sees WM_QUIT
}

struct Unwind {
  int code;
};

TEST_F(QueueTest, ExceptionFromWindowProcedureUnwindsToTheLoopWithQueueIntact) {
  HWND w = FocusedWindow();
  Handlers()[w] = [](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg == kAppA) throw Unwind{static_cast<int>(wParam)};
    return std::nullopt;
  };
  PostMessageA(w, kAppA, 41, 0);
  PostMessageA(w, kAppB, 0, 0);
  headless::KeyPress(VK_F9);
  SetTimer(w, 5, 10, nullptr);

  int caught = 0;
  MSG m;
  // The message is off the queue before it is dispatched, so the throw does not bring it back and
  // reading resumes with kAppB.
  try {
    while (GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
  } catch (const Unwind& u) {
    caught = u.code;
  }
  EXPECT_EQ(caught, 41);
  std::vector<UINT> rest;
  // The count is tested first, so that after four messages GetMessageA is not called again to wait
  // for a further tick.
  while (rest.size() < 4 && GetMessageA(&m, nullptr, 0, 0)) {
    rest.push_back(m.message);
    DispatchMessageA(&m);
  }
  EXPECT_EQ(rest, (std::vector<UINT>{kAppB, WM_KEYDOWN, WM_KEYUP, WM_TIMER}));
}

TEST_F(QueueTest, ExceptionThroughNestedSendReachesOuterLoop) {
  HWND outer = FocusedWindow();
  HWND inner = Child(outer, 0, 0, 10, 10, 3);
  Handlers()[inner] = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == kAppB) throw Unwind{2};
    return std::nullopt;
  };
  Handlers()[outer] = [inner](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == kAppA) return SendMessageA(inner, kAppB, 0, 0);
    return std::nullopt;
  };
  PostMessageA(outer, kAppA, 0, 0);
  MSG m;
  GetMessageA(&m, nullptr, 0, 0);
  EXPECT_THROW(DispatchMessageA(&m), Unwind);
  // The throw has passed through SendMessageA, outer's handler and DispatchMessageA. WM_NULL
  // coming next shows that the queue still works and that kAppA is not delivered twice.
  PostMessageA(outer, WM_NULL, 0, 0);
  EXPECT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);
  EXPECT_EQ(m.message, WM_NULL);
}

TEST_F(QueueTest, PostToDestroyedOrUnknownWindowFailsAndQueuedOnesAreDropped) {
  HWND w = FocusedWindow();
  HWND keep = Popup(300, 300, 50, 50);
  Drain();
  EXPECT_TRUE(PostMessageA(w, kAppA, 0, 0));
  EXPECT_TRUE(PostMessageA(keep, kAppB, 0, 0));
  SetTimer(w, 1, 10, nullptr);
  DestroyWindow(w);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_FALSE(PostMessageA(w, kAppA, 0, 0));
  EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x1234), kAppA, 0, 0));
  // 50 ms is well past the timer's 10, so a timer that outlived w would show up in the list.
  Advance(50);
  EXPECT_EQ(Peeked(nullptr, 0, 0), (std::vector<UINT>{kAppB}));
  MSG m{};
  m.hwnd = w;
  m.message = kAppA;
  EXPECT_EQ(DispatchMessageA(&m), 0);
  // A destroyed window as the filter gives -1, which is not zero, so a loop that only tests for
  // nonzero would not stop on it.
  EXPECT_EQ(GetMessageA(&m, w, 0, 0), -1);
}

TEST_F(QueueTest, IdleHookRunsWhenNothingIsLeftAndItsInputIsRouted) {
  HWND w = FocusedWindow();
  int calls = 0;
  headless::SetIdleHook([&] {
    ++calls;
    // The key goes to the focus window and its WM_KEYDOWN ends the wait, so the hook runs just
    // once.
    headless::KeyPress(VK_RETURN);
  });
  MSG m;
  GetMessageA(&m, nullptr, 0, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(m.hwnd, w);
  EXPECT_EQ(m.message, WM_KEYDOWN);
  EXPECT_EQ(m.wParam, VK_RETURN);
}

TEST_F(QueueTest, TimersFireBeforeTheIdleHookUnlessTheyAreFarAway) {
  struct Case {
    const char* what;
    bool inPlaceWait;  // waits for the window's WM_TIMER only
    UINT delay;
    int hookCallsBeforeTheTimer;
  } cases[] = {
      {"soon", false, 300, 0},
      {"far away, waiting for anything", false, 60000, 1},
      {"far away, in-place pause", true, 60000, 0},
  };
  for (const Case& c : cases) {
    HWND w = FocusedWindow();
    Drain();
    int calls = 0;
    headless::SetIdleHook([&] { ++calls; });  // a user who does nothing
    auto start = platform::clock::Now();
    SetTimer(w, 1, c.delay, nullptr);
    MSG m;
    // No input could end a wait for WM_TIMER alone, so the hook is not asked and the clock goes on
    // to the timer. Without the filter, a far timer gives the hook one turn first and a near one
    // gives it none.
    if (c.inPlaceWait) GetMessageA(&m, w, WM_TIMER, WM_TIMER);
    else GetMessageA(&m, nullptr, 0, 0);
    EXPECT_EQ(m.message, WM_TIMER) << c.what;
    EXPECT_EQ(calls, c.hookCallsBeforeTheTimer) << c.what;
    EXPECT_GE(platform::clock::Now() - start, c.delay) << c.what;
    // The hook refers to calls, which ends with this round, so it has to be removed before then.
    headless::SetIdleHook(nullptr);
    DestroyWindow(w);
  }
}

}  // namespace
