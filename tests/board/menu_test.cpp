// The self-drawn menu through the real input path: scripted pointer moves and clicks on
// the table window, the drop-downs as they are drawn, and what each built item does.
#include <filesystem>

#include "armscii.h"
#include "model/announcement_texts.h"
#include "resources/web_site.h"
#include "table/menu_items.h"
#include "table/table_timers.h"
#include "tests/board/board_fixture.h"
#include "tests/common/recording_opener.h"

using namespace boardtest;
namespace headless = platform::headless;

namespace {

constexpr COLORREF kBorder = RGB(165, 165, 165);
constexpr COLORREF kSeparator = RGB(164, 164, 164);
COLORREF Highlight() { return ::GetSysColor(COLOR_HIGHLIGHT); }
COLORREF GreyText() { return ::GetSysColor(COLOR_GRAYTEXT); }

// A point inside an item's row, away from its texts.
CPoint InRow(int id) {
  CRect row = MenuItemShapeOf(id, true).row;
  return CPoint(row.right - 3, row.bottom - 2);
}

class MenuTest : public BoardTest {
 protected:
  void MoveTo(CPoint p) {
    headless::MouseMove(View().m_hWnd, p.x, p.y);
    Settle();
  }
  // A click a moment after the last one: two clicks within the double-click time make
  // a double click, which the table does not take.
  void ClickAt(CPoint p) {
    Pause(600);
    headless::Click(View().m_hWnd, p.x, p.y);
    Settle();
  }
  void Key(UINT vk) {
    headless::KeyPress(vk);
    Settle();
  }
  // A click on "Խաղ": the drop-down opens on the timer that the click sets.
  void OpenGame() {
    ClickAt(CPoint(15, 8));
    ASSERT_EQ(View().m_openMenu, OpenMenu::Game);
  }
  bool RowLit(const Pixels& p, int id) { return p.At(InRow(id).x, InRow(id).y) == Highlight(); }
  bool Captured() { return ::GetCapture() == View().m_hWnd; }
};

}  // namespace

TEST_F(MenuTest, EachDropDownOpensAndIsDrawnInItsBox) {
  View().m_announcingAllowed = true;
  OpenGame();
  Pixels game = ReadClient(View().m_hWnd);
  EXPECT_EQ(game.At(0, 100), kBorder);
  EXPECT_EQ(game.At(193, 100), kBorder);
  EXPECT_EQ(game.At(100, 240), kBorder);
  EXPECT_EQ(game.Count(CRect(0, 18, 194, 19), GreyText()), 194) << "the shadow along its top";
  for (int y : kGameSeparatorY) EXPECT_EQ(game.Count(CRect(4, y, 190, y + 1), kSeparator), 186) << y;
  EXPECT_TRUE(RowLit(game, MenuItem::Game)) << "the bar item stays lit";
  // Disabled rows in grey text, enabled ones in black.
  EXPECT_GT(game.CountGrey(MenuItemShapeOf(MenuItem::Score, true).row), 40);
  EXPECT_EQ(game.CountDark(MenuItemShapeOf(MenuItem::Score, true).row), 0);
  EXPECT_GT(game.CountDark(MenuItemShapeOf(MenuItem::CardBack, true).row), 40);
  // The arrows of the two sub-menu items: 7, 5, 3 and 1 pixels.
  for (int c : {31, 103})
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(game.Count(CRect(180 + j, c - 4, 181 + j, c + 5), kBlack), 7 - 2 * j) << c << " " << j;
  SavePicture(Main(), "menu_game.png");

  MoveTo(InRow(MenuItem::NewGame));
  EXPECT_EQ(View().m_openMenu, OpenMenu::GameAndNewGame);
  MoveTo(InRow(MenuItem::AgainstComputer));
  Pixels newGame = ReadClient(View().m_hWnd);
  EXPECT_TRUE(RowLit(newGame, MenuItem::NewGame)) << "its item stays lit in the sub-menu";
  EXPECT_TRUE(RowLit(newGame, MenuItem::AgainstComputer));
  EXPECT_EQ(newGame.Count(CRect(189, 19, 190, 62), GreyText()), 43) << "the shadow on its left";
  SavePicture(Main(), "menu_new_game.png");

  MoveTo(InRow(MenuItem::Announce));
  EXPECT_EQ(View().m_openMenu, OpenMenu::GameAndAnnounce);
  Pixels repaired = ReadClient(View().m_hWnd);
  EXPECT_EQ(repaired.CountNot(CRect(194, 20, 355, 62), kTableColour), 0) << "the new-game box is gone";
  EXPECT_EQ(repaired.At(193, 40), kBorder) << "and the game box's edge is whole again";
  MoveTo(InRow(MenuItem::FirstAnnouncement + 3));
  SavePicture(Main(), "menu_announce.png");

  MoveTo(CPoint(60, 8));  // onto "Օգնություն": the help drop-down takes over
  EXPECT_EQ(View().m_openMenu, OpenMenu::Help);
  Pixels help = ReadClient(View().m_hWnd);
  EXPECT_EQ(help.CountNot(CRect(0, 115, 38, 241), kTableColour), 0) << "the game box is gone";
  EXPECT_EQ(help.At(38, 60), kBorder);
  EXPECT_EQ(help.At(292, 60), kBorder);
  EXPECT_TRUE(RowLit(help, MenuItem::Help));
  EXPECT_FALSE(RowLit(help, MenuItem::Game));
  SavePicture(Main(), "menu_help.png");

  MoveTo(CPoint(15, 8));  // and back
  EXPECT_EQ(View().m_openMenu, OpenMenu::Game);
  EXPECT_EQ(ReadClient(View().m_hWnd).CountNot(CRect(194, 20, 293, 115), kTableColour), 0);
}

