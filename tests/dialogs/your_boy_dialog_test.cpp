// The height question, run modally as the announcing flow runs it and answered by
// scripted input: the ranks offered for each kind of announcement, the trumps box, the
// withdrawal that only a game against the computer allows, and the retort for a height
// out of range.
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "armscii.h"
#include "dialogs/what_dialog.h"
#include "dialogs/your_boy_dialog.h"
#include "model/announcements.h"
#include "model/card.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;
namespace kind = AnnouncementKind;

using Step = std::function<void(CYourBoyDialog& dialog)>;

// The id is captured by value, but m_hWnd is read only when the step runs, because the dialog has
// no window until DoModal creates it.
Step Click(int id) {
  return [id](CYourBoyDialog& d) { ClickControl(d.m_hWnd, id); };
}
Step Key(UINT vk) {
  return [vk](CYourBoyDialog&) { headless::KeyPress(vk); };
}
// Item steps need the capture that the open list holds, so this step has to run in a wait before
// them.
const Step kOpenList = Click(CYourBoyDialog::kRankListId);
// A click on item i of the open list (the window that holds the capture).
Step Item(int i) {
  return [i](CYourBoyDialog& d) {
    HWND list = ::GetCapture();
    // A failed assertion leaves only this step's lambda; the script itself is not stopped by it.
    ASSERT_NE(list, nullptr) << "the list is open";
    RECT r{};
    ::GetClientRect(list, &r);
    // The height of a row is derived from the client area, which works only while the open list
    // shows all its items without scrolling. With five ranks and a client height of 100, a row is
    // 20 high and item 4 is clicked at y = 4 * 20 + 10 = 90, the middle of the last row.
    int itemHeight = r.bottom / d.m_rankList.GetCount();
    headless::Click(list, 5, i * itemHeight + itemHeight / 2);
  };
}

class YourBoyTest : public DialogTest {
 protected:
  // The trump suit is a global that the tests set before they build a dialog, so it is put back
  // here to keep one test's suit from reaching the next.
  void TearDown() override {
    g_TrumpSuit = Suit::NoTrump;
    DialogTest::TearDown();
  }
  // Runs the dialog with the steps as the user's input, one step per wait.
  INT_PTR Run(CYourBoyDialog& dialog, const std::vector<Step>& steps) {
    std::vector<std::function<void()>> script;
    // Each closure holds its own copy of the step but only a reference to the dialog, which the
    // caller keeps alive until DoModal returns.
    for (const Step& s : steps) script.push_back([&dialog, s] { s(dialog); });
    ScriptIdle(std::move(script));
    // DoModal returns only when the dialog ends, so a script has to finish with a step that
    // answers or withdraws.
    return dialog.DoModal();
  }
};

// --- Answers -------------------------------------------------------------------------

