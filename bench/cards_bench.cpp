// Drawing one card into a DC over a table-sized surface (540 x 501), from the picture
// cache: a face, a highlighted face, a back, and the erase of a card-sized area.
#include <benchmark/benchmark.h>

#include <thread>

#include "cards.h"
#include "gdi_surface.h"

namespace {

constexpr COLORREF kTable = RGB(0, 128, 64);

void DrawCards(benchmark::State& state, int mode, int firstCard, int cardCount) {
  platform::gdi::Surface surface(540, 501);
  HDC dc = platform::gdi::CreateSurfaceDC(&surface, 0, 0, {RECT{0, 0, 540, 501}});
  int w = 0, h = 0;
  cdtInit(&w, &h);
  while (platform::cards::PicturesReady() < 52 + 52 + 12) std::this_thread::yield();  // made ahead
  int i = 0;
  for (auto _ : state) {
    // Walk the positions of a hand and of the board, as the game does.
    const int x = 20 + (i % 12) * 30, y = 20 + (i % 5) * 80;
    benchmark::DoNotOptimize(cdtDraw(dc, x, y, firstCard + i % cardCount, mode, kTable));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  platform::gdi::DeleteSurfaceDC(dc);
  cdtTerm();
}

void BM_DrawFace(benchmark::State& state) { DrawCards(state, 0, 24, 28); }
void BM_DrawHighlightedFace(benchmark::State& state) { DrawCards(state, 2, 24, 28); }
void BM_DrawBack(benchmark::State& state) { DrawCards(state, 1, 54, 12); }
void BM_EraseCard(benchmark::State& state) { DrawCards(state, 4, 1, 1); }

// The first use of a face whose picture is not made yet (a king): drawing it into the
// cache.
void BM_FirstDrawOfAFace(benchmark::State& state) {
  platform::gdi::Surface surface(540, 501);
  HDC dc = platform::gdi::CreateSurfaceDC(&surface, 0, 0, {RECT{0, 0, 540, 501}});
  for (auto _ : state) {
    cdtTerm();
    benchmark::DoNotOptimize(cdtDraw(dc, 100, 100, 48, 0, kTable));
  }
  platform::gdi::DeleteSurfaceDC(dc);
  cdtTerm();
}

// cdtInit until every picture has been made ahead on the library's thread: how soon after
// the table window's start the first deal finds them all ready.
void BM_MakeAllPicturesAhead(benchmark::State& state) {
  for (auto _ : state) {
    cdtTerm();
    cdtInit(nullptr, nullptr);
    while (platform::cards::PicturesReady() < 52 + 52 + 12) std::this_thread::yield();
  }
  cdtTerm();
}

BENCHMARK(BM_DrawFace);
BENCHMARK(BM_DrawHighlightedFace);
BENCHMARK(BM_DrawBack);
BENCHMARK(BM_EraseCard);
BENCHMARK(BM_FirstDrawOfAFace);
BENCHMARK(BM_MakeAllPicturesAhead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
