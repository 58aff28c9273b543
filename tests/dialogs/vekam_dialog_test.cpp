// The auction panel as the table window uses it: created over the table, given the state
// of the auction, the user's call made with clicks on the radio buttons, typing into the
// value box and the buttons; what reaches the table window, and the "What???" retort for
// values that cannot be bid.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/vekam_dialog.h"
#include "dialogs/what_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;

constexpr COLORREF kTableColour = RGB(0, 0x80, 0x40);

std::string Text(const Bid& b) {
  return "{kind " + std::to_string(b.kind) + ", suit " + std::to_string(b.suit) + ", value " +
         std::to_string(b.value) + ", kaput " + std::to_string(b.kaput) + "}";
}

// The table under the panel: painted in the table colour; records the panel's choice
// when told of it, as the table window reads it.
class AuctionTable : public CWnd {
 public:
  CVekamDialog* panel = nullptr;
  std::vector<Bid> reports;
  std::function<void()> onReport;  // what the table does next

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_APP_BID_CHOSEN) {
      reports.push_back(panel->GetBid());
      if (onReport) onReport();
      return 0;
    }
    if (message == WM_PAINT) {
      CPaintDC dc(this);
      CRect r;
      GetClientRect(&r);
      dc.FillSolidRect(&r, kTableColour);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

struct Rights {
  bool bid = true, dbl = false, redouble = false;
};

class VekamTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    table_.ShowWindow(SW_HIDE);  // the board below stands in for the table window
    ASSERT_TRUE(board_.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 20, 540, 501),
                              &main_, 1));
    board_.panel = &panel_;
    ScriptIdle({});  // no modal wait is expected unless a test scripts one
  }

  // The user's turn: the panel created at its place on the table, shown, set up and
  // given the keyboard focus; its window gets the dialog keys.
  void Open(int lowest, int suit = 0, int kaputBest = 0, Rights rights = {}) {
    if (!panel_.m_hWnd) {
      ASSERT_TRUE(panel_.Create(CVekamDialog::IDD, &board_));
      panel_.SetWindowPos(nullptr, 118, 144, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      g_ModelessDialogs.insert(panel_.m_hWnd);
    }
    panel_.ShowWindow(SW_SHOW);
    panel_.SetAuctionState(MakeBid(VEKAM_RESULT_PENDING, suit, lowest, kaputBest), rights.bid,
                           rights.dbl, rights.redouble);
    panel_.SetFocus();
    Pump();
  }
  HWND Panel() const { return panel_.m_hWnd; }
  HWND Item(int id) const { return ::GetDlgItem(Panel(), id); }
  bool Checked(int id) const { return ::SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

  // Replaces the value box's text as the player does: click, select all, type.
  void TypeValue(const char* digits) {
    ClickControl(Panel(), CVekamDialog::kValueId);
    headless::KeyPress(VK_HOME);
    headless::KeyDown(VK_SHIFT);
    headless::KeyPress(VK_END);
    headless::KeyUp(VK_SHIFT);
    if (*digits) headless::TypeText(digits);
    else headless::KeyPress(VK_DELETE);
    Pump();
  }

  // Runs `press` and answers a retort, if one comes, with "Կներեք"; true if one came.
  bool PressAnsweringRetort(const std::function<void()>& press) {
    bool retort = false;
    ScriptIdle({[&] {
      HWND front = ModalInFront();
      retort = front && ::GetDlgItem(front, CWhatDialog::kSorryId) != nullptr;
      ASSERT_TRUE(retort) << "a modal wait without the retort";
      ClickControl(front, CWhatDialog::kSorryId);
    }});
    press();
    Pump();
    ScriptIdle({});
    return retort;
  }

  AuctionTable board_;
  CVekamDialog panel_;
};

// --- Calls ---------------------------------------------------------------------------

using Press = std::function<void(HWND panel)>;
Press Click(int id) {
  return [id](HWND panel) { ClickControl(panel, id); };
}
Press Key(UINT vk) {
  return [vk](HWND) { headless::KeyPress(vk); };
}

struct CallCase {
  const char* name;
  int lowest;
  int suit;           // radio clicked before the call; -1 none
  const char* typed;  // the value box's new text; nullptr leaves it as set up
  bool kaput;         // the kaput box is clicked before the call
  Rights rights;
  Press press;
  bool retort;
  bool reported;
  Bid expected;  // when reported
};
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.name; }

