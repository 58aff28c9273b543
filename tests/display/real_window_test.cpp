// The layer in real windows on an X display (a private virtual one, see the fixture):
// where a window first shows, the caption drag and Alt+F4 under synthetic input, what a
// synchronous sound lets the player see, and the message for a display that is missing.
#include <X11/keysym.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "gdi_api.h"
#include "tests/display/real_window_fixture.h"
#include "tools/demo_window.h"
#include "window_api.h"

namespace {

using realwin::ScreenPixel;

constexpr DWORD kFrameStyle = 0x00CA8000;  // caption, system menu, minimise box
constexpr COLORREF kActiveCaption = RGB(10, 36, 106);

constexpr const char* kClass = "KemoRealWindow";

class RealWindowTest : public realwin::RealWindowTest {
 protected:
  void SetUp() override {
    realwin::RealWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    static bool registered = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = DefWindowProcA;
      wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
      wc.lpszClassName = kClass;
      return RegisterClassA(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
  }
  // A framed window (caption 3..22 pixels below its top) shown on the screen.
  static HWND ShownFrame(int x, int y, int width, int height) {
    HWND w = CreateWindowExA(0, kClass, "frame", kFrameStyle | WS_VISIBLE, x, y, width, height,
                             nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(x + 50, y + 10) == kActiveCaption; }))
        << "the frame never showed its active caption at (" << x << ", " << y << ")";
    return w;
  }
};

TEST_F(RealWindowTest, FrameShowsWhereItWasPlacedBeforeItsFirstPicture) {
  // The demo's frame is made at a default place, then moved to (120, 10) and shown, as
  // the game's main frame is. (655, 134) is on its board only at that place.
  ASSERT_NE(demo::OpenDemoFrame(), nullptr);
  EXPECT_TRUE(PumpUntil([] { return ScreenPixel(655, 134) == demo::kBoardColour; }))
      << "the board is not at (655, 134): " << std::hex << ScreenPixel(655, 134);
  EXPECT_EQ(ScreenPixel(125, 15), kActiveCaption);
}

}  // namespace
