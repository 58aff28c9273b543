// The input router: hit testing, capture, double clicks, disabled windows, cursors,
// keyboard focus, activation, and the non-client area (caption messages, dragging, the
// caption buttons), all through scripted input.
#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;
namespace headless = platform::headless;

constexpr DWORD kFrameStyle = 0x00CA8000;  // caption, system menu, minimise box

class InputTest : public WindowTest {
 protected:
  // The macros sign-extend each half of lParam, so a point left of or above the client area, as
  // capture can deliver, comes out negative and not as about 65000.
  static POINT ClientOf(const Record& r) { return {GET_X_LPARAM(r.lParam), GET_Y_LPARAM(r.lParam)}; }
};

TEST_F(InputTest, DeepestEnabledWindowGetsTheClickInItsClientCoordinates) {
  HWND top = Popup(100, 100, 300, 300);
  HWND child = Child(top, 50, 50, 200, 200, 1);
  HWND grandchild = Child(child, 20, 30, 40, 40, 2);
  Drain();
  // The window passed in only gives the origin of the coordinates; hit testing picks the receiver,
  // which is why a click given relative to top can land in the grandchild.
  headless::Click(top, 75, 85);  // inside the grandchild
  Drain();
  auto downs = Of(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hwnd, grandchild);
  // The grandchild starts at 50 + 20 = 70 and 50 + 30 = 80 in top's client area, so (75, 85)
  // becomes (5, 5) there.
  EXPECT_EQ(ClientOf(downs[0]).x, 5);
  EXPECT_EQ(ClientOf(downs[0]).y, 5);
  EXPECT_EQ(downs[0].wParam & MK_LBUTTON, MK_LBUTTON);
  EXPECT_EQ(Of(WM_LBUTTONUP, grandchild).size(), 1u);
}

TEST_F(InputTest, CaptureTakesEveryMouseMessageEvenOutside) {
  HWND a = Popup(0, 0, 100, 100);
  HWND b = Popup(200, 0, 100, 100);
  Drain();
  SetCapture(a);
  EXPECT_EQ(GetCapture(), a);
  // The scripted point is b's (10, 10), which is screen x 210 with b at 200. Since a starts at 0,
  // the same point is x 210 in a's coordinates, well past its width of 100.
  headless::MouseDown(b, 10, 10);
  headless::MouseMove(b, 20, 10);
  Drain();
  auto downs = Of(WM_LBUTTONDOWN);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(downs[0].hwnd, a);
  EXPECT_EQ(ClientOf(downs[0]).x, 210);  // outside a's client area
  auto moves = Of(WM_MOUSEMOVE, a);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().wParam & MK_LBUTTON, MK_LBUTTON);
  EXPECT_TRUE(Of(WM_SETCURSOR, b).empty());

  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  // No Drain comes before this check, so the message must be sent from within ReleaseCapture and
  // not posted.
  EXPECT_EQ(Of(WM_CAPTURECHANGED, a).size(), 1u);
  Log().clear();
  headless::MouseUp(b, 20, 10);
  Drain();
  EXPECT_EQ(Of(WM_LBUTTONUP, b).size(), 1u);
}

struct SecondPress {
  const char* what;
  const char* cls;
  int dx;
  int delayMs;
  UINT expected;
};

// The rows close in on both limits: 2 px and 400 ms still pair up, 3 px or 501 ms do not.
TEST_F(InputTest, SecondPressBecomesADoubleClickOnlyWhenQuickCloseAndWanted) {
  const SecondPress cases[] = {
      {"same point at once", kDouble, 0, 0, WM_LBUTTONDBLCLK},
      {"2 px, 400 ms", kDouble, 2, 400, WM_LBUTTONDBLCLK},
      {"3 px away", kDouble, 3, 0, WM_LBUTTONDOWN},
      {"too late", kDouble, 0, 501, WM_LBUTTONDOWN},
      {"class without double clicks", kPlain, 0, 0, WM_LBUTTONDOWN},
  };
  for (const SecondPress& c : cases) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0, c.cls);
    Drain();
    headless::Click(w, 50, 50);
    Advance(c.delayMs);
    headless::Click(w, 50 + c.dx, 50);
    // The clicks are still waiting in the queue here, so this drops only what creating the window
    // logged. Both presses are then retrieved together, and the 501 ms row works only because a
    // press keeps the time it was made, not the time it is retrieved.
    Log().clear();
    Drain();
    auto seq = Sequence({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
    ASSERT_EQ(seq.size(), 2u) << c.what;
    EXPECT_EQ(seq[0].second, static_cast<UINT>(WM_LBUTTONDOWN)) << c.what;
    EXPECT_EQ(seq[1].second, c.expected) << c.what;
    DestroyWindow(w);
  }
}