TEST_F(MenuTest, PointerLightsOneItemAtATimeAndKeepsTheMouse) {
  MoveTo(CPoint(15, 8));
  EXPECT_TRUE(RowLit(ReadClient(View().m_hWnd), MenuItem::Game));
  EXPECT_TRUE(Captured());
  MoveTo(CPoint(300, 300));
  EXPECT_FALSE(RowLit(ReadClient(View().m_hWnd), MenuItem::Game));
  EXPECT_FALSE(Captured()) << "released off the menus while nothing is open";

  OpenGame();
  MoveTo(InRow(MenuItem::CardBack));
  MoveTo(InRow(MenuItem::PlayerNames));
  Pixels p = ReadClient(View().m_hWnd);
  EXPECT_FALSE(RowLit(p, MenuItem::CardBack));
  EXPECT_TRUE(RowLit(p, MenuItem::PlayerNames));
  EXPECT_EQ(View().m_hoverMenuItem, MenuItem::PlayerNames);
  // A disabled item lights up in grey text.
  MoveTo(InRow(MenuItem::LastTrick));
  p = ReadClient(View().m_hWnd);
  EXPECT_TRUE(RowLit(p, MenuItem::LastTrick));
  EXPECT_GT(p.CountGrey(MenuItemShapeOf(MenuItem::LastTrick, true).row, 128), 10);
  // Off all menus the drop-down stays open and the mouse captured.
  MoveTo(CPoint(400, 300));
  EXPECT_EQ(View().m_openMenu, OpenMenu::Game);
  EXPECT_TRUE(Captured());
  EXPECT_FALSE(RowLit(ReadClient(View().m_hWnd), MenuItem::LastTrick));
  // "Ասել" opens nothing while announcing is not allowed.
  MoveTo(InRow(MenuItem::Announce));
  EXPECT_EQ(View().m_openMenu, OpenMenu::Game);
}

