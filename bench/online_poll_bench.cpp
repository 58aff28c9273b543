// The online client against a game server on the loopback interface: one GET of a
// seat's cards file, one poll that finds nothing new, and one that finds a card.
#include <benchmark/benchmark.h>

#include "online/connection.h"
#include "support/login_globals.h"
#include "tests/common/http_test_server.h"

namespace {

struct Game {
  testhttp::Server server;
  Game() {
    SetGameServerHost(CString(server.HostPort()));
    server.Answer("/login.php", "0:w:P7:G42:0:a:1:1:5:x:ann:");
    g_UserName = "ann";
    g_Connection.Login();
    server.WriteFile("games/G42/names.htm", "ann:Bob:Cid:Dan:");
    CString a, b, c, d;
    g_Connection.PollNames(a, b, c, d);
  }
};

void BM_HttpGetOfASeatFile(benchmark::State& state) {
  Game game;
  game.server.WriteFile("games/G42/player2_move.htm", "0:Z:Z:");
  for (auto _ : state) benchmark::DoNotOptimize(HttpGet(GameServerHost(), "/games/G42/player2_move.htm"));
}
BENCHMARK(BM_HttpGetOfASeatFile)->Unit(benchmark::kMicrosecond);

void BM_PollMoveNothingNew(benchmark::State& state) {
  Game game;
  game.server.WriteFile("games/G42/player2_move.htm", "0:Z:Z:");
  Card card;
  bool kemo = false;
  for (auto _ : state) benchmark::DoNotOptimize(g_Connection.PollMove(2, card, kemo));
}
BENCHMARK(BM_PollMoveNothingNew)->Unit(benchmark::kMicrosecond);

void BM_PollMoveNewCard(benchmark::State& state) {
  Game game;
  Card card;
  bool kemo = false;
  int m = 1;
  for (auto _ : state) {
    state.PauseTiming();
    game.server.WriteFile("games/G42/player2_move.htm", std::to_string(m++) + ":Z:27:");
    state.ResumeTiming();
    benchmark::DoNotOptimize(g_Connection.PollMove(2, card, kemo));
  }
}
BENCHMARK(BM_PollMoveNewCard)->Unit(benchmark::kMicrosecond);

}  // namespace