class VekamCallTest : public VekamTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(VekamCallTest, CallIsReportedOrRefused) {
  const CallCase& c = GetParam();
  Open(c.lowest, 0, 0, c.rights);
  if (c.suit >= 0) ClickControl(Panel(), CVekamDialog::kFirstSuitId + c.suit);
  if (c.kaput) ClickControl(Panel(), CVekamDialog::kKaputId);
  Pump();
  if (c.typed) TypeValue(c.typed);
  const CString shown = panel_.m_valueBox.GetText();

  EXPECT_EQ(PressAnsweringRetort([&] { c.press(Panel()); }), c.retort);
  if (!c.reported) {
    EXPECT_TRUE(board_.reports.empty());
    EXPECT_EQ(panel_.GetResult(), VEKAM_RESULT_PENDING);
    EXPECT_EQ(panel_.m_valueBox.GetText(), shown) << "the panel stays as it was";
    EXPECT_TRUE(panel_.IsWindowVisible());
    return;
  }
  ASSERT_EQ(board_.reports.size(), 1u);
  EXPECT_EQ(Text(board_.reports[0]), Text(c.expected));
  EXPECT_EQ(panel_.GetResult(), c.expected.kind) << "kept after the report";
}

constexpr int kClubs = 0, kDiamonds = 1, kHearts = 3, kNoTrump = 4;
const Rights kAll{true, true, true};
const Rights kNoBid{false, true, true};

