// The threads that send the user's moves, and the stopping of requests in progress.
#include <gtest/gtest.h>

#include <thread>

#include "afx_thread.h"
#include "afx_wnd.h"
#include "headless.h"
#include "online/request_results.h"
#include "support/app_messages.h"
#include "support/thread_registry.h"
#include "tests/common/eventually.h"
#include "tests/online/online_fixture.h"
#include "window_api.h"

namespace {

using eventually::Eventually;
using eventually::WorkersGone;
using testhttp::Reply;

// The window stands in for the table: the sending threads get its handle and post their results to
// it, and the test reads them from its message queue.
class SendingThreadTest : public onlinetest::OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    platform::headless::Enable();
    platform::headless::Reset();
    ASSERT_TRUE(window_.CreateEx(0, nullptr, "table", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  }
  // The order matters. Requests are cancelled and threads told to stop first, then the held
  // replies are let go, and only when the workers have gone is the window destroyed, since a
  // running worker may still post to it.
  void TearDown() override {
    g_Connection.CancelRequests();
    ThreadRegistry::Instance().KillAll();
    server_.Release();
    EXPECT_TRUE(WorkersGone());
    window_.DestroyWindow();
    platform::headless::Reset();
    OnlineTest::TearDown();
  }
  // The next of `message` posted to the table window (false when none came).
  bool Next(UINT message, MSG& msg) {
    // The result comes from another thread, so one look is not enough; the queue is asked again
    // until the message is there or the waiting time is over.
    return Eventually([&] { return ::PeekMessageA(&msg, window_.m_hWnd, message, message, PM_REMOVE) != FALSE; });
  }
  // Looks once and does not wait, so it proves something only after the workers have gone. It also
  // takes the message it finds out of the queue.
  bool NonePosted() {
    MSG msg;
    return ::PeekMessageA(&msg, window_.m_hWnd, WM_APP, WM_APP + 200, PM_REMOVE) == FALSE;
  }
  CWnd window_;
};

// The same outcome has to show up twice, in the wParam of the message and in the global result of
// that kind.
TEST_F(SendingThreadTest, EachThreadSendsItsMoveAndPostsItsResult) {
  JoinGame();
  for (const char* script : {"/say.php", "/play.php", "/sayout.php", "/sayboy.php", "/show.php"})
    server_.Answer(script, "0");
  // Two replies for the last two cases: the first deals cards and the second refuses, so the same
  // call is seen to succeed and to fail.
  server_.Answer("/mycards.php", {Reply::Body("0:31:0:8:9:16:24:25:7:"), Reply::Body("1:::::::::")});
  HWND w = window_.m_hWnd;
  Card shown[1] = {Card(Suit::Clubs, 14)};
  g_DealNumberToFetch = 2;
  struct Case {
    std::function<bool()> start;
    UINT message;
    std::atomic<BYTE>* result;
    const char* script;
    const char* value;
    int ok;
  } cases[] = {
      {[&] { return StartSendBid(w, ContractBid(Suit::Hearts, 8)); }, WM_APP_BID_SENT, &g_BidSentOk, "/say.php",
       "stavka=1038", 1},
      {[&] { return StartSendMove(w, Card(Suit::Hearts, 13), true); }, WM_APP_MOVE_SENT, &g_MoveSentOk, "/play.php",
       "move=500", 1},
      {[&] { return StartSendAnnouncement(w, 0); }, WM_APP_ANNOUNCEMENT_SENT, &g_AnnouncementSentOk, "/sayout.php",
       "saidout=0", 1},
      {[&] { return StartSendBoy(w, -14); }, WM_APP_BOY_SENT, &g_BoySentOk, "/sayboy.php", "boy=/,", 1},
      {[&] { return StartSendShow(w, shown, 1); }, WM_APP_SHOW_SENT, &g_ShowSentOk, "/show.php", "cards=0", 1},
      {[&] { return StartGetMyCards(w); }, WM_APP_MY_CARDS_RECEIVED, &g_MyCardsOk, "/mycards.php", "num=1", 1},
      {[&] { return StartGetMyCards(w); }, WM_APP_MY_CARDS_RECEIVED, &g_MyCardsOk, "/mycards.php", "num=1", 0},
  };
  // The result is set to the opposite of what is expected before each start, so an old value from
  // an earlier case cannot pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    *c.result = 1 - c.ok;
    ASSERT_TRUE(c.start());
    MSG msg;
    ASSERT_TRUE(Next(c.message, msg));
    EXPECT_EQ(msg.wParam, static_cast<WPARAM>(c.ok));
    EXPECT_EQ(c.result->load(), c.ok);
    const std::string query = server_.RequestsTo(c.script).back().query;
    EXPECT_NE(query.find(c.value), std::string::npos) << query;
  }
  // The hand is still the one from the first reply: the refused request after it did not touch the
  // cards.
  EXPECT_EQ(g_MyCards.group[Suit::Hearts].count, 3);
  EXPECT_EQ(server_.RequestsTo("/mycards.php")[0].Param("round"), "2");
}

