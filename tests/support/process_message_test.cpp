/*
 * Runs ProcessMessage against windows of the headless platform and checks where keys, commands and
 * a new-game request end up. Messages are posted or simulated, taken off the queue and handed to
 * ProcessMessage; the window procedures write what arrives into the World behind g_world, and the
 * tests read it back. A handler asks for a new game by setting g_NewGameRequested and returning;
 * NewGameStarted then comes out of ProcessMessage and leaves the loops around it. The last test
 * adds a worker thread that is killed while the message loop turns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_thread.h"
#include "clock.h"
#include "headless.h"
#include "window_api.h"
#include "support/process_message.h"
#include "support/thread_registry.h"

namespace {

constexpr UINT kRequestNewGame = WM_APP + 1;  // stands for the table's new-game request
constexpr UINT kRunNestedLoop = WM_APP + 2;
constexpr UINT kPing = WM_APP + 3;
constexpr UINT kEnterLevel = WM_APP + 10;  // + level 0..3: a handler running a nested loop
constexpr UINT kPollResult = WM_APP + 20;

struct Seen {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
};

// What the windows of a test saw and the state of the modelled game.
struct World {
  std::vector<Seen> seen;
  bool gameRunning = false;
  int gamesStarted = 0;
  int unwoundFrames = 0;
  int caughtAtLevel[4] = {0, 0, 0, 0};
  int timerTicks = 0;
};
World* g_world = nullptr;

LRESULT RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  g_world->seen.push_back({h, m, w});
  return DefWindowProcA(h, m, w, l);
}

// A control that handles every key itself.
LRESULT GreedyProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  // Answered before recording, so the dialog code's question never shows up in World::seen, while
  // the key that follows from the answer does.
  if (m == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
  return RecordingProc(h, m, w, l);
}

// Counts its frames as they unwind.
struct FrameGuard {
  // RunLoopForever has no normal return, so in TableProc this runs when an exception passes
  // through the handler's frame.
  ~FrameGuard() { ++g_world->unwoundFrames; }
};

// An exception out of ProcessMessage is the one way out. The caller must have made sure that a
// request will arrive, or GetMessageA waits for good.
void RunLoopForever() {
  MSG msg;
  while (true) {
    GetMessageA(&msg, nullptr, 0, 0);
    ProcessMessage(&msg);
  }
}

LRESULT TableProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  World& world = *g_world;
  world.seen.push_back({h, m, w});
  if (m == kRequestNewGame) {
    // While a game runs the request unwinds it; while idle the game starts directly.
    if (world.gameRunning) {
      // Nothing is thrown here: the handler returns normally, and the ProcessMessage call that
      // dispatched the message throws.
      g_NewGameRequested = 1;
    } else {
      ++world.gamesStarted;
    }
    return 0;
  }
  if (m == kRunNestedLoop) {
    FrameGuard guard;
    RunLoopForever();
  }
  // Takes WM_APP + 10 to WM_APP + 13; WM_APP + 12, for instance, is level 2.
  if (m >= kEnterLevel && m < kEnterLevel + 4) {
    int level = static_cast<int>(m - kEnterLevel);
    // Posted before the loop is entered, because that loop has to fetch it. Level 2 posts WM_APP +
    // 13 and so nests once more; level 3 posts the new-game request that ends all four loops.
    PostMessageA(h, level < 3 ? m + 1 : kRequestNewGame, 0, 0);
    try {
      RunLoopForever();
    } catch (const NewGameStarted&) {
      // A re-arming handler: its own clean-up, then the request goes on outwards.
      ++world.caughtAtLevel[level];
      // The flag has to be set again because the exception was caught here. After the normal
      // return the ProcessMessage one loop further out throws anew, so the levels catch in the
      // order 3, 2, 1, 0.
      g_NewGameRequested = 1;
      return 0;
    }
  }
  if (m == WM_TIMER) ++world.timerTicks;
  return DefWindowProcA(h, m, w, l);
}

class ProcessMessageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    // Must come before the window is created: creation already sends messages to TableProc, which
    // uses g_world unchecked.
    g_world = &world_;
    Register("PmRecorder", RecordingProc);
    Register("PmGreedy", GreedyProc);
    Register("PmTable", TableProc);
    table_ = CreateWindowExA(0, "PmTable", "table", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 300,
                             nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(table_, nullptr);
  }
  void TearDown() override {
    // The dialog set and the request flag are globals that outlive the fixture; left filled they
    // would change the next test. g_world is cleared last, so a window procedure called during the
    // reset would still find its World.
    g_ModelessDialogs.clear();
    g_NewGameRequested = 0;
    platform::headless::Reset();
    g_world = nullptr;
  }
  static void Register(const char* name, WNDPROC proc) {
    WNDCLASSA wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClassA(&wc);
  }
  // For a child window the menu argument carries the control id. Tab order follows the order of
  // creation, not the ids.
  static HWND Child(const char* cls, HWND parent, int id, DWORD style) {
    return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | style, 0, id * 20, 60, 18, parent,
                           reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)), nullptr, nullptr);
  }
  // Runs the message step for everything queued.
  static void Drain() {
    // PeekMessageA does not wait, so this ends once the queue is empty; messages posted by the
    // handlers meanwhile are processed too.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ProcessMessage(&msg);
  }
  // Looks at all windows, so false means that the key press was dispatched to none of them.
  bool KeyDownReached(UINT vk) const {
    for (const Seen& s : world_.seen)
      if (s.message == WM_KEYDOWN && s.wParam == vk) return true;
    return false;
  }
  int CommandsTo(HWND hwnd, int id) const {
    int n = 0;
    for (const Seen& s : world_.seen)
      if (s.hwnd == hwnd && s.message == WM_COMMAND && LOWORD(s.wParam) == id) ++n;
    return n;
  }

  World world_;
  HWND table_ = nullptr;
};

TEST_F(ProcessMessageTest, DialogKeysAreConsumedAndNeverDispatched) {
  HWND dialog = CreateWindowExA(0, "PmRecorder", "card back", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 200, 120,
                                table_, nullptr, nullptr, nullptr);
  HWND first = Child("PmRecorder", dialog, 11, WS_TABSTOP);
  HWND skipped = Child("PmRecorder", dialog, 13, 0);
  // Created after the control without WS_TABSTOP, so Tab from the first control has to pass over
  // that one to get here.
  HWND second = Child("PmRecorder", dialog, 12, WS_TABSTOP);
  ASSERT_TRUE(first && skipped && second);
  // A destroyed dialog stays in the set and costs only a call.
  HWND stale = CreateWindowExA(0, "PmRecorder", "gone", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(stale);
  g_ModelessDialogs = {stale, dialog};

  struct Case {
    const char* name;
    UINT vk;
    HWND focusBefore;
    HWND focusAfter;
    int command;  // sent to the dialog, 0 for none
  };
  const Case cases[] = {
      {"Tab skips a control that is no tab stop", VK_TAB, first, second, 0},
      {"Tab wraps round", VK_TAB, second, first, 0},
      {"Enter is OK", VK_RETURN, first, first, IDOK},
      {"Esc is Cancel", VK_ESCAPE, second, second, IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The key press goes to the focused window, and an earlier case may have moved the focus, so
    // each case sets its own start. Clearing the record afterwards keeps earlier keys and commands
    // out of the counts.
    SetFocus(c.focusBefore);
    world_.seen.clear();
    platform::headless::KeyPress(c.vk);
    Drain();
    EXPECT_FALSE(KeyDownReached(c.vk));
    EXPECT_EQ(GetFocus(), c.focusAfter);
    EXPECT_EQ(CommandsTo(dialog, IDOK), c.command == IDOK ? 1 : 0);
    EXPECT_EQ(CommandsTo(dialog, IDCANCEL), c.command == IDCANCEL ? 1 : 0);
  }

  // Other keys of the dialog, and dialog keys of other windows, are dispatched.
  SetFocus(first);
  world_.seen.clear();
  platform::headless::KeyPress('A');
  Drain();
  EXPECT_TRUE(KeyDownReached('A'));
  // The table owns the dialog but is not in g_ModelessDialogs, so Enter must reach it as an
  // ordinary key and bring the dialog no IDOK.
  SetFocus(table_);
  world_.seen.clear();
  platform::headless::KeyPress(VK_RETURN);
  Drain();
  EXPECT_TRUE(KeyDownReached(VK_RETURN));
  EXPECT_EQ(CommandsTo(dialog, IDOK), 0);
}

TEST_F(ProcessMessageTest, ControlThatWantsAllKeysGetsEnter) {
  HWND dialog = CreateWindowExA(0, "PmRecorder", "chat", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50, 200, 120,
                                table_, nullptr, nullptr, nullptr);
  HWND memo = Child("PmGreedy", dialog, 11, WS_TABSTOP);
  g_ModelessDialogs = {dialog};
  SetFocus(memo);
  platform::headless::KeyPress(VK_RETURN);
  Drain();
  EXPECT_TRUE(KeyDownReached(VK_RETURN));
  EXPECT_EQ(CommandsTo(dialog, IDOK), 0);
}

TEST_F(ProcessMessageTest, NewGameStartedUnwindsThroughDispatchToTheLoop) {
  // Without a running game the request would just count a started game, and the nested loop would
  // never be left.
  world_.gameRunning = true;
  PostMessageA(table_, kRunNestedLoop, 0, 0);
  // Queued behind the first message, so it is the nested loop that fetches it, and the exception
  // has to cross TableProc and the outer dispatch.
  PostMessageA(table_, kRequestNewGame, 0, 0);
  bool caught = false;
  MSG msg;
  for (int step = 0; step < 10 && !caught; ++step) {
    GetMessageA(&msg, nullptr, 0, 0);
    try {
      ProcessMessage(&msg);
    } catch (const NewGameStarted&) {
      caught = true;
    }
  }
  EXPECT_TRUE(caught);
  EXPECT_EQ(world_.unwoundFrames, 1);  // the nested loop's handler frame was left
  // The queue still works.
  PostMessageA(table_, kPing, 0, 0);
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, kPing);
}

TEST_F(ProcessMessageTest, ReArmingHandlersPassTheRequestOnAndTheMainLoopPostsOnce) {
  world_.gameRunning = true;
  PostMessageA(table_, kEnterLevel, 0, 0);
  int mainCatches = 0, posted = 0;
  MSG msg;
  // The first catch posts the request again; the table, now idle, counts the game and the loop
  // ends. The limit stops a request that keeps coming back.
  for (int step = 0; step < 100 && world_.gamesStarted == 0; ++step) {
    GetMessageA(&msg, nullptr, 0, 0);
    try {
      ProcessMessage(&msg);
    } catch (const NewGameStarted&) {
      // The main loop: reset the running game, then ask for the new one.
      ++mainCatches;
      // Must be false before the posted request is handled, otherwise TableProc would set the flag
      // again instead of starting the game.
      if (world_.gameRunning) world_.gameRunning = false;
      if (PostMessageA(table_, kRequestNewGame, 0, 0)) ++posted;
    }
  }
  for (int level = 0; level < 4; ++level) EXPECT_EQ(world_.caughtAtLevel[level], 1) << "level " << level;
  EXPECT_EQ(mainCatches, 1);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(world_.gamesStarted, 1);
  EXPECT_EQ(g_NewGameRequested, 0);
}

TEST_F(ProcessMessageTest, RequestWhileIdleThrowsNothing) {
  PostMessageA(table_, kRequestNewGame, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_NO_THROW(ProcessMessage(&msg));
  EXPECT_EQ(world_.gamesStarted, 1);
  EXPECT_EQ(g_NewGameRequested, 0);
}

// A remote-seat poll: waits for the server, then posts what it found, then leaves the
// registry, as the real polls do whether or not they were stopped.
UINT PollThenPost(LPVOID param) {
  // The result is ignored, so a stopped poll still goes on to PostMessageA; the test checks that
  // this message does not arrive.
  platform::thread::Sleep(60'000);
  PostMessageA(static_cast<HWND>(param), kPollResult, 0, 0);
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

class ProcessMessageThreadTest : public ProcessMessageTest {};

TEST_F(ProcessMessageThreadTest, KilledPollPostsNothingWhileTheUiLoopRuns) {
  HANDLE poll = ThreadRegistry::Instance().Start(PollThenPost, table_);
  ASSERT_NE(poll, nullptr);
  // The timer gives GetMessageA something to return while the poll is silent, and its ticks
  // measure the progress of the loop.
  SetTimer(table_, 1, 10, nullptr);
  MSG msg;
  bool killed = false;
  // -1 until the worker is seen to be gone, then the number of timer messages since. If the end is
  // noticed on a timer message, that one already counts as 1.
  int ticksAfterEnd = -1;
  for (int step = 0; step < 100'000 && ticksAfterEnd < 3; ++step) {
    GetMessageA(&msg, nullptr, 0, 0);
    ProcessMessage(&msg);
    if (!killed && world_.timerTicks >= 3) {
      ThreadRegistry::Instance().Kill(poll);
      killed = true;
    }
    if (killed && ticksAfterEnd < 0 && platform::clock::RunningWorkers() == 0) ticksAfterEnd = 0;
    if (ticksAfterEnd >= 0 && msg.message == WM_TIMER) ++ticksAfterEnd;
  }
  KillTimer(table_, 1);
  EXPECT_TRUE(killed);
  EXPECT_EQ(ticksAfterEnd, 3);  // the loop went on turning after the poll ended
  for (const Seen& s : world_.seen) EXPECT_NE(s.message, kPollResult);
  // The record shows dispatched messages alone; this also rules out a result still waiting in the
  // queue.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, kPollResult, kPollResult, PM_REMOVE));
  EXPECT_TRUE(ThreadRegistry::Instance().IsEmpty());
}

}  // namespace
