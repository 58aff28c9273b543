// Whole games against the computer in the program's own main window, headless, played by
// the scripted player (tests/common/game_player.h) through the input a person gives, at
// the normal animation speed and with the sound off: deals per second, drawing included
// (the virtual clock jumps over every timer wait, so the figure is the program's own
// work). And the processor time the program takes while it waits for the user's card.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "dialogs/score_table.h"
#include "headless.h"
#include "model/random_source.h"
#include "support/process_message.h"
#include "tests/common/game_player.h"

namespace {

using gameplayer::GamePlayer;

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The program's main window in a fresh folder, as the program opens it, with the sound
// off and the normal speed.
struct Program {
  std::filesystem::path folder, previous;
  CKemoApp app;
  CMainFrame* frame = nullptr;

  Program() {
    platform::headless::Enable();
    platform::headless::Reset();
    g_ModelessDialogs.clear();
    char pattern[] = "/tmp/kemo_whole_game_bench_XXXXXX";
    folder = mkdtemp(pattern);
    previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    if (!app.OpenMainWindow()) return;
    frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    frame->m_wndView.PrepareTable();
    frame->m_wndView.m_soundOn = 0;
    frame->m_wndView.m_fastAnimation = true;
    SeedRandomNumbers(1);
  }
  ~Program() {
    platform::headless::Reset();
    g_ModelessDialogs.clear();
    g_ScoreRowCount = 0;
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
  }
};

// One game an iteration, each started by the player's "yes" after the last one.
void BM_WholeGamesAgainstTheComputer(benchmark::State& state) {
  Program program;
  if (!program.frame) {
    state.SkipWithError("the main window did not open");
    return;
  }
  gameplayer::Style style;
  style.playAgain = true;
  GamePlayer player(program.frame->m_wndView, 1, style);
  long deals = 0, games = 0;
  double cpu = 0;
  for (auto _ : state) {
    const double before = ProcessCpuSeconds();
    const gameplayer::GameRecord r = player.PlayGame();
    cpu += ProcessCpuSeconds() - before;
    if (!r.problem.empty()) {
      state.SkipWithError(r.problem.c_str());
      break;
    }
    deals += r.dealsScored;
    ++games;
  }
  state.counters["deals_per_s"] = benchmark::Counter(static_cast<double>(deals),
                                                     benchmark::Counter::kIsRate);
  state.counters["deals_per_cpu_s"] = cpu > 0 ? static_cast<double>(deals) / cpu : 0;
  state.counters["deals_per_game"] = games ? static_cast<double>(deals) / games : 0;
}
BENCHMARK(BM_WholeGamesAgainstTheComputer)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program waits at the user's turn in a trick for a second of real time: the
// processor time it takes meanwhile, in milliseconds per second.
void BM_WaitingForTheUsersCard(benchmark::State& state) {
  Program program;
  if (!program.frame) {
    state.SkipWithError("the main window did not open");
    return;
  }
  CChildView& table = program.frame->m_wndView;
  GamePlayer player(table, 1);
  if (!player.PlayUntil([&] {
        return player.WaitingFor() == gameplayer::Waiting::kCard && table.m_trickNumber == 2;
      })) {
    state.SkipWithError("the user's turn never came");
    return;
  }
  double cpuPerSecond = 0;
  for (auto _ : state) {
    // The first idle moment waits; a message from another thread a second later ends
    // the wait, and the next idle moment the loop.
    bool waited = false;
    const double before = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    std::thread wake([&] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      ::PostMessageA(table.m_hWnd, WM_NULL, 0, 0);
    });
    player.Play([&] {
      if (waited) return GamePlayer::Turn::kStop;
      waited = true;
      return GamePlayer::Turn::kOther;  // nothing queued: the program just waits
    });
    wake.join();
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuPerSecond = (ProcessCpuSeconds() - before) * 1000 / real;
  }
  state.counters["cpu_ms_per_s"] = cpuPerSecond;
}
BENCHMARK(BM_WaitingForTheUsersCard)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
