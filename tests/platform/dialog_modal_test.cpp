// Modal dialogs: how they end and with what result, the owner disabled while they run and
// active again afterwards, nesting, centring, other messages going on meanwhile, and the
// way out for WM_QUIT and exceptions.
#include <stdexcept>

#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::Click;

// The close box of a dialog with a fixed frame, in its client coordinates.
POINT CloseBoxPoint(HWND dialog) {
  RECT w;
  ::GetWindowRect(dialog, &w);
  // Aims at the middle of the box: 8 is half its width, and 9 is the gap of 2 plus half its
  // height. A window with right 400 and top 100 gives (387, 112) on the screen.
  POINT p{w.right - 3 - 2 - 8, w.top + 3 + 9};  // frame 3, box 2 from the right, 16 x 14
  ::ScreenToClient(dialog, &p);
  // The caption lies above the client area, so y is negative here.
  return p;
}

// DoModal returns only when the dialog has ended, so each test queues its actions with Script
// first; the steps then run from inside the modal loop, and one of them has to end it.
class DialogModalTest : public DialogTest {};

TEST_F(DialogModalTest, EndsWithTheResultOfHowItWasClosed) {
  struct Case {
    const char* how;
    std::function<void(HWND)> close;
    INT_PTR result;
  };
  // Enter counts as OK here because the text box has the focus; on a focused push button it would
  // click that button. The accept and refuse buttons reach OnOK and OnCancel through the
  // event-sink map.
  const Case cases[] = {
      {"Enter in the text box", [](HWND) { Key(VK_RETURN); }, IDOK},
      {"the accept button", [](HWND d) { ClickMiddle(Item(d, kAccept)); }, IDOK},
      {"Esc", [](HWND) { Key(VK_ESCAPE); }, IDCANCEL},
      {"the refuse button", [](HWND d) { ClickMiddle(Item(d, kRefuse)); }, IDCANCEL},
      {"the close box",
       [](HWND d) {
         POINT p = CloseBoxPoint(d);
         Click(d, p.x, p.y);
       },
       IDCANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    FormDialog dialog(&owner_);
    // Kept outside the step because the dialog's own m_hWnd is null once DoModal has returned, and
    // the old handle is still needed to check that the window is gone.
    HWND seen = nullptr;
    Script({[&] {
      seen = dialog.m_hWnd;
      EXPECT_TRUE(::IsWindowVisible(seen));
      EXPECT_FALSE(owner_.IsWindowEnabled());
      EXPECT_EQ(::GetActiveWindow(), seen);
      EXPECT_EQ(::GetFocus(), Item(seen, kNameBox)) << "the first tab stop has the focus";
      c.close(seen);
    }});
    EXPECT_EQ(dialog.DoModal(), c.result);
    ExpectScriptDone();
    EXPECT_FALSE(::IsWindow(seen));
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_TRUE(owner_.IsWindowEnabled());
    EXPECT_EQ(::GetActiveWindow(), owner_.m_hWnd);
  }
}

TEST_F(DialogModalTest, OkReadsTheControlsIntoTheMembers) {
  FormDialog dialog(&owner_);
  dialog.radio = 0;
  // Two steps, because a step runs only when the loop waits again: the radio button and check box
  // have handled their clicks before the accept button is pressed.
  Script({[&] {
            HWND d = dialog.m_hWnd;
            ClickMiddle(Item(d, kRadio2));
            ClickMiddle(Item(d, kCheck));
          },
          [&] { ClickMiddle(Item(dialog.m_hWnd, kAccept)); }});
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.radio, 2);
  EXPECT_EQ(dialog.check, 1);
  // Not touched by the script: the initial "K" went out to the list and came back unchanged.
  EXPECT_EQ(dialog.rank, "K");
}

TEST_F(DialogModalTest, CancelLeavesTheMembersAsTheyWere) {
  FormDialog dialog(&owner_);
  dialog.radio = 1;
  // The click changes the control only. Esc ends the dialog without reading the controls back, so
  // radio keeps 1 although button 2 was checked on the screen.
  Script({[&] { ClickMiddle(Item(dialog.m_hWnd, kRadio2)); }, [] { Key(VK_ESCAPE); }});
  ASSERT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.radio, 1);
}

TEST_F(DialogModalTest, ModalInsideModalDisablesTheOuterDialog) {
  FormDialog outer(&owner_);
  INT_PTR innerResult = 0;
  HWND outerWindow = nullptr;
  // Runs as a click handler inside the outer dialog's loop, so the inner DoModal nests a second
  // loop in the first.
  outer.onMore = [&](FormDialog& d) {
    outerWindow = d.m_hWnd;
    PlainDialog inner(kQuestion);  // no parent: it sits on the active dialog
    // Replaces the outer script. Its only step was taken off the queue before it ran, so nothing
    // is lost.
    Script({[&] {
      EXPECT_FALSE(::IsWindowEnabled(outerWindow));
      EXPECT_FALSE(owner_.IsWindowEnabled());
      EXPECT_EQ(::GetParent(inner.m_hWnd), outerWindow);
      EXPECT_EQ(::GetActiveWindow(), inner.m_hWnd);
      Key(VK_ESCAPE);
    }});
    innerResult = inner.DoModal();
    EXPECT_TRUE(::IsWindowEnabled(outerWindow));
    // The inner dialog may enable only the window it disabled itself, which is the outer dialog;
    // the owner stays disabled until the outer one ends.
    EXPECT_FALSE(owner_.IsWindowEnabled()) << "the outer dialog still runs";
    EXPECT_EQ(::GetActiveWindow(), outerWindow);
    // The outer loop goes on when this handler returns and needs a step of its own. Enter ends it
    // with IDOK, and moreClicks staying at 1 shows that the key did not click kMore again.
    Script({[] { Key(VK_RETURN); }});
  };
  Script({[&] { ClickMiddle(Item(outer.m_hWnd, kMore)); }});
  EXPECT_EQ(outer.DoModal(), IDOK);
  EXPECT_EQ(innerResult, IDCANCEL);
  EXPECT_EQ(outer.moreClicks, 1);
  EXPECT_TRUE(owner_.IsWindowEnabled());
  EXPECT_EQ(::GetActiveWindow(), owner_.m_hWnd);
}

