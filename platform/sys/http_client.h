// One HTTP GET per call, on a connection of its own, directly or through an HTTP proxy.
//
// The transport knows nothing of what it fetches: it returns the response body as bytes,
// whatever the status line says, or a numeric error code. Failures take real time
// (a connect timeout, a limit on a stalled transfer and on the whole call), so that
// callers that retry do not spin. The call ends early with kErrorStopped when the
// request's `stopped` test turns true (checked many times a second) or when the calling
// thread of the layer is stopped (TerminateThread). A path that holds a blank, a control
// byte or a byte above 0x7E is refused before anything is sent, so no request line can
// be split. Safe on several threads at a time.
#pragma once
#include <functional>
#include <string>

namespace platform::http {

// Error codes: the client library's own codes for transport failures (connection
// refused, timeouts, bad replies ...), and these of the layer.
inline constexpr int kErrorStopped = 42;     // ended early by `stopped` or the thread's stop
inline constexpr int kErrorTooLarge = 63;    // the body grew beyond maxBody
inline constexpr int kErrorBadRequest = 3;   // the path or host cannot be sent as they are
inline constexpr int kErrorNotStarted = 2;   // Start() failed or was not called

struct Proxy {
  bool use = false;
  std::string host;
  int port = 3128;
  // Both empty: no authorisation is offered.
  std::string user;
  std::string password;
};

struct Request {
  std::string host;
  int port = 80;
  std::string path;  // from "/", already encoded
  Proxy proxy;
  std::function<bool()> stopped;  // may be empty
  std::size_t maxBody = 64 * 1024;
  long connectTimeoutSeconds = 20;
  long stallSeconds = 30;  // no byte for this long ends the call
  long totalSeconds = 60;
};

struct Response {
  int error = 0;  // 0: body holds the response body
  std::string body;
};

// Starts the client library; false when it cannot. Get fails with kErrorNotStarted
// unless a Start has succeeded and not been matched by a Stop. Each successful Start is
// matched by one Stop, called when no Get runs.
bool Start();
void Stop();
// Test hook: the next Start fails.
void FailNextStart();

Response Get(const Request& request);

}  // namespace platform::http
