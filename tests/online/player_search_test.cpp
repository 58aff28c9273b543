// The partner search against a local game server: a search that logs in and then waits
// for a complete players list, the first search of a run that uses the login dialog's
// login, a refused or unreachable login, cancelling, a server that fails or answers
// garbage, the keep-alive, and a new-game request during the search.
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "armscii.h"
#include "clock.h"
#include "online/chat_dialog.h"
#include "online/connection.h"
#include "online/player_search_dialog.h"
#include "support/login_globals.h"
#include "support/poll_interval.h"
#include "support/process_message.h"
#include "support/proxy_settings.h"
#include "support/thread_registry.h"
#include "tests/common/eventually.h"
#include "tests/common/http_test_server.h"
#include "tests/online/online_dialog_fixture.h"

namespace {

using namespace dialogtest;
using namespace onlinedialogs;
using S = CPlayerSearchDialog;
using testhttp::Reply;

const std::string kAccepted = "0:welcome:P3:G9:0:none:0:0:5:x:ann:";
const std::string kNames = "/games/G9/names.htm";
// The user is the server's player 3: left of him sits player 4, across player 1.
const std::string kComplete = "Bob:Cid:ann:Dan:";
constexpr int kMessageBoxButton = 1124;

bool MessageBoxInFront() { return ::GetDlgItem(ModalInFront(), kMessageBoxButton) != nullptr; }

class PlayerSearchThreadTest : public ServerDialogTest {
 protected:
  void SetUp() override {
    ServerDialogTest::SetUp();
    g_UserName = "Ann";
    g_Password = "secret";
    g_NoExitPending = 1;
    server_.Answer("/login.php", kAccepted);
    server_.Answer("/stillalive.php", "0");
    server_.Answer("/exit.php", "0");
    server_.WriteFile("games/G9/chat/0.htm", "Z:\n");
  }
  void TearDown() override {
    StopWorkers();
    if (panel_ && ::IsWindow(panel_->m_hWnd)) panel_->DestroyWindow();
    if (::IsWindow(chat_.m_hWnd)) chat_.DestroyWindow();
    g_NoExitPending = 1;
    ServerDialogTest::TearDown();
  }

  // The panel as the table window makes it: a child of the table window, centred on it.
  S& Open(bool loggedIn) {
    panel_ = std::make_unique<S>(loggedIn);
    EXPECT_TRUE(panel_->Create(S::IDD, &table_));
    CRect table, panel;
    table_.GetClientRect(&table);
    panel_->GetWindowRect(&panel);
    panel_->SetWindowPos(nullptr, (table.Width() - panel.Width()) / 2, (table.Height() - panel.Height()) / 2, 0,
                         0, SWP_NOSIZE | SWP_NOZORDER);
    panel_->ShowWindow(SW_SHOW);
    return *panel_;
  }
  // The first search of a run follows the login dialog's login.
  void LogInFirst() { ASSERT_TRUE(g_Connection.Login()); }

  // The IDCANCEL command, the panel's cancel path (its stop button stays hidden).
  Step CancelWhen(std::function<bool()> ready) {
    return {[this] { panel_->PostMessage(WM_COMMAND, IDCANCEL, 0); }, std::move(ready)};
  }

  // Names replies in turn (the last repeats), each request's virtual time recorded.
  void AnswerNames(std::vector<Reply> replies) {
    auto turn = std::make_shared<std::size_t>(0);
    server_.Route(kNames, [this, replies = std::move(replies), turn](const testhttp::Request&) {
      std::lock_guard<std::mutex> hold(timesLock_);
      namesAt_.push_back(platform::clock::Now());
      return replies[std::min((*turn)++, replies.size() - 1)];
    });
  }
  std::vector<platform::clock::Millis> NamesTimes() {
    std::lock_guard<std::mutex> hold(timesLock_);
    return namesAt_;
  }
  int Names() { return server_.Count(kNames); }
  // Runs the program's message loop over `ms` of virtual time.
  void LetTimePass(int ms) {
    constexpr UINT_PTR kWaitTimer = 99;
    headless::SetIdleHook({});
    table_.SetTimer(kWaitTimer, static_cast<UINT>(ms), nullptr);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0) > 0) {
      if (msg.hwnd == table_.m_hWnd && msg.message == WM_TIMER && msg.wParam == kWaitTimer) break;
      ProcessMessage(&msg);
    }
    table_.KillTimer(kWaitTimer);
  }

  CChatDialog chat_;
  std::unique_ptr<S> panel_;
  std::mutex timesLock_;
  std::vector<platform::clock::Millis> namesAt_;
};

