// The drop-down list: the closed box's height, the list popup opened by a click and
// closed by choosing an item or by a press outside, its keys, its items and selection.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::Click;

// The form, recording the notifications of its drop-down list.
class RecordingForm : public FormDialog {
 public:
  using FormDialog::FormDialog;
  std::vector<UINT> codes;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // Records each notification of the list, whatever its code, before the form handles it, so
    // `codes` holds them in order of arrival and an unexpected one fails a test.
    if (LOWORD(wParam) == kRanks) codes.push_back(HIWORD(wParam));
    return FormDialog::OnCommand(wParam, lParam);
  }
};

class ControlComboTest : public FormTest<RecordingForm> {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    combo_ = Item(d_, kRanks);
    // Drops what the form's own setup may have recorded, so a test compares only the codes that
    // its own actions cause.
    dialog_.codes.clear();
  }
  CComboBox& ranks() { return dialog_.ranks; }
  // The open list is the window that holds the capture.
  HWND List() const { return ranks_open() ? ::GetCapture() : nullptr; }
  bool ranks_open() const { return dialog_.ranks.GetDroppedState() != FALSE; }
  // Divides the popup's client height by the number of items, so the list must be open, hold the
  // capture and have at least one item. A popup 64 pixels high with 4 items gives 16.
  int ItemHeight() const {
    RECT r = ClientOf(::GetCapture());
    return r.bottom / ranks_count();
  }
  int ranks_count() const { return dialog_.ranks.GetCount(); }
  // Aims at the middle of row `i`: with rows 16 pixels high, item 3 is clicked at y 3 * 16 + 8 =
  // 56. A failed ASSERT leaves only this helper, and the test goes on.
  void ClickItem(int i) {
    HWND list = List();
    ASSERT_NE(list, nullptr);
    Click(list, 5, i * ItemHeight() + ItemHeight() / 2);
    Pump(d_);
  }

  HWND combo_ = nullptr;
};

TEST_F(ControlComboTest, ClosedBoxIsShorterThanTheTemplateHeight) {
  RECT r;
  ::GetWindowRect(combo_, &r);
  // The template height of a drop-down list includes its opened part, so the closed box must come
  // out far shorter, while the width is kept as given.
  EXPECT_LT(r.bottom - r.top, pd::DluToPixelsY(60) / 2);
  EXPECT_EQ(r.right - r.left, pd::DluToPixelsX(40));
}

TEST_F(ControlComboTest, ClickOpensTheListAndChoosingAnItemClosesIt) {
  ASSERT_EQ(ranks().GetCurSel(), 1);  // "K" from the data exchange
  ClickMiddle(combo_);
  Pump(d_);
  ASSERT_TRUE(ranks_open());
  // Kept now because List() gives null once the list has closed, and the check that the window is
  // gone needs the old handle.
  HWND list = List();
  RECT lr, cr;
  ::GetWindowRect(list, &lr);
  ::GetWindowRect(combo_, &cr);
  EXPECT_EQ(lr.top, cr.bottom) << "the list opens under the box";
  EXPECT_EQ(::GetActiveWindow(), d_) << "the list does not take the activation";
  ClickItem(3);
  EXPECT_FALSE(ranks_open());
  EXPECT_FALSE(::IsWindow(list));
  EXPECT_EQ(ranks().GetCurSel(), 3);
  EXPECT_EQ(dialog_.codes, (std::vector<UINT>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_CLOSEUP}));
  dialog_.UpdateData(TRUE);
  EXPECT_EQ(dialog_.rank, "J");
}

TEST_F(ControlComboTest, PressOutsideTheListClosesItUnchanged) {
  ClickMiddle(combo_);
  Pump(d_);
  ASSERT_TRUE(ranks_open());
  ClickMiddle(Item(d_, kMore));
  Pump(d_);
  EXPECT_FALSE(ranks_open());
  EXPECT_EQ(ranks().GetCurSel(), 1);
  EXPECT_EQ(dialog_.moreClicks, 0) << "the press that closes the list does nothing else";
  EXPECT_EQ(dialog_.codes, (std::vector<UINT>{CBN_DROPDOWN, CBN_CLOSEUP}));
}

TEST_F(ControlComboTest, KeysChangeTheSelectionAndWorkTheList) {
  ::SetFocus(combo_);
  struct Step {
    UINT vk;
    bool open;
    int selected;
  };
  // The steps share one form, so each starts from the selection the last one left. Down in the
  // open list moves only the highlight: the selection stays 0 until Return makes it 1, and Esc
  // later throws the moved highlight away.
  const Step steps[] = {
      {VK_DOWN, false, 2}, {VK_END, false, 3}, {VK_DOWN, false, 3}, {VK_HOME, false, 0},
      {VK_F4, true, 0},    {VK_DOWN, true, 0}, {VK_RETURN, false, 1},
      {VK_F4, true, 1},    {VK_DOWN, true, 1}, {VK_ESCAPE, false, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.vk);
    Key(s.vk);
    Pump(d_);
    EXPECT_EQ(ranks_open(), s.open);
    EXPECT_EQ(ranks().GetCurSel(), s.selected);
  }
  EXPECT_TRUE(::IsWindowVisible(d_)) << "Esc with the list open only closed the list";
  Key(VK_ESCAPE);
  Pump(d_);
  EXPECT_FALSE(::IsWindowVisible(d_));
}

TEST_F(ControlComboTest, ItemsAndSelection) {
  EXPECT_EQ(ranks().AddString("10"), 4);
  EXPECT_EQ(ranks().AddString("9"), 5);
  EXPECT_EQ(ranks().GetCount(), 6);
  CString text;
  ranks().GetLBText(4, text);
  EXPECT_EQ(text, "10");
  // Index 9 lies past the six items, and `text` still holds "10" here, so the empty result shows
  // that it was overwritten.
  ranks().GetLBText(9, text);
  EXPECT_EQ(text, "");
  EXPECT_EQ(ranks().SetCurSel(7), CB_ERR);
  EXPECT_EQ(ranks().GetCurSel(), CB_ERR) << "an index out of range clears the selection";
  EXPECT_EQ(ranks().SetCurSel(5), 5);
  EXPECT_EQ(ranks().FindStringExact(-1, "q"), 2);
  EXPECT_EQ(ranks().FindStringExact(-1, "1"), CB_ERR);
  EXPECT_EQ(ranks().SelectString(-1, "1"), 4) << "a prefix selects";
  EXPECT_EQ(ranks().GetCurSel(), 4);
  // A search that finds nothing keeps the old selection, unlike SetCurSel with a bad index, which
  // clears it.
  EXPECT_EQ(ranks().SelectString(-1, "x"), CB_ERR);
  EXPECT_EQ(ranks().GetCurSel(), 4);
}

}  // namespace
}  // namespace dlgtest
