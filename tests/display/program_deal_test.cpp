// The program itself in its real window on the private virtual display: started, shown
// and ended by its close box, writing back the settings it read; and one deal played by
// synthetic input through the X server, as a person at the screen plays it. F2 and
// Enter start a game against the computer from the greeting, a click on the auction
// panel's bid button bids (and later calls pass), clicks on the user's cards play one
// card in each trick (a refused card is tried again with another), until the deal is
// scored; then the close box ends the program. The screen is saved at each stage.
//
// The test only sees the screen: the places come from the program's layout (the main
// window at (120, 10), the table's board, the panel's template), and a stage is known by
// the colours at those places.
#include <cairo.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "cards.h"
#include "dialog_template.h"
#include "dialogs/vekam_dialog.h"
#include "resources/dialog_templates.h"
#include "table/board_layout.h"
#include "tests/common/child_process.h"
#include "tests/display/real_window_fixture.h"
#include "window_api.h"
// X11's headers define short macros (None, Bool, Status): they come after the layer's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

using namespace std::chrono_literals;
using realwin::ScreenPixel;

// The main window's place, and the table window's client area within it: the fixed
// frame, the caption and the table's sunken edge.
constexpr POINT kFrame = {120, 10};
constexpr int kFrameSize = 550;
constexpr POINT kTable = {kFrame.x + 3 + 2, kFrame.y + 3 + 19 + 2};
// The close box sits at the right end of the caption, inside the 3-pixel frame.
constexpr POINT kCloseBox = {kFrame.x + kFrameSize - 3 - 9, kFrame.y + 3 + 9};
constexpr RECT kTableClient = {0, 0, 540, 501};
constexpr COLORREF kTableGreen = RGB(0, 128, 64);
// Where the auction panel is created on the table.
constexpr POINT kPanel = {118, 144};

POINT OnScreen(int tableX, int tableY) { return {kTable.x + tableX, kTable.y + tableY}; }

// settings.dat: four names, card back 55, normal speed, the sound off, no login, no proxy.
std::string SettingsFile() {
  using namespace std::string_literals;
  return "Ani\r\nAram\r\nAnna\r\nTigran\r\n"s + "\x37\0\0\0"s + "\x01"s + "\0\0\0\0"s + "\r\n"s +
         "\0"s + "\r\n"s + "\x38\x0C\0\0"s + "\0"s + "\r\n\r\n"s;
}

bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// One row of screen pixels from x to x + width.
std::vector<unsigned long> ScreenRow(int x, int y, int width) {
  Display* d = realwin::X();
  std::vector<unsigned long> row;
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(width), 1,
                            AllPlanes, ZPixmap);
  if (!image) return row;
  for (int i = 0; i < width; ++i) row.push_back(XGetPixel(image, i, 0));
  XDestroyImage(image);
  return row;
}

void SaveScreen(const std::string& name) {
  Display* d = realwin::X();
  const int w = DisplayWidth(d, DefaultScreen(d)), h = DisplayHeight(d, DefaultScreen(d));
  XImage* image = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(w),
                            static_cast<unsigned>(h), AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* out = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      reinterpret_cast<uint32_t*>(out + y * stride)[x] = static_cast<uint32_t>(XGetPixel(image, x, y));
  cairo_surface_mark_dirty(s);
  const char* dir = std::getenv("KEMO_PICTURES");
  const std::string path = std::string(dir ? dir : ".") + "/" + name;
  EXPECT_EQ(cairo_surface_write_to_png(s, path.c_str()), CAIRO_STATUS_SUCCESS) << path;
  cairo_surface_destroy(s);
  XDestroyImage(image);
}

// The exit code once the process has ended within `limit`, or -1.
int ExitWithin(pid_t pid, std::chrono::milliseconds limit) {
  int code = -1;
  WaitFor([&] {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return false;
    code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
  }, limit);
  return code;
}

