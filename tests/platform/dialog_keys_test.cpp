// The dialog manager's keys: Tab order from the template, radio groups and their arrow
// keys, Enter and Esc, keys that belong to the focused text box, and the focus a dialog
// gets back when it is activated again.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

class DialogKeysTest : public FormTest<> {
 protected:
  int FocusId() const { return ::GetDlgCtrlID(::GetFocus()); }

};

TEST_F(DialogKeysTest, TabFollowsTheTemplateOverUsableTabStops) {
  ::EnableWindow(Item(d_, kRefuse), FALSE);
  EXPECT_EQ(FocusId(), kNameBox) << "the first tab stop after OnInitDialog";
  // Radio 202 and 203 are no tab stops, 402 is disabled, 404 hidden.
  const int forward[] = {kRadio0, kCheck, kAccept, kMore, kRanks, kNameBox};
  for (int id : forward) {
    Press(VK_TAB);
    EXPECT_EQ(FocusId(), id);
  }
  const int backward[] = {kRanks, kMore, kAccept, kCheck, kRadio0, kNameBox};
  for (int id : backward) {
    Press(VK_TAB, true);
    EXPECT_EQ(FocusId(), id);
  }
}

TEST_F(DialogKeysTest, TabIntoARadioGroupLandsOnItsCheckedButton) {
  dialog_.radio = 2;
  dialog_.UpdateData(FALSE);
  Press(VK_TAB);
  EXPECT_EQ(FocusId(), kRadio2);
  Press(VK_TAB);
  EXPECT_EQ(FocusId(), kCheck);
  Press(VK_TAB, true);
  EXPECT_EQ(FocusId(), kRadio2);
}

TEST_F(DialogKeysTest, ArrowsMoveAndCheckInsideTheGroup) {
  dialog_.radio = 0;
  dialog_.UpdateData(FALSE);
  Press(VK_TAB);
  ASSERT_EQ(FocusId(), kRadio0);
  struct Step {
    UINT vk;
    int focus;
  };
  // The group ends before the check box (WS_GROUP): the arrows wrap round inside it.
  const Step steps[] = {{VK_RIGHT, kRadio1}, {VK_DOWN, kRadio2}, {VK_RIGHT, kRadio0},
                        {VK_LEFT, kRadio2}, {VK_UP, kRadio1}};
  for (const Step& s : steps) {
    Press(s.vk);
    EXPECT_EQ(FocusId(), s.focus);
    for (int id : {kRadio0, kRadio1, kRadio2}) EXPECT_EQ(Checked(id), id == s.focus) << id;
    EXPECT_FALSE(Checked(kCheck));
  }
  dialog_.UpdateData(TRUE);
  EXPECT_EQ(dialog_.radio, 1);
}

TEST_F(DialogKeysTest, EnterClicksTheFocusedButtonOtherwiseItIsOk) {
  ::SetFocus(Item(d_, kMore));
  Press(VK_RETURN);
  EXPECT_EQ(dialog_.moreClicks, 1);
  EXPECT_TRUE(::IsWindowVisible(d_));
  Press(VK_SPACE);
  EXPECT_EQ(dialog_.moreClicks, 2) << "Space clicks it too";
  ::SetFocus(Item(d_, kNameBox));
  Press(VK_RETURN);
  EXPECT_FALSE(::IsWindowVisible(d_)) << "OnOK ended (hid) the dialog";
}

TEST_F(DialogKeysTest, KeysOfTheTextBoxStayWithIt) {
  ASSERT_EQ(FocusId(), kNameBox);
  platform::headless::TypeText("abc");
  Pump(d_);
  Press(VK_LEFT);
  Press(VK_BACK);
  Press(VK_RIGHT);
  platform::headless::TypeText("d");
  Pump(d_);
  EXPECT_EQ(dialog_.nameBox.GetText(), "acd");
  EXPECT_EQ(FocusId(), kNameBox) << "the arrows did not move the focus";
  Press(VK_ESCAPE);
  EXPECT_FALSE(::IsWindowVisible(d_)) << "Esc still reaches the dialog";
}

TEST_F(DialogKeysTest, ActivationGivesTheFocusBackWhereItWas) {
  ::SetFocus(Item(d_, kCheck));
  owner_.SetActiveWindow();
  EXPECT_EQ(::GetFocus(), owner_.m_hWnd);
  dialog_.SetActiveWindow();
  EXPECT_EQ(FocusId(), kCheck);
  // Hidden and shown again, the same.
  dialog_.ShowWindow(SW_HIDE);
  dialog_.ShowWindow(SW_SHOW);
  EXPECT_EQ(FocusId(), kCheck);
}

}  // namespace
}  // namespace dlgtest