TEST_F(InputTest, ThirdQuickPressStartsOver) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0, kDouble);
  headless::DoubleClick(w, 10, 10);
  // A press that completed a double click cannot also be the first half of another, so this one is
  // plain even at the same point with no delay.
  headless::Click(w, 10, 10);
  Drain();
  std::vector<UINT> kinds;
  for (auto& p : Sequence({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK})) kinds.push_back(p.second);
  EXPECT_EQ(kinds, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(InputTest, DisabledWindowsGetNoInput) {
  HWND top = Popup(0, 0, 200, 200);
  HWND button = Child(top, 10, 10, 50, 20, 1832);
  HWND other = Popup(300, 0, 100, 100);
  SetFocus(top);
  Drain();
  EnableWindow(button, FALSE);
  headless::Click(top, 20, 15);  // on the disabled child: the parent beneath gets it
  Drain();
  EXPECT_TRUE(Of(WM_LBUTTONDOWN, button).empty());
  ASSERT_EQ(Of(WM_LBUTTONDOWN, top).size(), 1u);
  EXPECT_EQ(ClientOf(Of(WM_LBUTTONDOWN, top)[0]).x, 20);

  EnableWindow(top, FALSE);  // a modal loop elsewhere would do this
  EXPECT_EQ(GetFocus(), nullptr);
  Log().clear();
  headless::Click(top, 100, 100);
  headless::MouseMove(top, 120, 120);
  headless::KeyPress(VK_F2);
  Drain();
  for (const Record& r : Log()) {
    // WM_SETCURSOR lies outside the mouse range, so it is named by itself. Only input is checked,
    // because a disabled window may still get other messages such as WM_PAINT.
    bool input = (r.msg >= WM_MOUSEFIRST && r.msg <= WM_MOUSELAST) || r.msg == WM_SETCURSOR ||
                 (r.msg >= WM_KEYFIRST && r.msg <= WM_KEYLAST);
    EXPECT_FALSE(input && (r.hwnd == top || r.hwnd == button)) << std::hex << r.msg;
  }
  (void)other;
}

// WindowFromPoint answers what a press would reach: the deepest enabled child, the top
// window over another, the parent under a disabled child, nothing over a disabled top
// window or the bare desktop.
TEST_F(InputTest, WindowFromPointIsWhereAPressWouldGo) {
  HWND top = Popup(0, 0, 200, 200);
  HWND child = Child(top, 10, 10, 50, 20, 1);
  HWND over = Popup(150, 150, 100, 100);
  Drain();
  auto at = [](int x, int y) { return WindowFromPoint(POINT{x, y}); };
  EXPECT_EQ(at(20, 15), child);
  EXPECT_EQ(at(100, 100), top);
  EXPECT_EQ(at(170, 170), over);
  EXPECT_EQ(at(600, 600), nullptr);
  EnableWindow(child, FALSE);
  EXPECT_EQ(at(20, 15), top);
  EnableWindow(top, FALSE);
  EXPECT_EQ(at(100, 100), nullptr);
}

TEST_F(InputTest, SetCursorComesBeforeEachMoveAndChildAsksItsParentFirst) {
  static bool registered = false;
  // A class stays registered for the life of the process and a second registration of its name
  // fails, so a repeated run must skip this. The flag is set only after success, so a failed
  // attempt is tried again.
  if (!registered) {
    WNDCLASSA wc;
    wc.lpfnWndProc = RecordingProc;
    wc.hCursor = LoadCursorA(nullptr, IDC_HAND);
    wc.lpszClassName = "KemoTestHand";
    ASSERT_TRUE(RegisterClassA(&wc));
    registered = true;
  }
  HWND top = Popup(0, 0, 200, 200);
  HWND link = Child(top, 10, 10, 50, 20, 1, "KemoTestHand");
  Drain();
  headless::MouseMove(top, 20, 15);
  Drain();
  // link is asked first, and its default handling passes the question to top. top leaves it
  // unanswered, so link's class cursor, the hand, is set before the move arrives.
  EXPECT_EQ(Sequence({WM_SETCURSOR, WM_MOUSEMOVE}),
            (std::vector<std::pair<HWND, UINT>>{{link, WM_SETCURSOR}, {top, WM_SETCURSOR},
                                                {link, WM_MOUSEMOVE}}));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_HAND));
  // This puts the arrow back, which the last check depends on: with the hand still set, a parent
  // that blocks the change could not be told from one that lets it through.
  headless::MouseMove(top, 150, 150);
  Drain();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));

  // A parent that answers WM_SETCURSOR decides for its children.
  Handlers()[top] = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_SETCURSOR) return TRUE;
    return std::nullopt;
  };
  headless::MouseMove(top, 20, 15);
  Drain();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(InputTest, KeysGoToTheFocusWindowAndTypedTextArrivesAsArmscii) {
  HWND frame = Popup(0, 0, 300, 300);
  HWND table = Child(frame, 0, 0, 200, 200, 1);
  SetFocus(table);
  Drain();
  Log().clear();
  headless::KeyPress(VK_F1);
  headless::KeyPress(VK_RETURN);
  headless::TypeText("Աb");
  Drain();
  std::vector<std::pair<UINT, WPARAM>> keys;
  for (const Record& r : Log()) {
    if (r.msg == WM_KEYDOWN || r.msg == WM_CHAR) {
      EXPECT_EQ(r.hwnd, table);
      keys.push_back({r.msg, r.wParam});
    }
  }
  // F1 produces no WM_CHAR and Return produces one, which comes ahead of the typed letters
  // although they were queued before the Return key was retrieved.
  EXPECT_EQ(keys, (std::vector<std::pair<UINT, WPARAM>>{{WM_KEYDOWN, VK_F1},
                                                         {WM_KEYDOWN, VK_RETURN},
                                                         {WM_CHAR, 0x0D},  // from TranslateMessage
                                                         {WM_CHAR, 0xB2},
                                                         {WM_CHAR, 'b'}}));
}

