#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "shell_api.h"

extern char** environ;

namespace {

HINSTANCE Result(std::intptr_t code) { return reinterpret_cast<HINSTANCE>(code); }

// Waits for the opener in the background so that it leaves no zombie behind.
void Reap(pid_t pid) {
  auto wait = [pid] {
    int status;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  };
  try {
    std::thread(wait).detach();
  } catch (const std::system_error&) {
    wait();  // no thread to spare: openers return quickly, wait here
  }
}

}  // namespace

HINSTANCE ShellExecuteA(HWND /*hwnd*/, LPCSTR verb, LPCSTR file, LPCSTR params, LPCSTR dir, int /*show*/) {
  if (verb && *verb && std::strcmp(verb, "open") != 0) return Result(SE_ERR_NOASSOC);
  if (!file || !*file) return Result(SE_ERR_NOASSOC);

  const char* opener = std::getenv("KEMO_OPENER");
  if (!opener || !*opener) opener = "xdg-open";
  // A relative name that starts with "-" would be read as an option by the opener.
  std::string target = file;
  if (target[0] == '-') target = "./" + target;

  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(opener));
  argv.push_back(target.data());
  if (params && *params) argv.push_back(const_cast<char*>(params));
  argv.push_back(nullptr);

  if (dir && *dir && access(dir, X_OK) != 0) return Result(SE_ERR_PNF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (dir && *dir) posix_spawn_file_actions_addchdir_np(&actions, dir);
  pid_t pid = 0;
  int error = posix_spawnp(&pid, opener, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return Result(SE_ERR_FNF);
  Reap(pid);
  return Result(42);
}
