// The queue seen from worker threads: posting wakes a blocked GetMessageA, sending runs
// the procedure on the user-interface thread, posts to a destroyed window fail, and a
// stopped worker delivers nothing.
#include <atomic>
#include <chrono>
#include <thread>

#include "afx_thread.h"
#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;
constexpr UINT kDone = WM_APP + 20;
constexpr UINT kAsk = WM_APP + 21;

class QueueThreadTest : public WindowTest {};

TEST_F(QueueThreadTest, PostFromWorkerWakesBlockedGetMessage) {
  HWND w = Popup(0, 0, 10, 10);
  // The queue must be empty here, because a leftover message would end the GetMessageA call early
  // and fail the checks on the message and the wait.
  Drain();
  auto start = std::chrono::steady_clock::now();  // before the worker's sleep begins
  std::thread worker([w] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    PostMessageA(w, kDone, 7, 0);
  });
  MSG m;
  ASSERT_EQ(GetMessageA(&m, nullptr, 0, 0), TRUE);  // nothing due: blocks until the post
  auto waited = std::chrono::steady_clock::now() - start;
  worker.join();
  EXPECT_EQ(m.message, kDone);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_GE(waited, std::chrono::milliseconds(50));
}

TEST_F(QueueThreadTest, SendFromWorkerRunsOnTheUserInterfaceThread) {
  HWND w = Popup(0, 0, 10, 10);
  Drain();
  std::thread::id ranOn;
  // Answers kAsk only and declines other messages with nullopt; for a wParam of 21 it returns 42.
  Handlers()[w] = [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != kAsk) return std::nullopt;
    ranOn = std::this_thread::get_id();
    return static_cast<LRESULT>(wParam * 2);
  };
  std::atomic<LRESULT> answer{0};
  std::thread worker([&] {
    // The send returns only after the procedure has run, so the answer is stored before kDone is
    // posted.
    answer = SendMessageA(w, kAsk, 21, 0);
    PostMessageA(w, kDone, 0, 0);
  });
  MSG m;
  GetMessageA(&m, nullptr, 0, 0);  // the send is served inside, then the post arrives
  // Joining before GetMessageA would hang: the worker would wait for a send that this thread is
  // not serving.
  worker.join();
  EXPECT_EQ(m.message, kDone);
  EXPECT_EQ(answer.load(), 42);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(QueueThreadTest, ManyWorkersPostingKeepEachWorkersOrder) {
  HWND w = Popup(0, 0, 10, 10);
  Drain();
  constexpr int kWorkers = 4, kEach = 500;
  std::vector<std::thread> workers;
  for (int t = 0; t < kWorkers; ++t)
    workers.emplace_back([w, t] {
      // The message number names the worker and wParam is its running count, so the receiver can
      // check each sequence separately.
      for (int i = 0; i < kEach; ++i) PostMessageA(w, WM_APP + 30 + t, static_cast<WPARAM>(i), 0);
    });
  std::vector<WPARAM> next(kWorkers, 0);
  int received = 0;
  MSG m;
  // The count is tested first, since after the last of the 2000 messages another GetMessageA could
  // block.
  while (received < kWorkers * kEach && GetMessageA(&m, nullptr, 0, 0)) {
    if (m.message < WM_APP + 30 || m.message >= WM_APP + 30 + kWorkers) continue;
    int t = static_cast<int>(m.message - (WM_APP + 30));
    EXPECT_EQ(m.wParam, next[static_cast<size_t>(t)]);
    // Continues from the value received, so one gap is reported once: if 5 is expected and 7
    // comes, the next expected value is 8.
    next[static_cast<size_t>(t)] = m.wParam + 1;
    ++received;
  }
  for (auto& th : workers) th.join();
  EXPECT_EQ(received, kWorkers * kEach);
}

TEST_F(QueueThreadTest, WorkerPostToDestroyedWindowFails) {
  HWND w = Popup(0, 0, 10, 10);
  DestroyWindow(w);
  // Starts as TRUE so that only a refused post can make the check pass.
  std::atomic<BOOL> posted{TRUE};
  std::thread worker([&] { posted = PostMessageA(w, kDone, 0, 0); });
  worker.join();
  EXPECT_FALSE(posted.load());
}

// The int reports progress: -1 not started, -2 running, then 1 if the post was accepted or 0 if it
// was refused. The post is tried only after the stop request is seen.
UINT StoppedPoster(LPVOID param) {
  auto* state = static_cast<std::pair<HWND, std::atomic<int>>*>(param);
  state->second = -2;  // running
  while (!platform::thread::StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  state->second = PostMessageA(state->first, kDone, 0, 0) ? 1 : 0;
  return 0;
}

TEST_F(QueueThreadTest, StoppedWorkerPostsNothing) {
  HWND w = Popup(0, 0, 10, 10);
  Drain();
  std::pair<HWND, std::atomic<int>> state{w, -1};
  CWinThread* t = AfxBeginThread(StoppedPoster, &state, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  // Set while the thread is still suspended; otherwise it could end and free its object before the
  // test is done with it.
  t->m_bAutoDelete = FALSE;
  t->ResumeThread();
  while (state.second.load() != -2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  TerminateThread(t->m_hThread, 1);
  // Waits until the worker has replaced -2 with its result, but gives up after 5000 rounds so that
  // a worker that never stops fails the test instead of hanging it.
  for (int i = 0; i < 5000 && state.second.load() < 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(state.second.load(), 0);
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, nullptr, kDone, kDone, PM_REMOVE));
  delete t;
}

}  // namespace