TEST_F(InputTest, ClickingAnInactiveTopLevelWindowActivatesIt) {
  HWND a = Popup(0, 0, 100, 100);
  HWND b = Popup(200, 0, 100, 100);
  EXPECT_EQ(GetActiveWindow(), b);
  Log().clear();
  headless::Click(a, 10, 10);
  Drain();
  EXPECT_EQ(GetActiveWindow(), a);
  EXPECT_EQ(GetFocus(), a);
  auto activates = Of(WM_ACTIVATE, a);
  ASSERT_EQ(activates.size(), 1u);
  EXPECT_EQ(LOWORD(activates[0].wParam), WA_CLICKACTIVE);
  EXPECT_EQ(Of(WM_LBUTTONDOWN, a).size(), 1u);  // the click itself arrives too
}

TEST_F(InputTest, HidingOrDestroyingTheActivePopupReturnsActivationAndFocusToItsOwner) {
  for (bool destroy : {false, true}) {
    HWND frame = Make(kFrameStyle | WS_VISIBLE, 0, 0, 300, 300);
    HWND table = Child(frame, 0, 0, 200, 200, 1);
    // The frame hands the focus on to its table, as a main frame does.
    Handlers()[frame] = [table](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      // This moves the focus from inside the handling of WM_SETFOCUS, so one return of activation
      // gives one WM_SETFOCUS to the frame and then one to the table.
      if (msg == WM_SETFOCUS) SetFocus(table);
      return std::nullopt;
    };
    SetFocus(table);
    // The owner named is a child window, so ownership has to resolve to its top-level window:
    // activation later returns to the frame, not to the table. Without WS_VISIBLE the dialog stays
    // inactive until ShowWindow.
    HWND dialog = Make(WS_POPUP | WS_CAPTION, 50, 50, 100, 100, table);
    Log().clear();
    ShowWindow(dialog, SW_SHOW);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), dialog);
    EXPECT_EQ(Of(WM_KILLFOCUS, table).size(), 1u);
    Log().clear();
    if (destroy) DestroyWindow(dialog);
    else ShowWindow(dialog, SW_HIDE);
    EXPECT_EQ(GetActiveWindow(), frame) << destroy;
    EXPECT_EQ(GetFocus(), table) << destroy;
    EXPECT_EQ(Of(WM_SETFOCUS, frame).size(), 1u) << destroy;
    EXPECT_EQ(Of(WM_SETFOCUS, table).size(), 1u) << destroy;
    DestroyWindow(frame);
  }
}

