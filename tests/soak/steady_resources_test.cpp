// Many games in one process, played by the scripted player, give back what they take: at
// the idle table after each game (with the question whether to play again) the layer's
// counts of windows, timers, device contexts, drawing objects, surfaces and
// workers, and the process's open files, are those of the idle table after the first
// game (controls make their fonts when they are first drawn and keep them, so the table
// before the first game holds fewer); and, in a build without sanitizers (whose own bookkeeping
// grows), the resident memory after the last game is less than 1 MB above what it was after the
// first.
//
// KEMO_STEADY_GAMES (default 20) sets the number of games; tools/soak.sh plays 1,000 in
// an optimised build and prints the figures.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "live_resources.h"
#include "tests/common/game_player.h"
#include "tests/common/main_window_fixture.h"
#include "tests/soak/soak_driver.h"

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr long kMostGrowthKb = 1024;

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

int OpenFiles() {
  int count = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (dirent* e = readdir(d)) count += e->d_name[0] != '.' ? 1 : 0;
    closedir(d);
  }
  return count - 1;  // the directory being read
}

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class SteadyResourcesTest : public mainwindow::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Open();
  }
};

TEST_F(SteadyResourcesTest, EveryIdleTableHoldsWhatTheFirstHeld) {
  const int games = static_cast<int>(EnvNumber("KEMO_STEADY_GAMES", 20));
  const auto seed = static_cast<unsigned>(EnvNumber("KEMO_STEADY_SEED", 7));
  soak::SeededProgramRandom programRandom(seed);
  gameplayer::GamePlayer player(Table(), seed);

  const platform::LiveResources before = platform::CountLiveResources();
  const int filesBefore = OpenFiles();
  platform::LiveResources counts{};
  int files = 0;
  long residentAfterFirst = 0, residentMost = 0;
  std::ostringstream path;  // resident memory after some numbers of games
  for (int game = 1; game <= games; ++game) {
    const gameplayer::GameRecord record = player.PlayGame();
    ASSERT_TRUE(record.playAgainAsked) << "game " << game << ": " << record.problem;
    // The idle table after the game, with the question whether to play again.
    const platform::LiveResources now = platform::CountLiveResources();
    const int open = OpenFiles();
    const long kb = ResidentKb();
    residentMost = std::max(residentMost, kb);
    for (int mark : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000})
      if (game == mark) path << " " << game << ": " << kb << " kB";
    if (game == 1) {
      counts = now;
      files = open;
      residentAfterFirst = kb;
      continue;
    }
    ASSERT_EQ(now, counts) << "after game " << game << ": " << platform::Describe(now)
                           << "\nafter the first: " << platform::Describe(counts);
    ASSERT_EQ(open, files) << "open files after game " << game;
  }
  const long residentEnd = ResidentKb();
  std::cout << games << " games. Before the first: " << platform::Describe(before) << "; "
            << filesBefore << " open files.\nAfter each: " << platform::Describe(counts) << "; "
            << files << " open files.\nResident memory " << residentAfterFirst
            << " kB after the first game, " << residentMost << " kB at most, " << residentEnd
            << " kB at the end (" << (residentEnd - residentAfterFirst)
            << " kB more); after games:" << path.str() << "\n";
  if (!kSanitized && games > 1) {
    EXPECT_LT(residentEnd - residentAfterFirst, kMostGrowthKb) << "resident memory grows";
  }
}

}  // namespace
