// The requests to the game server's scripts, as the server receives them over TCP.
#include <gtest/gtest.h>

#include "armscii.h"
#include "headless.h"
#include "http_client.h"
#include "tests/online/online_fixture.h"
#include "window_api.h"

namespace {

using onlinetest::AcceptedLogin;
using testhttp::Reply;

class RequestsTest : public onlinetest::OnlineTest {};

// The login reply sets more than the identifiers: its advertisement field "1:address:200:100" is
// split into flag, address, width and height, and the user name is replaced by the server's
// spelling. Text after the last colon, here "extra", does no harm.
TEST_F(RequestsTest, AcceptedLoginStoresTheIdentifiersAndTheAdvertisement) {
  // The name is two bytes, C1 and the letter n. Each byte is sent as a percent code, plain letters
  // too, so it arrives as %C1%6E.
  g_UserName = CString("\xC1n", 2);
  server_.Answer("/login.php", AcceptedLogin("P7", "G42", "1:ads.kemo.example/a:200:100", "ANN") + "extra");
  ASSERT_TRUE(g_Connection.Login());
  auto logins = server_.RequestsTo("/login.php");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0].target, "/login.php?username=%C1%6E&password=%73%65%63%72%65%74&version=2_1");
  EXPECT_EQ(g_ShowAd, 1);
  EXPECT_EQ(g_AdAddress, "ads.kemo.example/a");
  EXPECT_EQ(g_AdWidth, 200);
  EXPECT_EQ(g_AdHeight, 100);
  EXPECT_EQ(g_UserName, "ANN");
  // Later requests carry the identifiers.
  server_.Answer("/stillalive.php", "0");
  g_Connection.StillAlive();
  ASSERT_EQ(server_.Count("/stillalive.php"), 1);
  EXPECT_EQ(server_.RequestsTo("/stillalive.php")[0].query, "gameID=G42&playerID=P7&version=2_1");
}

