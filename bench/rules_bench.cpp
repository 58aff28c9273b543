// The trick rules and the announcement ranking on one core: resolving a finished trick,
// checking the legality of the user's card, and ranking four seats' announcements.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/announcements.h"
#include "model/card.h"
#include "table/child_view.h"

namespace {

Card RandomCard(std::mt19937& rng) {
  return Card(static_cast<int>(rng() % 4), static_cast<int>(rng() % 8) + 7);
}

// A random hand of eight different cards, sorted under the trump in force.
Hand RandomHand(std::mt19937& rng) {
  bool taken[4][15] = {};
  DealtHand dealt;
  for (int n = 0; n < 8;) {
    Card c = RandomCard(rng);
    if (taken[c.suit][c.rank]) continue;
    taken[c.suit][c.rank] = true;
    SuitGroup& g = dealt.group[c.suit];
    g.rank[g.count++] = c.rank;
    ++n;
  }
  Hand h;
  h.CopyFrom(dealt);
  h.Sort();
  return h;
}

void BM_ResolveTrick(benchmark::State& state) {
  g_TrumpSuit = static_cast<int>(state.range(0));
  std::mt19937 rng(1);
  struct Trick {
    Card cards[5];
    int leader;
  };
  std::vector<Trick> tricks(4096);
  for (Trick& t : tricks) {
    for (int s = 1; s <= 4; ++s) t.cards[s] = RandomCard(rng);
    t.leader = static_cast<int>(rng() % 4) + 1;
  }
  CChildView view;
  std::size_t i = 0;
  for (auto _ : state) {
    const Trick& t = tricks[i++ & 4095];
    for (int s = 1; s <= 4; ++s) view.m_tableCard[s] = t.cards[s];
    view.m_leader = t.leader;
    view.ResolveTrick();
    benchmark::DoNotOptimize(view.m_leader);
    if ((i & 4095) == 0) {  // keep the running counts far from overflowing
      view.m_cardPointsOurs = view.m_cardPointsTheirs = 0;
      for (PlayerStats& s : view.m_stats) s = PlayerStats();
    }
  }
  state.SetItemsProcessed(state.iterations());
  g_TrumpSuit = Suit::NoTrump;
}
BENCHMARK(BM_ResolveTrick)->Arg(Suit::Hearts)->Arg(Suit::NoTrump);

// One legality check per item: a random place in the trick (second, third or fourth),
// random cards on the table, a random card of the user's hand. The hand changes every
// 64 checks.
void BM_LegalityCheck(benchmark::State& state) {
  g_TrumpSuit = static_cast<int>(state.range(0));
  std::mt19937 rng(2);
  struct Check {
    Card table[3];
    Card mine;
    int place;
  };
  struct Scenario {
    Hand hand;
    Check checks[64];
  };
  std::vector<Scenario> scenarios(256);
  for (Scenario& sc : scenarios) {
    sc.hand = RandomHand(rng);
    for (Check& c : sc.checks) {
      for (Card& t : c.table) t = RandomCard(rng);
      int s;
      do s = static_cast<int>(rng() % 4); while (sc.hand.group[s].count == 0);
      c.mine = Card(s, sc.hand.group[s].rank[rng() % sc.hand.group[s].count]);
      c.place = static_cast<int>(rng() % 3) + 2;
    }
  }
  CChildView view;
  std::size_t i = 0;
  int legal = 0;
  for (auto _ : state) {
    const Scenario& sc = scenarios[i++ & 255];
    view.m_userHand = sc.hand;
    for (const Check& c : sc.checks) {
      bool ok = c.place == 2   ? view.IsLegalSecondCard(c.table[0], c.mine)
                : c.place == 3 ? view.IsLegalThirdCard(c.table[0], c.table[1], c.mine)
                               : view.IsLegalFourthCard(c.table[0], c.table[1], c.table[2], c.mine);
      legal += ok ? 1 : 0;
    }
    benchmark::DoNotOptimize(legal);
  }
  state.SetItemsProcessed(state.iterations() * 64);
  g_TrumpSuit = Suit::NoTrump;
}
BENCHMARK(BM_LegalityCheck)->Arg(Suit::Hearts)->Arg(Suit::NoTrump);

// Random announcements of four seats: kinds 0 to 11 with heights that fit them (a four's
// rank, or a sequence's top card, in trumps or not) and a random tie-deciding seat.
void BM_RankAnnouncements(benchmark::State& state) {
  g_TrumpSuit = Suit::Spades;
  std::mt19937 rng(3);
  struct Seats {
    int kind[4];
    int height[4];
    int leaderPos;
  };
  std::vector<Seats> pool(4096);
  for (Seats& p : pool) {
    for (int s = 0; s < 4; ++s) {
      const int kind = static_cast<int>(rng() % 12);
      int height = 0;
      if (AnnouncementClass(kind) == 4) {
        height = static_cast<int>(rng() % 7) + 8;
      } else if (kind != 0) {
        height = static_cast<int>(rng() % 6) + 9;
        if (rng() % 4 == 0) height = -height;
      }
      p.kind[s] = kind;
      p.height[s] = height;
    }
    p.leaderPos = static_cast<int>(rng() % 4) + 1;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const Seats& p = pool[i++ & 4095];
    benchmark::DoNotOptimize(RankAnnouncements(p.kind[0], p.kind[1], p.kind[2], p.kind[3],
                                               p.height[0], p.height[1], p.height[2],
                                               p.height[3], p.leaderPos));
  }
  state.SetItemsProcessed(state.iterations());
  g_TrumpSuit = Suit::NoTrump;
}
BENCHMARK(BM_RankAnnouncements);

}  // namespace
