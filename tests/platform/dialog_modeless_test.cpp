// Modeless dialogs: created once, hidden by their ways of closing and shown again as the
// same object; where popups and child dialogs are placed; activation as they come and go.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

// Checks dialogs made with Create, which returns at once, so the tests pump messages themselves:
// an action queues input and Pump dispatches it. Ending such a dialog only hides it, so its handle
// and the state of its controls last until the next ShowWindow. The remaining tests check which
// window a popup or a child dialog belongs to and where it is placed.
class DialogModelessTest : public DialogTest {};

POINT CloseBoxPoint(HWND dialog) {
  RECT w;
  ::GetWindowRect(dialog, &w);
  // The middle of the close box: 3 of frame, 2 of gap and half of 16 from the right; 3 of frame, 2
  // of gap and half of 14 from the top.
  POINT p{w.right - 3 - 2 - 8, w.top + 3 + 9};
  ::ScreenToClient(dialog, &p);
  return p;
}

TEST_F(DialogModelessTest, ClosingHidesAndShowingAgainShowsTheSameDialog) {
  FormDialog dialog(&owner_);
  ASSERT_TRUE(dialog.Create(kForm, &owner_));
  HWND window = dialog.m_hWnd;
  EXPECT_FALSE(::IsWindowVisible(window)) << "the template has no WS_VISIBLE";
  EXPECT_EQ(::GetActiveWindow(), owner_.m_hWnd);
  EXPECT_FALSE(dialog.Create(kForm, &owner_)) << "a second Create is refused";

  struct Case {
    const char* how;
    std::function<void()> close;
  };
  // All cases run on the one dialog, so each also proves that the way of closing before it left a
  // dialog that can be shown again.
  const Case cases[] = {
      {"Esc", [] { Key(VK_ESCAPE); }},
      {"the close box",
       [&] {
         POINT p = CloseBoxPoint(window);
         platform::headless::Click(window, p.x, p.y);
       }},
      {"the refuse button", [&] { ClickMiddle(Item(window, kRefuse)); }},
      {"Enter", [] { Key(VK_RETURN); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    dialog.ShowWindow(SW_SHOW);
    Pump(window);
    EXPECT_EQ(::GetActiveWindow(), window);
    ClickMiddle(Item(window, kRadio1));
    Pump(window);
    c.close();
    // The window is passed so that IsDialogMessageA sees the keys first; it is what turns Esc and
    // Enter into cancel and OK.
    Pump(window);
    EXPECT_EQ(dialog.m_hWnd, window);
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_FALSE(::IsWindowVisible(window));
    EXPECT_EQ(::GetActiveWindow(), owner_.m_hWnd);
    EXPECT_EQ(::SendMessageA(Item(window, kRadio1), BM_GETCHECK, 0, 0), BST_CHECKED)
        << "the controls keep their state";
  }
}

TEST_F(DialogModelessTest, PopupIsOwnedByTheTopLevelWindowOfItsParent) {
  CWnd inner;
  ASSERT_TRUE(inner.Create(nullptr, "inner", WS_CHILD | WS_VISIBLE, CRect(20, 30, 120, 130),
                           &owner_, 7));
  FormDialog dialog;
  ASSERT_TRUE(dialog.Create(kForm, &inner));
  // A popup cannot be owned by a child window, so the owner is the top-level window above inner,
  // while m_pParentWnd keeps the parent as it was given.
  EXPECT_EQ(::GetParent(dialog.m_hWnd), owner_.m_hWnd);
  EXPECT_EQ(dialog.m_pParentWnd, &inner);
  POINT origin{0, 0};
  owner_.ClientToScreen(&origin);
  RECT r;
  dialog.GetWindowRect(&r);
  // The position counts from the client corner of owner_. Counted from inner, it would be 20 to
  // the right and 30 down.
  EXPECT_EQ(r.left, origin.x);
  EXPECT_EQ(r.top, origin.y);
}

TEST_F(DialogModelessTest, ChildTemplateMakesAChildOfTheParent) {
  // No parent is given here; the one passed to Create is what counts.
  PlainDialog panel(kPanel);
  ASSERT_TRUE(panel.Create(kPanel, &owner_));
  HWND window = panel.m_hWnd;
  EXPECT_TRUE(::IsChild(owner_.m_hWnd, window));
  RECT r;
  ::GetWindowRect(window, &r);
  ::MapWindowPoints(nullptr, owner_.m_hWnd, reinterpret_cast<POINT*>(&r), 2);
  // The rectangle is now relative to the owner's client area. The panel's style is plain WS_CHILD
  // with no frame, so its whole window has just the template's size.
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right, pd::DluToPixelsX(100));
  EXPECT_EQ(r.bottom, pd::DluToPixelsY(40));

  panel.ShowWindow(SW_SHOW);
  panel.SetFocus();
  EXPECT_EQ(::GetFocus(), Item(window, kPanelButton)) << "the panel hands its focus on";
  ClickMiddle(Item(window, kPanelButton));
  // A mouse click needs no dialog keys, so no dialog is passed.
  Pump();
  EXPECT_EQ(panel.clicks, 1);
}

}  // namespace
}  // namespace dlgtest
