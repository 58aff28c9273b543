#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "afx_thread.h"
#include "clock.h"
#include "tests/common/eventually.h"

namespace {

using namespace std::chrono_literals;

using eventually::Eventually;
using eventually::WorkersGone;

// What a worker saw and did; lives on the test's stack, outlives every worker.
struct Probe {
  std::atomic<bool> ran{false};
  std::atomic<bool> posted{false};  // stands for "posted its result to the window"
  std::atomic<bool> sleepCutShort{false};
  std::atomic<CWinThread*> expected{nullptr};
  std::atomic<CWinThread*> seen{nullptr};
  std::atomic<bool> release{false};
};

UINT MarkRan(LPVOID p) {
  auto* probe = static_cast<Probe*>(p);
  probe->seen = AfxGetThread();
  probe->ran = true;
  return 0;
}

// Holds until the test releases it, then reports who it is.
UINT HoldThenLook(LPVOID p) {
  auto* probe = static_cast<Probe*>(p);
  probe->ran = true;
  while (!probe->release) std::this_thread::sleep_for(1ms);
  probe->seen = AfxGetThread();
  return 0;
}

// A poll-like worker: a long blocking sleep, then its result is "posted".
UINT SleepThenPost(LPVOID p) {
  auto* probe = static_cast<Probe*>(p);
  probe->ran = true;
  if (!platform::thread::Sleep(60'000)) {
    probe->sleepCutShort = true;
    return 1;
  }
  probe->posted = true;
  return 0;
}

// A worker that checks for a stop between steps and unwinds by exception.
UINT StepUntilStopped(LPVOID p) {
  auto* probe = static_cast<Probe*>(p);
  probe->ran = true;
  for (int step = 0; step < 1'000'000; ++step) {
    platform::thread::ThrowIfStopped();
    std::this_thread::sleep_for(1ms);
  }
  probe->posted = true;
  return 0;
}

TEST(ThreadStartThreadTest, SuspendedThreadRunsNothingUntilResumed) {
  Probe probe;
  CWinThread* t = AfxBeginThread(MarkRan, &probe, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  ASSERT_NE(t->m_hThread, nullptr);
  t->m_bAutoDelete = FALSE;
  probe.expected = t;
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(probe.ran);

  EXPECT_EQ(ResumeThread(t->m_hThread), 1u);
  ASSERT_TRUE(Eventually([&] { return probe.ran.load(); }));
  EXPECT_EQ(probe.seen.load(), t);
  EXPECT_EQ(t->ResumeThread(), 0u);
  ASSERT_TRUE(WorkersGone());
  delete t;
}

// A thread that waits at its start gate (and may never be resumed) does not keep the
// virtual clock running in real time; from its resumption to its end it does.
TEST(ThreadStartThreadTest, OnlyResumedThreadsHoldTheVirtualClockBack) {
  bool wasVirtual = platform::clock::IsVirtual();
  platform::clock::SetVirtual(true);
  Probe probe;
  CWinThread* t = AfxBeginThread(HoldThenLook, &probe, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  EXPECT_EQ(platform::clock::RunningWorkers(), 0);
  EXPECT_TRUE(platform::clock::CanJump());

  t->ResumeThread();
  EXPECT_EQ(platform::clock::RunningWorkers(), 1);
  EXPECT_FALSE(platform::clock::CanJump());
  probe.release = true;
  ASSERT_TRUE(WorkersGone());
  EXPECT_TRUE(platform::clock::CanJump());
  delete t;

  // Stopped before it was ever resumed: never counted, and a late resume counts nothing.
  CWinThread* never = AfxBeginThread(MarkRan, &probe, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(never, nullptr);
  never->m_bAutoDelete = FALSE;
  TerminateThread(never->m_hThread, 1);
  never->ResumeThread();
  EXPECT_EQ(platform::clock::RunningWorkers(), 0);
  delete never;
  platform::clock::SetVirtual(wasVirtual);
}

TEST(ThreadStartThreadTest, StoppedWhileSuspendedNeverRuns) {
  Probe probe;
  CWinThread* t = AfxBeginThread(MarkRan, &probe, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  EXPECT_TRUE(TerminateThread(t->m_hThread, 1));
  ASSERT_TRUE(WorkersGone());
  EXPECT_FALSE(probe.ran);
  delete t;
}

TEST(ThreadStartThreadTest, FailedStartReturnsNullAndLeavesNoWorker) {
  Probe probe;
  platform::thread::FailNextStarts(2);
  EXPECT_EQ(AfxBeginThread(MarkRan, &probe), nullptr);
  EXPECT_EQ(AfxBeginThread(MarkRan, &probe, 0, 0, CREATE_SUSPENDED), nullptr);
  EXPECT_EQ(platform::clock::RunningWorkers(), 0);

  // Only the requested number of starts fail.
  ASSERT_NE(AfxBeginThread(MarkRan, &probe), nullptr);
  ASSERT_TRUE(WorkersGone());
  EXPECT_TRUE(probe.ran);
}

TEST(ThreadObjectThreadTest, AutoDeleteObjectFreesItselfAtTheEnd) {
  Probe probe;
  CWinThread* t = AfxBeginThread(MarkRan, &probe, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->m_bAutoDelete, TRUE);
  HANDLE h = t->m_hThread;
  probe.expected = t;
  t->ResumeThread();
  ASSERT_TRUE(WorkersGone());  // the object was deleted before the worker signed off
  EXPECT_EQ(probe.seen.load(), probe.expected.load());
  // Its handle names nothing any more.
  EXPECT_FALSE(TerminateThread(h, 1));
  EXPECT_EQ(ResumeThread(h), static_cast<DWORD>(-1));
}

TEST(ThreadObjectThreadTest, OwnedObjectOutlivesItsThreadUntilDeleted) {
  Probe probe;
  CWinThread* t = AfxBeginThread(MarkRan, &probe, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  HANDLE h = t->m_hThread;
  t->ResumeThread();
  ASSERT_TRUE(WorkersGone());
  // Ended, still owned: the handle is valid and stopping it is harmless.
  EXPECT_TRUE(TerminateThread(h, 1));
  EXPECT_EQ(t->ResumeThread(), 0u);
  delete t;
  EXPECT_FALSE(TerminateThread(h, 1));
}

TEST(ThreadObjectThreadTest, OwnerMayDeleteTheObjectWhileTheThreadRuns) {
  Probe probe;
  CWinThread* t = AfxBeginThread(HoldThenLook, &probe, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  t->ResumeThread();
  ASSERT_TRUE(Eventually([&] { return probe.ran.load(); }));
  probe.seen = t;
  delete t;
  probe.release = true;
  ASSERT_TRUE(WorkersGone());
  EXPECT_EQ(probe.seen.load(), nullptr);  // the thread no longer finds its object
}

TEST(ThreadObjectThreadTest, HandlesAreDistinct) {
  Probe a, b;
  CWinThread* t1 = AfxBeginThread(MarkRan, &a, 0, 0, CREATE_SUSPENDED);
  CWinThread* t2 = AfxBeginThread(MarkRan, &b, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t1, nullptr);
  ASSERT_NE(t2, nullptr);
  t1->m_bAutoDelete = t2->m_bAutoDelete = FALSE;
  EXPECT_NE(t1->m_hThread, t2->m_hThread);
  // Resuming one leaves the other waiting.
  ResumeThread(t1->m_hThread);
  ASSERT_TRUE(Eventually([&] { return a.ran.load(); }));
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(b.ran);
  ResumeThread(t2->m_hThread);
  ASSERT_TRUE(WorkersGone());
  EXPECT_TRUE(b.ran);
  delete t1;
  delete t2;
}

struct StopCase {
  const char* name;
  AFX_THREADPROC proc;
  bool sleepCutShort;
};

class ThreadStopThreadTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ThreadStopThreadTest, StoppedThreadEndsWithoutPostingWhileTheUiLoopRuns) {
  Probe probe;
  CWinThread* t = AfxBeginThread(GetParam().proc, &probe, 0, 0, CREATE_SUSPENDED);
  ASSERT_NE(t, nullptr);
  t->m_bAutoDelete = FALSE;
  t->ResumeThread();
  ASSERT_TRUE(Eventually([&] { return probe.ran.load(); }));

  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(TerminateThread(t->m_hThread, 1));
  // TerminateThread returned at once; the "user-interface" loop keeps turning until the
  // worker has ended.
  int uiSteps = 0;
  while (platform::clock::RunningWorkers() > 0 && std::chrono::steady_clock::now() - start < 10s) {
    ++uiSteps;
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(platform::clock::RunningWorkers(), 0);
  EXPECT_GT(uiSteps, 0);
  EXPECT_FALSE(probe.posted);
  EXPECT_EQ(probe.sleepCutShort.load(), GetParam().sleepCutShort);
  delete t;
}

INSTANTIATE_TEST_SUITE_P(Ways, ThreadStopThreadTest,
                         ::testing::Values(StopCase{"BlockingSleep", SleepThenPost, true},
                                           StopCase{"ThrowIfStopped", StepUntilStopped, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThreadStopTest, OtherThreadsAreNeverStopped) {
  EXPECT_EQ(AfxGetThread(), nullptr);
  EXPECT_FALSE(platform::thread::StopRequested());
  EXPECT_NO_THROW(platform::thread::ThrowIfStopped());
  ASSERT_NE(platform::thread::CurrentStopFlag(), nullptr);
  EXPECT_FALSE(platform::thread::CurrentStopFlag()->load());
  EXPECT_FALSE(TerminateThread(nullptr, 1));
  EXPECT_EQ(ResumeThread(nullptr), static_cast<DWORD>(-1));
}

TEST(ExitProcessTest, FlushesOutputAndSkipsExitHandlers) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::fflush(nullptr);  // the child must not inherit pending output of ours
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    std::atexit([] { std::fputs("atexit ran", stdout); });
    std::fputs("buffered text", stdout);
    ExitProcess(7);
  }
  close(fds[1]);
  std::string out;
  char buf[256];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(out, "buffered text");
}

}  // namespace