// A login repeats its request only for a reply with too few fields. A lost connection ends it
// after one request, unlike a move. An identifier that would change the shape of a later request,
// such as "a&b=c", fails the login, while a bad advertisement just leaves the advertisement off.
TEST_F(RequestsTest, LoginRepliesOfOtherFormsGiveTheirTexts) {
  const CString connectionFailed = "Չի հաջողվում կապ հաստատել սերվերի հետ"_arm;
  struct Case {
    const char* what;
    std::vector<Reply> replies;
    bool ok;
    CString error;
    int requests;
    int showAd;
  } cases[] = {
      {"refusal", {Reply::Body("1:Wrong password::::::::::")}, false, "Wrong password", 1, 0},
      {"transport error at once", {Reply::Drop()}, false, connectionFailed, 1, 0},
      {"short replies are asked again", {Reply::Body("0:a:b"), Reply::Body(""), Reply::Body(AcceptedLogin())}, true,
       "", 3, 1},
      {"other ad flag", {Reply::Body(AcceptedLogin("P", "G", "2:a:1:1"))}, true, "", 1, 0},
      {"ad size out of range", {Reply::Body(AcceptedLogin("P", "G", "1:a:-5:100000"))}, true, "", 1, 0},
      {"unsafe game identifier",
       {Reply::Body(AcceptedLogin("P", "1 HTTP/1.1\r\nHost x\r\n\r\nGET /"))}, false, connectionFailed, 1, 0},
      {"unsafe player identifier", {Reply::Body(AcceptedLogin("a&b=c"))}, false, connectionFailed, 1, 0},
      {"first field not a single 0", {Reply::Body("00" + AcceptedLogin().substr(1))}, false, connectionFailed, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A server for each case makes the request count start at 0 and leaves no reply over from the
    // case before.
    testhttp::Server server;
    SetGameServerHost(CString(server.HostPort()));
    server.Answer("/login.php", c.replies);
    // Starting from 1 shows that a login without a usable advertisement clears the flag and does
    // not merely leave it alone.
    g_ShowAd = 1;
    g_LastError = "";
    EXPECT_EQ(g_Connection.Login(), c.ok);
    EXPECT_EQ(server.Count("/login.php"), c.requests);
    if (c.ok) {
      EXPECT_EQ(g_ShowAd, c.showAd);
    } else {
      EXPECT_EQ(g_LastError, c.error);
    }
  }
}

// The space in "bad id" makes the second login fail. The exit request then still carries G42 and
// P7, so the identifiers are replaced only by a login that succeeds.
TEST_F(RequestsTest, RefusedLoginKeepsTheGameOfThePreviousOne) {
  JoinGame();
  server_.Answer("/login.php", AcceptedLogin("P", "bad id"));
  EXPECT_FALSE(g_Connection.Login());
  g_Connection.Exit();
  EXPECT_EQ(server_.RequestsTo("/exit.php").at(0).query, "gameID=G42&version=2_1&playerID=P7");
}

// Bids, cards and shows go out as short texts. A contract of 8 in hearts is 1038, and one of 25 in
// spades with 1 as third argument is 11225. Kemo adds a 0 to the card, so 50 becomes 500.
TEST_F(RequestsTest, MovesGoOutInTheirWireForms) {
  JoinGame(3);
  for (const char* script : {"/say.php", "/play.php", "/sayout.php", "/sayboy.php", "/show.php"})
    server_.Answer(script, "0");
  Card shown[3] = {Card(Suit::Hearts, 13), Card(Suit::Clubs, 14), Card(Suit::Spades, 7)};
  // Suit, value and the last argument are filled in on purpose: a pass goes out as the bare 2
  // whatever else the bid holds.
  Bid pass = MakeBid(BidKind::Pass, 3, 17, 1);
  struct Case {
    const char* script;
    std::function<bool()> send;
    const char* value;
  } cases[] = {
      {"/say.php", [] { return g_Connection.Say(ContractBid(Suit::Hearts, 8)); }, "stavka=1038"},
      {"/say.php", [] { return g_Connection.Say(ContractBid(Suit::Spades, 25, 1)); }, "stavka=11225"},
      {"/say.php", [&] { return g_Connection.Say(pass); }, "stavka=2"},
      {"/say.php", [] { return g_Connection.Say(MakeBid(BidKind::Redouble, 2, 9)); }, "stavka=4"},
      {"/play.php", [] { return g_Connection.Play(Card(Suit::Hearts, 13), true); }, "move=500"},
      {"/play.php", [] { return g_Connection.Play(Card(Suit::Hearts, 13), false); }, "move=50"},
      {"/sayout.php", [] { return g_Connection.SayOut(11); }, "saidout=11"},
      {"/sayboy.php", [] { return g_Connection.SayBoy(-14); }, "boy=/,"},
      {"/sayboy.php", [] { return g_Connection.SayBoy(9); }, "boy=9"},
      {"/show.php", [&] { return g_Connection.Show(shown, 0); }, "cards=Z"},
      {"/show.php", [&] { return g_Connection.Show(shown, 3); }, "cards=50_0_27"},
  };
  // Counts the moves sent to each script. The fourth bid therefore expects movenum 3, while the
  // first card after it expects 0 again.
  std::map<std::string, int> sent;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ASSERT_TRUE(c.send());
    auto requests = server_.RequestsTo(c.script);
    // Exactly one more request than before, so back() below is the one this case sent.
    ASSERT_EQ(static_cast<int>(requests.size()), sent[c.script] + 1);
    // Each kind counts its own moves from 0.
    EXPECT_EQ(requests.back().query, "gameID=G42&playerID=P7&num=3&movenum=" + std::to_string(sent[c.script]) +
                                         "&version=2_1&" + c.value);
    ++sent[c.script];
  }
}

