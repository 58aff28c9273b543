// A game against the computer in the program's own main window, scored to its end: each
// deal dealt by the game flow, given a random contract and announcements, played with
// random legal cards and scored, the score sheet shown over the table after each; then
// the statistics window, the board reset and the new-game question.
#include <cstdlib>
#include <random>
#include <string>

#include "armscii.h"
#include "dialogs/score_table.h"
#include "dialogs/statistics_dialog.h"
#include "support/app_messages.h"
#include "table/table_timers.h"
#include "tests/common/cards_text.h"
#include "tests/common/main_window_fixture.h"
#include "tests/common/random_deal.h"

namespace {

namespace headless = platform::headless;

class GameEndTest : public mainwindow::MainWindowTest {
 protected:
  void TearDown() override {
    g_ScoreRowCount = 0;
    for (CString& name : g_ScoreNames) name.Empty();
    mainwindow::MainWindowTest::TearDown();
  }
};

// Runs the program's message step on everything queued now (paints included).
void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) ProcessMessage(&msg);
}

CPoint Centre(HWND hwnd) {
  RECT r{};
  ::GetWindowRect(hwnd, &r);
  return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The user's name left empty: the statistics give it its endings all the same.
TEST_F(GameEndTest, AGameEndsWithTheStatisticsAndTheQuestionToPlayAgain) {
  Open();
  CChildView& t = Table();
  t.m_storedName[Seat::You] = "";
  t.m_storedName[Seat::Opponent1] = "Գագիկ"_arm;
  t.m_storedName[Seat::Partner] = "Անի"_arm;
  t.m_storedName[Seat::Opponent2] = "Սոնա"_arm;
  std::srand(301);  // the same deals at every run
  RunLoop({[&] { t.PostMessage(WM_APP_NEW_GAME); },
           [] { platform::headless::KeyPress(VK_RETURN); }});  // the greeting, name empty
  ASSERT_FALSE(t.m_idle);
  EXPECT_EQ(g_ScoreNames[2], CString("Անի"_arm));

  std::mt19937 rng(301);
  int deals = 0;
  while (!t.GameIsOver()) {
    ASSERT_LT(++deals, 100) << "the game never ends";
    cards_text::TrumpScope trump(random_deal::Random(rng, 0, 4));
    random_deal::RandomContract(t, rng);
    t.UpdateStatusText();
    random_deal::RandomAnnouncements(t, rng);
    t.DetectKemoHolder();
    random_deal::PlayRandomLegalTricks(t, rng);
    ASSERT_FALSE(HasFatalFailure());
    const int oursBefore = t.m_totalOurs, theirsBefore = t.m_totalTheirs;
    t.ScoreDeal();
    EXPECT_GE(t.m_totalOurs, oursBefore);
    EXPECT_GE(t.m_totalTheirs, theirsBefore);
    ASSERT_EQ(g_ScoreRowCount, deals);
    EXPECT_EQ(g_ScoreOurs[deals], t.m_totalOurs);
    EXPECT_TRUE(t.m_scoreDialog.IsWindowVisible()) << "the sheet shows after every deal";
    EXPECT_FALSE(t.m_scoreDialog.m_detailsDialog.IsWindowVisible()) << "the details wait";
    EXPECT_EQ(t.m_statusText, CString("Դեռ ոչ ոք ոչինչ չի ասել"_arm));
    // The deal-scored timer's next deal.
    t.KillTimer(TIMER_DEAL_SCORED);
    if (!t.GameIsOver()) t.StartDeal();
  }
  const CPoint table = Centre(t.m_hWnd), sheet = Centre(t.m_scoreDialog.m_hWnd);
  EXPECT_LE(std::abs(sheet.x - table.x), 1);
  EXPECT_LE(std::abs(sheet.y - table.y), 1);
  Pump();
  mainwindow::SavePicture(t.m_scoreDialog.m_hWnd, "game_end_score_sheet.png");
  const char* pictures = std::getenv("KEMO_PICTURES");
  EXPECT_TRUE(headless::SaveScreenPng(std::string(pictures ? pictures : ".") + "/game_end_screen.png"));

  bool shown = false;
  headless::SetIdleHook([&] {
    if (shown) return;
    shown = true;
    const HWND front = ::GetActiveWindow();
    auto* statistics = dynamic_cast<CStatisticsDialog*>(CWnd::FromHandlePermanent(front));
    ASSERT_NE(statistics, nullptr) << "the statistics window is in front";
    mainwindow::SavePicture(front, "statistics_game_end.png");
    EXPECT_EQ(statistics->m_ourTotal, t.m_totalOurs);
    EXPECT_EQ(statistics->m_theirTotal, t.m_totalTheirs);
    for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
      EXPECT_EQ(statistics->m_stats[seat - 1].name, t.m_stats[seat].name);
      EXPECT_EQ(statistics->m_stats[seat - 1].cardPoints, t.m_stats[seat].cardPoints);
    }
    const std::string first = platform::armscii::ToUtf8(
        StatisticsLines(statistics->m_stats, statistics->m_ourTotal, statistics->m_theirTotal)[0].text.str());
    const bool oursWon = t.m_totalOurs > t.m_totalTheirs;
    EXPECT_EQ(first, oursWon ? "Խաղն ավարտվեց ի և Անիի" : "Խաղն ավարտվեց Գագիկի և Սոնայի");
    RECT r{};
    ::GetWindowRect(::GetDlgItem(front, CStatisticsDialog::kCloseId), &r);
    POINT button = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(front, &button);
    headless::Click(front, button.x, button.y);
  });
  t.GameOver();
  headless::SetIdleHook({});
  EXPECT_TRUE(shown);

  EXPECT_TRUE(t.m_idle) << "the board is reset";
  EXPECT_TRUE(t.m_shownName[Seat::Partner].IsEmpty());
  EXPECT_EQ(t.m_pendingGameKind, 1) << "a yes starts another game against the computer";
  EXPECT_TRUE(t.m_askNewGameDialog.IsWindowVisible());
  const CPoint question = Centre(t.m_askNewGameDialog.m_hWnd);
  EXPECT_LE(std::abs(question.x - table.x), 1);
  EXPECT_LE(std::abs(question.y - table.y), 1);
}

}  // namespace