TEST_F(MenuTest, ClicksThatCloseAndClicksThatLeaveTheDropDownOpen) {
  struct Case {
    const char* what;
    CPoint at;
    int openAfter;
  } cases[] = {
      {"\"Խաղ\" again closes its drop-down", CPoint(15, 8), OpenMenu::None},
      {"outside the box closes it", CPoint(300, 300), OpenMenu::None},
      {"inside the box between rows leaves it open", CPoint(100, 43), OpenMenu::Game},
      {"\"Ասել\" leaves it open", InRow(MenuItem::Announce), OpenMenu::Game},
      {"a disabled item leaves it open", InRow(MenuItem::Score), OpenMenu::Game},
      {"\"Նոր խաղ\" closes the menus", InRow(MenuItem::NewGame), OpenMenu::None},
      {"an acting item closes the menus", InRow(MenuItem::CardBack), OpenMenu::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenGame();
    ClickAt(c.at);
    EXPECT_EQ(View().m_openMenu, c.openAfter);
    if (c.openAfter == OpenMenu::None) {
      EXPECT_EQ(ReadClient(View().m_hWnd).CountNot(CRect(0, 20, 540, 501), kTableColour), 0)
          << "the board is whole again";
      MoveTo(CPoint(300, 300));
      EXPECT_FALSE(Captured());
    }
    View().CloseMenus();
  }
}

// Clicks on both bar items taken one after the other before a drop-down has opened (as
// clicks made during a voice are): the last click's drop-down is the one open, and when
// it closes nothing of the other is left on the board.
TEST_F(MenuTest, BarClicksTakenTogetherOpenOnlyTheLastOnesDropDown) {
  const CPoint game(15, 8), help(70, 8);
  struct Case {
    const char* what;
    bool helpOpenBefore;
    CPoint first, second;
    int openAfter;
  } cases[] = {
      {"\"Խաղ\" then \"Օգնություն\"", false, game, help, OpenMenu::Help},
      {"\"Օգնություն\" then \"Խաղ\"", false, help, game, OpenMenu::Game},
      {"\"Խաղ\" with the help open, then \"Օգնություն\"", true, game, help, OpenMenu::Help},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.helpOpenBefore) {
      ClickAt(help);
      ASSERT_EQ(View().m_openMenu, OpenMenu::Help);
    }
    Pause(600);
    headless::Click(View().m_hWnd, c.first.x, c.first.y);
    headless::Click(View().m_hWnd, c.second.x, c.second.y);
    Settle();
    EXPECT_EQ(View().m_openMenu, c.openAfter);
    View().CloseMenus();
    EXPECT_EQ(ReadClient(View().m_hWnd).CountNot(CRect(0, 20, 540, 501), kTableColour), 0)
        << "the board is whole again";
  }
}

TEST_F(MenuTest, SoundItemTogglesAndNamesItsNextState) {
  for (int expected : {0, 1, 0}) {
    OpenGame();
    Pixels before = ReadClient(View().m_hWnd);
    ClickAt(InRow(MenuItem::Sound));
    EXPECT_EQ(View().m_soundOn, expected);
    OpenGame();
    Pixels after = ReadClient(View().m_hWnd);
    const CRect row = MenuItemShapeOf(MenuItem::Sound, true).row;
    EXPECT_GT(before.CountDark(row), 40);
    int changed = 0;
    for (int y = row.top; y < row.bottom; ++y)
      for (int x = row.left; x < row.right; ++x) changed += before.At(x, y) != after.At(x, y);
    EXPECT_GT(changed, 20) << "the item's text changed";
    ClickAt(CPoint(300, 300));
  }
}

TEST_F(MenuTest, ExitDestroysTheMainWindow) {
  const HWND main = Main();
  OpenGame();
  ClickAt(InRow(MenuItem::Exit));
  EXPECT_FALSE(::IsWindow(main));
  frame_ = nullptr;  // the frame went with its window
}

TEST_F(MenuTest, HelpItemsAndF1OpenTheirDocumentsInTheCurrentFolder) {
  testopener::RecordingOpener opener("menu_opener", "pwd; printf '%s\\n' \"$@\"");
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* opened;
  } cases[] = {
      {"rules", [&] { ClickAt(CPoint(60, 8)); ClickAt(InRow(MenuItem::Rules)); }, "readme.doc"},
      {"F1", [&] { Key(VK_F1); }, "readme.doc"},
      {"what's new", [&] { ClickAt(CPoint(60, 8)); ClickAt(InRow(MenuItem::WhatsNew)); },
       "What's new in Kemo 2.1.doc"},
      {"web site", [&] { ClickAt(CPoint(60, 8)); ClickAt(InRow(MenuItem::WebSite)); }, kWebSiteAddress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    EXPECT_EQ(View().m_openMenu, OpenMenu::None);
    EXPECT_EQ(opener.Lines(), (std::vector<std::string>{here, c.opened}));
  }
}

