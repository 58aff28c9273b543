// Fixture of the online client's tests: a local game server that g_Connection talks to
// over TCP, short retry pauses, no proxy, and helpers that log the user in and read the
// names file as the partner search does, so that the move tables start as in a game.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "online/connection.h"
#include "support/login_globals.h"
#include "support/proxy_settings.h"
#include "tests/common/http_test_server.h"

namespace onlinetest {

// An accepted login reply with the given identifiers.
inline std::string AcceptedLogin(const std::string& playerID = "P7", const std::string& gameID = "G42",
                                 const std::string& ad = "1:ads.kemo.example/a:200:100",
                                 const std::string& name = "Ann") {
  return "0:welcome:" + playerID + ":" + gameID + ":" + ad + ":5:x:" + name + ":";
}

class OnlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGameServerHost(CString(server_.HostPort()));
    Connection::SetRetryPauses(1, 5);
    g_UseProxy = 0;
    SetProxySettings(ProxySettings());
    g_UserName = "ann";
    g_Password = "secret";
    g_Connection.m_pChatDialog = nullptr;
  }
  void TearDown() override {
    g_Connection.CancelRequests();
    Connection::SetRetryPauses(250, 5000);
  }

  // Logs g_Connection in as "ann" into game G42 and reads a names file in which the user
  // is server player `player`; the move tables then start afresh.
  void JoinGame(int player = 1) {
    server_.Answer("/login.php", AcceptedLogin());
    ASSERT_TRUE(g_Connection.Login());
    std::string names[4] = {"Bob", "Cid", "Dan", "Eve"};
    names[player - 1] = "ann";
    server_.WriteFile("games/G42/names.htm", names[0] + ":" + names[1] + ":" + names[2] + ":" + names[3] + ":");
    CString n1, n2, n3, n4;
    ASSERT_TRUE(g_Connection.PollNames(n1, n2, n3, n4));
  }

  testhttp::Server server_;
};

}  // namespace onlinetest