// What a command line of the X tools prints, on the private display.
std::string XTool(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

void Click(POINT p) {
  realwin::MovePointer(p.x, p.y);
  realwin::LeftButton(true);
  realwin::LeftButton(false);
}
void PressKey(unsigned long keysym) {
  realwin::Key(keysym, true);
  realwin::Key(keysym, false);
}

class ProgramDealTest : public realwin::RealWindowTest {
 protected:
  void SetUp() override {
    realwin::RealWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegisterDialogTemplates();
    int w = 0, h = 0;
    cdtInit(&w, &h);
    board_ = MakeBoardLayout(BoardFromClient(kTableClient), w, h);
    char pattern[] = "/tmp/kemo_program_deal_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::ofstream(folder_ / "settings.dat", std::ios::binary) << SettingsFile();
  }
  void TearDown() override {
    if (program_.pid > 0) {
      kill(program_.pid, SIGKILL);
      child_process::ExitCodeOf(program_.pid);
    }
    if (!program_.errPath.empty()) std::remove(program_.errPath.c_str());
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
    realwin::RealWindowTest::TearDown();
  }

  // The centre of a control of the auction panel, on the screen.
  POINT PanelControl(int id) const {
    const auto* control = platform::dialogs::FindTemplate(CVekamDialog::IDD)->FindControl(id);
    const RECT r = platform::dialogs::ControlRectPixels(control->rect);
    return OnScreen(kPanel.x + (r.left + r.right) / 2, kPanel.y + (r.top + r.bottom) / 2);
  }
  // The dialog face shows at these points of the table.
  static bool FaceAt(std::initializer_list<POINT> points) {
    for (POINT t : points) {
      const POINT p = OnScreen(t.x, t.y);
      if (ScreenPixel(p.x, p.y) != ::GetSysColor(COLOR_BTNFACE)) return false;
    }
    return true;
  }
  // The auction panel lies over the table (three of its corners show its face).
  static bool PanelShown() {
    return FaceAt({{kPanel.x + 4, kPanel.y + 4}, {kPanel.x + 290, kPanel.y + 4},
                   {kPanel.x + 4, kPanel.y + 220}});
  }
  // A point of the user's card in slot 1 to 8 that only that card covers (the part the
  // next slot leaves visible), in the band below raised cards.
  POINT Slot(int slot) const {
    return OnScreen(board_.X0 + kSlotStep * (slot - 1) + 10, board_.B - 10);
  }
  // The user's row of cards along that band.
  std::vector<unsigned long> UsersRow() const {
    const POINT left = OnScreen(board_.X0, board_.B - 10);
    return ScreenRow(left.x, left.y, kSlotStep * 7 + board_.W);
  }

  BoardLayout board_;
  std::filesystem::path folder_;
  child_process::Child program_;
};

TEST_F(ProgramDealTest, OneDealPlayedByClicksOnTheRealWindow) {
  program_ = child_process::Start(KEMO_PROGRAM, {.set = {std::string("DISPLAY=") + std::getenv("DISPLAY")},
                                                 .drop = {"KEMO_BACKEND", "WAYLAND_DISPLAY"},
                                                 .folder = folder_.string()});
  ASSERT_GT(program_.pid, 0);
  const POINT centre = OnScreen(270, 250);
  ASSERT_TRUE(WaitFor([&] { return ScreenPixel(centre.x, centre.y) == kTableGreen; }, 30s))
      << "the table never showed\n" << child_process::ReadAll(program_.errPath);
  SaveScreen("program_idle.png");

  // F2, the greeting over the table, Enter.
  realwin::MovePointer(centre.x, centre.y);
  PressKey(XK_F2);
  ASSERT_TRUE(WaitFor([&] { return ScreenPixel(centre.x, centre.y) != kTableGreen; }, 20s))
      << "no greeting";
  SaveScreen("program_greeting.png");
  PressKey(XK_Return);

  // The auction: the user opens with the lowest contract, then passes whenever asked.
  ASSERT_TRUE(WaitFor(PanelShown, 20s)) << "the auction panel never showed";
  SaveScreen("program_auction.png");
  Click(PanelControl(CVekamDialog::kBidId));

  // The tricks: a card is played when the row of the user's cards changes; a refused
  // card (or a click while the seats play) leaves it as it was, and the next card is
  // tried. A pass is given whenever the panel comes back.
  std::set<int> played;
  int next = 8;
  const auto end = std::chrono::steady_clock::now() + 240s;
  while (played.size() < 8 && std::chrono::steady_clock::now() < end) {
    if (PanelShown()) {
      ASSERT_TRUE(played.empty()) << "the panel came back during play";
      Click(PanelControl(CVekamDialog::kPassId));
      std::this_thread::sleep_for(600ms);
      continue;
    }
    while (played.count(next)) next = next == 1 ? 8 : next - 1;
    const auto before = UsersRow();
    Click(Slot(next));
    // Longer than a refused card stays lit, and than a double click lasts.
    std::this_thread::sleep_for(600ms);
    if (UsersRow() != before) {
      played.insert(next);
      if (played.size() == 1) SaveScreen("program_first_card.png");
    }
    next = next == 1 ? 8 : next - 1;
  }
  ASSERT_EQ(played.size(), 8u) << "cards played before the time ran out";

  // The deal is scored: the score sheet shows over the table.
  ASSERT_TRUE(WaitFor([&] { return FaceAt({{270, 250}, {270, 450}}); }, 20s)) << "no score sheet";
  std::this_thread::sleep_for(300ms);
  SaveScreen("program_deal_scored.png");

  // The close box ends the program.
  Click(kCloseBox);
  const int code = ExitWithin(program_.pid, 20s);
  ASSERT_NE(code, -1);
  program_.pid = -1;
  EXPECT_EQ(code, 0) << child_process::ReadAll(program_.errPath);
}

// Started in a folder with settings.dat, shown, closed by its close box: status 0 and the
// settings written back as they were read.
TEST_F(ProgramDealTest, StartsShowsItsWindowAndEndsByTheCloseBox) {
  const auto settings = folder_ / "settings.dat";
  std::filesystem::last_write_time(settings, std::filesystem::file_time_type::clock::now() - 1h);
  const auto before = std::filesystem::last_write_time(settings);
  program_ = child_process::Start(KEMO_PROGRAM, {.set = {std::string("DISPLAY=") + std::getenv("DISPLAY")},
                                                 .drop = {"KEMO_BACKEND", "WAYLAND_DISPLAY"},
                                                 .folder = folder_.string()});
  ASSERT_GT(program_.pid, 0);

  // The window is there once X knows a window titled "Kemo" of 550 x 550 pixels.
  int x = 0, y = 0, w = 0, h = 0;
  WaitFor([&] {
    std::string g = XTool("xdotool search --onlyvisible --name '^Kemo$' getwindowgeometry --shell");
    std::sscanf(g.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &x, &y, &w, &h);
    return w == kFrameSize;
  }, 30s);
  ASSERT_EQ(w, kFrameSize) << child_process::ReadAll(program_.errPath);
  EXPECT_EQ(h, kFrameSize);
  EXPECT_EQ(x, kFrame.x);
  EXPECT_EQ(y, kFrame.y);
  std::this_thread::sleep_for(300ms);  // the first picture reaches the screen
  SaveScreen("real_window_screen.png");

  Click(kCloseBox);
  EXPECT_EQ(ExitWithin(program_.pid, 20s), 0) << child_process::ReadAll(program_.errPath);
  program_.pid = -1;
  EXPECT_NE(std::filesystem::last_write_time(settings), before) << "settings.dat not written";
  EXPECT_EQ(child_process::ReadAll(settings.string()), SettingsFile());
}

}  // namespace