TEST_F(MenuTest, AnnouncementKeysAndItemsActOnlyWhileAnnouncing) {
  const UINT keys[] = {'T', '5', '1', '4'};
  for (UINT key : keys) {
    Key(key);
    EXPECT_EQ(View().m_announcementKind[Seat::You], 0);
    EXPECT_FALSE(View().KillTimer(TIMER_USER_ANNOUNCES));
  }
  for (int kind = 1; kind <= 4; ++kind) {
    View().m_announcingAllowed = true;
    Key(keys[kind - 1]);
    EXPECT_EQ(View().m_announcementKind[Seat::You], kind);
    EXPECT_EQ(View().m_bubbleText[Seat::You], AnnouncementText(kind, false)) << "it ran";
    EXPECT_FALSE(View().m_announcingAllowed) << "once a deal";
  }
  View().m_announcingAllowed = true;
  Key('6');  // not an announcement key
  EXPECT_EQ(View().m_announcementKind[Seat::You], 4);
  EXPECT_FALSE(View().KillTimer(TIMER_USER_ANNOUNCES));

  // From the sub-menu: "2 հատ 50" is kind 7.
  OpenGame();
  MoveTo(InRow(MenuItem::Announce));
  MoveTo(InRow(12));
  headless::Click(View().m_hWnd, InRow(12).x, InRow(12).y);
  Pump();  // the timer is not let run
  EXPECT_EQ(View().m_announcementKind[Seat::You], 7);
  EXPECT_TRUE(View().KillTimer(TIMER_USER_ANNOUNCES));
  EXPECT_EQ(View().m_openMenu, OpenMenu::None);
}

TEST_F(MenuTest, RepaintWhileOpenKeepsTheMenuInFront) {
  View().m_announcingAllowed = true;
  OpenGame();
  for (int row : {MenuItem::CardBack, MenuItem::FirstAnnouncement + 2}) {
    SCOPED_TRACE(testing::Message() << "pointer on item " << row);
    if (row == MenuItem::FirstAnnouncement + 2) MoveTo(InRow(MenuItem::Announce));
    MoveTo(InRow(row));
    Pixels open = ReadClient(View().m_hWnd);
    View().Invalidate(TRUE);
    Settle();
    EXPECT_TRUE(open.colours == ReadClient(View().m_hWnd).colours);
  }
}

// The drop-downs are drawn over the auction panel, and closing one repaints the board
// beneath it: the panel then repaints what they covered. Both sub-menu and drop-down,
// closed one after the other, leave the panel as it was.
TEST_F(MenuTest, ClosingTheMenuOverTheAuctionPanelRepaintsThePanel) {
  View().m_idle = false;
  View().m_bestBid.value = 7;
  View().OpenAuctionDialog(1);
  Settle();
  const HWND panel = View().m_vekamDialog.m_hWnd;
  ASSERT_NE(panel, nullptr);
  View().SetFocus();  // as the click on "Խաղ" does: the panel shows no focus then
  Settle();
  const Pixels before = ReadClient(panel);
  View().m_announcingAllowed = true;
  OpenGame();
  MoveTo(InRow(MenuItem::Announce));
  ASSERT_EQ(View().m_openMenu, OpenMenu::GameAndAnnounce);
  EXPECT_FALSE(ReadClient(panel).colours == before.colours) << "the menu lies over the panel";
  MoveTo(InRow(MenuItem::CardBack));  // the sub-menu closes
  ASSERT_EQ(View().m_openMenu, OpenMenu::Game);
  ClickAt(CPoint(400, 300));  // beside the drop-down: it closes
  ASSERT_EQ(View().m_openMenu, OpenMenu::None);
  EXPECT_TRUE(ReadClient(panel).colours == before.colours);
}