struct AnswerCase {
  const char* name;
  int kind;
  int trump;
  bool canWithdraw;
  std::vector<Step> steps;
  INT_PTR result;
  // The expected height: 8 to 14 for the eight up to the ace, negated when the trumps box is
  // ticked, and 0 after a withdrawal.
  int boy;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages; without it the parameter would be shown as raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class YourBoyAnswerTest : public YourBoyTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(YourBoyAnswerTest, AnswerIsTheChosenHeight) {
  const AnswerCase& c = GetParam();
  g_TrumpSuit = c.trump;
  CYourBoyDialog dialog(c.canWithdraw, c.kind, "Արամ"_arm);
  EXPECT_EQ(Run(dialog, c.steps), c.result);
  EXPECT_EQ(dialog.GetBoy(), c.boy);
  // A modal dialog disables its owner while it runs, so the main window must be enabled again
  // however the question ended.
  EXPECT_TRUE(main_.IsWindowEnabled());
}

const Step kAnswer = Click(CYourBoyDialog::kAnswerId);
const Step kTrumps = Click(CYourBoyDialog::kFromTrumpId);
const Step kWithdraw = Click(CYourBoyDialog::kWithdrawId);

// Item numbers count down from the ace at 0, which is also the initial choice. In KingInTrumps,
// Item(1) is the king, 13, and the ticked box makes it -13; in QueenByArrowKeys two presses of
// Down go from 14 through 13 to 12. In OnlineMustAnswer the first two steps change nothing, so the
// ace is still chosen when the box is ticked, and the answer is -14.
INSTANTIATE_TEST_SUITE_P(
    Answers, YourBoyAnswerTest,
    ::testing::Values(
        AnswerCase{"AceAtOnce", kind::Terz, Suit::Clubs, true, {kAnswer}, IDOK, 14},
        AnswerCase{"KingInTrumps", kind::Terz, Suit::Hearts, true,
                   {kOpenList, Item(1), kTrumps, kAnswer}, IDOK, -13},
        AnswerCase{"LowestOfAFiftyByEnter", kind::Fifty, Suit::Spades, true,
                   {kOpenList, Item(4), Key(VK_RETURN)}, IDOK, 10},
        AnswerCase{"QueenByArrowKeys", kind::TwoTerzes, Suit::Clubs, true,
                   {Key(VK_DOWN), Key(VK_DOWN), Key(VK_RETURN)}, IDOK, 12},
        // The trumps box cannot be ticked: the answer stays positive.
        AnswerCase{"FourEightsNeverInTrumps", kind::FourOfAKind, Suit::Diamonds, true,
                   {kOpenList, Item(6), kTrumps, kAnswer}, IDOK, 8},
        AnswerCase{"NoTrumpDeal", kind::Terz, Suit::NoTrump, true,
                   {kTrumps, kOpenList, Item(2), kAnswer}, IDOK, 12},
        AnswerCase{"Withdrawn", kind::Hundred, Suit::Clubs, true, {kWithdraw}, IDCANCEL, 0},
        AnswerCase{"WithdrawnByEsc", kind::Hundred, Suit::Clubs, true, {Key(VK_ESCAPE)},
                   IDCANCEL, 0},
        // Online: neither Esc nor the disabled button withdraws; the question waits.
        AnswerCase{"OnlineMustAnswer", kind::Terz, Suit::Clubs, false,
                   {Key(VK_ESCAPE), kWithdraw, kTrumps, kAnswer}, IDOK, -14}),
    [](const auto& info) { return std::string(info.param.name); });

// --- What the dialog offers ------------------------------------------------------------

// The text colour of the "in trumps" label: the darkest pixel of its band.
COLORREF TrumpsLabelInk(HWND dialog) {
  // The search starts from white, so a band without darker pixels yields white and matches neither
  // expected label colour.
  COLORREF darkest = RGB(255, 255, 255);
  // The plain sum of the channels, 0 to 765, is enough to order pixels by darkness. Taking the
  // darkest one skips the paler pixels at the edges of the letters.
  auto luma = [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); };
  for (int y = 57; y < 74; ++y)
    for (int x = 91; x < 155; ++x) {
      COLORREF c = headless::ReadWindowPixel(dialog, x, y);
      if (luma(c) < luma(darkest)) darkest = c;
    }
  return darkest;
}

