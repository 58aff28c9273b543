// Update regions, erasing, paint and client DCs, and clipping of child windows, seen in
// the pixels of the windows' surfaces.
#include "gdi_api.h"
#include "tests/platform/window_fixture.h"

namespace {

using namespace wintest;
using platform::headless::ReadWindowPixel;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void FillWith(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

class PaintTest : public WindowTest {
 protected:
  // A window whose WM_PAINT fills its whole client area with `colour` through the paint DC
  // (so only the update region changes) and records rcPaint and fErase.
  HWND Painter(HWND w, COLORREF colour) {
    Handlers()[w] = [this, colour](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_PAINT) return std::nullopt;
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      lastPaint_ = ps.rcPaint;
      RECT all{-1000, -1000, 1000, 1000};
      FillWith(dc, all, colour);
      EndPaint(h, &ps);
      return 0;
    };
    return w;
  }
  RECT lastPaint_{};
};

TEST_F(PaintTest, ShowingPaintsAndErasesWithTheClassBrush) {
  HWND w = Make(WS_POPUP, 10, 10, 100, 80, nullptr, 0, kGreen);
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));  // hidden: nothing
  ShowWindow(w, SW_SHOW);
  ASSERT_TRUE(PeekMessageA(&m, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  DispatchMessageA(&m);  // default handling: erase, validate
  EXPECT_EQ(ReadWindowPixel(w, 50, 40), kGreenColour);
  EXPECT_FALSE(PeekMessageA(&m, w, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintTest, PaintDcIsClippedToTheUpdateRegion) {
  HWND w = Painter(Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, 0, kGreen), kRed);
  Drain();
  EXPECT_EQ(ReadWindowPixel(w, 5, 5), kRed);
  // Green everywhere again, drawn at once through a client DC.
  HDC dc = GetDC(w);
  FillWith(dc, RECT{0, 0, 200, 100}, kBlue);
  ReleaseDC(w, dc);
  EXPECT_EQ(ReadWindowPixel(w, 5, 5), kBlue);  // no WM_PAINT needed

  RECT a{10, 10, 30, 30}, b{100, 50, 120, 70};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  Log().clear();
  Drain();
  EXPECT_EQ(Of(WM_PAINT, w).size(), 1u);  // both rectangles in one paint
  EXPECT_TRUE(Of(WM_ERASEBKGND, w).empty());
  EXPECT_EQ(lastPaint_.left, 10);
  EXPECT_EQ(lastPaint_.bottom, 70);
  EXPECT_EQ(ReadWindowPixel(w, 15, 15), kRed);
  EXPECT_EQ(ReadWindowPixel(w, 110, 60), kRed);
  EXPECT_EQ(ReadWindowPixel(w, 60, 40), kBlue);  // between them: untouched
  EXPECT_EQ(ReadWindowPixel(w, 30, 30), kBlue);  // right and bottom edges excluded
}

TEST_F(PaintTest, EraseFlagSendsEraseBackgroundFirst) {
  HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0, kGreen);
  Drain();
  RECT r{0, 0, 10, 10};
  // Draw nothing in WM_PAINT: the erase alone shows (the bubbles' white-then-repaint case).
  Handlers()[w] = [](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    return 0;
  };
  HDC dc = GetDC(w);
  FillWith(dc, RECT{0, 0, 100, 100}, kBlue);
  ReleaseDC(w, dc);
  InvalidateRect(w, &r, FALSE);
  Drain();
  EXPECT_EQ(ReadWindowPixel(w, 5, 5), kBlue);
  InvalidateRect(w, &r, TRUE);
  Log().clear();
  Drain();
  EXPECT_EQ(Sequence({WM_PAINT, WM_ERASEBKGND}),
            (std::vector<std::pair<HWND, UINT>>{{w, WM_PAINT}, {w, WM_ERASEBKGND}}));
  EXPECT_EQ(ReadWindowPixel(w, 5, 5), kGreenColour);
  EXPECT_EQ(ReadWindowPixel(w, 15, 15), kBlue);  // outside the update region
}

TEST_F(PaintTest, ValidateAndUpdateWindow) {
  HWND w = Painter(Popup(0, 0, 50, 50), kRed);
  ValidateRect(w, nullptr);
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
  InvalidateRect(w, nullptr, TRUE);
  RECT half{0, 0, 50, 25};
  ValidateRect(w, &half);
  Log().clear();
  UpdateWindow(w);  // paints at once, without the queue
  ASSERT_EQ(Of(WM_PAINT, w).size(), 1u);
  EXPECT_EQ(lastPaint_.top, 25);
  EXPECT_EQ(ReadWindowPixel(w, 10, 40), kRed);
  EXPECT_NE(ReadWindowPixel(w, 10, 10), kRed);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
}

TEST_F(PaintTest, ChildDrawsClippedToItselfAndToItsParent) {
  HWND top = Popup(0, 0, 300, 300);
  HWND parent = Child(top, 0, 0, 200, 200, 1);
  HWND child = Child(parent, 150, 150, 100, 100, 2);  // sticks out of the parent
  Drain();
  HDC dc = GetDC(child);
  FillWith(dc, RECT{-500, -500, 500, 500}, kBlue);
  ReleaseDC(child, dc);
  EXPECT_EQ(ReadWindowPixel(top, 160, 160), kBlue);
  EXPECT_EQ(ReadWindowPixel(top, 199, 199), kBlue);
  EXPECT_EQ(ReadWindowPixel(top, 140, 160), kWhite);  // left of the child
  EXPECT_EQ(ReadWindowPixel(top, 210, 210), kWhite);  // inside the child, outside the parent
  // A parent is not clipped by its children.
  dc = GetDC(parent);
  FillWith(dc, RECT{0, 0, 200, 200}, kRed);
  ReleaseDC(parent, dc);
  EXPECT_EQ(ReadWindowPixel(top, 160, 160), kRed);
  EXPECT_EQ(ReadWindowPixel(child, 10, 10), kRed);
}

TEST_F(PaintTest, InvalidatingAParentRepaintsChildrenUnderItAfterIt) {
  HWND parent = Painter(Popup(0, 0, 300, 300), kRed);
  HWND panel = Child(parent, 100, 100, 50, 50, 1);
  HWND elsewhere = Child(parent, 250, 250, 20, 20, 2);
  Drain();
  RECT over{90, 90, 120, 120};
  InvalidateRect(parent, &over, TRUE);
  Log().clear();
  Drain();
  EXPECT_EQ(Sequence({WM_PAINT}),
            (std::vector<std::pair<HWND, UINT>>{{parent, WM_PAINT}, {panel, WM_PAINT}}));
  (void)elsewhere;
  // The child painted last, so its own background covers the parent's red.
  EXPECT_EQ(ReadWindowPixel(panel, 5, 5), kWhite);
  EXPECT_EQ(ReadWindowPixel(parent, 95, 95), kRed);

  SetWindowLongA(parent, GWL_STYLE, GetWindowLongA(parent, GWL_STYLE) | WS_CLIPCHILDREN);
  InvalidateRect(parent, &over, TRUE);
  Log().clear();
  Drain();
  EXPECT_EQ(Sequence({WM_PAINT}), (std::vector<std::pair<HWND, UINT>>{{parent, WM_PAINT}}));
}

TEST_F(PaintTest, HidingAChildRepaintsWhatItCovered) {
  HWND parent = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, 0, kGreen);
  HWND panel = Child(parent, 50, 50, 40, 40, 1);
  Drain();
  EXPECT_EQ(ReadWindowPixel(parent, 60, 60), kWhite);  // the panel's background
  ShowWindow(panel, SW_HIDE);
  Drain();
  EXPECT_EQ(ReadWindowPixel(parent, 60, 60), kGreenColour);
  // Drawing into a hidden child draws nothing.
  HDC dc = GetDC(panel);
  FillWith(dc, RECT{0, 0, 40, 40}, kBlue);
  ReleaseDC(panel, dc);
  EXPECT_EQ(ReadWindowPixel(parent, 60, 60), kGreenColour);
}