TEST_F(MenuTest, FrameClicksAndMovesCloseTheMenuAndUnlightTheBar) {
  // Client coordinates of the main window: its caption lies above them.
  const CPoint caption(250, -10);
  MoveTo(CPoint(60, 8));
  headless::MouseMove(Main(), caption.x, caption.y);  // the pointer leaves for the caption
  Settle();
  EXPECT_EQ(View().m_hoverMenuItem, 0);
  EXPECT_FALSE(RowLit(ReadClient(View().m_hWnd), MenuItem::Help));

  OpenGame();
  MoveTo(InRow(MenuItem::NewGame));
  MoveTo(InRow(MenuItem::Online));
  Pause(600);
  headless::Click(Main(), caption.x, caption.y);
  Settle();
  EXPECT_EQ(View().m_openMenu, OpenMenu::None);
  EXPECT_EQ(ReadClient(View().m_hWnd).CountNot(CRect(0, 20, 540, 501), kTableColour), 0);
  // The item still remembered as lit is not drawn over the board afterwards.
  MoveTo(CPoint(300, 300));
  EXPECT_EQ(ReadClient(View().m_hWnd).CountNot(CRect(0, 20, 540, 501), kTableColour), 0);
}

TEST_F(MenuTest, NewGameItemsAndKeysStartAGameOrAskFirst) {
  View().m_nameAsked = true;  // the greeting of the run's first game was answered before
  OpenGame();
  MoveTo(InRow(MenuItem::NewGame));
  ClickAt(InRow(MenuItem::AgainstComputer));
  EXPECT_EQ(View().m_openMenu, OpenMenu::None);
  EXPECT_FALSE(View().m_idle);
  EXPECT_EQ(View().m_dealNumber, 1);
  // During a game F2 and F3 only ask whether to start a new one, of their kind. The
  // auction panel of the user's first call holds the keyboard focus; the keys reach the
  // table once it has the focus back (as after a click on the menu).
  View().SetFocus();
  CWnd& question = View().m_askNewGameDialog;
  for (UINT key : {VK_F2, VK_F3}) {
    SCOPED_TRACE(testing::Message() << "key " << key);
    question.ShowWindow(SW_HIDE);
    Key(key);
    EXPECT_TRUE(question.IsWindowVisible());
    EXPECT_EQ(View().m_pendingGameKind, key == VK_F2 ? 1 : 0);
    EXPECT_EQ(View().m_dealNumber, 1);
  }
  question.ShowWindow(SW_HIDE);
  View().ResetBoard();
  Key(VK_F2);
  EXPECT_FALSE(View().m_idle) << "F2 on the idle table starts a game";
}

TEST_F(MenuTest, AboutAndAnimationItemsShowTheirDialogsCentredOnTheTable) {
  CRect table;
  View().GetWindowRect(&table);
  struct Case {
    const char* what;
    CPoint bar;
    int item;
    CWnd* dialog;
  } cases[] = {
      {"about box", CPoint(60, 8), MenuItem::About, &View().m_aboutBox},
      {"animation speed", CPoint(15, 8), MenuItem::Animation, &View().m_animSpeedDialog},
      {"card back", CPoint(15, 8), MenuItem::CardBack, &View().m_chooseDeckDialog},
      {"players' names", CPoint(15, 8), MenuItem::PlayerNames, &View().m_playersNamesDialog},
  };
  View().m_cardBack = 63;
  View().m_storedName[Seat::Opponent1] = "Ա"_arm;
  View().m_storedName[Seat::Partner] = "Բ"_arm;
  View().m_storedName[Seat::Opponent2] = "Գ"_arm;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClickAt(c.bar);
    ClickAt(InRow(c.item));
    EXPECT_TRUE(c.dialog->IsWindowVisible());
    CRect placed;
    c.dialog->GetWindowRect(&placed);
    EXPECT_EQ(placed.TopLeft(), CentredOn(table, placed.Width(), placed.Height()));
    c.dialog->ShowWindow(SW_HIDE);
  }
  EXPECT_EQ(View().m_chooseDeckDialog.m_deck, 63 - 54) << "the back in use is the one chosen";
  EXPECT_EQ(View().m_playersNamesDialog.m_partnerName, "Բ"_arm);
  EXPECT_EQ(View().m_playersNamesDialog.m_rightOpponentName, "Գ"_arm);
}