TEST_F(InputTest, FlashWindowInvertsTheCaptionOnceAndIsCounted) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 300, 200);
  HWND table = Child(frame, 0, 0, 100, 100, 1);
  HWND chat = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 450, 100, 100, 100, table);
  Drain();
  // A window of ours is in front: the root owners agree, so there is nothing to flash.
  EXPECT_EQ(GetForegroundWindow(), chat);
  EXPECT_EQ(GetAncestor(GetForegroundWindow(), GA_ROOTOWNER), GetAncestor(table, GA_ROOTOWNER));
  // Client (2, -10) is (5, 12) in the window, as 3 of frame and 19 of caption come before the
  // client area. That is the caption's left end, short of the icon and the text, so the pixel
  // shows the plain background colour.
  auto caption = [frame] { return platform::headless::ReadWindowPixel(frame, 2, -10); };
  EXPECT_EQ(caption(), RGB(128, 128, 128));  // inactive
  FlashWindow(GetAncestor(table, GA_ROOTOWNER), TRUE);
  Drain();
  EXPECT_EQ(headless::FlashCount(frame), 1);
  EXPECT_EQ(caption(), RGB(10, 36, 106));  // drawn as active until activation changes
  SetActiveWindow(frame);
  SetActiveWindow(chat);
  Drain();
  EXPECT_EQ(caption(), RGB(128, 128, 128));
}

TEST_F(InputTest, CaptionGivesNonClientMessagesInScreenCoordinates) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 300, 200);
  Drain();
  headless::MouseMove(frame, 50, -10);
  headless::MouseDown(frame, 50, -10);
  Drain();
  auto moves = Of(WM_NCMOUSEMOVE, frame);
  auto downs = Of(WM_NCLBUTTONDOWN, frame);
  ASSERT_FALSE(moves.empty());
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_EQ(moves[0].wParam, static_cast<WPARAM>(HTCAPTION));
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(HTCAPTION));
  // The frame's client area starts at 100 + 3 = 103 and 100 + 3 + 19 = 122, so client (50, -10) is
  // screen (153, 112).
  EXPECT_EQ(downs[0].lParam, MAKELPARAM(153, 112));  // frame 3, caption 19
  EXPECT_TRUE(Of(WM_LBUTTONDOWN).empty());
  headless::MouseUp(frame, 50, -10);
  Drain();
}

TEST_F(InputTest, DraggingTheCaptionSendsMovingWithTheProposedRectangle) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 300, 200);
  Drain();
  headless::MouseDown(frame, 50, -10);
  // From (50, -10) to (80, 10) is 30 right and 20 down, so the frame goes from (100, 100) to (130,
  // 120) and its right edge from 400 to 430. The release at the same point adds no second
  // WM_MOVING.
  headless::MouseMove(frame, 80, 10);
  headless::MouseUp(frame, 80, 10);
  Drain();
  auto moving = Of(WM_MOVING, frame);
  ASSERT_EQ(moving.size(), 1u);
  RECT r;
  GetWindowRect(frame, &r);
  EXPECT_EQ(r.left, 130);
  EXPECT_EQ(r.top, 120);
  EXPECT_EQ(r.right, 430);
  EXPECT_FALSE(Of(WM_MOVE, frame).empty());

  // A handler may change the proposed rectangle; the window goes where it says.
  Handlers()[frame] = [](HWND, UINT msg, WPARAM, LPARAM l) -> std::optional<LRESULT> {
    if (msg == WM_MOVING) {
      // lParam points at the caller's own rectangle, so writing through it changes where the frame
      // goes. The width is carried over to keep this a move and not a resize.
      auto* p = reinterpret_cast<RECT*>(l);
      int w = p->right - p->left;
      p->left = 0;
      p->right = w;
      return TRUE;
    }
    return std::nullopt;
  };
  headless::MouseDown(frame, 50, -10);
  headless::MouseMove(frame, 60, 0);
  headless::MouseUp(frame, 60, 0);
  Drain();
  GetWindowRect(frame, &r);
  // The drag is 10 right and 10 down from (130, 120), a proposal of (140, 130). The handler
  // replaces left with 0 and leaves top alone, so 130 remains.
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.top, 130);
}

