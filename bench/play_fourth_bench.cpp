// CAutoPlayer::PlayFourth alone on one core, over random fourth-hand situations of a trump
// game and of no trump: a hand of three to eight cards, some cards gone, three table
// cards. Each call starts from its situation's hand again (the copy is in the figure).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "seats/auto_player.h"

namespace {

struct Situation {
  Hand hand;
  bool gone[4][15] = {};
  bool ourContract = false;
  Card table[3];
};

std::vector<Situation> MakeSituations(int trump, int n) {
  std::mt19937 rng(static_cast<unsigned>(trump) + 1);
  std::vector<Situation> out(n);
  for (Situation& s : out) {
    int deck[32];
    for (int i = 0; i < 32; ++i) deck[i] = i;
    std::shuffle(deck, deck + 32, rng);
    auto card = [&](int i) { return Card(deck[i] / 8, deck[i] % 8 + 7); };
    const int held = 3 + static_cast<int>(rng() % 6);
    DealtHand dealt;
    for (int i = 0; i < held; ++i) {
      SuitGroup& g = dealt.group[card(i).suit];
      g.rank[g.count++] = card(i).rank;
    }
    for (SuitGroup& g : dealt.group) std::sort(g.rank, g.rank + g.count);
    s.hand.CopyFrom(dealt);
    s.hand.Sort();
    for (int i = 0; i < 3; ++i) s.table[i] = card(held + i);
    for (int i = held + 3; i < 32; ++i) {
      if (rng() % 3 == 0) s.gone[card(i).suit][card(i).rank] = true;
    }
    s.ourContract = rng() % 2 == 0;
  }
  return out;
}

void BM_PlayFourth(benchmark::State& state) {
  const int trump = static_cast<int>(state.range(0));
  g_TrumpSuit = trump;
  const std::vector<Situation> situations = MakeSituations(trump, 4096);
  CAutoPlayer seat(Seat::Opponent2);
  seat.m_trump = trump;
  std::size_t i = 0;
  for (auto _ : state) {
    const Situation& s = situations[i++ % situations.size()];
    seat.m_hand = s.hand;
    std::copy(&s.gone[0][0], &s.gone[0][0] + 4 * 15, &seat.m_played[0][0]);
    seat.m_ourContract = s.ourContract;
    bool kemo = false;
    benchmark::DoNotOptimize(seat.PlayFourth(s.table[0], s.table[1], s.table[2], &kemo));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayFourth)->Arg(Suit::Hearts)->Arg(Suit::NoTrump);

}  // namespace