// Both cards are on their way at the same time because the server holds back its reply. Each must
// have its number from the order of the starts: 0 for the seven of clubs, card 24, and 1 for the
// eight, card 28.
TEST_F(SendingThreadTest, OverlappingMovesKeepTheirOrderAndNoneReadsAsFailed) {
  JoinGame();
  server_.Answer("/play.php", {Reply::Held("0")});
  ASSERT_TRUE(StartSendMove(window_.m_hWnd, Card(Suit::Clubs, 7), false));
  ASSERT_TRUE(StartSendMove(window_.m_hWnd, Card(Suit::Clubs, 8), false));
  ASSERT_TRUE(Eventually([&] { return server_.Count("/play.php") == 2; }));
  // The two requests may arrive in either order, so the pairs of number and card are compared as a
  // set.
  std::set<std::string> numbers;
  for (const auto& r : server_.RequestsTo("/play.php")) numbers.insert(r.Param("movenum") + "/" + r.Param("move"));
  EXPECT_EQ(numbers, (std::set<std::string>{"0/24", "1/28"}));
  server_.Release();
  for (int i = 0; i < 2; ++i) {
    MSG msg;
    ASSERT_TRUE(Next(WM_APP_MOVE_SENT, msg));
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(g_MoveSentOk.load(), 1) << "a later thread of the kind must not clear the result";
  }
}

TEST_F(SendingThreadTest, CancelledSendersEndWithoutPosting) {
  JoinGame();
  server_.Answer("/say.php", "1:not now");
  server_.Answer("/mycards.php", {Reply::Held("0:31:0:8:9:16:24:25:7:")});
  ASSERT_TRUE(StartSendBid(window_.m_hWnd, MakeBid(BidKind::Pass)));
  ASSERT_TRUE(StartGetMyCards(window_.m_hWnd));
  // The cancel has to meet two different states: the bid has been refused and is being repeated,
  // and the request for the cards is waiting inside its first attempt.
  ASSERT_TRUE(Eventually([&] { return server_.Count("/say.php") >= 2 && server_.Count("/mycards.php") == 1; }));
  g_Connection.CancelRequests();
  // Both end although the server still refuses the bid and holds the cards back.
  EXPECT_TRUE(WorkersGone());
  EXPECT_TRUE(NonePosted());
  // Requests made after the cancel run as usual.
  server_.Answer("/say.php", "0");
  ASSERT_TRUE(StartSendBid(window_.m_hWnd, MakeBid(BidKind::Pass)));
  MSG msg;
  EXPECT_TRUE(Next(WM_APP_BID_SENT, msg));
}

