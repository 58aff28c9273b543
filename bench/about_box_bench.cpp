// The about box from nothing to its first picture: creation from its template (window,
// caption control, suit bitmap, link label, OnInitDialog), showing, and the first paint of
// the dialog and its controls; then its window is destroyed again.
#include <benchmark/benchmark.h>

#include "dialogs/about_box.h"
#include "headless.h"
#include "resources/dialog_templates.h"

namespace {

void BM_AboutBoxCreateAndFirstPaint(benchmark::State& state) {
  platform::headless::Enable();
  platform::headless::Reset();
  RegisterDialogTemplates();
  CWnd table;
  if (!table.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 540, 501, nullptr,
                      nullptr)) {
    state.SkipWithError("window creation failed");
    return;
  }
  for (auto _ : state) {
    CAboutBox box;
    if (!box.Create(CAboutBox::IDD, &table)) {
      state.SkipWithError("the about box was not created");
      break;
    }
    box.ShowWindow(SW_SHOW);
    // The paints the showing asked for: frame and title, the dialog's texts, then its
    // controls. (Taking them through PeekMessageA would add the millisecond that an empty
    // peek gives away to other threads.)
    box.UpdateWindow();
    box.DestroyWindow();
  }
  platform::headless::Reset();
}
BENCHMARK(BM_AboutBoxCreateAndFirstPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
