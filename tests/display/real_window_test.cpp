// The layer in real windows on an X display (a private virtual one, see the fixture):
// where a window first shows, the caption drag and Alt+F4 under synthetic input, what a
// synchronous sound lets the player see, and the message for a display that is missing.
#include <X11/keysym.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "gdi_api.h"
#include "sound_api.h"
#include "tests/common/silent_wav.h"
#include "tests/display/real_window_fixture.h"
#include "tools/demo_window.h"
#include "window_api.h"

namespace {

using realwin::ScreenPixel;

constexpr DWORD kFrameStyle = 0x00CA8000;  // caption, system menu, minimise box
constexpr COLORREF kActiveCaption = RGB(10, 36, 106);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

constexpr const char* kClass = "KemoRealWindow";

// The key state of the latest WM_MOUSEMOVE in a client area (-1: none yet).
WPARAM g_lastMoveKeys = static_cast<WPARAM>(-1);

LRESULT RecordMoves(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MOUSEMOVE) g_lastMoveKeys = wParam;
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class RealWindowTest : public realwin::RealWindowTest {
 protected:
  void SetUp() override {
    realwin::RealWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    static bool registered = [] {
      WNDCLASSA wc{};
      wc.lpfnWndProc = RecordMoves;
      wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
      wc.lpszClassName = kClass;
      return RegisterClassA(&wc) != 0;
    }();
    ASSERT_TRUE(registered);
  }
  // A point of a frame's caption bar, relative to the frame, past the icon and the title.
  static constexpr POINT kOnCaption = {150, 10};

  // A framed window (caption 3..22 pixels below its top) shown on the screen.
  static HWND ShownFrame(int x, int y, int width, int height) {
    HWND w = CreateWindowExA(0, kClass, "frame", kFrameStyle | WS_VISIBLE, x, y, width, height,
                             nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return ScreenPixel(x + kOnCaption.x, y + kOnCaption.y) == kActiveCaption; }))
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

TEST_F(RealWindowTest, CaptionDragFollowsSyntheticPointer) {
  struct Case {
    const char* what;
    void (*move)(int, int);
  } cases[] = {{"moved as a device", realwin::MovePointer}, {"warped", realwin::WarpPointer}};
  for (const Case& c : cases) {
    HWND w = ShownFrame(100, 100, 300, 200);
    c.move(150, 110);
    realwin::LeftButton(true);
    for (int step = 1; step <= 10; ++step) {
      c.move(150 + 5 * step, 110 + 3 * step);
      PumpUntil([] { return false; }, 0.02);
    }
    realwin::LeftButton(false);
    RECT r{};
    EXPECT_TRUE(PumpUntil([&] {
      GetWindowRect(w, &r);
      return r.left == 150 && r.top == 130;
    })) << c.what << ": the window stopped at (" << r.left << ", " << r.top << ")";
    EXPECT_TRUE(PumpUntil([] { return ScreenPixel(150 + kOnCaption.x, 130 + kOnCaption.y) == kActiveCaption; }))
        << c.what << ": the caption is not shown at its new place";
    EXPECT_NE(ScreenPixel(120, 105), kActiveCaption) << c.what;
    // The release has reached the window library once a later move in the client area
    // comes without the button (a window destroyed before would leave it held there).
    g_lastMoveKeys = static_cast<WPARAM>(-1);
    c.move(300, 250);
    EXPECT_TRUE(PumpUntil([] { return g_lastMoveKeys == 0; })) << c.what;
    DestroyWindow(w);
    PumpUntil([] { return ScreenPixel(150 + kOnCaption.x, 130 + kOnCaption.y) != kActiveCaption; });
  }
}

TEST_F(RealWindowTest, AltF4ClosesTheWindowWithoutAWindowManager) {
  HWND w = ShownFrame(100, 100, 300, 200);
  realwin::MovePointer(250, 200);  // keys go to the window under the pointer
  realwin::Key(XK_Alt_L, true);
  realwin::Key(XK_F4, true);
  realwin::Key(XK_F4, false);
  realwin::Key(XK_Alt_L, false);
  EXPECT_TRUE(PumpUntil([&] { return !IsWindow(w); }));
}

TEST_F(RealWindowTest, DrawingJustBeforeASynchronousSoundShowsWhileItPlays) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // plays at the real rate without hardware
  std::filesystem::path wav = "real_window_sound_" + std::to_string(getpid()) + ".wav";
  silent_wav::Write(wav, 600);
  HWND w = CreateWindowExA(0, kClass, "", WS_POPUP | WS_VISIBLE, 100, 100, 200, 200, nullptr,
                           nullptr, nullptr, nullptr);
  ASSERT_TRUE(PumpUntil([] { return ScreenPixel(200, 200) == kWhite; }));

  // A speech bubble drawn on a client DC, then its voice.
  HDC dc = GetDC(w);
  HBRUSH red = CreateSolidBrush(kRed);
  RECT bubble{50, 50, 150, 150};
  FillRect(dc, &bubble, red);
  ReleaseDC(w, dc);
  DeleteObject(red);

  std::atomic<bool> soundDone{false}, sawBubble{false};
  std::thread watcher([&] {
    // Another program looking at the screen while the voice plays.
    Display* own = realwin::OpenConnection();
    while (own && !soundDone && !sawBubble) {
      if (ScreenPixel(200, 200, own) == kRed) sawBubble = true;
    }
    realwin::CloseConnection(own);
  });
  EXPECT_TRUE(sndPlaySoundA(wav.c_str(), SND_SYNC));
  soundDone = true;
  watcher.join();
  EXPECT_TRUE(sawBubble) << "the bubble stayed off the screen until the sound had ended";
  std::filesystem::remove(wav);
  unsetenv("SDL_AUDIODRIVER");
}

// Not on the virtual display: a display number on which no server listens.
TEST(MissingDisplayTest, TheErrorLineNamesTheDisplay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The same number in this process and in the child that the death test starts.
  int number = 99;
  struct stat st;
  while (stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &st) == 0) ++number;
  std::string display = ":" + std::to_string(number);
  EXPECT_EXIT(
      {
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("KEMO_BACKEND");
        unsetenv("SDL_VIDEODRIVER");
        CreateWindowExA(0, "no such class", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                        nullptr);  // the first window starts the backend
      },
      ::testing::ExitedWithCode(1), "display " + display);
}

}  // namespace
