/*
 * Checks how ShellExecuteA starts the external opener program: which arguments and directory it
 * passes, how it reaps the process and which codes it returns on failure. A recording opener
 * writes down what it was given, and the tests read that record back. The opener is chosen through
 * the KEMO_OPENER environment variable, which the failure test changes between cases.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell_api.h"
#include "tests/common/recording_opener.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// ShellExecuteA returns its result as a handle that is really a number: above 32 means success,
// smaller values are error codes.
std::intptr_t Code(HINSTANCE h) { return reinterpret_cast<std::intptr_t>(h); }

// An opener that records its working directory, process id and arguments.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(dir_ / "docs"); }

  // The recorded lines, once the opener has written them.
  std::vector<std::string> Record() { return opener_.Lines(); }

  // The script writes its directory, its process id and then one bracketed line per argument, so a
  // call with one argument gives three lines. This member must stay first, because the two paths
  // below are initialised from it.
  testopener::RecordingOpener opener_{
      "shell_test", "pwd; echo $$; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done"};
  fs::path dir_ = opener_.dir();
  fs::path record_ = opener_.record();
};

TEST_F(ShellTest, OpenerGetsTheFileVerbatimInTheGivenDirectory) {
  struct Case {
    const char* file;
    const char* expected;
  };
  // The strings hold quotes, separators and substitutions that a shell would act on; they must
  // arrive unchanged as a single argument.
  const Case cases[] = {
      {"What's new in Kemo 2.1.doc", "[What's new in Kemo 2.1.doc]"},
      {"say \"hi\" 'there'.doc", "[say \"hi\" 'there'.doc]"},
      {"x.doc; rm -rf docs", "[x.doc; rm -rf docs]"},
      {"$(touch pwned) `touch pwned` | touch pwned", "[$(touch pwned) `touch pwned` | touch pwned]"},
      {"http://example.test/userinfo.php?user=%41%42&x=1", "[http://example.test/userinfo.php?user=%41%42&x=1]"},
      {"-h", "[./-h]"},  // never taken for an option
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_GT(Code(ShellExecuteA(nullptr, nullptr, c.file, nullptr, (dir_ / "docs").c_str(), SW_SHOWNORMAL)), 32);
    std::vector<std::string> lines = Record();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (dir_ / "docs").string());
    EXPECT_EQ(lines[2], c.expected);
  }
  EXPECT_TRUE(fs::exists(dir_ / "docs"));
  // A command run from the file name would leave its file in the opener's directory or in ours, so
  // both are checked.
  EXPECT_FALSE(fs::exists(dir_ / "docs" / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ShellTest, OpenVerbAndParametersAreHonoured) {
  EXPECT_GT(Code(ShellExecuteA(nullptr, "open", "readme.doc", "two words", nullptr, SW_SHOWNORMAL)), 32);
  std::vector<std::string> lines = Record();
  // Directory, process id, file and parameters: "two words" stays one argument, otherwise there
  // would be five lines.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], fs::current_path().string());  // no directory given: ours
  EXPECT_EQ(lines[2], "[readme.doc]");
  EXPECT_EQ(lines[3], "[two words]");
}

TEST_F(ShellTest, FinishedOpenerLeavesNoZombie) {
  ASSERT_GT(Code(ShellExecuteA(nullptr, nullptr, "readme.doc", nullptr, ".", SW_SHOWNORMAL)), 32);
  std::vector<std::string> lines = Record();
  ASSERT_GE(lines.size(), 2u);
  pid_t pid = std::stoi(lines[1]);
  // A zombie still answers signal 0; a reaped process does not exist any more.
  auto limit = std::chrono::steady_clock::now() + 10s;
  while (kill(pid, 0) == 0 && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(1ms);
  EXPECT_NE(kill(pid, 0), 0);
  // ESRCH tells a vanished process from one that merely may not be signalled.
  EXPECT_EQ(errno, ESRCH);
}

TEST_F(ShellTest, FailuresReturnSmallCodes) {
  struct Case {
    const char* name;
    const char* opener;  // null: the recording one
    const char* verb;
    const char* file;
    const char* dir;
    std::intptr_t code;
  };
  // Kept in a named string because the case table stores only a pointer to its characters.
  std::string missingDir = (dir_ / "no such dir").string();
  const Case cases[] = {
      {"no opener", "/nonexistent/kemo-opener", nullptr, "readme.doc", nullptr, SE_ERR_FNF},
      {"no directory", nullptr, nullptr, "readme.doc", missingDir.c_str(), SE_ERR_PNF},
      {"other verb", nullptr, "print", "readme.doc", nullptr, SE_ERR_NOASSOC},
      {"no file", nullptr, nullptr, "", nullptr, SE_ERR_NOASSOC},
      {"null file", nullptr, nullptr, nullptr, nullptr, SE_ERR_NOASSOC},
  };
  // Copied into a string because setenv in the loop may invalidate the pointer from getenv. The
  // last case has no opener of its own, so the variable ends up with this value again.
  std::string recording = std::getenv("KEMO_OPENER");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setenv("KEMO_OPENER", c.opener ? c.opener : recording.c_str(), 1);
    EXPECT_EQ(Code(ShellExecuteA(nullptr, c.verb, c.file, nullptr, c.dir, SW_SHOWNORMAL)), c.code);
  }
  // Gives an opener started by mistake time to write its record before the check that there is
  // none.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(fs::exists(record_));  // no opener ran
}

}  // namespace
