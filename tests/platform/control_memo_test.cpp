// The memo: the whole text and single rows written and read, its length, the caret put at
// the end scrolling the newest line into view, and a new layout after MoveWindow.
#include "resources/dialog_templates.h"
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::ReadWindowPixel;

constexpr UINT kChat = 185;

class ControlMemoTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates();
    ASSERT_TRUE(chat_.Create(kChat, &owner_));
    chat_.ShowWindow(SW_SHOW);
    ASSERT_TRUE(history_.SubclassWindow(Item(chat_.m_hWnd, 1129)));
    ASSERT_TRUE(players_.SubclassWindow(Item(chat_.m_hWnd, 1130)));
    Pump();
  }
  // The rightmost dark pixel in the first text row of the history (-1 for none).
  int FirstRowInkEnd() {
    Pump();
    RECT r = ClientOf(history_.m_hWnd);
    int end = -1;
    for (int y = 5; y < 14; ++y)
      for (int x = 4; x < r.right - 20; ++x) {
        COLORREF c = ReadWindowPixel(history_.m_hWnd, x, y);
        if (GetRValue(c) < 128 && GetBValue(c) < 128) end = std::max(end, x);
      }
    return end;
  }
  CDialog chat_{kChat};
  CFpmemo1 history_;
  CFpmemo1 players_;
};

TEST_F(ControlMemoTest, WholeTextAndRowsAreWrittenAndRead) {
  players_.SetWriteMode(0);
  players_.SetText("old\nlist");
  players_.SetText("");
  players_.SetWriteMode(3);
  const char* names[] = {"Անի"_arm, "Bob", "Cid"};
  for (long row = 0; row < 3; ++row) {
    players_.SetRow(row);
    players_.SetText(names[row]);
  }
  players_.SetRow(1);
  EXPECT_EQ(players_.GetText(), "Bob") << "in row mode Text is the row";
  players_.SetRow(5);
  players_.SetText("Eve");
  players_.SetWriteMode(0);
  EXPECT_EQ(players_.GetText(), "Անի\nBob\nCid\n\n\nEve"_arm);
  EXPECT_EQ(players_.GetTextLength(), players_.GetText().GetLength());
  players_.SetWriteMode(3);
  players_.SetRow(0);
  players_.SetText("Ara");
  players_.SetWriteMode(0);
  EXPECT_EQ(players_.GetText(), "Ara\nBob\nCid\n\n\nEve");
}

TEST_F(ControlMemoTest, CaretAtTheEndScrollsTheNewestLineIntoView) {
  // A narrow first line, then forty wide ones.
  CString text = "W";
  for (int i = 0; i < 40; ++i) text += "\nWWWWWWWWWW";
  history_.SetWriteMode(0);
  history_.SetText(text);
  int narrow = FirstRowInkEnd();
  ASSERT_GT(narrow, 0);
  history_.SetSelStart(history_.GetTextLength());
  int wide = FirstRowInkEnd();
  EXPECT_GT(wide, narrow + 40) << "the first line scrolled out of view";
  history_.SetSelStart(0);
  EXPECT_EQ(FirstRowInkEnd(), narrow) << "and back";

  // Grown so that everything fits, the memo needs no scroll bar and shows the first line.
  history_.SetSelStart(history_.GetTextLength());
  RECT r = ClientOf(history_.m_hWnd);
  COLORREF barBefore = ReadWindowPixel(history_.m_hWnd, r.right - 10, r.bottom / 2);
  chat_.MoveWindow(0, 0, 900, 740);
  history_.MoveWindow(5, 5, 600, 700);
  Pump();
  r = ClientOf(history_.m_hWnd);
  EXPECT_NE(barBefore, ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(ReadWindowPixel(history_.m_hWnd, r.right - 10, r.bottom / 2), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(FirstRowInkEnd(), narrow);
}

}  // namespace
}  // namespace dlgtest
