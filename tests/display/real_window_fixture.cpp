/*
 * Runs a private Xvfb server for the test program and gives tests a connection through which they
 * read pixels and send input. The first StartDisplay call forks the server, learns its display
 * number through a pipe, points DISPLAY at it and opens the shared connection. The functions that
 * use X() therefore need a successful start first, which RealWindowTest::SetUp ensures by failing
 * or skipping otherwise. The display is one static object, so it serves all the tests and is shut
 * down when the program exits.
 */
#include "tests/display/real_window_fixture.h"

#include "headless.h"
#include "window_api.h"
// X11's headers define short macros (None, Bool, Status): they come after the layer's.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace realwin {
namespace {

struct VirtualDisplay {
  pid_t server = 0;
  Display* x = nullptr;
  std::string failure;
  bool tried = false;

  // The connection is closed before the server is stopped, because Xlib ends the whole process
  // when it loses its server. waitpid then reaps the child.
  ~VirtualDisplay() {
    if (x) XCloseDisplay(x);
    if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }

  // Xvfb writes the display number it chose to the descriptor given with -displayfd
  // once it accepts connections.
  std::string Start() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe for Xvfb";
    pid_t pid = fork();
    if (pid < 0) return "cannot fork for Xvfb";
    if (pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // the server ends with the test program, crash or not
      close(pipeFds[0]);
      int devNull = open("/dev/null", O_WRONLY);
      if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
      }
      std::string fd = std::to_string(pipeFds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      // Reached only if execlp fails. _exit skips the destructors and exit handlers copied from
      // the parent, and closing the pipe lets the parent stop waiting early.
      _exit(127);
    }
    // Stored before anything else can fail, so the destructor stops the server on the error
    // returns below too.
    server = pid;
    // While the parent held its own write end, read could never report end of file after the
    // child's death.
    close(pipeFds[1]);
    std::string number;
    pollfd p{pipeFds[0], POLLIN, 0};
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The number may arrive in pieces, so only the newline marks it complete. The 100 ms poll lets
    // the deadline be checked while nothing arrives.
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      if (poll(&p, 1, 100) <= 0) continue;
      char buffer[16];
      ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n <= 0) break;
      number.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    if (number.find('\n') == std::string::npos) {
      return "Xvfb did not start (is the xvfb package installed? tools/setup.sh installs it)";
    }
    std::string display = ":" + number.substr(0, number.find('\n'));
    // Set for the whole process, so that later connections opened without a name, as in
    // OpenConnection, reach this server.
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("KEMO_BACKEND");
    x = XOpenDisplay(display.c_str());
    if (!x) return "cannot connect to Xvfb on " + display;
    int event, error, major, minor;
    if (!XTestQueryExtension(x, &event, &error, &major, &minor)) return "Xvfb has no XTest";
    return "";
  }
};

VirtualDisplay& TheDisplay() {
  static VirtualDisplay display;
  return display;
}

}  // namespace

std::string StartDisplay() {
  VirtualDisplay& d = TheDisplay();
  if (!d.tried) {
    // A failed start is remembered as well: later tests get the same reason at once instead of
    // waiting for the timeout again.
    d.tried = true;
    d.failure = d.Start();
  }
  return d.failure;
}

Display* X() { return TheDisplay().x; }

Display* OpenConnection() { return XOpenDisplay(nullptr); }
void CloseConnection(Display* connection) {
  if (connection) XCloseDisplay(connection);
}

COLORREF ScreenPixel(int x, int y, Display* connection) {
  Display* c = connection ? connection : X();
  XImage* image = XGetImage(c, DefaultRootWindow(c), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return platform::headless::kInvalidColor;
  unsigned long p = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  // The pixel holds red in its high byte, while COLORREF holds it in the low one: 0x008040 becomes
  // RGB(0, 128, 64).
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void MovePointer(int x, int y) {
  XTestFakeMotionEvent(X(), -1, x, y, CurrentTime);
  XSync(X(), False);
}

void WarpPointer(int x, int y) {
  XWarpPointer(X(), None, DefaultRootWindow(X()), 0, 0, 0, 0, x, y);
  XSync(X(), False);
}

void LeftButton(bool down) {
  XTestFakeButtonEvent(X(), 1, down ? True : False, CurrentTime);
  XSync(X(), False);
}

void Key(unsigned long keysym, bool down) {
  XTestFakeKeyEvent(X(), XKeysymToKeycode(X(), keysym), down ? True : False, CurrentTime);
  XSync(X(), False);
}

void RealWindowTest::SetUp() {
  std::string failure = StartDisplay();
  if (!failure.empty()) {
    // FAIL and GTEST_SKIP both return from SetUp, so the lines below run only with a working
    // display.
    if (std::getenv("CI")) FAIL() << failure;
    GTEST_SKIP() << failure;
  }
  ASSERT_FALSE(platform::headless::IsEnabled()) << "the headless backend was selected";
  platform::headless::Reset();
}

void RealWindowTest::TearDown() { platform::headless::Reset(); }

bool RealWindowTest::PumpUntil(const std::function<bool()>& done, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // The condition is tested before the deadline, so one that already holds succeeds even with zero
  // seconds.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  return true;
}

}  // namespace realwin