TEST_F(PlayerSearchThreadTest, LaterSearchLogsInShowsTheChatAndAsksAgainUntilTheListIsComplete) {
  AnswerNames({Reply::Body("Bob:ann:"), Reply::Body("Bob:ann:Cid:"), Reply::Body(kComplete)});
  S& panel = Open(false);
  bool chatShown = false;
  ScriptSteps({{[&] {
                  chatShown = ::IsWindowVisible(chat_.m_hWnd) != FALSE;
                  EXPECT_TRUE(headless::SaveScreenPng(std::string(std::getenv("KEMO_PICTURES") ? std::getenv("KEMO_PICTURES") : ".") + "/search_with_chat.png"));
                },
                [&] { return chat_.m_hWnd != nullptr && Names() >= 1; }}});
  EXPECT_EQ(panel.Run(&chat_), SearchResult::Found);
  EXPECT_EQ(server_.Count("/login.php"), 1);
  EXPECT_TRUE(chatShown);
  EXPECT_EQ(g_ModelessDialogs.count(chat_.m_hWnd), 1u);
  EXPECT_EQ(g_Connection.m_pChatDialog, &chat_);
  CRect p, c;
  panel.GetWindowRect(&p);
  chat_.GetWindowRect(&c);
  EXPECT_EQ(c.left, p.right + 30);
  EXPECT_EQ(c.top, p.top - 110);
  // Each incomplete list is asked for again g_PollInterval ms later.
  std::vector<platform::clock::Millis> at = NamesTimes();
  ASSERT_EQ(at.size(), 3u);
  EXPECT_GE(at[1] - at[0], 3000);
  EXPECT_GE(at[2] - at[1], 3000);
  EXPECT_EQ(std::vector<CString>(panel.m_names, panel.m_names + 4),
            (std::vector<CString>{"ann", "Dan", "Bob", "Cid"}));
  EXPECT_EQ(g_NoExitPending.load(), 1);
  EXPECT_FALSE(panel.m_retryTimerSet);
  EXPECT_EQ(server_.Count("/exit.php"), 0);
}

TEST_F(PlayerSearchThreadTest, FirstSearchUsesTheLoginDialogsLoginAndShowsTheChatAtOnce) {
  LogInFirst();
  server_.Answer(kNames, {Reply::Held(kComplete)});
  S& panel = Open(true);
  bool chatShown = false;
  int noticeOwed = -1;
  Pixels pixels;
  ScriptSteps({{[&] {
                  chatShown = ::IsWindowVisible(chat_.m_hWnd) != FALSE;
                  noticeOwed = g_NoExitPending;
                  SavePicture(panel.m_hWnd, "search_panel.png");
                  pixels = ReadClient(panel.m_hWnd);
                  server_.Release();
                },
                [&] { return Names() >= 1; }}});
  EXPECT_EQ(panel.Run(&chat_), SearchResult::Found);
  EXPECT_TRUE(chatShown);
  EXPECT_EQ(noticeOwed, 0);
  // The text on one line, centred, from y 20 down; the stop button stays hidden.
  Ink text = InkIn(pixels, 0, 0, pixels.width, pixels.height);
  ASSERT_TRUE(text.any);
  EXPECT_GE(text.top, 20);
  EXPECT_LT(text.bottom, 20 + 25);
  EXPECT_NEAR(text.left, pixels.width - text.right, 2);
  EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(panel.m_hWnd, S::kStopId)));
  EXPECT_EQ(server_.Count("/login.php"), 1) << "only the test's own login";
  EXPECT_EQ(panel.m_names[0], CString("ann"));
  EXPECT_EQ(g_NoExitPending.load(), 1);
}

