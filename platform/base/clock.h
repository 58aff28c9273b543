// The layer's clock. In real mode it is the steady clock. In headless mode it is virtual:
// real time flows as usual, and when the user-interface thread would block while no
// worker thread is running, time jumps ahead to the next moment anything is due, so
// a whole game against the computer runs in a fraction of a second.
#pragma once
#include <atomic>
#include <cstdint>

namespace platform::clock {

using Millis = std::int64_t;

// Milliseconds since the process started (virtual jumps included).
Millis Now();

// Switches virtual jumps on or off (headless mode turns them on).
void SetVirtual(bool on);
bool IsVirtual();

// Worker threads of the layer announce themselves, so that time runs real while
// any of them is alive.
void WorkerStarted();
void WorkerEnded();
int RunningWorkers();

// True when a wait until `deadline` may be skipped by jumping the clock there.
bool CanJump();
// Moves virtual time forward so that Now() >= deadline (no-op if not virtual or
// already past). Returns true if it jumped.
bool JumpTo(Millis deadline);

// Sleeps the calling thread for `ms`: a jump when CanJump(), otherwise real time.
// `stop` (may be null) is polled while sleeping; returns false if it was set.
bool Sleep(Millis ms, const std::atomic<bool>* stop = nullptr);

}  // namespace platform::clock
