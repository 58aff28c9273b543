// A small threaded HTTP/1.1 server on 127.0.0.1 for the tests of the online client.
//
// It listens on an ephemeral port and answers each connection once, then closes it. A
// request's path (the part before "?") is looked up in the table of scripts that the
// test sets; a script answers with a list of replies taken in turn (the last one
// repeats) or with a function of the request. Paths with no script are served as files
// from the server's own folder (the game's per-player files). Every request is recorded
// with its request line and headers before it is answered.
//
// A reply can also close the connection without answering, or be held back until the
// test releases it (or the server stops).
//
// As a proxy (SetProxy), the server takes requests with an absolute URI, checks the
// Proxy-Authorization header when credentials are set (a 407 with a Basic challenge
// otherwise) and forwards the request to the origin server named in the URI, returning
// its answer.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testhttp {

struct Request {
  std::string line;    // "GET /say.php?gameID=... HTTP/1.1"
  std::string target;  // what follows GET: a path with its query, or an absolute URI
  std::string path;    // the target's path without its query (and without scheme and host)
  std::string query;   // after "?"
  std::map<std::string, std::string> headers;  // names in lower case

  bool HasHeader(const std::string& name) const { return headers.count(name) != 0; }
  // The value of query parameter `name` ("" when absent).
  std::string Param(const std::string& name) const {
    std::size_t at = 0;
    while (at <= query.size()) {
      std::size_t end = query.find('&', at);
      if (end == std::string::npos) end = query.size();
      std::string pair = query.substr(at, end - at);
      if (pair.rfind(name + "=", 0) == 0) return pair.substr(name.size() + 1);
      at = end + 1;
    }
    return "";
  }
};

struct Reply {
  std::string body;
  int status = 200;
  bool drop = false;  // close the connection without a word
  bool hold = false;  // wait for Release() before answering

  static Reply Body(std::string b) { return Reply{std::move(b)}; }
  static Reply Drop() {
    Reply r;
    r.drop = true;
    return r;
  }
  static Reply Held(std::string b) {
    Reply r{std::move(b)};
    r.hold = true;
    return r;
  }
};

