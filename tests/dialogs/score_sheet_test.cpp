// The score sheet and the score details as the table window uses them: rows added after
// each deal, the sheet painted from the score table (headers, rules, the last 27 rows),
// its details button, and the details painted line by line; pictures of both.
#include <functional>
#include <string>
#include <vector>

#include "armscii.h"
#include "dialogs/score_dialog.h"
#include "dialogs/score_table.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;

constexpr COLORREF kBlack = RGB(0, 0, 0);

class ScoreSheetTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    g_ScoreRowCount = 0;
    SetNames({"Արամ"_arm, "Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm});
  }
  void TearDown() override {
    SetNames({"", "", "", ""});
    g_ScoreRowCount = 0;
    DialogTest::TearDown();
  }
  static void SetNames(std::vector<const char*> names) {
    for (int i = 0; i < 4; ++i) g_ScoreNames[i] = names[i];
  }
  // The sheet and its details created as the table window's start-up creates them.
  void CreateSheet() {
    CreateModeless(sheet_);
    ASSERT_TRUE(sheet_.m_detailsDialog.Create(CScoreDetailsDialog::IDD, &sheet_));
    g_ModelessDialogs.insert(sheet_.m_detailsDialog.m_hWnd);
  }
  void ShowSheet() {
    sheet_.ShowWindow(SW_SHOW);
    Pump();
  }
  CRect SheetClient() const {
    CRect r;
    sheet_.GetClientRect(&r);
    return r;
  }
  int Mid() const { return (SheetClient().Width() - 100) / 2; }

  CScoreDialog sheet_;
};

bool DetailsButtonEnabled(const CScoreDialog& sheet) {
  return ::IsWindowEnabled(::GetDlgItem(sheet.m_hWnd, CScoreDialog::kDetailsId)) != FALSE;
}

// --- The rows --------------------------------------------------------------------------

TEST_F(ScoreSheetTest, RowsShowNewTotalsAndADashWhereATeamWonNothing) {
  CreateSheet();
  sheet_.AddScore(19, 7, "8");
  sheet_.AddScore(0, 34, "16");
  sheet_.AddScore(63, 0, "10, ՔՍ"_arm);
  const std::vector<ScoreSheetRow> rows = ScoreSheetRows();
  ASSERT_EQ(rows.size(), 3u);
  struct Expected {
    int y;
    const char *ours, *theirs, *text;
  } expected[] = {{50, "19", "7", "8"}, {65, "-", "41", "16"}, {80, "82", "-", "10, ՔՍ"_arm}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(rows[i].row, i + 1);
    EXPECT_EQ(rows[i].y, expected[i].y);
    EXPECT_EQ(rows[i].ours, CString(expected[i].ours));
    EXPECT_EQ(rows[i].theirs, CString(expected[i].theirs));
    EXPECT_EQ(rows[i].text, CString(expected[i].text));
  }

  ShowSheet();
  SavePicture(sheet_.m_hWnd, "score_sheet.png");
  const Pixels p = ReadClient(sheet_.m_hWnd);
  const int mid = Mid(), W = p.width;
  for (const Expected& row : expected) {
    SCOPED_TRACE(row.y);
    Ink ours = InkIn(p, 10, row.y, mid - 1, row.y + 15);
    Ink theirs = InkIn(p, mid + 10, row.y, mid + 50, row.y + 15);
    Ink text = InkIn(p, W - 90, row.y, W, row.y + 15);
    ASSERT_TRUE(ours.any && theirs.any && text.any);
    EXPECT_LT(ours.left, 14);
    EXPECT_LT(theirs.left, mid + 14);
    EXPECT_LT(text.left, W - 86);
  }
  // A dash is narrow; a two-digit total is not.
  EXPECT_LT(InkIn(p, 10, 65, mid - 1, 80).right - 10, 8);
  EXPECT_GT(InkIn(p, 10, 80, mid - 1, 95).right - 10, 12);
  EXPECT_FALSE(InkIn(p, 11, 96, mid, p.height - 45).any) << "nothing below the last row";

  // A deal scored while the sheet stays open shows at once.
  sheet_.AddScore(16, 0, "8");
  Pump();
  EXPECT_TRUE(InkIn(ReadClient(sheet_.m_hWnd), 10, 95, mid - 1, 110).any);
}

