/*
 * Stores, replaces, looks up and clears secrets through the credential store and checks the status
 * and bytes that come back. The fixture's tests share one Secret Service and reuse the same keys,
 * so SetUp clears those keys before each test. The unreachable cases instead spawn processes with
 * no bus, a bus without a keyring, or a bus that disappears, and report through their exit codes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "credential_store.h"
#include "tests/common/secret_service.h"

namespace {

namespace creds = platform::credentials;
using creds::Status;
using testsecrets::SecretService;

// A key is a schema name plus attributes; the fixture's other two keys each change just one of
// these parts.
const creds::Key kKey{"org.kemo.Test.Secret", {{"purpose", "test"}}};

// Used only to make failure output readable; the final return covers a value outside the
// enumeration.
const char* Name(Status s) {
  switch (s) {
    case Status::Done: return "Done";
    case Status::NotFound: return "NotFound";
    case Status::Unreachable: return "Unreachable";
  }
  return "?";
}

// Tests against the private Secret Service of this process; each starts with nothing
// stored under the keys it uses.
class CredentialStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(service_.error(), "");
    // NotFound is as good as Done here, since either way the key ends up empty; only a service
    // that does not answer stops the test.
    for (const creds::Key& key : {kKey, kOtherValue, kOtherSchema})
      ASSERT_NE(creds::Clear(key), Status::Unreachable) << "the test keyring does not answer";
  }

  const creds::Key kOtherValue{"org.kemo.Test.Secret", {{"purpose", "other"}}};
  const creds::Key kOtherSchema{"org.kemo.Test.Other", {{"purpose", "test"}}};
  SecretService& service_ = SecretService::Shared();
};

TEST_F(CredentialStoreTest, StoreReplaceLookUpAndClear) {
  EXPECT_EQ(creds::LookUp(kKey).status, Status::NotFound);
  EXPECT_EQ(creds::Store(kKey, "Test secret", "first"), Status::Done);
  EXPECT_EQ(creds::LookUp(kKey).secret, "first");
  EXPECT_EQ(creds::Store(kKey, "Test secret", "second"), Status::Done);
  creds::Found found = creds::LookUp(kKey);
  EXPECT_EQ(found.status, Status::Done);
  EXPECT_EQ(found.secret, "second");

  EXPECT_EQ(creds::Clear(kKey), Status::Done);
  EXPECT_EQ(creds::LookUp(kKey).status, Status::NotFound);
  EXPECT_EQ(creds::Clear(kKey), Status::NotFound);

  // The secret went into the throwaway keyring, nowhere else.
  EXPECT_TRUE(std::filesystem::exists(service_.dir() / "home" / "data" / "keyrings" / "login.keyring"));
}

TEST_F(CredentialStoreTest, KeysDifferingInValueOrSchemaAreSeparate) {
  ASSERT_EQ(creds::Store(kKey, "a", "mine"), Status::Done);
  EXPECT_EQ(creds::LookUp(kOtherValue).status, Status::NotFound);
  EXPECT_EQ(creds::LookUp(kOtherSchema).status, Status::NotFound);
  // Clearing a neighbouring key must find nothing and must also leave kKey alone, which the later
  // look-up of "mine" confirms.
  EXPECT_EQ(creds::Clear(kOtherValue), Status::NotFound);
  EXPECT_EQ(creds::Clear(kOtherSchema), Status::NotFound);

  ASSERT_EQ(creds::Store(kOtherSchema, "b", "theirs"), Status::Done);
  EXPECT_EQ(creds::LookUp(kKey).secret, "mine");
  EXPECT_EQ(creds::LookUp(kOtherSchema).secret, "theirs");
}

TEST_F(CredentialStoreTest, SecretsComeBackByteForByte) {
  const std::string secrets[] = {
      "",
      "p@ss word",
      "\xB1\xC0\xFE\xA8",  // ArmSCII-8 letters: not UTF-8
      "line\r\nbreak\x01\x1A",
      std::string(2000, 'x'),
  };
  // Every round stores under the same key, so each secret also replaces one of a different length.
  for (const std::string& secret : secrets) {
    SCOPED_TRACE(testing::Message() << "secret of " << secret.size() << " bytes");
    ASSERT_EQ(creds::Store(kKey, "bytes", secret), Status::Done);
    creds::Found found = creds::LookUp(kKey);
    EXPECT_EQ(found.status, Status::Done);
    EXPECT_EQ(found.secret, secret);
  }
}

// Each case runs in a process of its own that has never seen a bus.
TEST(CredentialStoreUnreachableTest, EveryCallSaysUnreachableAndChangesNothing) {
  // All three calls are made before the statuses are compared, so a failure prints the full
  // picture. Returns 0 when every call was unreachable, otherwise 1.
  auto allUnreachable = [](const char* what) {
    Status store = creds::Store(kKey, "x", "secret");
    Status lookUp = creds::LookUp(kKey).status;
    Status clear = creds::Clear(kKey);
    if (store == Status::Unreachable && lookUp == Status::Unreachable && clear == Status::Unreachable) return 0;
    std::fprintf(stderr, "%s: store %s, look-up %s, clear %s\n", what, Name(store), Name(lookUp), Name(clear));
    return 1;
  };
  testsecrets::ExpectInFreshProcess([&] {
    std::string none = (std::filesystem::temp_directory_path() / "kemo-no-such-bus").string();
    // Points the session bus at a socket path where nothing is expected to listen; the last
    // argument overwrites an address inherited from the parent.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + none).c_str(), 1);
    return allUnreachable("no session bus");
  });
  testsecrets::ExpectInFreshProcess([&] {
    SecretService bare(SecretService::Keyring::None);
    // The comma operator drops the count from fprintf and returns 2, which keeps a failed set-up
    // apart from a wrong status, 1.
    if (!bare.error().empty()) return std::fprintf(stderr, "%s\n", bare.error().c_str()), 2;
    return allUnreachable("a bus without a Secret Service");
  });
  testsecrets::ExpectInFreshProcess([&] {
    {
      // The inner scope matters: the service is destroyed at its end, before the final round of
      // calls.
      SecretService service;
      if (!service.error().empty()) return std::fprintf(stderr, "%s\n", service.error().c_str()), 2;
      // A successful store first proves that the connection worked, so the later Unreachable comes
      // from losing the bus and not from never having had one.
      if (creds::Store(kKey, "x", "before") != Status::Done) return std::fprintf(stderr, "no store at first\n"), 3;
    }
    // The bus went away during the run: the program goes on without its store.
    return allUnreachable("the bus gone");
  });
}

}  // namespace
