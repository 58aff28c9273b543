// Games against the computer under random input (soak_driver.h). Each run is one seed:
// a fresh main window, then games until the run's number of games has ended with their
// statistics. The runs are separate tests, so they run side by side.
//
// KEMO_SOAK_RUNS (default 30), KEMO_SOAK_GAMES (games per run, default 10) and
// KEMO_SOAK_SEED (the first run's seed, default 1) choose the runs; tools/soak.sh runs
// many more of them. A failure names its seed: KEMO_SOAK_SEED=<seed> KEMO_SOAK_RUNS=1
// repeats exactly that run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "sound_api.h"
#include "tests/common/main_window_fixture.h"
#include "tests/soak/soak_driver.h"

namespace {

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

const long kRuns = EnvNumber("KEMO_SOAK_RUNS", 30);
const long kGames = EnvNumber("KEMO_SOAK_GAMES", 10);
const long kFirstSeed = EnvNumber("KEMO_SOAK_SEED", 1);
// Far more steps than the games need: a run that takes them all has stopped finishing
// games (each game is some hundreds of steps).
constexpr long kStepsPerGame = 20000;

class RandomInputSoakTest : public mainwindow::MainWindowTest,
                            public ::testing::WithParamInterface<long> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Documents and web pages go to an opener that does not exist.
    setenv("KEMO_OPENER", "/nonexistent/kemo-soak-opener", 1);
    Open();
#ifdef KEMO_VOICES_GENERATED
    // The voices of the build, so that the bids, announcements and heights are spoken
    // (each voice takes its time on the virtual clock).
    std::filesystem::create_directory_symlink(std::filesystem::path(KEMO_BINARY_DIR) / "Voices",
                                              "Voices");
#endif
  }
  void TearDown() override {
    ::sndPlaySoundA(nullptr, 0);
    unsetenv("KEMO_OPENER");
    MainWindowTest::TearDown();
  }
};

TEST_P(RandomInputSoakTest, GamesEndAndEveryWaitKeepsTheTableWhole) {
  const auto seed = static_cast<std::uint32_t>(GetParam());
  soak::SeededProgramRandom programRandom(seed);
  Table().m_soundOn = seed % 3 == 0 ? 0 : 1;  // the menu's sound item changes it on the way
  // Seeds differ in how much of the input is random: from about a third to three quarters.
  soak::SoakDriver driver(Table(), seed, 0.35 + 0.1 * (seed % 5));
  const soak::RunResult r = driver.Run(static_cast<int>(kGames), kGames * kStepsPerGame);
  ASSERT_TRUE(r.failure.empty()) << r.failure;
  EXPECT_EQ(r.finished, kGames) << "seed " << seed << ": " << r.steps << " steps, " << r.started
                                << " games started";
  std::string waits;
  for (const auto& [name, count] : r.waits) waits += " " + name + " " + std::to_string(count) + ";";
  std::cout << "seed " << seed << ": " << r.finished << " games ended, " << r.started
            << " started, " << r.steps << " steps; waits:" << waits << "\n";
}

// A failure is found again by its seed: the same seed on a fresh program meets the same
// waits in the same order and takes the same steps.
TEST_F(RandomInputSoakTest, ASeedRunsTheSameWayTwice) {
  constexpr std::uint32_t kSeed = 4242;
  constexpr long kSteps = 600;
  soak::RunResult runs[2];
  for (soak::RunResult& r : runs) {
    if (&r != &runs[0]) {
      TearDown();
      SetUp();
    }
    soak::SeededProgramRandom programRandom(kSeed);
    soak::SoakDriver driver(Table(), kSeed);
    r = driver.Run(1000, kSteps);
    ASSERT_TRUE(r.failure.empty()) << r.failure;
  }
  EXPECT_EQ(runs[0].steps, kSteps);
  EXPECT_EQ(runs[1].steps, runs[0].steps);
  EXPECT_EQ(runs[1].trace, runs[0].trace) << "the second run went another way";
  EXPECT_EQ(runs[1].waits, runs[0].waits);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomInputSoakTest,
                         ::testing::Range(kFirstSeed, kFirstSeed + kRuns),
                         [](const auto& info) { return "seed" + std::to_string(info.param); });

}  // namespace