TEST_F(PaintTest, ScreenPictureComposesVisibleWindowsInZOrder) {
  HWND low = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 200, nullptr, 0, kGreen);
  HWND high = Popup(150, 150, 100, 100);
  Make(WS_POPUP, 0, 0, 50, 50, nullptr, 0, kGreen);  // hidden
  Drain();
  using platform::headless::ReadScreenPixel;
  EXPECT_EQ(ReadScreenPixel(120, 120), kGreenColour);
  EXPECT_EQ(ReadScreenPixel(160, 160), kWhite);
  EXPECT_EQ(ReadScreenPixel(10, 10), RGB(58, 110, 165));  // the desktop
  SetActiveWindow(low);  // comes to the front
  EXPECT_EQ(ReadScreenPixel(160, 160), kGreenColour);
  ShowWindow(low, SW_MINIMIZE);
  EXPECT_EQ(ReadScreenPixel(120, 120), RGB(58, 110, 165));
  EXPECT_TRUE(platform::headless::SaveScreenPng(PicturePath("window_screen.png")));
  (void)high;
}

TEST_F(PaintTest, FrameAndCaptionAreDrawnAndFollowActivation) {
  HWND frame = Make(0x00CA8000 | WS_VISIBLE, 100, 100, 300, 200);
  HWND other = Make(WS_POPUP | WS_CAPTION | WS_VISIBLE, 500, 100, 200, 100);
  Drain();
  auto caption = [](HWND w) { return ReadWindowPixel(w, 2, -10); };  // inside the caption bar
  EXPECT_EQ(caption(other), RGB(10, 36, 106));    // active
  EXPECT_EQ(caption(frame), RGB(128, 128, 128));  // inactive
  SetActiveWindow(frame);
  Drain();
  EXPECT_EQ(caption(frame), RGB(10, 36, 106));
  EXPECT_EQ(caption(other), RGB(128, 128, 128));
  platform::headless::SaveWindowPng(frame, PicturePath("window_frame.png"));
}

