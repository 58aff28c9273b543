// Handlers that destroy windows while the layer is walking the tree or is in the middle of
// a chain of messages: destruction itself, painting, the non-client flush, focus and
// activation. Each walk must carry on with the windows that are left (the address
// sanitizer of the test builds catches a look at a freed window).
#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;

constexpr WPARAM kAnyWParam = static_cast<WPARAM>(-1);

class DestroyInHandlerTest : public WindowTest {
 protected:
  // `who` destroys `victim` (itself included) on the first `msg` whose wParam is `wParam`
  // (or any wParam).
  static void DestroyOn(HWND who, UINT msg, HWND victim, WPARAM wParam = kAnyWParam) {
    Handlers()[who] = [=, done = false](HWND, UINT m, WPARAM w, LPARAM) mutable -> std::optional<LRESULT> {
      if (!done && m == msg && (wParam == kAnyWParam || w == wParam)) {
        done = true;
        DestroyWindow(victim);
      }
      return std::nullopt;
    };
  }
  static int Count(UINT msg, HWND hwnd) { return static_cast<int>(Of(msg, hwnd).size()); }
};

TEST_F(DestroyInHandlerTest, DestroyHandlerThatDestroysAnotherWindowTakesEachDownOnce) {
  for (bool owned : {true, false}) {
    HWND frame = Popup(0, 0, 400, 400);
    // Owned popups (modeless dialogs of the frame) or children; each one's WM_DESTROY
    // destroys the other, so whichever goes first takes the other with it.
    HWND a = owned ? Make(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, frame) : Child(frame, 0, 0, 50, 50, 1);
    HWND b = owned ? Make(WS_POPUP | WS_VISIBLE, 90, 10, 50, 50, frame) : Child(frame, 60, 0, 50, 50, 2);
    DestroyOn(a, WM_DESTROY, b);
    DestroyOn(b, WM_DESTROY, a);
    Log().clear();
    EXPECT_TRUE(DestroyWindow(frame));
    for (HWND h : {frame, a, b}) {
      EXPECT_FALSE(IsWindow(h)) << owned;
      EXPECT_EQ(Count(WM_DESTROY, h), 1) << owned;
      EXPECT_EQ(Count(WM_NCDESTROY, h), 1) << owned;
    }
  }
}

TEST_F(DestroyInHandlerTest, PaintHandlerThatDestroysAWindowEndsThatWindowsPaintOnly) {
  enum Victim { kSibling, kItself, kParent };
  struct Case {
    const char* what;
    UINT msg;  // WM_PAINT: through UpdateWindow; WM_NCPAINT: the flush before a wait
    Victim victim;
  } cases[] = {
      {"WM_PAINT destroys the sibling", WM_PAINT, kSibling},
      {"WM_PAINT destroys the window itself", WM_PAINT, kItself},
      {"WM_PAINT destroys the parent", WM_PAINT, kParent},
      {"WM_NCPAINT destroys the sibling", WM_NCPAINT, kSibling},
      {"WM_NCPAINT destroys the window itself", WM_NCPAINT, kItself},
  };
  for (const Case& c : cases) {
    HWND parent = Popup(0, 0, 300, 300);
    HWND first = Make(WS_CHILD | WS_VISIBLE | WS_CAPTION, 0, 0, 100, 100, parent, 1);
    HWND second = Make(WS_CHILD | WS_VISIBLE | WS_CAPTION, 100, 0, 100, 100, parent, 2);
    Drain();
    // Children paint bottom first: the later child, then the earlier one.
    HWND painter = second;
    HWND victim = c.victim == kSibling ? first : c.victim == kItself ? second : parent;
    DestroyOn(painter, c.msg, victim);
    Log().clear();
    if (c.msg == WM_PAINT) {
      InvalidateRect(parent, nullptr, TRUE);
      EXPECT_TRUE(UpdateWindow(parent)) << c.what;
    } else {
      SetWindowTextA(first, "first");  // frames only
      SetWindowTextA(second, "second");
      Drain();
    }
    EXPECT_FALSE(IsWindow(victim)) << c.what;
    if (c.victim == kItself) {
      EXPECT_EQ(Count(c.msg, first), 1) << c.what << ": the sibling still paints";
    }
    if (IsWindow(parent)) DestroyWindow(parent);
  }
}

TEST_F(DestroyInHandlerTest, FocusAndActivationGoOnWithTheWindowsThatAreLeft) {
  struct Case {
    const char* what;
    UINT msg;
    WPARAM wParam;
    bool oldOneActs;      // the window losing the focus or activation handles the message
    bool destroysItself;  // else it destroys the other window
    bool activation;      // SetActiveWindow to the other window, else SetFocus
  } cases[] = {
      {"losing the focus destroys the window getting it", WM_KILLFOCUS, kAnyWParam, true, false, false},
      {"the window turning inactive destroys itself", WM_NCACTIVATE, FALSE, true, true, true},
      {"the window turning inactive destroys the new one", WM_ACTIVATE, WA_INACTIVE, true, false, true},
      {"the window being activated destroys itself", WM_NCACTIVATE, TRUE, false, true, true},
  };
  for (const Case& c : cases) {
    HWND before = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION, 0, 0, 100, 100);
    HWND after = Make(WS_POPUP | WS_VISIBLE | WS_CAPTION, 200, 0, 100, 100);
    SetActiveWindow(before);
    SetFocus(before);
    Drain();
    HWND actor = c.oldOneActs ? before : after;
    HWND victim = c.destroysItself ? actor : (actor == before ? after : before);
    DestroyOn(actor, c.msg, victim, c.wParam);
    Log().clear();
    if (c.activation) SetActiveWindow(after);
    else SetFocus(after);
    EXPECT_FALSE(IsWindow(victim)) << c.what;
    HWND survivor = victim == before ? after : before;
    EXPECT_TRUE(IsWindow(survivor)) << c.what;
    EXPECT_NE(GetFocus(), victim) << c.what;
    EXPECT_NE(GetActiveWindow(), victim) << c.what;
    if (victim == before && c.activation) {
      // The newly active window hears which window was active before, by its handle.
      auto activates = Of(WM_ACTIVATE, after);
      ASSERT_FALSE(activates.empty()) << c.what;
      EXPECT_EQ(activates.back().lParam, reinterpret_cast<LPARAM>(before)) << c.what;
    }
    DestroyWindow(survivor);
  }
}

TEST_F(DestroyInHandlerTest, ShowHandlerThatDestroysTheWindowEndsTheShowing) {
  HWND w = Make(WS_POPUP | WS_CAPTION, 0, 0, 100, 100);
  DestroyOn(w, WM_SHOWWINDOW, w);
  ShowWindow(w, SW_SHOW);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(GetActiveWindow(), nullptr);
}

}  // namespace
