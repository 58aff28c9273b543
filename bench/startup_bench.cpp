// The program's start, headless: from nothing to the first painted picture of its main
// window with the idle table (resources, single-instance test, window class, frame,
// status bar, table window, modeless dialogs, seat windows, board reset, first paint).
// The first start of the process is measured on its own (it also starts the layer);
// the window is destroyed again after each start.
#include <benchmark/benchmark.h>

#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "headless.h"
#include "support/process_message.h"

namespace {

void Start(benchmark::State& state) {
  for (auto _ : state) {
    CKemoApp app;
    if (!app.OpenMainWindow()) {
      state.SkipWithError("the main window did not open");
      break;
    }
    auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    frame->m_wndView.PrepareTable();
    frame->UpdateWindow();
    state.PauseTiming();
    frame->DestroyWindow();
    g_ModelessDialogs.clear();
    state.ResumeTiming();
  }
}

void BM_FirstStartToFirstPaintedFrame(benchmark::State& state) {
  platform::headless::Enable();
  Start(state);
}
BENCHMARK(BM_FirstStartToFirstPaintedFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_StartToFirstPaintedFrame(benchmark::State& state) { Start(state); }
BENCHMARK(BM_StartToFirstPaintedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