// A game is not bounded in deals (equal totals of 301 or more play on): every row is
// kept, the totals stay right and the sheet shows the last 27.
TEST_F(ScoreSheetTest, ALongGameKeepsItsRowsAndShowsTheLast27) {
  CreateSheet();
  long long ours = 0, theirs = 0;
  for (int deal = 1; deal <= 150; ++deal) {
    const int o = deal % 3 == 0 ? 0 : 20, t = deal % 2 == 0 ? 16 : 0;
    ours += o;
    theirs += t;
    sheet_.AddScore(o, t, ScoreToText(8 + deal % 5));
  }
  EXPECT_EQ(g_ScoreRowCount, 150);
  EXPECT_EQ(g_ScoreOurs[150], ours);
  EXPECT_EQ(g_ScoreTheirs[150], theirs);
  EXPECT_EQ(g_ScoreOurs[0] + g_ScoreTheirs[0], 0);
  const std::vector<ScoreSheetRow> rows = ScoreSheetRows();
  ASSERT_EQ(rows.size(), 27u);
  EXPECT_EQ(rows.front().row, 124);
  EXPECT_EQ(rows.front().y, 50);
  EXPECT_EQ(rows.back().row, 150);
  EXPECT_EQ(rows.back().y, 440);
  EXPECT_EQ(rows.back().ours, CString("-"));  // deal 150 gave ours nothing
  EXPECT_EQ(rows.back().theirs, ScoreToText(static_cast<int>(theirs)));

  ShowSheet();
  SavePicture(sheet_.m_hWnd, "score_sheet_long_game.png");
  const Pixels p = ReadClient(sheet_.m_hWnd);
  EXPECT_TRUE(InkIn(p, 11, 440, Mid() - 1, 455).any) << "the newest row at y 440";
  EXPECT_FALSE(InkIn(p, 11, 456, Mid() - 1, p.height - 45).any);

  // A new game starts over at row 1, compared with the zero row.
  g_ScoreRowCount = 0;
  sheet_.AddScore(0, 24, "8");
  const std::vector<ScoreSheetRow> again = ScoreSheetRows();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].ours, CString("-"));
  EXPECT_EQ(again[0].theirs, CString("24"));
}

// --- Headers, rules and the details button --------------------------------------------

TEST_F(ScoreSheetTest, AnEmptySheetShowsHeadersAndRulesAndNoDetails) {
  CreateSheet();
  ShowSheet();
  SavePicture(sheet_.m_hWnd, "score_sheet_empty.png");
  const Pixels p = ReadClient(sheet_.m_hWnd);
  const int W = p.width, H = p.height, mid = Mid();
  // Rules: y 45 from x 10 to W - 10; x mid and x W - 100 from y 10 to H - 45.
  EXPECT_EQ(p.At(10, 45), kBlack);
  EXPECT_EQ(p.At(W - 10, 45), kBlack);
  EXPECT_NE(p.At(9, 45), kBlack);
  EXPECT_NE(p.At(W - 9, 45), kBlack);
  for (int x : {mid, W - 100}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(p.At(x, 10), kBlack);
    EXPECT_EQ(p.At(x, H - 45), kBlack);
    EXPECT_NE(p.At(x, 9), kBlack);
    EXPECT_NE(p.At(x, H - 44), kBlack);
  }
  // Both header lines in both columns, and no rows.
  EXPECT_TRUE(InkIn(p, 10, 10, mid, 25).any);
  EXPECT_TRUE(InkIn(p, 10, 25, mid, 40).any);
  EXPECT_TRUE(InkIn(p, mid + 10, 10, W - 100, 25).any);
  EXPECT_TRUE(InkIn(p, mid + 10, 25, W - 100, 40).any);
  EXPECT_FALSE(InkIn(p, 11, 46, mid, H - 45).any);
  EXPECT_FALSE(InkIn(p, W - 99, 46, W, H - 45).any);

  EXPECT_FALSE(DetailsButtonEnabled(sheet_));
  ClickControl(sheet_.m_hWnd, CScoreDialog::kDetailsId);
  Pump();
  EXPECT_FALSE(sheet_.m_detailsDialog.IsWindowVisible()) << "a disabled button shows nothing";
}

