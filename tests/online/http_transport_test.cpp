// One GET on the game server or through an HTTP proxy, over real sockets.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/online/online_fixture.h"

namespace {

// A port on which nobody listens.
int ClosedPort() {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays 0, so bind takes a free one and getsockname reads back which. The socket never
  // listens and is closed at once, so a connection there finds nobody.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(s);
  return ntohs(addr.sin_port);
}

class HttpTransportTest : public onlinetest::OnlineTest {
 protected:
  CString Get(const std::string& path) { return HttpGet(CString(server_.HostPort()), CString(path)); }
  void UseProxy(const testhttp::Server& proxy, bool authorisation) {
    // Setting the flag alone changes no request: it counts once the settings are put in force, so
    // SetProxySettings comes last.
    g_UseProxy = 1;
    ProxySettings p;
    p.address = "127.0.0.1";
    p.port = proxy.Port();
    p.authorisation = authorisation;
    p.user = "me";
    // The colon inside the password checks that the login is joined as user:password and not split
    // again at a later colon.
    p.password = "pa:ss";
    SetProxySettings(p);
  }
};

TEST_F(HttpTransportTest, BodiesOfManyChunksComeWholeAndByteForByte) {
  std::string body;
  // The bytes run from 1 to 255 and start over, so line breaks and bytes above 0x7F are covered,
  // but never a zero byte.
  for (int i = 0; i < 10000; ++i) body += static_cast<char>(1 + i % 255);
  server_.Answer("/big", body);
  EXPECT_EQ(Get("/big").str(), body);
  server_.Answer("/empty", "");
  EXPECT_EQ(Get("/empty"), "");
  // The status line is not looked at: a missing file's page is a body like any other.
  EXPECT_EQ(Get("/games/none.htm"), "no such file");
}

TEST_F(HttpTransportTest, FailuresComeAsErrorCodes) {
  EXPECT_EQ(HttpGet(CString("127.0.0.1:" + std::to_string(ClosedPort())), "/x"), "Error 7");
  // 1 << 20 is 1,048,576 bytes, more than HttpGet accepts: the caller gets an error text, not a
  // shortened body.
  server_.Answer("/huge", std::string(1 << 20, 'x'));
  EXPECT_EQ(Get("/huge"), "Error 63");
  server_.Answer("/drop", {testhttp::Reply::Drop()});
  // Only the prefix is compared, which leaves the number for a dropped connection open.
  EXPECT_EQ(Get("/drop").Left(6), "Error ");
}

TEST_F(HttpTransportTest, APathThatWouldSplitTheRequestIsNeverSent) {
  // In order: a line break with a forged header, a blank, a bare line feed, no leading slash, and
  // a byte above 0x7F.
  for (const char* path : {"/a\r\nHost: x", "/a b", "/a\n", "no-slash", "/\xA8"})
    EXPECT_EQ(Get(path), "Error 3") << path;
  EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(HttpTransportTest, AProxyGetsTheAbsoluteAddressAndItsLoginWhenAsked) {
  testhttp::Server proxy;
  proxy.SetProxy("me", "pa:ss");
  server_.Answer("/names", "Bob:ann:");
  UseProxy(proxy, true);
  EXPECT_EQ(Get("/names?x=1"), "Bob:ann:");
  // The last request is the one examined, so an earlier try without the login does not matter.
  auto seen = proxy.Requests();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().target, "http://" + server_.HostPort() + "/names?x=1");
  EXPECT_EQ(seen.back().headers["proxy-authorization"], "Basic " + testhttp::Base64("me:pa:ss"));
  EXPECT_EQ(server_.Count("/names"), 1);
}

TEST_F(HttpTransportTest, WithoutAuthorisationTheStoredLoginIsNotOffered) {
  testhttp::Server open, guarded;
  open.SetProxy("", "");
  guarded.SetProxy("me", "pa:ss");
  server_.Answer("/names", "Bob:ann:");
  UseProxy(open, false);
  EXPECT_EQ(Get("/names"), "Bob:ann:");
  ASSERT_EQ(open.Requests().size(), 1u);
  EXPECT_FALSE(open.Requests()[0].HasHeader("proxy-authorization"));
  // A proxy that wants a login answers with its own page, and the origin hears nothing.
  UseProxy(guarded, false);
  EXPECT_EQ(Get("/names"), "proxy login");
  for (const auto& r : guarded.Requests()) EXPECT_FALSE(r.HasHeader("proxy-authorization"));
  // Still the one request that came through the open proxy.
  EXPECT_EQ(server_.Count("/names"), 1);
}

TEST_F(HttpTransportTest, RequestsFollowTheProxySettingsPutInForce) {
  testhttp::Server proxy;
  proxy.SetProxy("", "");
  server_.Answer("/names", "Bob:ann:");
  g_UseProxy = 1;
  ProxySettings p;
  p.address = "127.0.0.1";
  p.port = proxy.Port();
  // Written straight to the global, without SetProxySettings, so the first request below still
  // goes directly to the server.
  g_ProxySettings = p;
  EXPECT_EQ(Get("/names"), "Bob:ann:");
  EXPECT_TRUE(proxy.Requests().empty()) << "not yet in force";
  PublishProxySettings();
  EXPECT_EQ(Get("/names"), "Bob:ann:");
  EXPECT_EQ(proxy.Requests().size(), 1u);
  // Published with the flag off, so that no later request goes to a proxy that ends with this
  // test.
  g_UseProxy = 0;
  PublishProxySettings();
}

}  // namespace