TEST_F(DialogModalTest, TimersAndPostedMessagesGoOnMeanwhile) {
  // The owner's timer ticks three times and posts a message to itself each time.
  struct Counter : CWnd {
    int ticks = 0;
    int posted = 0;
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
      if (m == WM_TIMER) {
        // For WM_TIMER, w is the timer id, 5 here. The third tick still posts its message below,
        // so both counts end at 3.
        if (++ticks == 3) KillTimer(w);
        PostMessage(WM_APP + 7);
        return 0;
      }
      if (m == WM_APP + 7) {
        ++posted;
        return 0;
      }
      return CWnd::WindowProc(m, w, l);
    }
  } counter;
  ASSERT_TRUE(counter.CreateEx(0, AfxRegisterWndClass(0), "timer", WS_POPUP, 0, 0, 10, 10,
                               nullptr, nullptr));
  counter.SetTimer(5, 100, nullptr);
  FormDialog dialog(&owner_);
  // The very first step already expects all ticks and posts, so the loop has to serve timers and
  // posted messages before it counts as waiting for input.
  Script({[&] {
    EXPECT_EQ(counter.ticks, 3);
    EXPECT_EQ(counter.posted, 3);
    Key(VK_ESCAPE);
  }});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  ExpectScriptDone();
}

TEST_F(DialogModalTest, CentredOnTheOwnerUnlessItPlacedItself) {
  RECT ownerRect;
  owner_.GetWindowRect(&ownerRect);
  for (bool placesItself : {false, true}) {
    SCOPED_TRACE(placesItself ? "placed in OnInitDialog" : "left to DoModal");
    FormDialog dialog(&owner_);
    // SWP_NOSIZE makes the two zero sizes count for nothing: only the corner moves, to (7, 9), and
    // DoModal must not centre the dialog afterwards.
    if (placesItself) dialog.onInit = [](FormDialog& d) { d.SetWindowPos(nullptr, 7, 9, 0, 0, SWP_NOSIZE | SWP_NOZORDER); };
    RECT r{};
    Script({[&] {
      dialog.GetWindowRect(&r);
      Key(VK_ESCAPE);
    }});
    dialog.DoModal();
    if (placesItself) {
      EXPECT_EQ(r.left, 7);
      EXPECT_EQ(r.top, 9);
    } else {
      // Halving whole pixels can lose one. A dialog 301 wide on an owner from 100 to 600 starts at
      // 199 and ends at 500, so its centre comes out as 349 against 350.
      EXPECT_NEAR((r.left + r.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1);
      EXPECT_NEAR((r.top + r.bottom) / 2, (ownerRect.top + ownerRect.bottom) / 2, 1);
    }
  }
}

TEST_F(DialogModalTest, ClientAreaHasTheTemplateSizeAndTheDialogColour) {
  FormDialog dialog(&owner_);
  RECT client{};
  COLORREF background = 0;
  Script({[&] {
    dialog.GetClientRect(&client);
    // Needs client from the line before. The point is clear of the controls, which start 10 units
    // from the left and end at 112 of the 120 units of height.
    background = platform::headless::ReadWindowPixel(dialog.m_hWnd, 2, client.bottom - 2);
    Key(VK_ESCAPE);
  }});
  dialog.DoModal();
  // A client rectangle starts at (0, 0), so right and bottom are its size; 200 and 120 are cx and
  // cy of kFormTemplate in dialog units.
  EXPECT_EQ(client.right, pd::DluToPixelsX(200));
  EXPECT_EQ(client.bottom, pd::DluToPixelsY(120));
  EXPECT_EQ(background, ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(DialogModalTest, QuitEndsTheLoopAndIsPostedAgain) {
  FormDialog dialog(&owner_);
  Script({[] { ::PostQuitMessage(3); }});
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_TRUE(owner_.IsWindowEnabled());
  MSG m;
  // The modal loop has taken WM_QUIT off the queue, so it must post it again with the same exit
  // code, or the loop around it would never learn that the program is ending.
  ASSERT_TRUE(::PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
}

TEST_F(DialogModalTest, AnExceptionFromAHandlerLeavesNoDialogBehind) {
  FormDialog dialog(&owner_);
  dialog.onMore = [](FormDialog&) { throw std::runtime_error("new game"); };
  HWND seen = nullptr;
  Script({[&] {
    seen = dialog.m_hWnd;
    ClickMiddle(Item(seen, kMore));
  }});
  // The exception passes out through the modal loop, so destroying the window and enabling the
  // owner must also happen while the stack unwinds, not just on a normal return.
  EXPECT_THROW(dialog.DoModal(), std::runtime_error);
  EXPECT_FALSE(::IsWindow(seen));
  EXPECT_TRUE(owner_.IsWindowEnabled());
}

TEST_F(DialogModalTest, UnknownTemplateFailsWithoutTouchingTheOwner) {
  // The fixture registers no template 8999. No Script is set because DoModal has to give up before
  // any loop starts.
  PlainDialog dialog(8999, &owner_);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_TRUE(owner_.IsWindowEnabled());
}

}  // namespace
}  // namespace dlgtest