TEST_F(ScoreSheetTest, TheDetailsButtonShowsTheDetailsAndClosingHidesBoth) {
  CreateSheet();
  sheet_.AddScore(19, 7, "8");
  EXPECT_TRUE(DetailsButtonEnabled(sheet_));
  g_ScoreRowCount = 0;  // a new game keeps the button enabled
  EXPECT_TRUE(DetailsButtonEnabled(sheet_));

  // (Enter presses the focused details button, like any focused button.)
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    ShowSheet();
    ClickControl(sheet_.m_hWnd, CScoreDialog::kDetailsId);
    Pump();
    EXPECT_TRUE(sheet_.m_detailsDialog.IsWindowVisible());
    // Back to the sheet, by a spot that the details (in front, on its top left) leave free.
    headless::Click(sheet_.m_hWnd, 3, SheetClient().bottom - 3);
    headless::KeyPress(VK_ESCAPE);
    Pump();
    EXPECT_FALSE(sheet_.IsWindowVisible());
    EXPECT_FALSE(sheet_.m_detailsDialog.IsWindowVisible()) << "the sheet hides its details";
  }
  ShowSheet();
  ClickCloseBox(sheet_.m_hWnd);
  Pump();
  EXPECT_FALSE(sheet_.IsWindowVisible());
  EXPECT_TRUE(::IsWindow(sheet_.m_hWnd));
  EXPECT_TRUE(table_.received.empty()) << "the sheet reports nothing to the table";
}

