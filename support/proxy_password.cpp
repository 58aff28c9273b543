/*
 * Keeps the credential store in step with the proxy password while touching it as little as
 * possible. Fetch records what the store holds, Keep compares the new password with that record
 * and writes or clears only on a difference, and a failed Keep leads the caller to TellKeptForRun.
 */
#include "support/proxy_password.h"

#include "credential_store.h"

namespace creds = platform::credentials;

namespace {

// The program's own entry in the user's keyring.
const creds::Key kProxyPasswordKey{"Kemo.ProxyPassword", {{"setting", "proxy password"}}};
const char* const kProxyPasswordLabel = "Kemo: proxy password";

}  // namespace

ProxyPasswordStore g_ProxyPasswordStore;

StoreStep NextStoreStep(const std::optional<CString>& storeHolds, const CString& password) {
  // With "a" known to be stored, "a" gives None, "b" gives Store and an empty password gives
  // Clear.
  if (storeHolds && *storeHolds == password) return StoreStep::None;
  if (password.IsEmpty()) return storeHolds ? StoreStep::Clear : StoreStep::None;
  return StoreStep::Store;
}

bool ShouldTellPasswordKeptForRun(const CString& password, bool kept, bool toldBefore) {
  return !kept && !password.IsEmpty() && !toldBefore;
}

CString ProxyPasswordStore::Fetch() {
  creds::Found found = creds::LookUp(kProxyPasswordKey);
  // storeHolds_ is left as it was, so a failed look-up is not mistaken for an empty store.
  if (found.status == creds::Status::Unreachable) return CString();
  storeHolds_ = CString(found.secret);
  return *storeHolds_;
}

bool ProxyPasswordStore::Keep(const CString& password) {
  switch (NextStoreStep(storeHolds_, password)) {
    case StoreStep::None:
      return true;
    case StoreStep::Store:
      if (creds::Store(kProxyPasswordKey, kProxyPasswordLabel, password.str()) != creds::Status::Done) return false;
      storeHolds_ = password;
      return true;
    case StoreStep::Clear:
      if (creds::Clear(kProxyPasswordKey) == creds::Status::Unreachable) return false;
      // Empty rather than nullopt: the store is now known to hold nothing, so another empty
      // password needs no call.
      storeHolds_ = CString();
      return true;
  }
  return false;
}

bool ProxyPasswordStore::TellKeptForRun(const CString& password, bool kept) {
  if (!ShouldTellPasswordKeptForRun(password, kept, told_)) return false;
  told_ = true;
  return true;
}
