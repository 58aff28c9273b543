// Clicks on the board and the cursor: the name links of an online game, the hand cursor
// over them, and where a click on the user's cards lands.
#include "armscii.h"
#include "resources/web_site.h"
#include "table/hand_hit_test.h"
#include "table/menu_items.h"
#include "tests/board/board_fixture.h"
#include "tests/common/recording_opener.h"

using namespace boardtest;
namespace headless = platform::headless;

namespace {

// Sends pointer events to the table window and checks what follows: the address handed to the
// recording opener, or the cursor in force afterwards. The window tests start from a dealt board
// with four names shown, and clear m_offline themselves where they need the links. The card tests
// at the end use no window: they pass a computed layout and slot states straight to the hit-test
// functions.
class InputTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Deal("7C", "8C", "9C", "10C");
    View().m_shownName[Seat::You] = "Արամ"_arm;
    View().m_shownName[Seat::Opponent1] = "Կարեն"_arm;
    View().m_shownName[Seat::Partner] = "Lilit 1"_arm;
    View().m_shownName[Seat::Opponent2] = "Ա&Բ"_arm;
    Repaint();
  }
  CRect Label(int seat) {
    CRect r;
    View().GetNameRect(seat, &r);
    return r;
  }
  // A click a moment after the last one (not a double click).
  void ClickAt(CPoint p) {
    Pause(600);
    headless::Click(View().m_hWnd, p.x, p.y);
    Pump();
  }
  HCURSOR CursorAt(CPoint p) {
    // The move is pumped first, so that the window has handled it before GetCursor reads the
    // result.
    headless::MouseMove(View().m_hWnd, p.x, p.y);
    Pump();
    return ::GetCursor();
  }
  testopener::RecordingOpener opener_{"board_input_test"};
};

}  // namespace

TEST_F(InputTest, OnlineNamesLinkToThePlayersPagesPercentEncoded) {
  View().m_offline = false;
  // Indexed by seat, with entry 0 unused. Every byte of a name is escaped, plain letters too: L
  // gives %4C, and the ampersand %26, which would otherwise start a new query parameter.
  const char* expected[5] = {nullptr, "/userinfo.php?user=%B2%F1%B3%D9",
                             "/userinfo.php?user=%CE%B3%F1%BB%DD",
                             "/userinfo.php?user=%4C%69%6C%69%74%20%31",
                             "/userinfo.php?user=%B2%26%B4"};
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    SCOPED_TRACE(testing::Message() << "seat " << seat);
    ClickAt(Label(seat).CenterPoint());
    EXPECT_EQ(opener_.Lines(), std::vector<std::string>{std::string(kWebSiteAddress) + expected[seat]});
  }
}

TEST_F(InputTest, NameLinksAreFollowedOnlyOnlineAndWithNoDropDownOpen) {
  ClickAt(Label(Seat::Partner).CenterPoint());  // against the computer: nothing
  View().m_offline = false;
  View().OpenHelpMenu();
  ClickAt(Label(Seat::Partner).CenterPoint());  // closes the drop-down only
  EXPECT_EQ(View().m_openMenu, OpenMenu::None);
  ClickAt(Label(Seat::You).CenterPoint());
  EXPECT_EQ(opener_.Lines(),
            std::vector<std::string>{std::string(kWebSiteAddress) + "/userinfo.php?user=%B2%F1%B3%D9"})
      << "only the last click opened a page";
}

TEST_F(InputTest, HandCursorOverTheNamesOfAnOnlineGame) {
  // System cursors are shared, so equal handles mean the same cursor.
  const HCURSOR hand = ::LoadCursorA(nullptr, IDC_HAND);
  const HCURSOR arrow = ::LoadCursorA(nullptr, IDC_ARROW);
  const CRect you = Label(Seat::You);
  EXPECT_EQ(CursorAt(you.CenterPoint()), arrow) << "against the computer";
  View().m_offline = false;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    SCOPED_TRACE(testing::Message() << "seat " << seat);
    const CRect label = Label(seat);
    EXPECT_EQ(CursorAt(label.TopLeft()), hand);
    // A CRect excludes its right and bottom edges: right - 1 is the last column inside, right the
    // first one outside.
    EXPECT_EQ(CursorAt(CPoint(label.right - 1, label.bottom - 1)), hand) << "the label's far corner";
    EXPECT_EQ(CursorAt(CPoint(label.right, label.bottom - 1)), arrow);
    EXPECT_EQ(CursorAt(CPoint(label.left - 1, label.top)), arrow);
  }
}

TEST(HandHitTest, ClicksOnTheUsersCards) {
  // With bottom B = 503 and card height H = 96, the limits named in the cases are 503 - 96 - 2 =
  // 405 and 503 - 27 = 476.
  const BoardLayout b = MakeBoardLayout(CRect(0, 20, 540, 503), 71, 96);
  // Slot 3 raised, slot 5 played; slot k covers x from 129 + 30(k - 1) to 71 more.
  const int states[10] = {0, 1, 1, 2, 1, 0, 1, 1, 1, 0};
  struct Case {
    const char* what;
    int x, y;
    // The slot that changes and its new state; 0, 0 means no change. At x = 194 slots 1 to 3
    // overlap: y = 440 hits raised slot 3, while y = 490 lies below it and reaches slot 2.
    int slot, state;
  } selection[] = {
      {"overlap zone flips a lowered card", 134, 440, 1, 2},
      {"overlap zone flips the top-most card, here raised", 194, 440, 3, 1},
      {"between zones (B - H - 2) the flip wins", 170, 405, 2, 2},
      {"between zones (B - 27) the flip wins", 170, 476, 2, 2},
      {"raised-only zone lowers the raised card under a lowered one", 240, 390, 3, 1},
      {"raised-only zone above lowered cards: nothing", 140, 390, 0, 0},
      {"lowered-only zone raises the top-most lowered card", 194, 490, 2, 2},
      {"a played slot is passed over", 260, 440, 4, 2},
      {"right end of the row", 410, 440, 8, 2},
      {"beyond the row", 412, 440, 0, 0},
      {"left of the row", 128, 440, 0, 0},
  };
  for (const Case& c : selection) {
    SlotChange change = SelectionClick(b, states, c.x, c.y);
    EXPECT_EQ(change.slot, c.slot) << c.what;
    EXPECT_EQ(change.state, c.state) << c.what;
  }
  struct PlayCase {
    const char* what;
    // Here a raised card answers at the lowered row's height: slot 3 is still hit at y = 501,
    // unlike in the selection cases, and not at 404.
    int x, y, slot;
  } play[] = {
      {"above the lowered row", 194, 404, 0},
      {"top of the lowered row: the raised card on top", 194, 405, 3},
      {"bottom of the row", 194, 501, 3},
      {"below the row", 194, 502, 0},
      {"a played slot is passed over", 300, 450, 6},
  };
  for (const PlayCase& c : play) EXPECT_EQ(PlayedSlotAt(b, states, c.x, c.y), c.slot) << c.what;
}
