// Waiting, in real time, for what other threads or processes do.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "clock.h"

namespace eventually {

// Polls `done` every millisecond until it holds; false when it still does not after
// `limit`.
inline bool Eventually(const std::function<bool()>& done,
                       std::chrono::milliseconds limit = std::chrono::seconds(20)) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Every worker thread has ended.
inline bool WorkersGone() {
  return Eventually([] { return platform::clock::RunningWorkers() == 0; });
}

}  // namespace eventually