TEST_F(ScoreSheetTest, ANameTooWideForItsColumnIsClippedBeforeTheAnd) {
  SetNames({"Մեծամեծագույնպատվարժանանուն"_arm, "Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm});
  CreateSheet();
  ShowSheet();
  SavePicture(sheet_.m_hWnd, "score_sheet_long_name.png");
  const Pixels p = ReadClient(sheet_.m_hWnd);
  const int mid = Mid(), W = p.width;
  Ink name = InkIn(p, 0, 10, mid - 20, 25);
  Ink conj = InkIn(p, mid - 20, 10, mid, 25);
  ASSERT_TRUE(name.any && conj.any);
  EXPECT_GE(name.right, mid - 24) << "the name fills its column to the clip";
  EXPECT_LE(conj.right, mid - 5);
  EXPECT_GE(conj.right, mid - 8) << "\"և\" right-aligned against mid - 5";
  // The short name of the other team stands with " և" after it.
  Ink other = InkIn(p, mid + 1, 10, W - 100, 25);
  ASSERT_TRUE(other.any);
  EXPECT_LT(other.right, W - 120);
}

// --- The details -----------------------------------------------------------------------

class ScoreDetailsTest : public ScoreSheetTest {
 protected:
  // Fills the details as the table window does after a deal and shows them.
  void ShowDetails(const CString& you, const CString& opponent1, const CString& partner,
                   const CString& opponent2, const CString& youDetail,
                   const CString& opponent1Detail, const CString& partnerDetail,
                   const CString& opponent2Detail) {
    CreateSheet();
    sheet_.m_detailsDialog.SetDetails(you, opponent1, partner, opponent2,
                                      "Արամ - 10 Խաչ, Ք"_arm, "120", "42", youDetail,
                                      opponent1Detail, partnerDetail, opponent2Detail);
    sheet_.m_detailsDialog.ShowWindow(SW_SHOW);
    Pump();
  }
  Pixels Details() const { return ReadClient(sheet_.m_detailsDialog.m_hWnd); }
  // The rows of 20-pixel lines that hold text, from y 20 to the button.
  static std::vector<int> LinesWithText(const Pixels& p) {
    std::vector<int> lines;
    for (int y : {20, 50, 70, 110, 130, 150, 170}) {
      if (InkIn(p, 0, y, p.width, y + 17).any) lines.push_back(y);
    }
    return lines;
  }
};

TEST_F(ScoreDetailsTest, SeatsWithNothingToShowTakeNoLine) {
  ShowDetails("Արամ"_arm, "Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm, "50, թերզ, քեմո : 9"_arm, "",
              "2 հատ 50 : 10"_arm, "քեմո : 2"_arm);
  SavePicture(sheet_.m_detailsDialog.m_hWnd, "score_details.png");
  EXPECT_EQ(LinesWithText(Details()), (std::vector<int>{20, 50, 70, 110, 130, 150}));

  // Partner and Opponent1 with nothing: Opponent2's line moves up by 40 pixels.
  sheet_.m_detailsDialog.SetDetails("Արամ"_arm, "Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm, "Արամ - 8"_arm,
                                    "90", "72", "թերզ : 2"_arm, "", "", "քեմո : 2"_arm);
  Pump();
  EXPECT_EQ(LinesWithText(Details()), (std::vector<int>{20, 50, 70, 110, 130}));
  EXPECT_EQ(sheet_.m_detailsDialog.m_partnerDetail, CString(" - "));
}

TEST_F(ScoreDetailsTest, ALongLabelIsCutAndItsDetailKeepsItsPlace) {
  const CString longName = "Մեծամեծագույնպատվարժանանունիկ"_arm;
  ShowDetails(longName, "Գագիկ"_arm, longName, "Սոնա"_arm, "", "", "", "");
  SavePicture(sheet_.m_detailsDialog.m_hWnd, "score_details_long_names.png");
  const Pixels p = Details();
  const int W = p.width;
  // Ours: the label is cut, " - 120" ends 20 pixels from the right edge.
  Ink ours = InkIn(p, 0, 50, W, 67);
  ASSERT_TRUE(ours.any);
  EXPECT_LE(ours.right, W - 20);
  EXPECT_GE(ours.right, W - 24);
  // Theirs fit side by side: one text from x 20, well short of the edge.
  Ink theirs = InkIn(p, 0, 70, W, 87);
  ASSERT_TRUE(theirs.any);
  EXPECT_LT(theirs.left, 24);
  EXPECT_LT(theirs.right, W / 2);
}

TEST_F(ScoreDetailsTest, ItsButtonEnterEscAndTheCloseBoxHideIt) {
  const std::vector<std::function<void(HWND)>> closes = {
      [](HWND d) { ClickControl(d, CScoreDetailsDialog::kCloseId); },
      [](HWND) { headless::KeyPress(VK_RETURN); },
      [](HWND) { headless::KeyPress(VK_ESCAPE); },
      [](HWND d) { ClickCloseBox(d); },
  };
  ShowDetails("Արամ"_arm, "Գագիկ"_arm, "Անի"_arm, "Սոնա"_arm, "", "", "", "");
  const HWND details = sheet_.m_detailsDialog.m_hWnd;
  for (std::size_t i = 0; i < closes.size(); ++i) {
    SCOPED_TRACE(i);
    ::ShowWindow(details, SW_SHOW);
    Pump();
    ClickEmptySpot(details);
    Pump();
    closes[i](details);
    Pump();
    EXPECT_FALSE(::IsWindowVisible(details));
    EXPECT_TRUE(::IsWindow(details));
  }
}

}  // namespace