TEST_F(InputTest, CaptionButtonsCloseAndMinimise) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 300, 200);
  Drain();
  // Boxes 16 x 14 at the right of the caption: close at window x 279..295, then
  // maximise 261..277, minimise 245..261 (client x = window x - 3, y = -10).
  headless::Click(frame, 250, -10);
  Drain();
  EXPECT_TRUE(IsIconic(frame));
  auto sizes = Of(WM_SIZE, frame);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().wParam, static_cast<WPARAM>(SIZE_MINIMIZED));
  ShowWindow(frame, SW_RESTORE);
  EXPECT_FALSE(IsIconic(frame));
  Drain();
  Log().clear();
  // Client x 284 is window x 287, inside the close box at 279..295, just as 250 gave 253 in the
  // minimise box.
  headless::Click(frame, 284, -10);
  Drain();
  auto sys = Of(WM_SYSCOMMAND, frame);
  ASSERT_EQ(sys.size(), 1u);
  EXPECT_EQ(sys[0].wParam, static_cast<WPARAM>(SC_CLOSE));
  EXPECT_EQ(Of(WM_CLOSE, frame).size(), 1u);
  EXPECT_FALSE(IsWindow(frame));
}

TEST_F(InputTest, CaptionButtonLooksPressedOnlyWhileHeldOverIt) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 300, 200);
  Drain();
  // The close box's top-left pixel (window 279, 5): white when raised, dark when sunken.
  auto closeBoxCorner = [frame] { return platform::headless::ReadWindowPixel(frame, 276, -17); };
  constexpr COLORREF kRaised = RGB(255, 255, 255), kSunken = RGB(64, 64, 64);
  EXPECT_EQ(closeBoxCorner(), kRaised);
  // The steps run in order on one frame, with the button held from the first until the release in
  // the last, so each starts from the state the one before left. The lambdas capture nothing,
  // which lets them convert to plain function pointers.
  struct Step {
    const char* what;
    void (*act)(HWND);
    COLORREF corner;
  } steps[] = {
      {"pressed on the box", [](HWND w) { headless::MouseDown(w, 284, -10); }, kSunken},
      {"dragged off it", [](HWND w) { headless::MouseMove(w, 150, -10); }, kRaised},
      {"back on it", [](HWND w) { headless::MouseMove(w, 285, -9); }, kSunken},
      {"released off it", [](HWND w) {
         headless::MouseMove(w, 150, -10);
         headless::MouseUp(w, 150, -10);
       }, kRaised},
  };
  for (const Step& step : steps) {
    step.act(frame);
    Drain();
    EXPECT_EQ(closeBoxCorner(), step.corner) << step.what;
    if (step.corner == kSunken) platform::headless::SaveWindowPng(frame, PicturePath("caption_close_pressed.png"));
  }
  EXPECT_TRUE(IsWindow(frame)) << "released off the box: nothing happens";
}

TEST_F(InputTest, KeysWithAltHeldAreSystemKeysAndAltF4Closes) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 300, 200);
  HWND table = Child(frame, 0, 0, 200, 100, 1);
  SetFocus(table);
  Drain();
  Log().clear();
  headless::KeyPress(VK_F4);  // alone: an ordinary key
  headless::KeyDown(VK_MENU);
  headless::KeyPress('T');
  headless::KeyUp(VK_MENU);
  Drain();
  using P = std::pair<UINT, WPARAM>;
  std::vector<P> keys;
  for (const Record& r : Log()) {
    // The range also holds WM_CHAR but not WM_SYSCHAR, so a WM_CHAR made from T under Alt would
    // show up in keys and fail the comparison.
    if (r.msg < WM_KEYDOWN || r.msg > WM_SYSKEYUP) continue;
    EXPECT_EQ(r.hwnd, table);
    bool system = r.msg == WM_SYSKEYDOWN || r.msg == WM_SYSKEYUP;
    EXPECT_EQ((r.lParam & (LPARAM{1} << 29)) != 0, system) << "Alt context bit, message " << r.msg;
    keys.push_back({r.msg, r.wParam});
  }
  EXPECT_EQ(keys, (std::vector<P>{{WM_KEYDOWN, VK_F4}, {WM_KEYUP, VK_F4}, {WM_SYSKEYDOWN, VK_MENU},
                                  {WM_SYSKEYDOWN, 'T'}, {WM_SYSKEYUP, 'T'}, {WM_SYSKEYUP, VK_MENU}}));
  EXPECT_TRUE(IsWindow(frame));

  // Alt+F4 in the table closes its frame through the system command.
  headless::KeyDown(VK_MENU);
  // The table has the focus and gets the key, but the command goes to its top-level frame, and
  // destroying that takes the table with it.
  headless::KeyPress(VK_F4);
  headless::KeyUp(VK_MENU);
  Drain();
  auto sys = Of(WM_SYSCOMMAND, frame);
  ASSERT_EQ(sys.size(), 1u);
  EXPECT_EQ(sys[0].wParam, static_cast<WPARAM>(SC_CLOSE));
  EXPECT_FALSE(IsWindow(frame));
}

}  // namespace
