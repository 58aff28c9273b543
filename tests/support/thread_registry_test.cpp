/*
 * Starts real worker threads through ThreadRegistry and checks that they leave it either by
 * removing themselves or by being killed. A Job carries the signals between test and worker: the
 * test waits for started, lets the worker go with release, and reads finished once the thread is
 * gone. Killing takes a thread off the registry at once, while the thread itself ends later, so
 * the tests wait for WorkersGone before they judge the outcome.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "afx_thread.h"
#include "clock.h"
#include "tests/common/eventually.h"
#include "support/thread_registry.h"

namespace {

using namespace std::chrono_literals;

using eventually::Eventually;
using eventually::WorkersGone;

// A registered worker's record, shared with the test.
struct Job {
  // Atomic because worker and test thread read and write these without a lock.
  std::atomic<bool> started{false};
  std::atomic<bool> finished{false};  // reached its last step (would have posted)
  std::atomic<bool> release{false};
};

// Waits for the test, then removes itself, as every registered worker does at its end.
UINT WaitThenRemove(LPVOID p) {
  auto* job = static_cast<Job*>(p);
  job->started = true;
  while (!job->release) {
    // Sleep returns false once the thread is stopped. No Remove is needed on this path, since Kill
    // has already taken the entry out.
    if (!platform::thread::Sleep(1)) return 1;
  }
  job->finished = true;
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

// A poll: one long blocking wait, then the result would be posted.
UINT PollOnce(LPVOID p) {
  auto* job = static_cast<Job*>(p);
  job->started = true;
  // A full wait would set finished; a stopped one skips it but still calls Remove, which must cope
  // with an entry that is already gone.
  if (platform::thread::Sleep(60'000)) job->finished = true;
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

class ThreadRegistryThreadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ThreadRegistry::Instance().KillAll();
    // Waits for the threads themselves, so that none runs on into the next test.
    EXPECT_TRUE(WorkersGone());
  }
  ThreadRegistry& registry = ThreadRegistry::Instance();
};

TEST_F(ThreadRegistryThreadTest, WorkerIsRegisteredUntilItRemovesItself) {
  Job job;
  HANDLE h = registry.Start(WaitThenRemove, &job);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(registry.IsRegistered(h));
  ASSERT_TRUE(Eventually([&] { return job.started.load(); }));
  job.release = true;
  ASSERT_TRUE(WorkersGone());
  EXPECT_TRUE(job.finished);
  EXPECT_FALSE(registry.IsRegistered(h));
  EXPECT_TRUE(registry.IsEmpty());
  // The thread has ended and its object is gone: killing it now is harmless.
  registry.Kill(h);
  registry.Kill(nullptr);
  registry.Remove(nullptr);
  EXPECT_TRUE(registry.IsEmpty());
}

TEST_F(ThreadRegistryThreadTest, KilledPollEndsWithoutItsResultWhileTheCallerRuns) {
  Job killed, other;
  HANDLE h = registry.Start(PollOnce, &killed);
  HANDLE keep = registry.Start(WaitThenRemove, &other);
  ASSERT_NE(h, nullptr);
  ASSERT_NE(keep, nullptr);
  // Both workers must be running before the kill, otherwise the test could pass with a poll that
  // never began.
  ASSERT_TRUE(Eventually([&] { return killed.started && other.started; }));

  registry.Kill(h);  // returns at once
  EXPECT_FALSE(registry.IsRegistered(h));
  EXPECT_TRUE(registry.IsRegistered(keep));  // only that thread is stopped
  int callerSteps = 0;
  ASSERT_TRUE(Eventually([&] {
    ++callerSteps;
    // One is left because the second worker still waits for its release.
    return platform::clock::RunningWorkers() == 1;
  }));
  EXPECT_GT(callerSteps, 0);
  EXPECT_FALSE(killed.finished);

  other.release = true;
  ASSERT_TRUE(WorkersGone());
  EXPECT_TRUE(other.finished);
  EXPECT_TRUE(registry.IsEmpty());
}

TEST_F(ThreadRegistryThreadTest, KillAllStopsEveryRegisteredThread) {
  Job jobs[5];
  for (Job& job : jobs) ASSERT_NE(registry.Start(PollOnce, &job), nullptr);
  ASSERT_TRUE(Eventually([&] {
    for (Job& job : jobs)
      if (!job.started) return false;
    return true;
  }));
  registry.KillAll();
  EXPECT_TRUE(registry.IsEmpty());
  ASSERT_TRUE(WorkersGone());
  for (Job& job : jobs) EXPECT_FALSE(job.finished);
  registry.KillAll();  // on an empty registry: nothing
}

TEST_F(ThreadRegistryThreadTest, FailedStartRegistersNothing) {
  Job job;
  // Makes just the next start fail; started staying false shows that the worker function was not
  // entered.
  platform::thread::FailNextStarts(1);
  EXPECT_EQ(registry.Start(WaitThenRemove, &job), nullptr);
  EXPECT_TRUE(registry.IsEmpty());
  EXPECT_EQ(platform::clock::RunningWorkers(), 0);
  EXPECT_FALSE(job.started);
}

// Ends almost at once, so its own Remove competes with KillAll for the same entry.
UINT ShortWorker(LPVOID) {
  std::this_thread::yield();
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

TEST_F(ThreadRegistryThreadTest, StressStartRemoveAgainstKillAll) {
  std::atomic<bool> starting{true};
  std::atomic<int> started{0};
  std::thread starter([&] {
    for (int i = 0; i < 1500; ++i) {
      if (registry.Start(ShortWorker, nullptr)) ++started;
    }
    starting = false;
  });
  int kills = 0;
  while (starting) {
    registry.KillAll();
    ++kills;
    std::this_thread::yield();
  }
  // After the join no further start can come, so waiting for the workers and checking for an empty
  // registry give a final answer.
  starter.join();
  ASSERT_TRUE(WorkersGone());
  EXPECT_EQ(started.load(), 1500);
  EXPECT_GT(kills, 0);
  EXPECT_TRUE(registry.IsEmpty());
}

}  // namespace
