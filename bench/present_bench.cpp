// One full present of a 550 x 550 top-level window on a real display: every pixel of the
// window's surface changed, then shown on screen (the step the user-interface thread
// takes before each wait). Needs an X display (tools/measure_demo.sh runs it on a
// private virtual one); headless there is nothing to present.
#include <benchmark/benchmark.h>

#include "gdi_api.h"
#include "headless.h"
#include "window_api.h"
#include "window_core.h"  // the backend's present step, internal to the layer

namespace {

LRESULT Plain(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void BM_FullPresent(benchmark::State& state) {
  if (platform::headless::IsEnabled()) {
    state.SkipWithError("needs a display (headless backend selected)");
    return;
  }
  WNDCLASSA wc{};
  wc.lpfnWndProc = Plain;
  wc.lpszClassName = "KemoPresentBench";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "KemoPresentBench", "present", WS_POPUP | WS_VISIBLE, 120, 10, 550,
                           550, nullptr, nullptr, nullptr, nullptr);
  if (!w) {
    state.SkipWithError("window creation failed");
    return;
  }
  MSG m;
  for (int i = 0; i < 50; ++i) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  HBRUSH brushes[2] = {CreateSolidBrush(RGB(0, 128, 64)), CreateSolidBrush(RGB(212, 208, 200))};
  RECT all{0, 0, 550, 550};
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HDC dc = GetDC(w);
    FillRect(dc, &all, brushes[i++ % 2]);
    ReleaseDC(w, dc);
    state.ResumeTiming();
    platform::ui::TheBackend().Present();
  }
  for (HBRUSH b : brushes) DeleteObject(b);
  DestroyWindow(w);
}
BENCHMARK(BM_FullPresent)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
