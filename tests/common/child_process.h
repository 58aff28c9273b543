// Other processes for the tests: the program itself, or this test program again for one
// test, with a changed environment and folder, and its exit status.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace child_process {

struct Child {
  pid_t pid = -1;
  std::string errPath;  // its standard error
};

struct Options {
  std::vector<std::string> args{};  // after the program's path
  std::vector<std::string> set{};   // NAME=value entries added to the environment
  std::vector<std::string> drop{};  // names removed from it
  std::string folder{};             // its current directory; empty: ours
};

// Starts `program`; its standard output goes to /dev/null, its standard error to a file.
inline Child Start(const std::string& program, const Options& o) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string entry = *e;
    std::string name = entry.substr(0, entry.find('='));
    bool dropped = false;
    for (const std::string& d : o.drop) dropped = dropped || d == name;
    for (const std::string& s : o.set) dropped = dropped || s.substr(0, s.find('=')) == name;
    if (!dropped) env.push_back(entry);
  }
  for (const std::string& s : o.set) env.push_back(s);
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStrings{program};
  for (const std::string& a : o.args) argStrings.push_back(a);
  std::vector<char*> argv;
  for (std::string& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);

  static int serial = 0;
  Child child;
  child.errPath = "/tmp/kemo_child_" + std::to_string(getpid()) + "_" + std::to_string(++serial) + ".err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, child.errPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!o.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, o.folder.c_str());
  if (posix_spawn(&child.pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

// This test program again, running only `testName`.
inline Child StartSelf(const std::string& testName, Options o) {
  o.args.insert(o.args.begin(), "--gtest_filter=" + testName);
  char self[4096] = {};
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  return Start(std::string(self, n > 0 ? static_cast<size_t>(n) : 0), o);
}

// Waits for the child; its exit code, or 128 + the signal that ended it.
inline int ExitCodeOf(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace child_process
