// Whole games against the computer in the program's own main window, played by the
// scripted player (tests/common/game_player.h) through the input a person gives, from
// the new-game key through the greeting, every deal's auction and tricks, to the
// statistics and the question whether to play again. Each game is played with the sound
// on (the build's spoken voices) and off: the same seed gives the same game and the same
// bubbles, and with the sound off no voice plays and no voice pause is made.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dialogs/score_table.h"
#include "model/random_source.h"
#include "sound_api.h"
#include "table/table_timers.h"
#include "tests/common/game_player.h"
#include "tests/common/main_window_fixture.h"

namespace {

namespace headless = platform::headless;
using gameplayer::GamePlayer;
using gameplayer::GameRecord;

class WholeGameTest : public mainwindow::MainWindowTest,
                      public ::testing::WithParamInterface<unsigned> {
 protected:
  void TearDown() override {
    platform::sound::SetWaitStartHook({});
    ::sndPlaySoundA(nullptr, 0);
    g_ScoreRowCount = 0;
    mainwindow::MainWindowTest::TearDown();
  }

  // One game on a fresh program; the sound as given. Counts the voices that held the
  // game (synchronous sounds) and the voice pauses.
  GameRecord PlayOneGame(unsigned seed, bool soundOn, int* voiceWaits, int* voicePauses) {
    Open();
#ifdef KEMO_VOICES_GENERATED
    std::filesystem::create_directory_symlink(std::filesystem::path(KEMO_BINARY_DIR) / "Voices",
                                              "Voices");
#endif
    CChildView& t = Table();
    t.m_soundOn = soundOn ? 1 : 0;
    SeedRandomNumbers(seed);  // the deals
    *voiceWaits = 0;
    platform::sound::SetWaitStartHook([voiceWaits] { ++*voiceWaits; });
    GamePlayer player(t, seed);
    // Pictures of the game's start and end, once.
    const bool pictures = seed == 1 && soundOn;
    auto screen = [](const char* name) {
      const char* dir = std::getenv("KEMO_PICTURES");
      EXPECT_TRUE(headless::SaveScreenPng(std::string(dir ? dir : ".") + "/" + name));
    };
    player.beforeMove = [&](gameplayer::Waiting w) {
      if (!pictures) return;
      if (w == gameplayer::Waiting::kName && player.Record().moves == 1) screen("whole_game_greeting.png");
      if (w == gameplayer::Waiting::kStatistics) screen("whole_game_statistics.png");
    };
    const GameRecord record = player.PlayGame();
    if (pictures) screen("whole_game_play_again.png");
    platform::sound::SetWaitStartHook({});
    *voicePauses = headless::TimerSetCount(t.m_hWnd, TIMER_VOICE_PAUSE);
    return record;
  }
};

TEST_P(WholeGameTest, PlaysFromTheFirstDealToTheQuestionToPlayAgain) {
  const unsigned seed = GetParam();
  GameRecord records[2];
  for (int soundOn = 1; soundOn >= 0; --soundOn) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    if (soundOn == 0) {
      TearDown();
      SetUp();
    }
    int voiceWaits = 0, voicePauses = 0;
    const GameRecord r = PlayOneGame(seed, soundOn != 0, &voiceWaits, &voicePauses);
    records[soundOn] = r;
    ASSERT_EQ(r.problem, "");
    EXPECT_TRUE(r.statisticsShown);
    EXPECT_TRUE(r.playAgainAsked);
    CChildView& t = Table();
    EXPECT_TRUE(t.m_idle) << "the board is reset after the game";
    EXPECT_TRUE(t.m_askNewGameDialog.IsWindowVisible());
    EXPECT_TRUE(r.totalOurs >= 301 || r.totalTheirs >= 301);
    EXPECT_NE(r.totalOurs, r.totalTheirs);
    EXPECT_GE(r.dealsDealt, r.dealsScored);
    const auto made = [&r](const char* what) {
      const auto it = r.made.find(what);
      return it == r.made.end() ? 0 : it->second;
    };
    EXPECT_EQ(made("card") + made("card given up the show"), 8 * r.dealsScored)
        << "the user plays one card in every trick";
    EXPECT_EQ(made("name given"), 1) << "the greeting came once";
    if (soundOn) {
      EXPECT_GT(voicePauses, 0);
#ifdef KEMO_VOICES_GENERATED
      EXPECT_GT(voiceWaits, 0);
#endif
    } else {
      EXPECT_EQ(voicePauses, 0);
      EXPECT_EQ(voiceWaits, 0);
    }
  }
  // The sound changes no decision: the same game, bubble for bubble.
  EXPECT_EQ(records[0].bubbles, records[1].bubbles);
  EXPECT_EQ(records[0].totalOurs, records[1].totalOurs);
  EXPECT_EQ(records[0].totalTheirs, records[1].totalTheirs);
  EXPECT_EQ(records[0].dealsScored, records[1].dealsScored);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGameTest, ::testing::Values(1u, 2u, 3u));