TEST_F(PaintTest, SystemMenuIconShowsOnFramesWithASystemMenuButNotOnDialogFrames) {
  struct Case {
    const char* what;
    DWORD style;
    DWORD exStyle;
    bool icon;
  } cases[] = {
      {"main frame", 0x00CA8000, 0, true},
      {"caption without system menu", WS_POPUP | WS_CAPTION, 0, false},
      {"dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, false},
  };
  for (const Case& c : cases) {
    HWND w = Make(c.style | WS_VISIBLE, 100, 100, 300, 200, nullptr, 0, kPlain, c.exStyle);
    SetActiveWindow(w);
    Drain();
    // The icon's title bar lies at window (8..18, 7..9), its white body below it.
    RECT wr;
    GetWindowRect(w, &wr);
    POINT onTitle{wr.left + 10, wr.top + 8}, onBody{wr.left + 10, wr.top + 14};
    // Without the icon the title's text starts there.
    EXPECT_EQ(platform::headless::ReadScreenPixel(onTitle.x, onTitle.y) == RGB(0, 0, 128), c.icon) << c.what;
    EXPECT_EQ(platform::headless::ReadScreenPixel(onBody.x, onBody.y) == kWhite, c.icon) << c.what;
    EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(onBody.x, onBody.y)), c.icon ? HTSYSMENU : HTCAPTION)
        << c.what;
    if (c.icon) platform::headless::SaveWindowPng(w, PicturePath("caption_system_menu_icon.png"));
    DestroyWindow(w);
  }
}

}  // namespace
