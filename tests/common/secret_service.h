// A private Secret Service for tests: a D-Bus session bus of its own (dbus-daemon) that
// starts gnome-keyring-daemon when a client first asks for the service, as a desktop
// session does. The keyring is a throwaway one in a temporary folder, created and
// unlocked with a known password. The daemons get an environment of their own (HOME and
// the XDG folders inside the temporary folder, no display), so nothing touches the
// user's own keyring, home or session; they die with the test process if it crashes.
//
// While a service object lives, DBUS_SESSION_BUS_ADDRESS of this process names its bus.
// A process keeps the first session bus it connects to for its whole run, so the tests
// of one process share one service (Shared); a test that needs another bus, or none,
// runs in a child process of its own (InFreshProcess).
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsecrets {

class SecretService {
 public:
  enum class Keyring {
    Started,  // the bus starts gnome-keyring-daemon on the first request for it
    None,     // a bare bus: no Secret Service is ever found on it
  };

  explicit SecretService(Keyring keyring = Keyring::Started) {
    namespace fs = std::filesystem;
    // The bus's socket lies in the folder, and socket paths are short.
    fs::path base = fs::temp_directory_path();
    if (base.string().size() > 60) base = "/tmp";
    std::string pattern = (base / "kemo-keyring-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      error_ = "no temporary folder";
      return;
    }
    dir_ = pattern;
    for (const char* sub : {"home", "run", "services"}) fs::create_directories(dir_ / sub);
    fs::permissions(dir_ / "run", fs::perms::owner_all, fs::perm_options::replace);

    std::ofstream(dir_ / "bus.conf")
        << "<busconfig>\n"
           "  <type>session</type>\n"
           "  <listen>unix:dir=" << dir_.string() << "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
        << (keyring == Keyring::Started ? "  <servicedir>" + (dir_ / "services").string() + "</servicedir>\n"
                                        : std::string())
        << "  <policy context=\"default\">\n"
           "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
           "    <allow eavesdrop=\"true\"/>\n"
           "    <allow own=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
    std::ofstream(dir_ / "unlock") << kUnlockPassword;
    fs::permissions(dir_ / "unlock", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    // The keyring runs in the foreground (its parent is the bus) and reads the password
    // that creates and unlocks its login keyring from the file; it writes its process id
    // so that it can be stopped before the bus.
    std::ofstream(dir_ / "services" / "org.freedesktop.secrets.service")
        << "[D-BUS Service]\n"
           "Name=org.freedesktop.secrets\n"
           "Exec=/bin/sh -c 'echo $$ > " << (dir_ / "keyring.pid").string()
        << "; exec gnome-keyring-daemon --foreground --unlock --components=secrets --control-directory="
        << (dir_ / "run" / "keyring").string() << " < " << (dir_ / "unlock").string() << "'\n";

    StartBus();
  }

  ~SecretService() {
    if (!previousAddress_.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_.c_str(), 1);
    else if (busPid_ > 0) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    StopKeyring();
    if (busPid_ > 0) {
      kill(busPid_, SIGTERM);
      int status;
      while (waitpid(busPid_, &status, 0) < 0 && errno == EINTR) {
      }
    }
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }

  SecretService(const SecretService&) = delete;
  SecretService& operator=(const SecretService&) = delete;

  // Empty when the bus runs; otherwise what failed, with the bus's log.
  const std::string& error() const { return error_; }
  const std::string& address() const { return address_; }
  const std::filesystem::path& dir() const { return dir_; }

  // The service of this process, started on first use and stopped at its exit.
  static SecretService& Shared() {
    static SecretService service;
    return service;
  }

  static constexpr const char* kUnlockPassword = "throwaway keyring";

 private:
  void StartBus() {
    std::string config = "--config-file=" + (dir_ / "bus.conf").string();
    std::vector<std::string> env = {"PATH=" + std::string(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
                                    "HOME=" + (dir_ / "home").string(),
                                    "XDG_RUNTIME_DIR=" + (dir_ / "run").string(),
                                    "XDG_DATA_HOME=" + (dir_ / "home" / "data").string(),
                                    "XDG_CONFIG_HOME=" + (dir_ / "home" / "config").string(),
                                    "XDG_CACHE_HOME=" + (dir_ / "home" / "cache").string(),
                                    "LANG=C.UTF-8"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const char* argv[] = {"dbus-daemon", config.c_str(), "--nofork", "--print-address=1", nullptr};
    std::string log = (dir_ / "bus.log").string();

    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
      error_ = "no pipe";
      return;
    }
    int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    pid_t parent = getpid();
    busPid_ = fork();
    if (busPid_ == 0) {
      // Only async-signal-safe calls between fork and exec.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(127);
      dup2(out[1], STDOUT_FILENO);
      if (logFd >= 0) dup2(logFd, STDERR_FILENO);
      int devnull = open("/dev/null", O_RDONLY);
      if (devnull >= 0) dup2(devnull, STDIN_FILENO);
      execvpe("dbus-daemon", const_cast<char* const*>(argv), envp.data());
      _exit(127);
    }
    close(out[1]);
    if (logFd >= 0) close(logFd);
    if (busPid_ < 0) {
      close(out[0]);
      error_ = "cannot fork";
      return;
    }
    // The bus prints its address once it listens.
    std::string line;
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < limit) {
      pollfd p{out[0], POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buffer[256];
      ssize_t n = read(out[0], buffer, sizeof buffer);
      if (n <= 0) break;
      line.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (line.find('\n') == std::string::npos) {
      std::ifstream in(log);
      std::stringstream text;
      text << in.rdbuf();
      error_ = "dbus-daemon did not start: " + text.str();
      return;
    }
    address_ = line.substr(0, line.find('\n'));
    if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) previousAddress_ = old;
    setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
  }

  // The bus starts the keyring as a daemon of its own, which this process (a subreaper)
  // inherits, so that it can be waited for here rather than left to the system.
  void StopKeyring() {
    std::ifstream in(dir_ / "keyring.pid");
    pid_t pid = 0;
    if (!(in >> pid) || pid <= 0) return;
    kill(pid, SIGTERM);
    int status;
    if (waitpid(pid, &status, 0) == pid || errno != ECHILD) return;
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (kill(pid, 0) == 0 && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  std::filesystem::path dir_;
  std::string error_;
  std::string address_;
  std::string previousAddress_;
  pid_t busPid_ = -1;
};

// Runs `body` in a new process of this test program, one that has connected to no bus
// yet, with the environment of this process (DBUS_SESSION_BUS_ADDRESS included). `body`
// returns 0 when all went as expected; otherwise it writes what went wrong to stderr
// and returns another number, and the test fails showing both.
inline void ExpectInFreshProcess(const std::function<int()>& body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(body()), ::testing::ExitedWithCode(0), "");
}

}  // namespace testsecrets