TEST_F(SendingThreadTest, AStoppedPollEndsInsideItsRequest) {
  JoinGame();
  server_.Answer("/games/G42/player2_move.htm", {Reply::Held("1:Z:27:")});
  // The thread works on this local object through a pointer, so the test must not return before
  // the worker has gone.
  struct Poll {
    HWND window;
    std::atomic<bool> found{false};
  } poll{window_.m_hWnd};
  HANDLE h = ThreadRegistry::Instance().Start(
      [](LPVOID p) -> UINT {
        auto* poll = static_cast<Poll*>(p);
        Card card;
        bool kemo = false;
        if (g_Connection.PollMove(2, card, kemo)) {
          poll->found = true;
          ::PostMessageA(poll->window, WM_APP + 50, 0, 0);
        }
        // The thread takes itself out of the registry as its last act.
        ThreadRegistry::Instance().Remove(AfxGetThread());
        return 0;
      },
      &poll);
  ASSERT_NE(h, nullptr);
  // Waiting for the request to arrive makes sure that the stop comes in the middle of it and not
  // before it starts.
  ASSERT_TRUE(Eventually([&] { return server_.Count("/games/G42/player2_move.htm") == 1; }));
  ThreadRegistry::Instance().Kill(h);
  EXPECT_TRUE(WorkersGone());
  EXPECT_FALSE(poll.found);
  EXPECT_TRUE(NonePosted());
  // The requests made by JoinGame were answered; the one left over is the poll, which therefore
  // ended without its reply.
  EXPECT_EQ(server_.Answered(), static_cast<int>(server_.Requests().size()) - 1) << "the reply is still held";
}

TEST_F(SendingThreadTest, TheEndOfTheConnectionEndsARequestStillInProgress) {
  server_.Answer("/play.php", {Reply::Held("0")});
  auto connection = std::make_unique<Connection>();
  // -1 means that Play has not returned, 0 that it returned false.
  std::atomic<int> result{-1};
  // The thread gets the plain pointer, because the unique_ptr itself is emptied below while Play
  // is still running.
  std::thread sender([&, c = connection.get()] { result = c->Play(Card(Suit::Clubs, 7), false, 0) ? 1 : 0; });
  ASSERT_TRUE(Eventually([&] { return server_.Count("/play.php") == 1; }));
  connection.reset();
  sender.join();
  EXPECT_EQ(result.load(), 0);
  // No reply had gone out, so it was the end of the connection that made Play return.
  EXPECT_EQ(server_.Answered(), 0);
}

TEST_F(SendingThreadTest, RepetitionsPauseBetweenAttempts) {
  JoinGame();
  Connection::SetRetryPauses(250, 5000);
  // The server does not accept the announcement at any time, so the thread is still repeating when
  // the test ends; TearDown stops it.
  server_.Answer("/sayout.php", "busy");
  ASSERT_TRUE(StartSendAnnouncement(window_.m_hWnd, 0));
  // Attempts start at about 0, 250 and 750 ms, and the fourth not before 1750 ms.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  // 250, 500 and 1000 ms between attempts: at most three attempts fit into the second.
  EXPECT_LE(server_.Count("/sayout.php"), 3);
  EXPECT_GE(server_.Count("/sayout.php"), 1);
}

// The settings change all the time while eight threads send. Each request may go straight to the
// server or through the proxy, and both ways must bring the same text.
TEST_F(SendingThreadTest, ProxySettingsChangeWhileRequestsRun) {
  JoinGame();
  testhttp::Server proxy;
  proxy.SetProxy("", "");
  server_.Answer("/names", "Bob:ann:");
  std::atomic<int> good{0};
  std::atomic<bool> done{false};
  std::vector<std::thread> workers;
  for (int i = 0; i < 8; ++i)
    workers.emplace_back([&] {
      for (int k = 0; k < 10; ++k)
        if (HttpGet(CString(server_.HostPort()), "/names") == "Bob:ann:") ++good;
    });
  std::thread ui([&] {
    for (int k = 0; !done; ++k) {
      // Odd rounds use the proxy and even rounds do not.
      g_UseProxy = k % 2;
      ProxySettings p;
      p.address = "127.0.0.1";
      p.port = proxy.Port();
      // The user name has 1 to 7 letters and changes its length from round to round, so the
      // workers meet strings that keep changing.
      p.user = CString(std::string(k % 7 + 1, 'u'));
      SetProxySettings(p);
    }
  });
  // The workers are joined before done is set, so the settings keep changing until the last
  // request has ended. The loop in ui stops only through done, so its join must come last.
  for (std::thread& t : workers) t.join();
  done = true;
  ui.join();
  // Eight threads with ten requests each make 80; one failed or mixed-up request would lower the
  // count.
  EXPECT_EQ(good.load(), 80);
  // The switch is global, so it is set back and published for the tests that follow.
  g_UseProxy = 0;
  PublishProxySettings();
}

}  // namespace
