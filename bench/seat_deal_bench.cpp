// A whole deal against the computer on one core, without a window: the deal, the auction
// of three computer seats and a stand-in for the user, and the eight tricks, through the
// seats' entry points in the table's order (tests/common/seat_deal.h, its checks off).
// Deals that nobody bids end after the auction, as they do at the table.
#include <benchmark/benchmark.h>

#include "tests/common/seat_deal.h"

namespace {

void BM_WholeDeal(benchmark::State& state) {
  SeatDeal deal(false);
  unsigned seed = 1;
  long played = 0;
  for (auto _ : state) {
    deal.Play(seed, static_cast<int>(seed % 4) + 1);
    played += deal.played() ? 1 : 0;
    ++seed;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["played_out"] =
      benchmark::Counter(static_cast<double>(played) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeDeal);

}  // namespace