// "Yes" to the question after a game: the next game starts afresh, without the greeting,
// from the first deal opened by the user, with an empty score sheet and statistics.
TEST_F(WholeGameTest, YesAfterTheEndStartsTheNextGameAfresh) {
  Open();
  CChildView& t = Table();
  t.m_soundOn = 0;
  SeedRandomNumbers(7);
  gameplayer::Style style;
  style.playAgain = true;
  GamePlayer player(t, 7, style);
  const GameRecord first = player.PlayGame();
  ASSERT_TRUE(first.playAgainAsked) << first.problem;
  bool looked = false;
  player.beforeMove = [&](gameplayer::Waiting w) {
    if (looked || w == gameplayer::Waiting::kPlayAgain) return;
    looked = true;
    EXPECT_EQ(w, gameplayer::Waiting::kBid);
    EXPECT_FALSE(t.m_idle);
    EXPECT_EQ(t.m_dealNumber, 1);
    EXPECT_EQ(t.m_firstBidder, Seat::You);
    EXPECT_EQ(t.m_totalOurs + t.m_totalTheirs, 0);
    EXPECT_EQ(g_ScoreRowCount, 0);
    for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
      EXPECT_EQ(t.m_stats[seat].tricks + t.m_stats[seat].passes + t.m_stats[seat].cardPoints, 0)
          << "seat " << seat;
      EXPECT_FALSE(t.m_shownName[seat].IsEmpty()) << "seat " << seat;
    }
  };
  const GameRecord second = player.PlayGame();
  EXPECT_TRUE(looked);
  ASSERT_EQ(second.problem, "");
  EXPECT_TRUE(second.statisticsShown);
  EXPECT_EQ(second.made.count("name given"), 0u) << "the greeting comes once a run";
  EXPECT_EQ(second.made.at("plays again"), 1);
}

// F6 in the middle of a game: the last trick's window over the table, with the cards of
// the trick collected last and its leader.
TEST_F(WholeGameTest, F6ShowsTheTrickCollectedLast) {
  Open();
  CChildView& t = Table();
  t.m_soundOn = 0;
  SeedRandomNumbers(4);
  GamePlayer player(t, 4);
  ASSERT_TRUE(player.PlayUntil([&] {
    return player.WaitingFor() == gameplayer::Waiting::kCard && t.m_trickNumber == 3;
  })) << player.Record().problem;
  RunLoop({[] { headless::KeyPress(VK_F6); },
           [&] {
             ::PostMessageA(nullptr, WM_NULL, 0, 0);  // the loop goes on to its end
             const CLastTrickDialog& d = t.m_lastTrickDialog;
             ASSERT_TRUE(d.IsWindowVisible());
             EXPECT_EQ(d.m_leader, t.m_lastTrickLeader);
             EXPECT_EQ(d.m_cardYou, t.m_lastTrick[Seat::You]);
             EXPECT_EQ(d.m_cardOpponent1, t.m_lastTrick[Seat::Opponent1]);
             EXPECT_EQ(d.m_cardPartner, t.m_lastTrick[Seat::Partner]);
             EXPECT_EQ(d.m_cardOpponent2, t.m_lastTrick[Seat::Opponent2]);
             const char* dir = std::getenv("KEMO_PICTURES");
             EXPECT_TRUE(headless::SaveScreenPng(std::string(dir ? dir : ".") +
                                                 "/whole_game_last_trick.png"));
           }});
}

}  // namespace
