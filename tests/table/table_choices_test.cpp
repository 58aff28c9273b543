// The choices of the card-back, players'-names and animation-speed dialogs reaching the
// table window: the other seats' hands redrawn with the new back; the names stored, and
// during a game against the computer shown at once at the seats, on the score sheet and
// in the statistics; the speed that sets the pause at the end of a trick.
#include "armscii.h"
#include "dialogs/score_table.h"
#include "support/app_messages.h"
#include "table/menu_items.h"
#include "tests/common/main_window_fixture.h"

namespace {

class TableChoicesTest : public mainwindow::MainWindowTest {
 protected:
  void StartComputerGame() {
    RunLoop({[&] { Table().PostMessage(WM_APP_NEW_GAME); },
             [] { platform::headless::KeyPress(VK_RETURN); }});  // the greeting
    ASSERT_FALSE(Table().m_idle);
  }
  // Shows a dialog as its menu item does and clicks one of its controls.
  void Click(CWnd& dialog, int id) {
    RECT r{};
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, id), &r);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(dialog.m_hWnd, &p);
    platform::headless::Click(dialog.m_hWnd, p.x, p.y);
  }
};

TEST_F(TableChoicesTest, AChosenCardBackRedrawsTheOtherHandsAtOnce) {
  Open();
  CChildView& t = Table();
  StartComputerGame();
  const POINT onPartnerHand{t.m_handsLeft + 5, t.m_board.top + 40};
  const COLORREF before = platform::headless::ReadWindowPixel(t.m_hWnd, onPartnerHand.x, onPartnerHand.y);
  t.m_chooseDeckDialog.SetDeck(t.m_cardBack);
  t.CenterWindowOnView(&t.m_chooseDeckDialog, false);
  t.m_chooseDeckDialog.ShowWindow(SW_SHOW);
  RunLoop({[&] { Click(t.m_chooseDeckDialog, 1055); },  // the radio of back 55
           [&] { Click(t.m_chooseDeckDialog, CChooseDeckDialog::kAcceptId); }});
  EXPECT_EQ(t.m_cardBack, 55);
  EXPECT_NE(platform::headless::ReadWindowPixel(t.m_hWnd, onPartnerHand.x, onPartnerHand.y), before);
  mainwindow::SavePicture(frame_->m_hWnd, "table_card_back_55.png");
}

TEST_F(TableChoicesTest, NewNamesReachTheSeatsOnlyDuringAComputerGame) {
  for (bool running : {true, false}) {
    SCOPED_TRACE(running ? "during a game" : "while idle");
    TearDown();
    SetUp();
    Open();
    CChildView& t = Table();
    t.m_storedName[Seat::Partner] = "Old";
    if (running) StartComputerGame();
    t.m_playersNamesDialog.SetNames("Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm);
    t.m_playersNamesDialog.ShowWindow(SW_SHOW);
    RunLoop({[&] { Click(t.m_playersNamesDialog, CPlayersNamesDialog::kAcceptId); }});
    EXPECT_EQ(t.m_storedName[Seat::Opponent1], CString("Գագիկ"_arm));
    EXPECT_EQ(t.m_storedName[Seat::Partner], CString("Անի"_arm));
    EXPECT_EQ(t.m_storedName[Seat::Opponent2], CString("Սոնա"_arm));
    const CString shown = running ? CString("Անի"_arm) : CString("");
    EXPECT_EQ(t.m_shownName[Seat::Partner], shown);
    if (running) {
      EXPECT_EQ(g_ScoreNames[2], shown);
      EXPECT_EQ(t.m_stats[Seat::Partner].name, shown);
    }
  }
}

// The menu item "Անիմացիան" shows the speed dialog; its buttons set the table's speed.
TEST_F(TableChoicesTest, TheChosenAnimationSpeedReachesTheTable) {
  Open();
  CChildView& t = Table();
  for (int id : {CAnimSpeedDialog::kSlowId, CAnimSpeedDialog::kNormalId}) {
    t.RunMenuItem(MenuItem::Animation);
    ASSERT_TRUE(t.m_animSpeedDialog.IsWindowVisible());
    RunLoop({[&] { Click(t.m_animSpeedDialog, id); }});
    EXPECT_EQ(t.m_fastAnimation, id == CAnimSpeedDialog::kNormalId);
    EXPECT_FALSE(t.m_animSpeedDialog.IsWindowVisible());
  }
}

}  // namespace
