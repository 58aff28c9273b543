// The program in a real window on a virtual X display: it starts, shows its main window,
// and a click on the close box ends it with status 0. A picture of the screen is saved.
#include <cairo.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "tests/common/child_process.h"

namespace {

using namespace std::chrono_literals;

// Output of a shell command line (test tools only: xdotool, xwd).
std::string Shell(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

bool HaveTool(const std::string& name) {
  return !Shell("command -v " + name + " 2>/dev/null").empty();
}

// Converts an X window dump (xwd, true colour, 24 or 32 bits per pixel, least significant
// byte first) into a PNG. False when the dump has another form.
bool XwdToPng(const std::string& xwd, const std::string& png, int* width, int* height) {
  std::string d = child_process::ReadAll(xwd);
  if (d.size() < 100) return false;
  auto field = [&](int i) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data()) + 4 * i;
    return (static_cast<uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
  };
  const uint32_t headerSize = field(0), w = field(4), h = field(5), byteOrder = field(7),
                 bitsPerPixel = field(11), bytesPerLine = field(12), colours = field(19);
  const size_t start = headerSize + colours * 12;
  const uint32_t step = bitsPerPixel / 8;
  if (byteOrder != 0 || (step != 3 && step != 4) || d.size() < start + size_t(h) * bytesPerLine)
    return false;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(w), int(h));
  unsigned char* out = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (uint32_t y = 0; y < h; ++y) {
    for (uint32_t x = 0; x < w; ++x) {
      const char* in = d.data() + start + y * bytesPerLine + x * step;
      auto* px = reinterpret_cast<uint32_t*>(out + y * stride) + x;
      *px = (uint32_t(uint8_t(in[2])) << 16) | (uint32_t(uint8_t(in[1])) << 8) | uint8_t(in[0]);
    }
  }
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, png.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  *width = int(w);
  *height = int(h);
  return ok;
}

// Waits up to `limit` for the process to end; its exit code, or -1 if it still runs.
int WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(10ms);
  }
  return -1;
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "xwd"})
      ASSERT_TRUE(HaveTool(tool)) << tool << " is missing: run tools/setup.sh";
    char pattern[] = "/tmp/kemo_real_window_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // Xvfb picks a free display and writes its number to the file.
    const std::string numberFile = (folder_ / "display").string();
    xvfb_ = child_process::Start(
        "/bin/sh", {.args = {"-c", "exec Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>" +
                                       numberFile}});
    ASSERT_GT(xvfb_.pid, 0);
    auto end = std::chrono::steady_clock::now() + 20s;
    while (display_.empty() && std::chrono::steady_clock::now() < end) {
      std::string n = child_process::ReadAll(numberFile);
      if (!n.empty() && n.back() == '\n') display_ = ":" + n.substr(0, n.size() - 1);
      std::this_thread::sleep_for(10ms);
    }
    ASSERT_FALSE(display_.empty()) << child_process::ReadAll(xvfb_.errPath);
    // Without -noreset the server would reset each time its last client leaves, and a
    // program connecting during the reset is refused; still, wait until it answers.
    while (X("xdotool getdisplaygeometry").empty() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(10ms);
    ASSERT_FALSE(X("xdotool getdisplaygeometry").empty())
        << "Xvfb on " << display_ << " does not answer";
  }
  void TearDown() override {
    if (program_.pid > 0 && WaitForExit(program_.pid, 0ms) == -1) {
      kill(program_.pid, SIGKILL);
      child_process::ExitCodeOf(program_.pid);
    }
    if (xvfb_.pid > 0) {
      kill(xvfb_.pid, SIGTERM);
      child_process::ExitCodeOf(xvfb_.pid);
      std::remove(xvfb_.errPath.c_str());
    }
    std::remove(program_.errPath.c_str());
    std::filesystem::remove_all(folder_);
  }
  std::string X(const std::string& command) {
    return Shell("DISPLAY=" + display_ + " " + command + " 2>/dev/null");
  }

  std::filesystem::path folder_;
  std::string display_;
  child_process::Child xvfb_, program_;
};

// settings.dat as this program writes it: four names, card back 55, normal speed, sound
// on, no login name, no proxy (port 3128), no authorisation, no user, no password.
std::string SettingsFile() {
  using namespace std::string_literals;
  return "Ani\r\nAram\r\nAnna\r\nTigran\r\n"s + "\x37\0\0\0"s + "\x01"s + "\x01\0\0\0"s +
         "\r\n"s + "\0"s + "\r\n"s + "\x38\x0C\0\0"s + "\0"s + "\r\n\r\n"s;
}

// Started in a folder with settings.dat, shown, closed by its close box: status 0 and the
// settings written back as they were read.
TEST_F(RealWindowTest, StartsShowsItsWindowAndEndsByTheCloseBox) {
  const auto settings = folder_ / "settings.dat";
  {
    std::ofstream out(settings, std::ios::binary);
    out << SettingsFile();
  }
  std::filesystem::last_write_time(settings, std::filesystem::file_time_type::clock::now() - 1h);
  const auto before = std::filesystem::last_write_time(settings);
  program_ = child_process::Start(
      KEMO_PROGRAM, {.set = {"DISPLAY=" + display_}, .drop = {"KEMO_BACKEND", "WAYLAND_DISPLAY"},
                     .folder = folder_.string()});
  ASSERT_GT(program_.pid, 0);

  // The window is there once X knows a window titled "Kemo" of 550 x 550 pixels.
  int x = 0, y = 0, w = 0, h = 0;
  auto end = std::chrono::steady_clock::now() + 30s;
  while (w != 550 && std::chrono::steady_clock::now() < end) {
    std::string g = X("xdotool search --onlyvisible --name '^Kemo$' getwindowgeometry --shell");
    std::sscanf(g.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &x, &y, &w, &h);
    if (w != 550) std::this_thread::sleep_for(20ms);
  }
  ASSERT_EQ(w, 550) << child_process::ReadAll(program_.errPath);
  EXPECT_EQ(h, 550);
  std::this_thread::sleep_for(300ms);  // the first picture reaches the screen

  const std::string xwd = (folder_ / "screen.xwd").string();
  X("xwd -root -silent -out " + xwd);
  const char* pictures = std::getenv("KEMO_PICTURES");
  int sw = 0, sh = 0;
  EXPECT_TRUE(XwdToPng(xwd, std::string(pictures ? pictures : ".") + "/real_window_screen.png",
                       &sw, &sh));
  EXPECT_EQ(sw, 1024);

  // The close box sits at the right end of the caption, inside the 3-pixel frame.
  X("xdotool mousemove " + std::to_string(x + w - 3 - 9) + " " + std::to_string(y + 3 + 9) +
    " click 1");
  EXPECT_EQ(WaitForExit(program_.pid, 20s), 0) << child_process::ReadAll(program_.errPath);
  program_.pid = -1;
  EXPECT_NE(std::filesystem::last_write_time(settings), before) << "settings.dat not written";
  EXPECT_EQ(child_process::ReadAll(settings.string()), SettingsFile());
}

}  // namespace
