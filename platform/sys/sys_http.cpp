/*
 * Fetches one HTTP body per call by driving a libcurl easy handle through a multi handle that only
 * this call uses. Get checks the start count and the request's text, sets the options, then
 * alternates between moving data and short waits so that a stop is noticed while the network is
 * silent. Both callbacks report into one Transfer on Get's stack, and its flags outrank libcurl's
 * own result at the end. Calls share only the two atomic counters.
 */
#include <curl/curl.h>

#include <atomic>

#include "afx_thread.h"
#include "http_client.h"

namespace platform::http {
namespace {

std::atomic<int> g_starts{0};
std::atomic<int> g_failStarts{0};

// Blanks, control bytes and bytes outside ASCII would change the request line.
bool Sendable(const std::string& text) {
  for (unsigned char c : text)
    if (c <= 0x20 || c >= 0x7F) return false;
  // Empty text fails too, which is how a missing host, or a missing proxy host when a proxy is
  // used, is refused.
  return !text.empty();
}

struct Transfer {
  const Request* request = nullptr;
  std::string body;
  bool tooLarge = false;
  bool stopped = false;

  // Once true the answer sticks: the request's test is not asked again, and Get can still tell a
  // stop from other failures after the loop.
  bool ShouldStop() {
    if (!stopped && (thread::StopRequested() || (request->stopped && request->stopped())))
      stopped = true;
    return stopped;
  }
};

// A chunk is taken whole or not at all. With maxBody 65536 and 65000 bytes held, 536 more fit,
// while 600 set tooLarge and end the transfer.
size_t OnData(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  if (t->body.size() + n > t->request->maxBody) {
    t->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  t->body.append(data, n);
  return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Transfer*>(user)->ShouldStop() ? 1 : 0;
}

}  // namespace

bool Start() {
  if (g_failStarts > 0) {
    --g_failStarts;
    return false;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
  ++g_starts;
  return true;
}

void Stop() {
  // A surplus Stop does nothing, so libcurl's cleanup never outnumbers its successful
  // initialisations.
  if (g_starts > 0) {
    --g_starts;
    curl_global_cleanup();
  }
}

void FailNextStart() { ++g_failStarts; }

Response Get(const Request& request) {
  Response response;
  if (g_starts <= 0) {
    response.error = kErrorNotStarted;
    return response;
  }
  if (request.path.empty() || request.path[0] != '/' || !Sendable(request.path) ||
      !Sendable(request.host) || (request.proxy.use && !Sendable(request.proxy.host))) {
    response.error = kErrorBadRequest;
    return response;
  }
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!easy || !multi) {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    response.error = CURLE_OUT_OF_MEMORY;
    return response;
  }
  Transfer transfer;
  transfer.request = &request;
  std::string url = "http://" + request.host + ":" + std::to_string(request.port) + request.path;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps libcurl from folding "/./" and "/../", so the path goes out as the caller encoded it.
  curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  // Without this libcurl may use signals for timeouts, which is unsafe in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.totalSeconds);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, request.stallSeconds);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  // The progress callback runs only when progress is switched on, and it carries the stop test
  // into the transfer.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
  if (request.proxy.use) {
    curl_easy_setopt(easy, CURLOPT_PROXY, request.proxy.host.c_str());
    curl_easy_setopt(easy, CURLOPT_PROXYPORT, static_cast<long>(request.proxy.port));
    curl_easy_setopt(easy, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
    if (!request.proxy.user.empty() || !request.proxy.password.empty()) {
      curl_easy_setopt(easy, CURLOPT_PROXYUSERNAME, request.proxy.user.c_str());
      curl_easy_setopt(easy, CURLOPT_PROXYPASSWORD, request.proxy.password.c_str());
      curl_easy_setopt(easy, CURLOPT_PROXYAUTH, CURLAUTH_ANY);
    }
  } else {
    // An empty proxy also keeps the environment's proxy variables out.
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
  }

  curl_multi_add_handle(multi, easy);
  int running = 1;
  while (running) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) break;
    if (!running) break;
    if (transfer.ShouldStop()) break;
    // Returns early on socket activity, otherwise after 20 ms, so an idle transfer tests for a
    // stop about 50 times a second.
    curl_multi_poll(multi, nullptr, 0, 20, nullptr);
  }
  CURLcode result = CURLE_OK;
  bool finished = false;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg == CURLMSG_DONE) {
      result = msg->data.result;
      finished = true;
    }
  }
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_multi_cleanup(multi);

  // A stop or an oversized body reaches libcurl only as an aborted transfer or a write error, so
  // the flags are tested first. A partial body is dropped on failure.
  if (transfer.stopped) response.error = kErrorStopped;
  else if (transfer.tooLarge) response.error = kErrorTooLarge;
  else if (!finished) response.error = CURLE_RECV_ERROR;
  else if (result != CURLE_OK) response.error = static_cast<int>(result);
  else response.body = std::move(transfer.body);
  return response;
}

}  // namespace platform::http
