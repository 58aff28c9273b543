// The message queue on the headless backend: a post/get round trip, and the processor
// time spent while the user-interface thread waits one real second for a worker's post,
// blocked in GetMessageA or spinning on PeekMessageA.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <thread>

#include "headless.h"
#include "window_api.h"

namespace {

constexpr UINT kPing = WM_APP + 1;

LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProcA(h, m, w, l); }

HWND BenchWindow() {
  platform::headless::Enable();
  platform::headless::Reset();
  // The function runs again for each benchmark run, but a class name can be registered only once
  // per process.
  static bool registered = false;
  if (!registered) {
    WNDCLASSA wc;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "KemoQueueBench";
    RegisterClassA(&wc);
    registered = true;
  }
  HWND w = CreateWindowExA(0, "KemoQueueBench", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           nullptr, nullptr);
  // Empties the queue of what creation left there, so that the first message a benchmark takes is
  // its own kPing.
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  return w;
}

// User plus system time of the whole process, so a worker thread's share is counted too.
double ProcessorSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
}

void BM_PostGetRoundTrip(benchmark::State& state) {
  HWND w = BenchWindow();
  MSG m;
  for (auto _ : state) {
    PostMessageA(w, kPing, 0, 0);
    // The post comes first on the same thread, so this call finds a message and does not block.
    GetMessageA(&m, nullptr, 0, 0);
    benchmark::DoNotOptimize(m.message);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PostGetRoundTrip);

// A worker posts after one second; the user-interface thread waits for it.
template <typename Wait>
void WaitForWorker(benchmark::State& state, Wait wait) {
  HWND w = BenchWindow();
  double cpu = 0;
  long loops = 0;
  for (auto _ : state) {
    double before = ProcessorSeconds();
    std::thread worker([w] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      PostMessageA(w, kPing, 0, 0);
    });
    loops += wait();
    // Joined before the second reading, so the worker has ended and its processor time falls
    // inside the interval.
    worker.join();
    cpu += ProcessorSeconds() - before;
  }
  // Each iteration waits about one second, so the mean per iteration serves as a per-second
  // figure: 0.03 s over 2 iterations gives 15 ms.
  state.counters["cpu_ms_per_s"] = cpu * 1000 / static_cast<double>(state.iterations());
  state.counters["loops_per_s"] = static_cast<double>(loops) / static_cast<double>(state.iterations());
}

void BM_BlockedGetMessageCpu(benchmark::State& state) {
  WaitForWorker(state, [] {
    MSG m;
    GetMessageA(&m, nullptr, 0, 0);
    return 1L;
  });
}
// The count is fixed because each iteration lasts a second; real time is reported since a blocked
// thread uses hardly any processor time.
BENCHMARK(BM_BlockedGetMessageCpu)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_PeekLoopCpu(benchmark::State& state) {
  WaitForWorker(state, [] {
    MSG m;
    long peeks = 0;
    do {
      // Counts the empty peeks and the final one that takes the message, so the result is at least
      // 1.
      ++peeks;
    } while (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
    return peeks;
  });
}
BENCHMARK(BM_PeekLoopCpu)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
