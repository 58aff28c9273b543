// Single instance across processes, and starting the SDL backend without a display. Both
// run this test program again as a child process for one test of the Child suites, which
// skip themselves unless the parent asked for them.
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/child_process.h"
#include "tests/platform/window_fixture.h"
#include "window_core.h"

namespace {

using namespace wintest;
constexpr UINT kChildEnded = WM_APP + 50;

using child_process::ExitCodeOf;
using child_process::ReadAll;
using child_process::StartSelf;

class InstanceTest : public WindowTest {};

TEST_F(InstanceTest, FindWindowFindsLocalWindowsByClassAndTitle) {
  HWND frame = Make(WS_OVERLAPPED, 0, 0, 100, 100);
  SetWindowTextA(frame, "Kemo");
  EXPECT_EQ(FindWindowA(kPlain, nullptr), frame);
  EXPECT_EQ(FindWindowA(kPlain, "Kemo"), frame);
  EXPECT_EQ(FindWindowA(kPlain, "Other"), nullptr);
  std::string unused = "KemoNobodyListens" + std::to_string(getpid());
  EXPECT_EQ(FindWindowA(unused.c_str(), nullptr), nullptr);
}

TEST_F(InstanceTest, SecondInstanceBringsTheFirstToFront) {
  std::string cls = "KemoInstanceTest";
  // This process and its child share a channel scope; other test programs do not.
  std::string scope = "instance-test-" + std::to_string(getpid());
  setenv("KEMO_INSTANCE_SCOPE", scope.c_str(), 1);
  WNDCLASSA wc;
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = cls.c_str();
  if (!GetClassInfoA(nullptr, cls.c_str(), &wc)) {
    ASSERT_TRUE(RegisterClassA(&wc));
  }
  HWND first = Make(WS_OVERLAPPED, 100, 100, 300, 200, nullptr, 0, cls.c_str());  // hidden
  HWND other = Popup(0, 0, 500, 500);  // active and on top
  ASSERT_EQ(GetActiveWindow(), other);

  child_process::Child child = StartSelf("InstanceChild.FindsTheFirstAndBringsItToFront",
                                         {.set = {"KEMO_INSTANCE_CLASS=" + cls}});
  ASSERT_GT(child.pid, 0);
  std::atomic<int> exitCode{-1};
  std::thread waiter([&] {
    exitCode = ExitCodeOf(child.pid);
    PostMessageA(other, kChildEnded, 0, 0);
  });
  // The first instance carries out the commands while it waits for messages.
  MSG m;
  do {
    GetMessageA(&m, nullptr, 0, 0);
    DispatchMessageA(&m);
  } while (m.message != kChildEnded);
  waiter.join();
  EXPECT_EQ(exitCode.load(), 0) << ReadAll(child.errPath);
  EXPECT_TRUE(IsWindowVisible(first));
  EXPECT_EQ(GetActiveWindow(), first);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), first);
  std::remove(child.errPath.c_str());
  DestroyWindow(first);
  unsetenv("KEMO_INSTANCE_SCOPE");
}

TEST_F(InstanceTest, OtherProcessesOutsideTheScopeAreNotFound) {
  Make(WS_OVERLAPPED, 0, 0, 10, 10, nullptr, 0, kPlain);
  // A child with its own (default, per-process) scope looks for our class and must fail.
  child_process::Child child = StartSelf("InstanceChild.FindsNothingOutsideItsScope",
                                         {.set = {"KEMO_INSTANCE_CLASS=" + std::string(kPlain)},
                                          .drop = {"KEMO_INSTANCE_SCOPE"}});
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(ExitCodeOf(child.pid), 0) << ReadAll(child.errPath);
  std::remove(child.errPath.c_str());
}

// Where the processes that find each other's windows meet: on one display, or headless
// in one named scope (else each process alone).
TEST(InstanceChannelTest, ProcessesMeetOnOneDisplayOrInOneScope) {
  using platform::ui::InstanceChannel;
  struct Case {
    const char* what;
    bool headless;
    const char* scope;
    const char* display;
    int pid;
    std::string channel;
  } cases[] = {
      {"a real display", false, nullptr, ":0", 7, "C@display:0"},
      {"another display", false, nullptr, ":57", 7, "C@display:57"},
      {"the scope does not cross displays", false, "s", ":57", 7, "C@display:57"},
      {"no display name known", false, nullptr, nullptr, 7, "C"},
      {"headless alone", true, nullptr, ":0", 7, "C@process-7"},
      {"headless in a scope", true, "s", ":0", 7, "C@s"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InstanceChannel("C", c.headless, c.scope, c.display, c.pid), c.channel) << c.what;
}

TEST(InstanceChild, FindsNothingOutsideItsScope) {
  const char* cls = std::getenv("KEMO_INSTANCE_CLASS");
  if (!cls) GTEST_SKIP() << "run by InstanceTest only";
  platform::headless::Enable();
  EXPECT_EQ(FindWindowA(cls, nullptr), nullptr);
}

TEST(InstanceChild, FindsTheFirstAndBringsItToFront) {
  const char* cls = std::getenv("KEMO_INSTANCE_CLASS");
  if (!cls) GTEST_SKIP() << "run by InstanceTest only";
  platform::headless::Enable();
  HWND h = FindWindowA(cls, nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(SetForegroundWindow(h));
  ShowWindow(h, SW_SHOW);
}

TEST(DisplayTest, SdlBackendWithoutDisplayEndsWithOneLineAndCodeOne) {
  child_process::Child child = StartSelf(
      "DisplayChild.OpensAWindow",
      {.set = {"KEMO_DISPLAY_CHILD=1"},
       .drop = {"KEMO_BACKEND", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}});
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(ExitCodeOf(child.pid), 1);
  std::string err = ReadAll(child.errPath);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("display"), std::string::npos) << err;
  std::remove(child.errPath.c_str());
}

TEST(DisplayChild, OpensAWindow) {
  if (!std::getenv("KEMO_DISPLAY_CHILD")) GTEST_SKIP() << "run by DisplayTest only";
  WNDCLASSA wc;
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "KemoDisplayChild";
  RegisterClassA(&wc);
  CreateWindowExA(0, "KemoDisplayChild", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                  nullptr);
  ADD_FAILURE() << "a window opened without a display";
}

}  // namespace
