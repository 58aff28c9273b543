// A new game asked for in the middle of the play of a deal, answered with the new-game
// question's "Yes" while the table waits in one of its nested waits: the game is left
// wherever it stands and the new game starts clean, with nothing of the old one left
// running.
#include <string>
#include <vector>

#include "dialogs/ask_new_game_dialog.h"
#include "model/random_source.h"
#include "support/thread_registry.h"
#include "tests/common/game_player.h"
#include "tests/table/play_fixture.h"

namespace {

using namespace playtest;

// Where the table waits when the user says yes.
enum class Wait {
  UserTurn,      // the main loop, for the user's card
  TrickEnd,      // the slides of the cards and the wait for the end of the trick
  HeightDialog,  // the height dialog's own loop
};

struct UnwindCase {
  const char* what;
  Wait wait;
};

class NewGameUnwindingTest : public PlayTest, public ::testing::WithParamInterface<UnwindCase> {
 protected:
  void ClickYes() {
    ASSERT_TRUE(T().m_askNewGameDialog.IsWindowVisible()) << "the question is open";
    ClickControl(T().m_askNewGameDialog.m_hWnd, CAskNewGameDialog::kYesId);
  }
};

// The user holds a terz; Opponent1 holds a competing one and asks for its height.
DealSpec TerzAgainstTerz() {
  return {{nullptr, "9C 10C JC 7D 8S KS 7H QH", "10D JD QD 7C KC 9S AS 9H",
           "8C QC 8D KD 7S JS 8H KH", "AC 9D AD 10S QS 10H JH AH"},
          Suit::Hearts, Seat::You, Seat::You};
}

TEST_P(NewGameUnwindingTest, NewGameStartsCleanFromAnyWait) {
  const UnwindCase& c = GetParam();
  CChildView& t = T();
  std::vector<std::function<void()>> steps = {
      [&] { ClickFirstLegalCard(); },  // a trick played, so that a trick has been collected
      [&] { Key(VK_F2); },             // the question, while the game goes on
  };
  switch (c.wait) {
    case Wait::UserTurn:
      steps.push_back([&] { ClickYes(); });
      break;
    case Wait::TrickEnd:
      // Queued together, as a player clicks while his card slides: the card is played
      // first, the answer waits through the slides (which take only their timer ticks)
      // and is taken in the loop that waits for the end of the trick.
      steps.push_back([&] {
        ClickFirstLegalCard();
        ClickYes();
      });
      break;
    case Wait::HeightDialog:
      break;
  }
  steps.push_back([&] {
    // The new game's first deal waits for the user's bid.
    EXPECT_FALSE(t.m_idle);
    EXPECT_EQ(t.m_dealNumber, 1);
    EXPECT_EQ(t.m_trickNumber, 1);
    EXPECT_TRUE(t.m_busy) << "no card can be played in the auction";
    EXPECT_FALSE(t.m_auctionOver);
    EXPECT_FALSE(t.m_lastTrickAvailable);
    EXPECT_FALSE(t.m_announcingAllowed);
    EXPECT_FALSE(t.m_userAnnouncementPending);
    EXPECT_EQ(t.m_heightDialog, nullptr);
    EXPECT_EQ(HeightDialog(), nullptr);
    EXPECT_EQ(t.m_showButton.m_hWnd, nullptr);
    EXPECT_TRUE(ThreadRegistry::Instance().IsEmpty());
    for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
      EXPECT_EQ(t.m_tableCard[seat].suit, Suit::NoTrump) << "seat " << seat;
      for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(t.m_slotState[seat][slot], SlotState::InHand);
    }
    EXPECT_FALSE(t.m_askNewGameDialog.IsWindowVisible());
    for (UINT_PTR id : {TIMER_START_TRICK, TIMER_TRICK_DONE, TIMER_USER_ANNOUNCES,
                        TIMER_DEAL_SCORED, TIMER_VOICE_PAUSE})
      EXPECT_FALSE(t.KillTimer(id)) << "timer " << id << " of the old game";
  });

