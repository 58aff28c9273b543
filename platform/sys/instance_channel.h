// The single-instance channel: a per-user local socket named after a top-level window
// class. The first instance listens on it; a later instance finds the first by sending it
// a short command ("show", "foreground").
//
// The socket lives in the abstract socket namespace under a name made of the user id and
// a hash of the class name; connections from other users are refused.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace platform::instance {

// Longest command accepted, newline excluded.
constexpr std::size_t kMaxCommand = 200;

// Starts listening for `className`. Each command received is handed to `onCommand` on
// the channel's own background thread (the callback must not call Stop). Returns false
// when another listener (in this or another process of the same user) already holds the
// name, or the socket cannot be opened.
bool Listen(const std::string& className, std::function<void(std::string command)> onCommand);

// Sends one command line (no newline, at most kMaxCommand bytes) to the listener of
// `className`. Returns true once the listener has taken it, false when nobody listens,
// the listener does not answer within two seconds, or the command is not a valid line.
bool Send(const std::string& className, const std::string& command);

// Stops every listener of this process and waits for their threads to end.
void Stop();

}  // namespace platform::instance