struct RefusedCase {
  const char* name;
  Reply login;
  std::string reason;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class SearchLoginFailThreadTest : public PlayerSearchThreadTest,
                                  public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SearchLoginFailThreadTest, RefusedLoginShowsTheReasonAndOpensNoChat) {
  const RefusedCase& c = GetParam();
  server_.Answer("/login.php", {c.login});
  S& panel = Open(false);
  std::string shown;
  ScriptSteps({{[&] {
                  shown = TextOf(ModalInFront(), 1098);
                  SavePicture(ModalInFront(), std::string("search_login_") + c.name + ".png");
                  ClickControl(ModalInFront(), kMessageBoxButton);
                },
                MessageBoxInFront}});
  EXPECT_EQ(panel.Run(&chat_), SearchResult::LoginFailed);
  EXPECT_EQ(g_LastError, CString(c.reason.c_str()));
  EXPECT_EQ(chat_.m_hWnd, nullptr);
  EXPECT_EQ(Names(), 0);
  EXPECT_EQ(g_NoExitPending.load(), 1);
  EXPECT_EQ(server_.Count("/exit.php"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fails, SearchLoginFailThreadTest,
    ::testing::Values(RefusedCase{"Refused", Reply::Body("1:Wrong password::::::::::"), "Wrong password"},
                      RefusedCase{"Unreachable", Reply::Drop(), "Չի հաջողվում կապ հաստատել սերվերի հետ"_arm}),
    [](const auto& info) { return std::string(info.param.name); });

struct CancelCase {
  const char* name;
  std::vector<Reply> names;
  bool retryTimer;  // cancelled while waiting for the retry, not for a reply
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class SearchCancelThreadTest : public PlayerSearchThreadTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(SearchCancelThreadTest, CancelStopsTheSearchAndSendsOneExitNotice) {
  const CancelCase& c = GetParam();
  AnswerNames(c.names);
  server_.Answer("/exit.php", {Reply::Held("0")});
  S& panel = Open(false);
  ScriptSteps({CancelWhen([&] { return c.retryTimer ? panel.m_retryTimerSet : Names() >= 1; })});
  EXPECT_EQ(panel.Run(&chat_), SearchResult::Cancelled);
  EXPECT_FALSE(panel.m_retryTimerSet);
  // The notice is owed until it went out.
  ASSERT_TRUE(eventually::Eventually([&] { return server_.Count("/exit.php") == 1; }));
  EXPECT_EQ(g_NoExitPending.load(), 0);
  server_.Release();
  ASSERT_TRUE(eventually::Eventually([] { return g_NoExitPending == 1; }));
  // Nothing more is asked for, however long the program goes on.
  ASSERT_TRUE(eventually::WorkersGone());
  const int names = Names();
  LetTimePass(2 * g_PollInterval);
  EXPECT_EQ(Names(), names);
  EXPECT_EQ(server_.Count("/exit.php"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cancels, SearchCancelThreadTest,
                         ::testing::Values(CancelCase{"WhileTheListIsRead", {Reply::Held(kComplete)}, false},
                                           CancelCase{"WhileWaitingToAskAgain", {Reply::Body("Bob:")}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadServerCase {
  const char* name;
  std::vector<Reply> replies;  // before the complete list
};
void PrintTo(const BadServerCase& c, std::ostream* os) { *os << c.name; }

class SearchBadServerThreadTest : public PlayerSearchThreadTest,
                                  public ::testing::WithParamInterface<BadServerCase> {};

TEST_P(SearchBadServerThreadTest, FailuresAndGarbageAreAskedAgainUntilTheListComes) {
  std::vector<Reply> replies = GetParam().replies;
  replies.push_back(Reply::Body(kComplete));
  AnswerNames(replies);
  LogInFirst();
  S& panel = Open(true);
  EXPECT_EQ(panel.Run(&chat_), SearchResult::Found);
  EXPECT_EQ(Names(), static_cast<int>(replies.size()));
  EXPECT_EQ(std::vector<CString>(panel.m_names, panel.m_names + 4),
            (std::vector<CString>{"ann", "Dan", "Bob", "Cid"}));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, SearchBadServerThreadTest,
    ::testing::Values(BadServerCase{"ConnectionClosed", {Reply::Drop(), Reply::Drop()}},
                      BadServerCase{"HtmlPage", {Reply::Body("<html><body>Not Found</body></html>")}},
                      BadServerCase{"FiveNames", {Reply::Body("Bob:Cid:ann:Dan:Eve:")}},
                      BadServerCase{"EmptyNames", {Reply::Body("::::")}},
                      BadServerCase{"UserNotListed", {Reply::Body("Bob:Cid:Eve:Dan:")}},
                      BadServerCase{"Binary", {Reply::Body(std::string("\0\xff:\x01:", 5))}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerSearchThreadTest, LongSearchKeepsThePlaceAliveEveryTwoMinutes) {
  LogInFirst();
  const platform::clock::Millis start = platform::clock::Now();
  server_.Route(kNames, [start](const testhttp::Request&) {
    return Reply::Body(platform::clock::Now() - start > 250000 ? kComplete : "Bob:");
  });
  S& panel = Open(true);
  EXPECT_EQ(panel.Run(&chat_), SearchResult::Found);
  EXPECT_EQ(server_.Count("/stillalive.php"), 2);
}

TEST_F(PlayerSearchThreadTest, NewGameRequestLeavesTheSearchWithTheNoticeOwed) {
  LogInFirst();
  server_.Answer(kNames, {Reply::Held(kComplete)});
  S& panel = Open(true);
  table_.handler = [] { g_NewGameRequested = 1; };
  ScriptSteps({{[&] { table_.PostMessage(kRunHandler, 0, 0); }, [&] { return Names() >= 1; }}});
  bool passed = false;
  try {
    panel.Run(&chat_);
  } catch (const NewGameStarted&) {
    passed = true;
  }
  EXPECT_TRUE(passed);
  EXPECT_EQ(g_NoExitPending.load(), 0);
  EXPECT_EQ(server_.Count("/exit.php"), 0);
}

}  // namespace

namespace {

// Closing the program during a search: the notice goes out, then the process ends at
// once with code 0 (in a child process; the server stays in this one).
TEST(ExitNoticeThreadTest, NoticeThenTheProcessEnds) {
  GTEST_FLAG_SET(death_test_style, "fast");
  testhttp::Server server;
  server.Answer("/login.php", kAccepted);
  server.Answer("/exit.php", "0");
  SetGameServerHost(CString(server.HostPort()));
  g_UserName = "ann";
  g_Password = "secret";
  ASSERT_TRUE(g_Connection.Login());
  EXPECT_EXIT(ExitNotifyThreadProc(new bool(true)), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(server.Count("/exit.php"), 1);
  EXPECT_EQ(server.RequestsTo("/exit.php")[0].query, "gameID=G9&version=2_1&playerID=P3");
  g_UserName = "";
  g_Password = "";
}

}  // namespace

namespace {

// No thread for the login: as an unreachable server. No thread for the names: asked for
// again after the pause.
TEST_F(PlayerSearchThreadTest, WorkerThatCannotStartIsNoDeadEnd) {
  AnswerNames({Reply::Body(kComplete)});
  {
    S& panel = Open(false);
    ScriptSteps({{[] { ClickControl(ModalInFront(), kMessageBoxButton); }, MessageBoxInFront}});
    platform::thread::FailNextStarts(1);
    EXPECT_EQ(panel.Run(&chat_), SearchResult::LoginFailed);
    EXPECT_EQ(g_LastError, CString("Չի հաջողվում կապ հաստատել սերվերի հետ"_arm));
    panel.DestroyWindow();
  }
  LogInFirst();
  S& panel = Open(true);
  // The chat window's poll takes the first start; the names worker the second.
  platform::thread::FailNextStarts(2);
  EXPECT_EQ(panel.Run(&chat_), SearchResult::Found);
  EXPECT_EQ(Names(), 1);
  EXPECT_EQ(panel.m_names[0], CString("ann"));
}

}  // namespace