INSTANTIATE_TEST_SUITE_P(
    Calls, VekamCallTest,
    ::testing::Values(
        CallCase{"LowestValue", 9, kHearts, "9", false, {}, Click(1008), false, true,
                 MakeBid(1, kHearts, 9, 0)},
        CallCase{"BelowLowest", 9, kHearts, "8", false, {}, Click(1008), true, false, {}},
        CallCase{"Highest", 9, kNoTrump, "999", false, {}, Click(1008), false, true,
                 MakeBid(1, kNoTrump, 999, 0)},
        CallCase{"AboveHighest", 9, kClubs, "1000", false, {}, Click(1008), true, false, {}},
        CallCase{"LargestNumber", 9, kClubs, "2147483647", false, {}, Click(1008), true, false,
                 {}},
        CallCase{"BeyondANumber", 9, kClubs, "99999999999999", false, {}, Click(1008), true,
                 false, {}},
        CallCase{"Empty", 9, kClubs, "", false, {}, Click(1008), true, false, {}},
        CallCase{"One", 9, kClubs, "1", false, {}, Click(1008), false, false, {}},
        CallCase{"KaputBelow25", 9, kDiamonds, "24", true, {}, Click(1008), true, false, {}},
        CallCase{"Kaput25", 9, kDiamonds, "25", true, {}, Click(1008), false, true,
                 MakeBid(1, kDiamonds, 25, 1)},
        // The value set up stays as it is: the box is not read.
        CallCase{"PassBelowLowest", 12, kHearts, "3", false, {}, Click(1009), false, true,
                 MakeBid(2, kClubs, 12, 0)},
        CallCase{"Double", 12, -1, nullptr, false, kNoBid, Click(1010), false, true,
                 MakeBid(3, kClubs, 12, 0)},
        CallCase{"Redouble", 12, -1, nullptr, false, kNoBid, Click(1011), false, true,
                 MakeBid(4, kClubs, 12, 0)},
        CallCase{"EnterBids", 9, kHearts, "16", false, kAll, Key(VK_RETURN), false, true,
                 MakeBid(1, kHearts, 16, 0)},
        CallCase{"EnterRefuses", 9, kHearts, "5", false, kAll, Key(VK_RETURN), true, false, {}},
        CallCase{"EnterWithBiddingBarred", 9, -1, "16", false, kNoBid, Key(VK_RETURN), false,
                 false, {}},
        CallCase{"EscPasses", 9, -1, "16", false, kNoBid, Key(VK_ESCAPE), false, true,
                 MakeBid(2, kClubs, 9, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Set-up of the panel -------------------------------------------------------------

TEST_F(VekamTest, StateSelectsTheSuitAndShowsTheLowestValue) {
  Open(11, kHearts);
  EXPECT_EQ(panel_.GetResult(), VEKAM_RESULT_PENDING);
  EXPECT_EQ(panel_.m_valueBox.GetText(), CString("11"));
  for (int suit = 0; suit <= 4; ++suit)
    EXPECT_EQ(Checked(CVekamDialog::kFirstSuitId + suit), suit == kHearts) << suit;
  EXPECT_FALSE(Checked(CVekamDialog::kKaputId));
  // The arrow keys move along the suits, as clicks on them do.
  ::SetFocus(Item(CVekamDialog::kFirstSuitId + kHearts));
  headless::KeyPress(VK_RIGHT);
  Pump();
  EXPECT_TRUE(Checked(CVekamDialog::kFirstSuitId + kNoTrump));
  ClickControl(Panel(), CVekamDialog::kBidId);
  Pump();
  ASSERT_EQ(board_.reports.size(), 1u);
  EXPECT_EQ(Text(board_.reports[0]), Text(MakeBid(1, kNoTrump, 11, 0)));
}

struct RightsCase {
  Rights rights;
  std::vector<int> kinds;  // reported by clicks on bid, pass, double, redouble in turn
};

TEST_F(VekamTest, OnlyTheAllowedButtonsReport) {
  const RightsCase cases[] = {
      {{true, false, false}, {1, 2}},
      {{true, true, false}, {1, 2, 3}},
      {{false, false, true}, {2, 4}},
      {{false, false, false}, {2}},
  };
  for (const RightsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bid " << c.rights.bid << " double " << c.rights.dbl
                                      << " redouble " << c.rights.redouble);
    Open(9, kClubs, 0, c.rights);
    EXPECT_EQ(::IsWindowEnabled(Item(CVekamDialog::kBidId)) != FALSE, c.rights.bid);
    EXPECT_TRUE(::IsWindowEnabled(Item(CVekamDialog::kPassId)));
    EXPECT_EQ(::IsWindowEnabled(Item(CVekamDialog::kDoubleId)) != FALSE, c.rights.dbl);
    EXPECT_EQ(::IsWindowEnabled(Item(CVekamDialog::kRedoubleId)) != FALSE, c.rights.redouble);
    board_.reports.clear();
    for (int id : {CVekamDialog::kBidId, CVekamDialog::kPassId, CVekamDialog::kDoubleId,
                   CVekamDialog::kRedoubleId}) {
      ClickControl(Panel(), id);
      Pump();
    }
    std::vector<int> kinds;
    for (const Bid& b : board_.reports) kinds.push_back(b.kind);
    EXPECT_EQ(kinds, c.kinds);
  }
}

// The text colour of the kaput label: the darkest pixel of its band.
COLORREF KaputLabelInk(HWND panel) {
  COLORREF darkest = RGB(255, 255, 255);
  auto luma = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
  for (int y = 116; y < 134; ++y)
    for (int x = 100; x < 185; ++x) {
      COLORREF c = headless::ReadWindowPixel(panel, x, y);
      if (luma(c) < luma(darkest)) darkest = c;
    }
  return darkest;
}

TEST_F(VekamTest, AfterAKaputBidTheBoxStaysTickedAndItsLabelGrey) {
  Open(9);
  EXPECT_EQ(KaputLabelInk(Panel()), RGB(0, 0, 0));
  EXPECT_TRUE(::IsWindowEnabled(Item(CVekamDialog::kKaputId)));

  Open(26, kDiamonds, 1, kAll);
  EXPECT_TRUE(Checked(CVekamDialog::kKaputId));
  EXPECT_FALSE(::IsWindowEnabled(Item(CVekamDialog::kKaputId)));
  EXPECT_EQ(KaputLabelInk(Panel()), ::GetSysColor(COLOR_GRAYTEXT));
  ClickControl(Panel(), CVekamDialog::kKaputId);
  TypeValue("27");
  ClickControl(Panel(), CVekamDialog::kBidId);
  Pump();
  ASSERT_EQ(board_.reports.size(), 1u);
  EXPECT_EQ(Text(board_.reports[0]), Text(MakeBid(1, kDiamonds, 27, 1)));
}

TEST_F(VekamTest, DividingLineRunsOnRow157) {
  Open(9);
  for (int x = 27; x <= 270; ++x) {
    bool onLine = x >= 29 && x <= 268;
    EXPECT_EQ(headless::ReadWindowPixel(Panel(), x, 157) == RGB(0, 0, 0), onLine) << x;
  }
  EXPECT_EQ(headless::ReadWindowPixel(Panel(), 100, 156), Face());
  EXPECT_EQ(headless::ReadWindowPixel(Panel(), 100, 158), Face());
}

// The table window destroys the panel when play begins and creates it again for the
// next auction: the same object serves again.
TEST_F(VekamTest, PanelMadeAgainForTheNextAuctionWorksAsBefore) {
  Open(9, kClubs);
  TypeValue("10");
  ClickControl(Panel(), CVekamDialog::kBidId);
  Pump();
  panel_.DestroyWindow();
  Pump();

  Open(14, kDiamonds, 0, kAll);
  EXPECT_EQ(panel_.GetResult(), VEKAM_RESULT_PENDING);
  EXPECT_EQ(panel_.m_valueBox.GetText(), CString("14"));
  EXPECT_TRUE(Checked(CVekamDialog::kFirstSuitId + kDiamonds));
  TypeValue("13");
  EXPECT_TRUE(PressAnsweringRetort([&] { ClickControl(Panel(), CVekamDialog::kBidId); }));
  TypeValue("15");
  ClickControl(Panel(), CVekamDialog::kBidId);
  Pump();
  ASSERT_EQ(board_.reports.size(), 2u);
  EXPECT_EQ(Text(board_.reports[1]), Text(MakeBid(1, kDiamonds, 15, 0)));
}

// The call that ends the auction makes the table window destroy the panel while it
// handles the report (play begins, or the cards are dealt again).
TEST_F(VekamTest, TableMayDestroyThePanelWhileHandlingTheCall) {
  const std::function<void()> calls[] = {
      [this] { ClickControl(Panel(), CVekamDialog::kBidId); },
      [this] { ClickControl(Panel(), CVekamDialog::kPassId); },
      [] { headless::KeyPress(VK_RETURN); },
      [] { headless::KeyPress(VK_ESCAPE); },
  };
  board_.onReport = [this] { panel_.DestroyWindow(); };
  for (const auto& call : calls) {
    Open(9, kHearts, 0, kAll);
    ::SetFocus(Item(CVekamDialog::kValueId));
    HWND window = Panel();
    call();
    Pump();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(panel_.m_hWnd, nullptr);
  }
  EXPECT_EQ(board_.reports.size(), std::size(calls));
}

TEST_F(VekamTest, PictureOverTheTable) {
  Open(9, kHearts, 0, {true, true, false});
  SavePicture(main_.m_hWnd, "auction_panel.png");
  Open(26, kNoTrump, 1, {false, false, true});
  SavePicture(main_.m_hWnd, "auction_panel_after_kaput.png");
}

}  // namespace
