// The proxy password between runs: kept in the desktop's credential store under the
// program's own key, never in settings.dat.
//
// The store is written only when the password differs from what it is known to hold,
// and its entry is cleared only when this run has read it: a run whose look-up failed
// (no store at start, a keyring that came up later) never erases a saved password. When
// the store cannot be reached, the password stays in g_ProxySettings for this run only,
// and the player is told so once a run. User-interface thread only.
#pragma once
#include <optional>

#include "cstring.h"

enum class StoreStep { None, Store, Clear };

// What makes the store hold `password`, given what it is known to hold (nullopt: not
// known, because no look-up or write of this run has succeeded).
StoreStep NextStoreStep(const std::optional<CString>& storeHolds, const CString& password);

// Whether the player must be told that the proxy password is kept for this run only: a
// password the store could not take (`kept` false), and he has not been told this run.
bool ShouldTellPasswordKeptForRun(const CString& password, bool kept, bool toldBefore);

class ProxyPasswordStore {
 public:
  // The saved password; empty when none is saved or the store cannot be reached.
  CString Fetch();
  // Brings the store in line with `password` (an empty one removes the saved password).
  // False when the store could not be reached: the password lives for this run only.
  bool Keep(const CString& password);
  // Whether to tell the player now that `password` is kept for this run only, after a
  // Keep that returned `kept`; true at most once in the life of the object.
  bool TellKeptForRun(const CString& password, bool kept);

 private:
  std::optional<CString> storeHolds_;
  bool told_ = false;
};

// The program's one store of the proxy password.
extern ProxyPasswordStore g_ProxyPasswordStore;