// The number goes up when a move is accepted, not when it is sent: four attempts of the first card
// carry 0 and the second card carries 1. Any reply that starts with 0 accepts a move, as "0ok"
// does.
TEST_F(RequestsTest, AMoveIsRepeatedWithItsNumberUntilAccepted) {
  JoinGame();
  server_.Answer("/play.php", {Reply::Drop(), Reply::Body(""), Reply::Body("1:busy"), Reply::Body("0")});
  ASSERT_TRUE(g_Connection.Play(Card(Suit::Clubs, 7), false));
  server_.Answer("/play.php", "0ok");
  ASSERT_TRUE(g_Connection.Play(Card(Suit::Clubs, 8), false));
  auto plays = server_.RequestsTo("/play.php");
  ASSERT_EQ(plays.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(plays[i].Param("movenum"), "0") << i;
  EXPECT_EQ(plays[4].Param("movenum"), "1");
}

TEST_F(RequestsTest, AShowEndsOnlyWhenTheServerAcceptsIt) {
  JoinGame();
  // A lost connection is no answer: the show goes out again, and ends at the first "0".
  server_.Answer("/show.php", {Reply::Drop(), Reply::Body("0"), Reply::Body("0")});
  EXPECT_TRUE(g_Connection.Show(nullptr, 0));
  // The third reply stays unused: two requests mean that the call stopped at the first "0".
  EXPECT_EQ(server_.Count("/show.php"), 2);
}

// A valid reply is "0:" and eight different cards in range, each closed by a colon. A lost
// connection and a short reply are asked again; the third reply here is valid.
TEST_F(RequestsTest, DealtCardsComeFromAValidReplyOnly) {
  JoinGame(2);
  server_.Answer("/mycards.php", {Reply::Drop(), Reply::Body("0:1:2"), Reply::Body("0:31:0:8:9:16:24:25:7:")});
  Hand hand;
  ASSERT_TRUE(g_Connection.GetMyCards(3, hand));
  // The user's number 2 from JoinGame and the round 3 from the call both go into the query.
  EXPECT_EQ(server_.RequestsTo("/mycards.php").back().query, "gameID=G42&playerID=P7&round=3&version=2_1&num=2");
  EXPECT_EQ(hand.group[Suit::Hearts].count, 3);

  struct Case {
    const char* reply;
    int requestsAtMost;
  } failures[] = {
      {"1:0:1:2:3:4:5:6:7:", 1},  // refused, though of the complete form
      {"0:40:1:2:3:4:5:6:7:", 10},
      {"0:-9:1:2:3:4:5:6:7:", 10},
      {"0:1:1:1:1:1:1:1:1:", 10},
      {"0:::::::::", 10},
  };
  // A reply starting with 1 is final and costs one request. One with a card out of range, a
  // repeated card or empty fields is asked again, but the call gives up after ten requests at
  // most.
  for (const Case& c : failures) {
    SCOPED_TRACE(c.reply);
    testhttp::Server server;
    SetGameServerHost(CString(server.HostPort()));
    server.Answer("/mycards.php", c.reply);
    Hand untouched;
    // A count of 1 marks the hand, so a failed call that cleared or partly filled it would be
    // noticed.
    untouched.group[0].count = 1;
    EXPECT_FALSE(g_Connection.GetMyCards(1, untouched));
    EXPECT_EQ(untouched.group[0].count, 1);
    EXPECT_LE(server.Count("/mycards.php"), c.requestsAtMost);
  }
}

// Leaving does not wait for an answer the way a move does: the lost connection is not followed by
// a second attempt.
TEST_F(RequestsTest, ExitIsSentOnceEvenWhenItFails) {
  JoinGame();
  server_.Answer("/exit.php", {Reply::Drop()});
  g_Connection.Exit();
  EXPECT_EQ(server_.Count("/exit.php"), 1);
}

// The line break in the phrase becomes a space, %20, so one phrase cannot appear as two chat
// lines. The reply "E" makes the first phrase go out twice; says[1] is that repetition and says[2]
// the empty phrase, which is sent too.
TEST_F(RequestsTest, ChatLinesGoOutEncodedAsOneLine) {
  JoinGame();
  server_.Answer("/chat/say.php", {Reply::Body("E"), Reply::Body("0")});
  ASSERT_TRUE(g_Connection.ChatSay("hi\nBob:x"));
  ASSERT_TRUE(g_Connection.ChatSay(""));
  auto says = server_.RequestsTo("/chat/say.php");
  ASSERT_EQ(says.size(), 3u);
  EXPECT_EQ(says[1].query, "gameID=G42&playerID=P7&version=2_1&phrase=%68%69%20%42%6F%62%3A%78");
  EXPECT_EQ(says[2].Param("phrase"), "");
}

TEST_F(RequestsTest, ALibraryThatCouldNotStartSendsNothing) {
  platform::headless::Enable();
  bool shown = false;
  // The constructor of Connection shows a message when the library does not start, and waits for
  // it to be closed. The hook must be in place before that, or the test would hang.
  platform::headless::SetIdleHook([&] {
    // The hook can run before the message is up; a key pressed then would be lost.
    if (::GetActiveWindow() == nullptr) return;
    shown = true;
    platform::headless::KeyPress(VK_RETURN);
  });
  platform::http::FailNextStart();
  Connection failed;
  // The hook refers to the local variable shown, so it is taken out before the test ends.
  platform::headless::SetIdleHook({});
  platform::headless::Reset();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(failed.IsReady());
  // The server would accept the login, so an empty request list shows that nothing was sent, not
  // that something was refused.
  server_.Answer("/login.php", AcceptedLogin());
  EXPECT_FALSE(failed.Login());
  EXPECT_EQ(g_LastError, "Չի հաջողվում կապ հաստատել սերվերի հետ"_arm);
  // A move normally repeats until it is accepted; here it must return false at once.
  EXPECT_TRUE(failed.Say(MakeBid(BidKind::Pass)) == false);
  EXPECT_EQ(server_.Requests().size(), 0u);
}

}  // namespace
