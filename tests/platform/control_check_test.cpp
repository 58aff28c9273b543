// Radio buttons and check boxes: a click checks a radio button and unchecks the others
// of its group only, a check box toggles; both notify the parent; Space acts like a
// click; a disabled one takes no clicks and looks disabled.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::ReadWindowPixel;

class ClickRecordingForm : public FormDialog {
 public:
  using FormDialog::FormDialog;
  std::vector<int> clicked;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
      clicked.push_back(LOWORD(wParam));
    return FormDialog::OnCommand(wParam, lParam);
  }
};

class ControlCheckTest : public FormTest<ClickRecordingForm> {
 protected:
  void ClickOn(int id) {
    ClickMiddle(Item(d_, id));
    Pump(d_);
  }
  // The middle of the glyph, which sits at the left of the control.
  COLORREF GlyphInside(int id) const {
    RECT r = ClientOf(Item(d_, id));
    return ReadWindowPixel(Item(d_, id), 6, r.bottom / 2 - 3);
  }
};

TEST_F(ControlCheckTest, RadioClickChecksItAndUnchecksTheRestOfItsGroup) {
  dialog_.check = 1;
  dialog_.UpdateData(FALSE);
  for (int id : {kRadio1, kRadio2, kRadio0, kRadio0}) {
    SCOPED_TRACE(id);
    ClickOn(id);
    for (int other : {kRadio0, kRadio1, kRadio2}) EXPECT_EQ(Checked(other), other == id);
    EXPECT_TRUE(Checked(kCheck)) << "the check box is in the next group";
  }
  EXPECT_EQ(dialog_.clicked, (std::vector<int>{kRadio1, kRadio2, kRadio0, kRadio0}));
  EXPECT_EQ(::GetFocus(), Item(d_, kRadio0));
}

TEST_F(ControlCheckTest, CheckBoxTogglesByClickAndSpace) {
  ClickOn(kCheck);
  EXPECT_TRUE(Checked(kCheck));
  EXPECT_EQ(dialog_.checkBox.GetCheck(), BST_CHECKED);
  Key(VK_SPACE);
  Pump(d_);
  EXPECT_FALSE(Checked(kCheck));
  dialog_.checkBox.SetCheck(1);
  EXPECT_TRUE(Checked(kCheck));
  EXPECT_EQ(dialog_.clicked, (std::vector<int>{kCheck, kCheck})) << "SetCheck does not notify";
}

TEST_F(ControlCheckTest, DisabledControlTakesNoClicksAndLooksDisabled) {
  EXPECT_EQ(GlyphInside(kCheck), ::GetSysColor(COLOR_WINDOW));
  EXPECT_EQ(GlyphInside(kRadio0), ::GetSysColor(COLOR_WINDOW));
  for (int id : {kCheck, kRadio0}) {
    ::EnableWindow(Item(d_, id), FALSE);
    ClickOn(id);
    EXPECT_FALSE(Checked(id));
    EXPECT_EQ(GlyphInside(id), ::GetSysColor(COLOR_BTNFACE));
    ::SendMessageA(Item(d_, id), BM_CLICK, 0, 0);
    EXPECT_FALSE(Checked(id));
  }
  EXPECT_TRUE(dialog_.clicked.empty());
}

}  // namespace
}  // namespace dlgtest
