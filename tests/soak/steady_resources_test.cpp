// Many games in one process give back what they take: at every idle table between games
// the layer's counts of windows, timers, device contexts, drawing objects, surfaces and
// workers, and the process's open files, are those of the idle table after the first
// game (controls make their fonts when they are first drawn and keep them, so the table
// before the first game holds fewer); and, in a build without sanitizers (whose own bookkeeping grows),
// the resident memory after the last game is less than 1 MB above what it was after
// the first.
//
// KEMO_STEADY_GAMES (default 20) sets the number of games; tools/soak.sh plays 1,000 in
// an optimised build and prints the figures.
#include <dirent.h>
#include <malloc.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "live_resources.h"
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
  const std::uint32_t seed = static_cast<std::uint32_t>(EnvNumber("KEMO_STEADY_SEED", 7));
  soak::SeededProgramRandom programRandom(seed);
  soak::SoakDriver driver(Table(), seed, /*noise=*/0);

  platform::LiveResources before{}, counts{};
  int filesBefore = -1, files = -1;
  int idleTables = 0;
  int finishedAtLastLook = 0;
  long residentAfterFirst = -1, residentMost = 0;
  std::ostringstream path;  // resident kB after some numbers of games
  HWND frame = frame_->m_hWnd;
  driver.atIdleTable = [&]() -> std::string {
    // Not while a modal dialog (the greeting, a message) holds the main window.
    if (!::IsWindowEnabled(frame)) return "";
    const platform::LiveResources now = platform::CountLiveResources();
    const int open = OpenFiles();
    const int finished = driver.Finished();
    if (finished == 0) {
      if (filesBefore < 0) {
        before = now;
        filesBefore = open;
      }
      return "";
    }
    ++idleTables;
    if (finished != finishedAtLastLook) {
      finishedAtLastLook = finished;
      const long kb = ResidentKb();
      if (finished == 1) residentAfterFirst = kb;
      residentMost = std::max(residentMost, kb);
      for (int mark : {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000})
        if (finished == mark) path << " " << finished << ": " << kb << " (heap " << mallinfo2().uordblks / 1024 << ")";
    }
    if (files < 0) {
      counts = now;
      files = open;
      return "";
    }
    std::ostringstream out;
    if (!(now == counts))
      out << "after " << finished << " games: " << platform::Describe(now) << "\nafter the first: "
          << platform::Describe(counts) << "\n";
    if (open != files)
      out << "after " << finished << " games " << open << " open files, after the first " << files << "\n";
    return out.str();
  };
  const soak::RunResult r = driver.Run(games, static_cast<long>(games) * 20000);
  ASSERT_TRUE(r.failure.empty()) << r.failure;
  ASSERT_EQ(r.finished, games);
  const long residentEnd = ResidentKb();
  std::cout << games << " games, " << r.steps << " steps; before the first game: "
            << platform::Describe(before) << "; " << filesBefore << " open files\n"
            << idleTables << " looks at an idle table after a game: " << platform::Describe(counts)
            << "; " << files << " open files; resident memory "
            << residentAfterFirst << " kB after the first game, " << residentMost
            << " kB at most between games, " << residentEnd << " kB at the end ("
            << (residentEnd - residentAfterFirst) << " kB more); after games:" << path.str() << "\n";
  if (!kSanitized && games > 1) {
    EXPECT_LT(residentEnd - residentAfterFirst, kMostGrowthKb) << "resident memory grows";
  }
}

}  // namespace
