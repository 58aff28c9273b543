// Single instance across processes, and starting the SDL backend without a display. Both
// run this test program again as a child process for one test of the Child suites, which
// skip themselves unless the parent asked for them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/window_fixture.h"
#include "window_core.h"

extern char** environ;

namespace {

using namespace wintest;
constexpr UINT kChildEnded = WM_APP + 50;

struct ChildRun {
  pid_t pid = -1;
  std::string errPath;
};

// Starts this program for one test with the environment changed: `set` entries are added
// (NAME=value), names in `drop` removed. Its standard error goes to a file.
ChildRun StartSelf(const std::string& filter, const std::vector<std::string>& set,
                   const std::vector<std::string>& drop) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool dropped = false;
    for (const std::string& d : drop) dropped = dropped || d == name;
    for (const std::string& s : set) dropped = dropped || s.substr(0, s.find('=')) == name;
    if (!dropped) env.push_back(entry);
  }
  for (const std::string& s : set) env.push_back(s);
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);

  ChildRun run;
  run.errPath = "/tmp/kemo_child_" + std::to_string(getpid()) + "_" + filter.substr(0, 20) + ".err";
  std::string filterArg = "--gtest_filter=" + filter;
  char exe[] = "/proc/self/exe";
  std::vector<char*> argv{exe, filterArg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, run.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (posix_spawn(&run.pid, "/proc/self/exe", &actions, nullptr, argv.data(), envp.data()) != 0)
    run.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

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

  ChildRun child = StartSelf("InstanceChild.FindsTheFirstAndBringsItToFront",
                             {"KEMO_INSTANCE_CLASS=" + cls}, {});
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
  ChildRun child = StartSelf("InstanceChild.FindsNothingOutsideItsScope",
                             {"KEMO_INSTANCE_CLASS=" + std::string(kPlain)}, {"KEMO_INSTANCE_SCOPE"});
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
  ChildRun child = StartSelf("DisplayChild.OpensAWindow", {"KEMO_DISPLAY_CHILD=1"},
                             {"KEMO_BACKEND", "DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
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
