/*
 * Passes one-line commands between processes of the same user over an abstract Unix socket and
 * confirms each with "ok". Listen binds an address derived from the class name and gives the
 * socket to a Listener, whose thread serves one peer at a time. Send derives the same address,
 * writes its line and waits for the answer. The running listeners sit in a map guarded by a mutex;
 * Stop empties it, and destroying a Listener ends its thread.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "instance_channel.h"

namespace platform::instance {
namespace {

constexpr int kAnswerTimeoutMs = 2000;  // how long Send waits for the listener's answer
constexpr int kReadTimeoutMs = 1000;    // how long the listener waits for a command line

// The abstract socket address for `className`: user id and a hash of the name.
socklen_t AddressOf(const std::string& className, sockaddr_un& addr) {
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  for (unsigned char c : className) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // The longest name is 41 bytes: 14 for the prefix, 10 for the user id, a dash and 16 hex digits.
  // It fits both this buffer and sun_path.
  char name[80];
  int n = std::snprintf(name, sizeof name, "kemo-instance-%u-%016llx", static_cast<unsigned>(getuid()),
                        static_cast<unsigned long long>(hash));
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  std::memcpy(addr.sun_path + 1, name, static_cast<std::size_t>(n));  // sun_path[0] = 0: abstract
  // Every byte within the length belongs to an abstract name, zeros included, so the length stops
  // where the name ends.
  return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + n);
}

// True only when a requested event is ready; a timeout or a bare hang-up gives false. A signal
// restarts the wait.
bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd p{fd, events, 0};
  int r;
  while ((r = poll(&p, 1, timeoutMs)) < 0 && errno == EINTR) {
  }
  return r > 0 && (p.revents & events);
}

// Reads up to a newline; false on timeout, end of stream or an over-long line.
bool ReadLine(int fd, std::string& line, int timeoutMs) {
  line.clear();
  char c;
  while (true) {
    if (!WaitFor(fd, POLLIN, timeoutMs)) return false;
    ssize_t r = read(fd, &c, 1);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    if (c == '\n') return true;
    // 200 bytes followed by a newline pass; a 201st byte before the newline fails the read.
    if (line.size() >= kMaxCommand) return false;
    line += c;
  }
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // MSG_NOSIGNAL turns a peer that has gone into an error return instead of a SIGPIPE that would
    // end the process. A short send continues from where it stopped.
    ssize_t w = send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// An abstract socket has no file permissions, so the user id the kernel recorded for the peer is
// what keeps other users out.
bool SameUser(int fd) {
  ucred cred{};
  socklen_t len = sizeof cred;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == getuid();
}

// Owns both descriptors once its constructor has succeeded, and closes them after its thread has
// ended.
class Listener {
 public:
  Listener(int socketFd, int wakeFd, std::function<void(std::string)> onCommand)
      : socket_(socketFd), wake_(wakeFd), onCommand_(std::move(onCommand)) {
    thread_ = std::thread([this] { Serve(); });
  }
  ~Listener() {
    // Writing to the eventfd makes it readable and wakes the thread's endless poll. The join comes
    // before the closes, so the thread never uses a closed descriptor.
    std::uint64_t one = 1;
    while (write(wake_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
    close(socket_);
    close(wake_);
  }

 private:
  void Serve() {
    while (true) {
      pollfd fds[2] = {{socket_, POLLIN, 0}, {wake_, POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) {
        if (errno == EINTR) continue;
        return;
      }
      // Tested before the socket, so a stop wins over a connection that is waiting.
      if (fds[1].revents) return;
      if (!(fds[0].revents & POLLIN)) continue;
      int peer = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
      if (peer < 0) continue;
      std::string command;
      if (SameUser(peer) && ReadLine(peer, command, kReadTimeoutMs)) {
        // The answer follows the callback, so Send returns true only after the callback has run; a
        // slow callback uses up Send's waiting time.
        onCommand_(command);
        WriteAll(peer, "ok\n");
      }
      close(peer);
    }
  }

  int socket_;
  int wake_;
  std::function<void(std::string)> onCommand_;
  std::thread thread_;
};

std::mutex g_mutex;
std::map<std::string, std::unique_ptr<Listener>> g_listeners;

}  // namespace

bool Listen(const std::string& className, std::function<void(std::string command)> onCommand) {
  if (!onCommand) return false;
  // Held to the end, so two calls for one class name cannot both find it free.
  std::lock_guard lock(g_mutex);
  if (g_listeners.count(className)) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un addr;
  socklen_t len = AddressOf(className, addr);
  // The bind fails while another process holds the name. The kernel frees an abstract name with
  // its socket, so no stale file needs removing.
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd, 8) != 0) {
    close(fd);
    return false;
  }
  int wake = eventfd(0, EFD_CLOEXEC);
  if (wake < 0) {
    close(fd);
    return false;
  }
  try {
    g_listeners[className] = std::make_unique<Listener>(fd, wake, std::move(onCommand));
  } catch (const std::system_error&) {
    // When the thread cannot start, the Listener's constructor throws and its destructor does not
    // run, so both descriptors are still to be closed here.
    g_listeners.erase(className);
    close(fd);
    close(wake);
    return false;
  }
  return true;
}

bool Send(const std::string& className, const std::string& command) {
  // A newline inside the command would end it early on the listener's side.
  if (command.empty() || command.size() > kMaxCommand || command.find('\n') != std::string::npos) return false;
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // Bounds connect too, should the listener's backlog be full.
  timeval limit{kAnswerTimeoutMs / 1000, 0};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  sockaddr_un addr;
  socklen_t len = AddressOf(className, addr);
  std::string answer;
  bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), len) == 0 && WriteAll(fd, command + "\n") &&
            ReadLine(fd, answer, kAnswerTimeoutMs) && answer == "ok";
  close(fd);
  return ok;
}

void Stop() {
  std::map<std::string, std::unique_ptr<Listener>> stopping;
  {
    std::lock_guard lock(g_mutex);
    stopping.swap(g_listeners);
  }
  // The threads are joined here, outside the lock, so a callback waiting for g_mutex inside Listen
  // can still finish.
  stopping.clear();
}

}  // namespace platform::instance
