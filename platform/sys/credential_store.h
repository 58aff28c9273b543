// The desktop's per-user credential store: the Secret Service on the session bus.
//
// A secret is found by its key, a schema name and string attributes that the caller
// chooses; a secret stored under one key is never returned for another. Secrets are
// stored in the user's default collection (the login keyring) and are bytes of any
// value.
//
// Every call is synchronous on the caller's thread and returns once the store has
// answered. A store that cannot be used is reported as Unreachable, never as a missing
// secret: no session bus, no Secret Service on it, a collection that stays locked, or a
// bus that went away during the run (which never ends the program). The layer never
// writes a secret to a log or to the terminal.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace platform::credentials {

struct Key {
  std::string schema;  // reverse-domain style, e.g. "org.example.Mail.Password"
  std::vector<std::pair<std::string, std::string>> attributes;  // names are unique
};

enum class Status {
  Done,
  NotFound,     // nothing is stored under the key
  Unreachable,  // the store could not be used; nothing was changed
};

struct Found {
  Status status = Status::Unreachable;
  std::string secret;  // the secret when status is Done, else empty
};

// Stores the secret under `key`, replacing one stored there before; `label` is the name
// the desktop's keyring manager shows for it. Done or Unreachable.
Status Store(const Key& key, const std::string& label, const std::string& secret);

// The secret stored under `key`: Done, NotFound or Unreachable.
Found LookUp(const Key& key);

// Removes the secret stored under `key`: Done, NotFound when there was none, or
// Unreachable.
Status Clear(const Key& key);

}  // namespace platform::credentials
