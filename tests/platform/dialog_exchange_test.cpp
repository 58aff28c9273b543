// Data exchange both ways: the radio index in template order (on the card-back dialog's
// interleaved ids), check boxes, the drop-down list's text and text boxes; a missing
// control makes UpdateData fail.
#include "resources/dialog_templates.h"
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

// Creates each dialog without a modal loop and drives the exchange by hand: set members,
// UpdateData(FALSE), look at the controls, then change the controls, UpdateData(TRUE) and look at
// the members. BackChoice needs the templates of RegisterDialogTemplates, while the other dialogs
// use kForm, which the fixture registers in SetUp.
constexpr UINT kCardBacks = 152;

class BackChoice : public CDialog {
 public:
  BackChoice() : CDialog(kCardBacks) {}
  int deck = -1;

 protected:
  // Only the first id of the group is given. The other buttons follow from the template, so deck
  // is a position and not an id offset: 1055 is 1 and 1050 is 2.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, 1049, deck); }
};

// Exchanges with id 9999, which kForm does not contain; the flag set after that call tells whether
// the exchange went on past it.
class Broken : public CDialog {
 public:
  Broken() : CDialog(kForm) {}
  int value = 0;
  bool reachedAfter = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Check(pDX, 9999, value);
    reachedAfter = true;
  }
};

class DialogExchangeTest : public DialogTest {
 protected:
  // Asks the control's window directly, so the answer does not depend on the exchange under test.
  static bool Checked(HWND d, int id) {
    return ::SendMessageA(Item(d, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
};

TEST_F(DialogExchangeTest, RadioIndexCountsInTemplateOrder) {
  RegisterDialogTemplates();
  BackChoice dialog;
  ASSERT_TRUE(dialog.Create(kCardBacks, &owner_));
  HWND d = dialog.m_hWnd;
  // Two id runs alternate: even index i is 1049 + i / 2, odd i is 1055 + (i - 1) / 2. So 6 gives
  // 1052 and 11 gives 1060.
  const int order[] = {1049, 1055, 1050, 1056, 1051, 1057, 1052, 1058, 1053, 1059, 1054, 1060};
  struct Case {
    int deck;
    int checkedId;  // 0: none
  };
  // The -1 case comes after a checked button on purpose: writing it has to clear 1060, not just
  // leave an empty group alone.
  for (Case c : {Case{6, 1052}, Case{1, 1055}, Case{11, 1060}, Case{-1, 0}}) {
    SCOPED_TRACE(c.deck);
    dialog.deck = c.deck;
    ASSERT_TRUE(dialog.UpdateData(FALSE));
    for (int id : order) EXPECT_EQ(Checked(d, id), id == c.checkedId) << id;
    // No button yields 99, so the value compared below must have come from the controls.
    dialog.deck = 99;
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.deck, c.deck);
  }
  dialog.ShowWindow(SW_SHOW);
  ClickMiddle(Item(d, 1056));
  Pump(d);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.deck, 3);
}

TEST_F(DialogExchangeTest, CheckListAndTextGoBothWays) {
  FormDialog dialog(&owner_);
  dialog.check = 1;
  dialog.rank = "q";  // letters match without case
  dialog.name = "Արամ"_arm;
  ASSERT_TRUE(dialog.Create(kForm, &owner_));
  HWND d = dialog.m_hWnd;
  EXPECT_TRUE(Checked(d, kCheck));
  // Create alone has carried the members over, with no UpdateData call here; "Q" is item 2 of A,
  // K, Q, J.
  EXPECT_EQ(dialog.ranks.GetCurSel(), 2);
  EXPECT_EQ(dialog.nameBox.GetText(), "Արամ"_arm);

  dialog.rank = "10";  // no such item: the selection stays
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(dialog.ranks.GetCurSel(), 2);

  dialog.ShowWindow(SW_SHOW);
  // The box starts checked, so this one click clears it.
  ClickMiddle(Item(d, kCheck));
  dialog.ranks.SetCurSel(3);
  dialog.nameBox.SetText("Լիլիթ"_arm);
  Pump(d);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.check, 0);
  EXPECT_EQ(dialog.rank, "J");
  EXPECT_EQ(dialog.name, "Լիլիթ"_arm);

  // rank still holds "J" from the read above, so the empty text shows that it is overwritten.
  dialog.ranks.SetCurSel(-1);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.rank, "") << "no selection reads as an empty text";
}

TEST_F(DialogExchangeTest, MissingControlFailsTheExchange) {
  Broken dialog;
  ASSERT_TRUE(dialog.Create(kForm, &owner_));
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  // Nothing resets the flag, so false means that no exchange on this object got past the missing
  // control.
  EXPECT_FALSE(dialog.reachedAfter);
}

// DoDataExchange calls DDX_Control in every exchange, so the call has to accept a member that
// already holds its window.
TEST_F(DialogExchangeTest, ControlIsAttachedOnce) {
  FormDialog dialog(&owner_);
  ASSERT_TRUE(dialog.Create(kForm, &owner_));
  EXPECT_EQ(dialog.nameBox.m_hWnd, Item(dialog.m_hWnd, kNameBox));
  EXPECT_EQ(CWnd::FromHandlePermanent(Item(dialog.m_hWnd, kNameBox)), &dialog.nameBox);
  EXPECT_TRUE(dialog.UpdateData(TRUE)) << "the second exchange finds the member attached";
}

}  // namespace
}  // namespace dlgtest
