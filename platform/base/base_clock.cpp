/*
 * Adds a jump offset to the steady clock and builds an interruptible sleep on the sum. Sleep reads
 * Now, lets CanJump decide between moving the offset with JumpTo and waiting in short steps, and
 * checks its stop flag each round. The offset, mode and worker count are atomics shared between
 * threads.
 */
#include "clock.h"

#include <chrono>
#include <thread>

namespace platform::clock {
namespace {

const auto g_start = std::chrono::steady_clock::now();
std::atomic<Millis> g_jumped{0};
std::atomic<bool> g_virtual{false};
std::atomic<int> g_workers{0};

Millis RealElapsed() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start)
      .count();
}

}  // namespace

Millis Now() { return RealElapsed() + g_jumped.load(std::memory_order_acquire); }

void SetVirtual(bool on) { g_virtual.store(on); }
bool IsVirtual() { return g_virtual.load(); }

void WorkerStarted() { g_workers.fetch_add(1); }
void WorkerEnded() { g_workers.fetch_sub(1); }
int RunningWorkers() { return g_workers.load(); }

// A running worker needs real time to finish, so a single one forbids jumps.
bool CanJump() { return g_virtual.load() && g_workers.load() == 0; }

bool JumpTo(Millis deadline) {
  if (!g_virtual.load()) return false;
  Millis now = Now();
  if (deadline <= now) return false;
  g_jumped.fetch_add(deadline - now, std::memory_order_acq_rel);
  return true;
}

bool Sleep(Millis ms, const std::atomic<bool>* stop) {
  if (ms <= 0) return !(stop && stop->load());
  Millis deadline = Now() + ms;
  while (true) {
    if (stop && stop->load()) return false;
    Millis now = Now();
    if (now >= deadline) return true;
    if (CanJump()) {
      JumpTo(deadline);
      continue;
    }
    Millis step = deadline - now;
    // Short steps bound how late a stop request or the end of the last worker is noticed.
    if (step > 10) step = 10;
    std::this_thread::sleep_for(std::chrono::milliseconds(step));
  }
}

}  // namespace platform::clock
