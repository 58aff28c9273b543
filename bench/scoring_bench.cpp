// Scoring one deal on a table window without a window: the deal as the eight tricks
// leave it (a contract of 10 by the user's side, a fifty and a said kemo counted), then
// ScoreDeal with everything it does: the statistics, the score, the totals, the score
// sheet's row and the details' texts. Each iteration first restores the deal's end
// (a few field writes, included in the figure).
#include <benchmark/benchmark.h>

#include "armscii.h"
#include "dialogs/score_table.h"
#include "model/announcements.h"
#include "table/child_view.h"

namespace {

void BM_ScoreDeal(benchmark::State& state) {
  g_TrumpSuit = Suit::Hearts;
  CChildView view;
  const char* names[5] = {"", "Արամ"_arm, "Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm};
  for (int s = 1; s <= 4; ++s) view.m_shownName[s] = names[s];
  view.m_statusText = "Արամ - 10 Սիրտ"_arm;
  view.m_bestBid.kind = BidKind::Contract;
  view.m_bestBid.value = 10;
  view.m_countingTeam = 1;
  view.m_announcementKind[Seat::Partner] = AnnouncementKind::Fifty;
  view.m_announcementStatus[Seat::Partner] = AnnouncementStatus::Shown;
  view.m_announcementKind[Seat::Opponent1] = AnnouncementKind::Terz;
  view.m_announcementStatus[Seat::Opponent1] = AnnouncementStatus::NotShown;
  for (auto _ : state) {
    view.m_contractHolder = Seat::You;
    view.m_cardPointsOurs = 96;
    view.m_cardPointsTheirs = 56;
    view.m_lastTrickOurs = true;
    view.m_oursTookAll = view.m_theirsTookAll = false;
    view.m_kemoHolder = -Seat::You;
    view.m_announcementPointsOurs = 20;
    view.m_announcementPointsTheirs = 0;
    view.m_totalOurs = view.m_totalTheirs = 0;
    g_ScoreRowCount = 0;
    view.ScoreDeal();
    benchmark::DoNotOptimize(view.m_totalOurs);
    if (view.m_stats[Seat::You].kemoCount > (1 << 24)) {  // far from overflowing
      for (PlayerStats& s : view.m_stats) s.Reset();
    }
  }
  state.SetItemsProcessed(state.iterations());
  g_TrumpSuit = Suit::NoTrump;
}
BENCHMARK(BM_ScoreDeal);

}  // namespace