inline std::string Base64(const std::string& in) {
  static const char k[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned v = 0;
  int bits = -6;
  for (unsigned char c : in) {
    v = (v << 8) + c;
    bits += 8;
    while (bits >= 0) {
      out += k[(v >> bits) & 63];
      bits -= 6;
    }
  }
  if (bits > -6) out += k[((v << 8) >> (bits + 8)) & 63];
  while (out.size() % 4) out += '=';
  return out;
}

class Server {
 public:
  using Script = std::function<Reply(const Request&)>;

  Server() {
    root_ = std::filesystem::temp_directory_path() /
            ("kemo-http-" + std::to_string(::getpid()) + "-" + std::to_string(Counter()++));
    std::filesystem::create_directories(root_);
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener_, 64);
    socklen_t len = sizeof addr;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~Server() {
    stopping_ = true;
    Release();
    acceptor_.join();
    std::vector<std::thread> workers;
    {
      std::lock_guard<std::mutex> hold(lock_);
      workers.swap(workers_);
    }
    for (std::thread& t : workers) t.join();
    ::close(listener_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  int Port() const { return port_; }
  std::string HostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  const std::filesystem::path& Root() const { return root_; }

  // The replies of a script, taken in turn; the last one repeats.
  void Answer(const std::string& path, std::vector<Reply> replies) {
    auto list = std::make_shared<std::vector<Reply>>(std::move(replies));
    auto next = std::make_shared<std::size_t>(0);
    Route(path, [list, next](const Request&) {
      std::size_t i = std::min(*next, list->size() - 1);
      ++*next;
      return (*list)[i];
    });
  }
  void Answer(const std::string& path, const std::string& body) { Answer(path, {Reply::Body(body)}); }
  void Route(const std::string& path, Script script) {
    std::lock_guard<std::mutex> hold(lock_);
    scripts_[path] = std::move(script);
  }

  // A file served at "/" + relative (written as bytes).
  void WriteFile(const std::string& relative, const std::string& content) {
    std::filesystem::path p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }

  // Acts as a proxy; empty credentials: no authorisation asked.
  void SetProxy(std::string user, std::string password) {
    std::lock_guard<std::mutex> hold(lock_);
    proxy_ = true;
    credentials_ = user.empty() && password.empty() ? "" : Base64(user + ":" + password);
  }

  // Lets every held reply go (now and from now on).
  void Release() {
    std::lock_guard<std::mutex> hold(lock_);
    released_ = true;
    wake_.notify_all();
  }

  std::vector<Request> Requests() const {
    std::lock_guard<std::mutex> hold(lock_);
    return requests_;
  }
  // The recorded requests to `path`.
  std::vector<Request> RequestsTo(const std::string& path) const {
    std::vector<Request> out;
    for (const Request& r : Requests())
      if (r.path == path) out.push_back(r);
    return out;
  }
  int Count(const std::string& path) const { return static_cast<int>(RequestsTo(path).size()); }
  // Requests that have been answered (or dropped) so far.
  int Answered() const { return answered_.load(); }

 private:
  static std::atomic<int>& Counter() {
    static std::atomic<int> n{0};
    return n;
  }

  void AcceptLoop() {
    while (!stopping_) {
      pollfd p{listener_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int s = ::accept(listener_, nullptr, nullptr);
      if (s < 0) continue;
      std::lock_guard<std::mutex> hold(lock_);
      workers_.emplace_back([this, s] { Serve(s); });
    }
  }

  // The request head, up to its blank line; empty when the peer gives up or we stop.
  std::string ReadHead(int s) {
    std::string head;
    char buf[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      pollfd p{s, POLLIN, 0};
      int ready = ::poll(&p, 1, 20);
      if (stopping_) return "";
      if (ready <= 0) continue;
      ssize_t n = ::recv(s, buf, sizeof buf, 0);
      if (n <= 0) return "";
      head.append(buf, static_cast<std::size_t>(n));
    }
    return head;
  }

  static Request Parse(const std::string& head) {
    Request r;
    std::size_t eol = head.find("\r\n");
    r.line = head.substr(0, eol);
    std::size_t sp1 = r.line.find(' '), sp2 = r.line.rfind(' ');
    if (sp1 != std::string::npos && sp2 > sp1) r.target = r.line.substr(sp1 + 1, sp2 - sp1 - 1);
    std::string local = r.target;
    if (local.rfind("http://", 0) == 0) {
      std::size_t slash = local.find('/', 7);
      local = slash == std::string::npos ? "/" : local.substr(slash);
    }
    std::size_t q = local.find('?');
    r.path = local.substr(0, q);
    if (q != std::string::npos) r.query = local.substr(q + 1);
    for (std::size_t at = eol + 2; at < head.size();) {
      std::size_t end = head.find("\r\n", at);
      if (end == std::string::npos || end == at) break;
      std::string h = head.substr(at, end - at);
      std::size_t colon = h.find(':');
      if (colon != std::string::npos) {
        std::string name = h.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::size_t v = h.find_first_not_of(' ', colon + 1);
        r.headers[name] = v == std::string::npos ? "" : h.substr(v);
      }
      at = end + 2;
    }
    return r;
  }

  static void SendAll(int s, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      ssize_t n = ::send(s, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return;
      sent += static_cast<std::size_t>(n);
    }
  }

  static std::string Response(int status, const std::string& body, const std::string& extra = "") {
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Other") +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extra +
           "\r\n" + body;
  }

  // Forwards a proxied request to its origin and returns the origin's whole answer.
  static std::string Forward(const Request& r) {
    std::string hostPort = r.target.substr(7, r.target.find('/', 7) - 7);
    std::size_t colon = hostPort.rfind(':');
    int port = colon == std::string::npos ? 80 : std::stoi(hostPort.substr(colon + 1));
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // tests only know local origins
    addr.sin_port = htons(static_cast<uint16_t>(port));
    std::string answer;
    if (::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
      SendAll(s, "GET " + r.path + (r.query.empty() ? "" : "?" + r.query) + " HTTP/1.1\r\nHost: " +
                     hostPort + "\r\nConnection: close\r\n\r\n");
      char buf[4096];
      for (ssize_t n; (n = ::recv(s, buf, sizeof buf, 0)) > 0;) answer.append(buf, static_cast<std::size_t>(n));
    } else {
      answer = Response(502, "no origin");
    }
    ::close(s);
    return answer;
  }

  void Serve(int s) {
    std::string head = ReadHead(s);
    if (head.empty()) {
      ::close(s);
      return;
    }
    Request r = Parse(head);
    Script script;
    bool proxy = false;
    std::string credentials;
    {
      std::lock_guard<std::mutex> hold(lock_);
      requests_.push_back(r);
      auto it = scripts_.find(r.path);
      if (it != scripts_.end()) script = it->second;
      proxy = proxy_;
      credentials = credentials_;
    }
    if (proxy) {
      auto auth = r.headers.find("proxy-authorization");
      if (!credentials.empty() && (auth == r.headers.end() || auth->second != "Basic " + credentials))
        SendAll(s, Response(407, "proxy login", "Proxy-Authenticate: Basic realm=\"test\"\r\n"));
      else if (r.target.rfind("http://", 0) == 0)
        SendAll(s, Forward(r));
      else
        SendAll(s, Response(400, "not a proxy request"));
    } else {
      Reply reply;
      if (script) {
        std::lock_guard<std::mutex> hold(scriptLock_);
        reply = script(r);
      } else {
        reply = FileReply(r.path);
      }
      if (reply.hold) {
        std::unique_lock<std::mutex> hold(lock_);
        wake_.wait(hold, [&] { return released_ || stopping_.load(); });
      }
      if (!reply.drop) SendAll(s, Response(reply.status, reply.body));
    }
    ++answered_;
    ::shutdown(s, SHUT_RDWR);
    ::close(s);
  }

  Reply FileReply(const std::string& path) {
    std::ifstream in(root_ / path.substr(1), std::ios::binary);
    if (!in) return Reply{"no such file", 404};
    return Reply::Body(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  std::filesystem::path root_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> answered_{0};
  std::thread acceptor_;
  mutable std::mutex lock_;
  std::mutex scriptLock_;  // scripts keep their own state
  std::condition_variable wake_;
  bool released_ = false;
  std::vector<std::thread> workers_;
  std::map<std::string, Script> scripts_;
  std::vector<Request> requests_;
  bool proxy_ = false;
  std::string credentials_;
};

}  // namespace testhttp