TEST_F(MenuTest, LastTrickItemAndF6ShowTheCollectedTrick) {
  CLastTrickDialog& window = View().m_lastTrickDialog;
  Key(VK_F6);
  EXPECT_FALSE(window.IsWindowVisible()) << "no trick collected yet";
  View().m_lastTrickAvailable = true;
  View().m_lastTrickLeader = Seat::Partner;
  View().m_lastTrick[Seat::Partner] = Card(Suit::Hearts, 14);
  CRect table;
  View().GetWindowRect(&table);
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "F6" : "the menu item");
    if (way == 0) {
      Key(VK_F6);
    } else {
      OpenGame();
      ClickAt(InRow(MenuItem::LastTrick));
    }
    EXPECT_TRUE(window.IsWindowVisible());
    EXPECT_EQ(window.m_leader, Seat::Partner);
    EXPECT_EQ(window.m_cardPartner.suit, Suit::Hearts);
    CRect placed;
    window.GetWindowRect(&placed);
    EXPECT_EQ(placed.TopLeft(), CentredOn(table, placed.Width(), placed.Height()));
    window.ShowWindow(SW_HIDE);
  }
}

TEST_F(MenuTest, ScoreItemAndF9ShowTheSheetOnceThereIsAScore) {
  CWnd& sheet = View().m_scoreDialog;
  CWnd& details = View().m_scoreDialog.m_detailsDialog;
  Key(VK_F9);
  EXPECT_FALSE(sheet.IsWindowVisible()) << "no game, no score";
  View().m_scoreAvailable = true;
  CRect table;
  View().GetWindowRect(&table);
  for (int way = 0; way < 2; ++way) {
    SCOPED_TRACE(way == 0 ? "F9" : "the menu item");
    if (way == 0) {
      Key(VK_F9);
    } else {
      OpenGame();
      ClickAt(InRow(MenuItem::Score));
    }
    EXPECT_TRUE(sheet.IsWindowVisible());
    EXPECT_FALSE(details.IsWindowVisible()) << "the details wait for their button";
    for (CWnd* w : {&sheet, &details}) {
      CRect placed;
      w->GetWindowRect(&placed);
      EXPECT_EQ(placed.TopLeft(), CentredOn(table, placed.Width(), placed.Height()));
    }
    sheet.ShowWindow(SW_HIDE);
  }
}

TEST(MenuHitTest, RowsAreHitOnlyWhileTheirDropDownIsOpen) {
  struct Case {
    int open, x, y, id;
  } cases[] = {
      {OpenMenu::None, 0, 0, MenuItem::Game},       {OpenMenu::None, 37, 18, MenuItem::Game},
      {OpenMenu::None, 38, 18, MenuItem::Help},     {OpenMenu::Help, 111, 0, MenuItem::Help},
      {OpenMenu::None, 112, 5, 0},                  {OpenMenu::None, 15, 30, 0},
      {OpenMenu::Game, 3, 22, MenuItem::NewGame},   {OpenMenu::Game, 190, 39, MenuItem::NewGame},
      {OpenMenu::Game, 2, 30, 0},                   {OpenMenu::Game, 191, 30, 0},
      {OpenMenu::Game, 100, 40, 0},                 {OpenMenu::Game, 100, 237, MenuItem::Exit},
      {OpenMenu::Game, 100, 202, MenuItem::Sound},  {OpenMenu::Game, 100, 201, MenuItem::Animation},
      {OpenMenu::Help, 41, 94, MenuItem::About},    {OpenMenu::Help, 289, 66, MenuItem::WhatsNew},
      {OpenMenu::Help, 100, 120, 0},                {OpenMenu::Game, 60, 94, MenuItem::Announce},
      {OpenMenu::GameAndAnnounce, 192, 95, 6},      {OpenMenu::GameAndAnnounce, 301, 292, 16},
      {OpenMenu::GameAndAnnounce, 250, 293, 0},     {OpenMenu::GameAndAnnounce, 60, 94, MenuItem::Announce},
      {OpenMenu::GameAndNewGame, 351, 40, 26},      {OpenMenu::GameAndNewGame, 192, 41, 27},
      {OpenMenu::GameAndNewGame, 250, 59, 0},       {OpenMenu::Game, 250, 30, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MenuItemAt(c.open, c.x, c.y), c.id) << "open " << c.open << " at " << c.x << ", " << c.y;
}
