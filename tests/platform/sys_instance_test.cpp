/*
 * Checks that a named channel has one listener at a time and carries short text commands to it,
 * within a process and between two processes. Each test starts listening with an Inbox callback,
 * sends, calls Stop and compares what the Inbox collected. The Inbox must outlive the listening,
 * since its callback points back to it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <vector>

#include "instance_channel.h"

namespace {

namespace instance = platform::instance;

// Class names unique to this test process, so parallel runs do not meet.
std::string ClassName(const char* base) { return std::string(base) + " " + std::to_string(getpid()); }

// Collects commands under a mutex, because the callback may run on another thread than the one
// that reads the list.
struct Inbox {
  std::mutex mutex;
  std::vector<std::string> commands;
  std::function<void(std::string)> Callback() {
    return [this](std::string c) {
      std::lock_guard lock(mutex);
      commands.push_back(std::move(c));
    };
  }
  // Returns a copy made under the lock, so the caller can compare it while commands may still
  // arrive.
  std::vector<std::string> Taken() {
    std::lock_guard lock(mutex);
    return commands;
  }
};

TEST(InstanceChannelThreadTest, OneListenerPerClassReceivesTheCommands) {
  Inbox a, b;
  std::string first = ClassName("tata tata mot matuty gy"), second = ClassName("other class");
  ASSERT_TRUE(instance::Listen(first, a.Callback()));
  EXPECT_FALSE(instance::Listen(first, b.Callback()));  // the name is taken
  ASSERT_TRUE(instance::Listen(second, b.Callback()));

  EXPECT_TRUE(instance::Send(first, "show"));
  EXPECT_TRUE(instance::Send(first, "foreground"));
  EXPECT_TRUE(instance::Send(second, "show"));
  EXPECT_FALSE(instance::Send(ClassName("nobody"), "show"));
  // Sends return after the listener took the command, so the lists are complete.
  EXPECT_EQ(a.Taken(), (std::vector<std::string>{"show", "foreground"}));
  // Also shows that the refused Listen left no callback behind: otherwise b would hold the
  // commands sent to the first name too.
  EXPECT_EQ(b.Taken(), (std::vector<std::string>{"show"}));

  instance::Stop();
  EXPECT_FALSE(instance::Send(first, "show"));
  // The name is free again.
  ASSERT_TRUE(instance::Listen(first, a.Callback()));
  EXPECT_TRUE(instance::Send(first, "show"));
  instance::Stop();
  // Two commands from before the Stop plus one from after it.
  EXPECT_EQ(a.Taken().size(), 3u);
}

TEST(InstanceChannelThreadTest, MalformedCommandsAreNotSent) {
  Inbox inbox;
  std::string name = ClassName("malformed");
  ASSERT_TRUE(instance::Listen(name, inbox.Callback()));
  // Tests both sides of the limit: kMaxCommand bytes are accepted, one more is refused.
  std::string longest(instance::kMaxCommand, 'x');
  EXPECT_TRUE(instance::Send(name, longest));
  for (const std::string& bad : {std::string(), std::string("two\nlines"), longest + "x"}) {
    EXPECT_FALSE(instance::Send(name, bad)) << bad;
  }
  instance::Stop();
  EXPECT_EQ(inbox.Taken(), (std::vector<std::string>{longest}));
}

TEST(InstanceChannelThreadTest, SecondProcessReachesTheFirst) {
  // Built before the fork because it contains the process id; the child would otherwise compute a
  // different name.
  std::string name = ClassName("two processes");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The later instance: waits for the first to listen, finds the name taken, sends.
    close(ready[1]);
    char c;
    // The child has closed its own write end, so if the parent ends without writing, read returns
    // 0 and the child leaves with 10 instead of waiting forever.
    if (read(ready[0], &c, 1) != 1) _exit(10);
    // Failures are added as bits, so 3 means that both checks failed.
    int result = 0;
    if (instance::Listen(name, [](std::string) {})) result |= 1;
    if (!instance::Send(name, "show")) result |= 2;
    _exit(result);
  }
  close(ready[0]);
  Inbox inbox;
  ASSERT_TRUE(instance::Listen(name, inbox.Callback()));
  // Written only after Listen succeeded, so the child finds the name already taken.
  ASSERT_EQ(write(ready[1], "x", 1), 1);
  close(ready[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: could listen on a taken name, 2: send failed";
  instance::Stop();
  EXPECT_EQ(inbox.Taken(), (std::vector<std::string>{"show"}));
}

}  // namespace
