// When the program writes to the credential store, and when it tells the player that the
// proxy password is kept for this run only.
#include <gtest/gtest.h>

#include <optional>

#include "support/proxy_password.h"

namespace {

// The decision compares the password of the run with what the store is known to hold. An empty
// password clears the store when a saved one was read ("old" gives Clear), but leaves an unread
// store alone.
TEST(ProxyPasswordTest, StoreIsWrittenOnlyWhenItsKnownContentDiffers) {
  struct Case {
    const char* what;
    // nullopt means the store was not read in this run; an empty string means it was read and held
    // nothing. The two must stay distinct.
    std::optional<CString> storeHolds;
    const char* password;
    StoreStep step;
  };
  const Case cases[] = {
      {"store not read this run, no password: a saved one must survive", std::nullopt, "", StoreStep::None},
      {"store not read this run, a password", std::nullopt, "pw", StoreStep::Store},
      {"store holds the same password", CString("pw"), "pw", StoreStep::None},
      {"store holds nothing, nor does the run", CString(""), "", StoreStep::None},
      {"password changed", CString("old"), "new", StoreStep::Store},
      {"password removed in the run", CString("old"), "", StoreStep::Clear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NextStoreStep(c.storeHolds, c.password), c.step);
  }
}

// Three conditions must meet: a password that is not empty, a store that did not keep it, and no
// earlier message in this run. Each false row breaks one of them.
TEST(ProxyPasswordTest, PlayerIsToldOnlyOfAPasswordTheStoreCouldNotTakeAndOnlyOnce) {
  struct Case {
    const char* what;
    const char* password;
    bool kept;
    bool toldBefore;
    bool tell;
  };
  const Case cases[] = {
      {"store could not take it", "pw", false, false, true},
      {"told already this run", "pw", false, true, false},
      {"store took it", "pw", true, false, false},
      {"no password to keep", "", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ShouldTellPasswordKeptForRun(c.password, c.kept, c.toldBefore), c.tell);
  }
}

}  // namespace