  DealSpec deal = PlainDeal(Seat::You);
  if (c.wait == Wait::HeightDialog) {
    // The first trick is the one with the question.
    deal = TerzAgainstTerz();
    steps = {[&] { Key(VK_F2); },
             // The question is moved aside, where the height dialog will not cover it;
             // then back to the table, whose menu strip takes the click and keeps the
             // keys.
             [&] {
               t.m_askNewGameDialog.SetWindowPos(nullptr, 700, 300, 0, 0,
                                                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
               LetTimePass();
               headless::Click(t.m_hWnd, 400, 8);
             },
             [&] { Key('T'); },
             [&] {
               ASSERT_NE(HeightDialog(), nullptr);
               ClickYes();
             },
             steps.back()};
  }
  Play(deal, std::move(steps));
}

INSTANTIATE_TEST_SUITE_P(Waits, NewGameUnwindingTest,
                         ::testing::Values(UnwindCase{"UserTurn", Wait::UserTurn},
                                           UnwindCase{"TrickEnd", Wait::TrickEnd},
                                           UnwindCase{"HeightDialog", Wait::HeightDialog}),
                         [](const auto& info) { return std::string(info.param.what); });

// The new-game question asked in the last trick of a game and answered only while the
// statistics of its end are open (the question moved aside, where they do not cover
// it): the statistics end as usual, and the new game follows at once, without the
// question to play again over it.
using GameEndUnwindingTest = PlayTest;

TEST_F(GameEndUnwindingTest, YesWhileTheStatisticsShowStartsTheNewGameWithoutAnotherQuestion) {
  using gameplayer::GamePlayer;
  using gameplayer::Waiting;
  CChildView& t = T();
  SeedRandomNumbers(5);
  GamePlayer player(t, 5);
  ASSERT_TRUE(player.PlayUntil(
      [&] { return player.WaitingFor() == Waiting::kCard && t.m_trickNumber == 8; }))
      << player.Record().problem;
  t.m_totalTheirs = 350;  // this deal ends the game
  const HWND question = t.m_askNewGameDialog.m_hWnd;
  enum { kAsk, kLastCard, kYes, kDone } phase = kAsk;
  bool statisticsClosed = false;
  ASSERT_TRUE(player.Play([&] {
    const Waiting w = player.WaitingFor();
    switch (phase) {
      case kAsk:
        phase = kLastCard;
        Key(VK_F2);
        return GamePlayer::Turn::kOther;
      case kLastCard:
        EXPECT_EQ(w, Waiting::kNewGameQuestion);
        phase = kYes;
        ::SetWindowPos(question, nullptr, 700, 500, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ClickFirstLegalCard();  // the question stays open
        return GamePlayer::Turn::kOther;
      case kYes:
        EXPECT_EQ(w, Waiting::kStatistics);
        phase = kDone;
        ClickControl(question, CAskNewGameDialog::kYesId);
        return GamePlayer::Turn::kOther;
      case kDone:
        if (w == Waiting::kStatistics) {
          statisticsClosed = true;  // the player closes them
          return GamePlayer::Turn::kPlayer;
        }
        return GamePlayer::Turn::kStop;
    }
    return GamePlayer::Turn::kStop;
  })) << player.Record().problem;
  EXPECT_TRUE(statisticsClosed);
  EXPECT_FALSE(t.m_idle);
  EXPECT_EQ(t.m_dealNumber, 1);
  EXPECT_EQ(g_ScoreRowCount, 0);
  EXPECT_EQ(t.m_totalTheirs, 0);
  EXPECT_TRUE(t.m_waitingForAuctionDialog) << "the new game's auction waits for the user";
  EXPECT_FALSE(::IsWindowVisible(question));
  EXPECT_EQ(g_NewGameRequested, 0);
}

}  // namespace