TEST_F(YourBoyTest, RanksGoDownToTheLowestOfTheKindAndTheTrumpsBoxWhereItMeansSomething) {
  const std::vector<std::string> toJack{"A", "K", "Q", "J"};
  // Appends to a copy of the common ranks, so toJack stays unchanged and serves as it is for the
  // kinds that stop at the jack.
  auto to = [&](std::vector<std::string> more) {
    std::vector<std::string> all = toJack;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  struct Case {
    int kind;
    int trump;
    std::vector<std::string> ranks;
    // The box is expected to be disabled for two separate reasons: the kind is built on four of a
    // kind, whatever the trump, or the deal has no trump suit, whatever the kind.
    bool trumpsBox;
  } cases[] = {
      {kind::Terz, Suit::Clubs, to({"10", "9"}), true},
      {kind::TwoTerzes, Suit::Hearts, to({"10", "9"}), true},
      {kind::Fifty, Suit::Clubs, to({"10"}), true},
      {kind::FiftyTerz, Suit::Clubs, to({"10"}), true},
      {kind::TwoFifties, Suit::Clubs, to({"10"}), true},
      {kind::Hundred, Suit::Clubs, toJack, true},
      {kind::HundredTerz, Suit::Spades, toJack, true},
      {kind::FourOfAKind, Suit::Clubs, to({"10", "9", "8"}), false},
      {kind::FourOfAKindTerz, Suit::Clubs, to({"10", "9", "8"}), false},
      {kind::FourOfAKindFifty, Suit::Clubs, to({"10", "9", "8"}), false},
      {kind::TwoFourOfAKinds, Suit::Clubs, to({"10", "9", "8"}), false},
      {kind::Terz, Suit::NoTrump, to({"10", "9"}), false},
      {kind::Hundred, Suit::NoTrump, toJack, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " trump " << c.trump);
    g_TrumpSuit = c.trump;
    CYourBoyDialog dialog(true, c.kind, "Արամ"_arm);
    std::vector<std::string> ranks;
    bool boxEnabled = false;
    COLORREF label = 0;
    CString selected;
    // One step reads everything and then withdraws, since the controls can be queried only while
    // the dialog's window exists. The results go to locals captured by reference and are compared
    // after Run returns.
    EXPECT_EQ(Run(dialog, {[&](CYourBoyDialog& d) {
                             for (int i = 0; i < d.m_rankList.GetCount(); ++i) {
                               CString item;
                               d.m_rankList.GetLBText(i, item);
                               ranks.emplace_back(item.GetString());
                             }
                             d.m_rankList.GetLBText(d.m_rankList.GetCurSel(), selected);
                             boxEnabled = d.m_fromTrumpCheck.IsWindowEnabled() != FALSE;
                             label = TrumpsLabelInk(d.m_hWnd);
                             ClickControl(d.m_hWnd, CYourBoyDialog::kWithdrawId);
                           }}),
              IDCANCEL);
    EXPECT_EQ(ranks, c.ranks);
    EXPECT_EQ(selected, CString("A"));
    EXPECT_EQ(boxEnabled, c.trumpsBox);
    // The label has to follow the box: black text beside an enabled one, the system's grey text
    // colour beside a disabled one.
    EXPECT_EQ(label, c.trumpsBox ? RGB(0, 0, 0) : ::GetSysColor(COLOR_GRAYTEXT));
  }
}

// The retort is a second modal dialog opened from within the first, so the script continues in the
// nested loop: the second step finds the retort in front and dismisses it, and the third finds the
// question in front again. Withdrawal is off here, so the final IDOK can only come from a valid
// answer.
TEST_F(YourBoyTest, HeightOutOfRangeIsRetortedAndTheQuestionStaysOpen) {
  g_TrumpSuit = Suit::Clubs;
  CYourBoyDialog dialog(false, kind::Fifty, "Արամ"_arm);
  HWND retort = nullptr;
  bool openMeanwhile = false;
  EXPECT_EQ(Run(dialog, {[](CYourBoyDialog& d) {
                           d.m_rankList.SetCurSel(-1);  // nothing chosen
                           ClickControl(d.m_hWnd, CYourBoyDialog::kAnswerId);
                         },
                         [&](CYourBoyDialog&) {
                           retort = ModalInFront();
                           ASSERT_NE(::GetDlgItem(retort, CWhatDialog::kSorryId), nullptr);
                           ClickControl(retort, CWhatDialog::kSorryId);
                         },
                         [&](CYourBoyDialog& d) {
                           openMeanwhile = ::IsWindowVisible(d.m_hWnd) != FALSE;
                           EXPECT_EQ(ModalInFront(), d.m_hWnd);
                           // The list is opened by a direct call within this step, so that the
                           // next step, Item(2), finds it holding the capture.
                           kOpenList(d);
                         },
                         Item(2), kAnswer}),
            IDOK);
  EXPECT_TRUE(openMeanwhile);
  EXPECT_FALSE(::IsWindow(retort));
  // Item 2 of the list A, K, Q, J, 10 is the queen, hence 12.
  EXPECT_EQ(dialog.GetBoy(), 12);
}

// ParseRank is called without showing the dialog. The match is exact, so lower case, a trailing
// space or a rank below 8 gives 0. All cases share one dialog, and "a" comes right after "A",
// which shows that an unknown text replaces the earlier 14 with 0 instead of leaving it.
TEST_F(YourBoyTest, ParseRankReadsTheListTextsOnly) {
  CYourBoyDialog dialog(true, kind::Terz, "");
  const std::pair<const char*, int> cases[] = {{"8", 8},  {"9", 9},   {"10", 10}, {"J", 11},
                                               {"Q", 12}, {"K", 13},  {"A", 14},  {"a", 0},
                                               {"", 0},   {"7", 0},   {"A ", 0}};
  for (const auto& [text, height] : cases) {
    dialog.ParseRank(text);
    EXPECT_EQ(dialog.GetBoy(), height) << '"' << text << '"';
  }
}

// Needs two presses of Esc: the first is taken by the open list, and only the second reaches the
// dialog and withdraws, which gives IDCANCEL.
TEST_F(YourBoyTest, TitleNamesTheAskerAndPicture) {
  g_TrumpSuit = Suit::Hearts;
  CYourBoyDialog dialog(true, kind::Terz, "Արամ"_arm);
  CString title;
  EXPECT_EQ(Run(dialog, {[&](CYourBoyDialog& d) {
                           title = d.m_caption.GetText();
                           SavePicture(d.m_hWnd, "height_dialog.png");
                           ClickControl(d.m_hWnd, CYourBoyDialog::kRankListId);
                         },
                         [&](CYourBoyDialog& d) {
                           // The open list is a window of its own, over the dialog.
                           const char* dir = std::getenv("KEMO_PICTURES");
                           // The picture goes to the folder named by KEMO_PICTURES, or to the
                           // current directory when that is not set.
                           EXPECT_TRUE(headless::SaveScreenPng(
                               std::string(dir ? dir : ".") + "/height_dialog_list_open.png"));
                           (void)d;
                           headless::KeyPress(VK_ESCAPE);  // closes the list
                         },
                         [&](CYourBoyDialog&) { headless::KeyPress(VK_ESCAPE); }}),
            IDCANCEL);
  // The caption holds the asker's name with one space in front of it.
  EXPECT_EQ(title, CString(" Արամ"_arm));
}

}  // namespace
