// MessageBoxA: ended by keys, its buttons and the close box; the owner is disabled
// meanwhile and active again afterwards; other messages keep being dispatched.
#include <functional>

#include "armscii.h"
#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;
namespace headless = platform::headless;

constexpr DWORD kFrameStyle = 0x00CA8000;

class MessageBoxTest : public WindowTest {
 protected:
  // Runs `act` on the box (the active window) the first time the box's loop idles.
  void OnBox(std::function<void(HWND)> act) {
    acted_ = false;
    // act is captured by copy, since the hook runs after OnBox has returned. What act itself
    // refers to must stay alive until MessageBoxA returns.
    headless::SetIdleHook([this, act] {
      if (acted_) return;
      acted_ = true;
      box_ = GetActiveWindow();
      act(box_);
    });
  }
  static void ClickClient(HWND box, int fromRight, int fromBottom) {
    RECT c;
    GetClientRect(box, &c);
    headless::Click(box, c.right - fromRight, c.bottom - fromBottom);
  }
  // Fits only a box whose single button is centred; 11 is half the button's height of 23, rounded
  // down.
  static void ClickButtonCentre(HWND box) {
    RECT c;
    GetClientRect(box, &c);
    headless::Click(box, c.right / 2, c.bottom - 12 - 11);  // bottom margin 12, button 23 high
  }
  static void ClickCloseBox(HWND box) {
    RECT w;
    GetWindowRect(box, &w);
    // The 8 is half the close box's width, and y is 12 below the window's top, within the box's
    // height. The point lies above the client area, so ScreenToClient makes its y negative.
    POINT p{w.right - 3 - 2 - 8, w.top + 3 + 9};  // frame 3, box 2 from the right, 16 x 14
    ScreenToClient(box, &p);
    headless::Click(box, p.x, p.y);
  }
  bool acted_ = false;
  HWND box_ = nullptr;
};

struct Ending {
  const char* what;
  UINT type;
  std::function<void(HWND)> act;
  int expected;
};

TEST_F(MessageBoxTest, EndsByKeysButtonsAndCloseBox) {
  // With OK alone, Esc and the close box still give IDOK; once there is a Cancel button, Esc gives
  // IDCANCEL. Tab moves from the first button to Cancel, so the Enter after it presses that one.
  const Ending endings[] = {
      {"Enter", MB_OK, [](HWND) { headless::KeyPress(VK_RETURN); }, IDOK},
      {"Esc", MB_OK, [](HWND) { headless::KeyPress(VK_ESCAPE); }, IDOK},
      {"OK button", MB_OK, [](HWND b) { ClickButtonCentre(b); }, IDOK},
      {"close box", MB_OK, [](HWND b) { ClickCloseBox(b); }, IDOK},
      {"Esc with Cancel", MB_OKCANCEL, [](HWND) { headless::KeyPress(VK_ESCAPE); }, IDCANCEL},
      {"Tab then Enter", MB_OKCANCEL,
       [](HWND) {
         headless::KeyPress(VK_TAB);
         headless::KeyPress(VK_RETURN);
       },
       IDCANCEL},
      {"Enter on Yes/No", MB_YESNO, [](HWND) { headless::KeyPress(VK_RETURN); }, IDYES},
  };
  for (const Ending& e : endings) {
    HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 400, 300);
    // Starts as TRUE so that the check below fails if the hook never ran.
    BOOL ownerEnabled = TRUE;
    OnBox([&](HWND b) {
      ownerEnabled = IsWindowEnabled(frame);
      e.act(b);
    });
    EXPECT_EQ(MessageBoxA(frame, "Something happened.", "Kemo", e.type), e.expected) << e.what;
    EXPECT_NE(box_, frame) << e.what;
    EXPECT_FALSE(ownerEnabled) << e.what;
    EXPECT_FALSE(IsWindow(box_)) << e.what;
    EXPECT_TRUE(IsWindowEnabled(frame)) << e.what;
    EXPECT_EQ(GetActiveWindow(), frame) << e.what;
    DestroyWindow(frame);
  }
}

TEST_F(MessageBoxTest, WorksBeforeAnyWindowExists) {
  OnBox([](HWND b) {
    headless::SaveWindowPng(b, PicturePath("message_box.png"));
    headless::KeyPress(VK_RETURN);
  });
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
  EXPECT_EQ(MessageBoxA(nullptr, "Սխալ տեղի ունեցավ։ Ծրագիրը պետք է փակվի։"_arm, "Kemo", MB_OK), IDOK);
  EXPECT_NE(box_, nullptr);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
}

TEST_F(MessageBoxTest, OtherMessagesAndPeriodicTimersAreDispatchedMeanwhile) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 400, 300);
  PostMessageA(frame, WM_APP + 3, 0, 0);
  SetTimer(frame, 1290, 120000, nullptr);  // keeps coming: the box must still see its user
  int idles = 0;
  size_t timersSeen = 0, postsSeen = 0;
  headless::SetIdleHook([&] {
    // The first two calls add no input, so the loop waits on for the next tick each time: call 1,
    // tick, call 2, tick, call 3. Hence two timer messages by the third call, where Enter ends the
    // box.
    if (++idles < 3) return;  // the user waits through two timer periods
    timersSeen = Of(WM_TIMER, frame).size();
    postsSeen = Of(WM_APP + 3, frame).size();
    headless::KeyPress(VK_RETURN);
  });
  EXPECT_EQ(MessageBoxA(frame, "text", "Kemo", MB_OK), IDOK);
  EXPECT_EQ(postsSeen, 1u);
  EXPECT_EQ(timersSeen, 2u);
}

TEST_F(MessageBoxTest, QuitEndsTheBoxAndIsPostedAgain) {
  OnBox([](HWND) { PostQuitMessage(5); });
  // The box's loop takes the WM_QUIT, closes the box and posts it anew with the same exit code, so
  // that a loop outside can still end on it.
  MessageBoxA(nullptr, "text", "Kemo", MB_OK);
  EXPECT_FALSE(IsWindow(box_));
  MSG m;
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 5u);
}

struct Thrown {};

TEST_F(MessageBoxTest, ExceptionFromAHandlerLeavesTheBoxAndFreesTheOwner) {
  HWND frame = Make(kFrameStyle | WS_VISIBLE, 100, 100, 400, 300);
  Handlers()[frame] = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_APP + 4) throw Thrown{};
    return std::nullopt;
  };
  // Queued before the box exists, so the box's own loop dispatches it. The exception then unwinds
  // through MessageBoxA, which has to enable the owner and destroy the box on the way out.
  PostMessageA(frame, WM_APP + 4, 0, 0);
  EXPECT_THROW(MessageBoxA(frame, "text", "Kemo", MB_OK), Thrown);
  EXPECT_TRUE(IsWindowEnabled(frame));
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), frame);  // the box is gone
}

}  // namespace
