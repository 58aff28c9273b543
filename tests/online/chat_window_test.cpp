// The chat window against a local game server: the lines of the game's chat shown in
// order with their senders, the user's own lines sent and shown at once, the players
// list, minimising, growing the window, and one poll at a time.
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "armscii.h"
#include "online/chat_dialog.h"
#include "online/connection.h"
#include "support/app_messages.h"
#include "support/login_globals.h"
#include "support/proxy_settings.h"
#include "support/thread_registry.h"
#include "tests/common/eventually.h"
#include "tests/common/http_test_server.h"
#include "tests/online/online_dialog_fixture.h"

namespace {

using namespace dialogtest;
using namespace onlinedialogs;
using C = CChatDialog;

const std::string kChatFile = "games/G9/chat/0.htm";

// The history's lines without their times; the first line of the history is empty.
std::vector<std::string> HistoryLines(HWND chat) {
  std::string text = TextOf(chat, C::kHistoryId);
  std::vector<std::string> lines;
  const std::regex shown(R"([0-2][0-9]:[0-5][0-9] (\[.*))");
  std::size_t at = 0;
  EXPECT_TRUE(text.empty() || text[0] == '\n') << text;
  while ((at = text.find('\n', at)) != std::string::npos) {
    std::size_t end = text.find('\n', at + 1);
    std::string line = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, shown)) << line;
    lines.push_back(m.size() > 1 ? m[1].str() : line);
    at = end;
  }
  return lines;
}

// Every byte as %XX, as a chat phrase travels.
std::string Encoded(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) out += std::string("%") + kHex[c >> 4] + kHex[c & 15];
  return out;
}

class ChatWindowTest : public ServerDialogTest {
 protected:
  void SetUp() override {
    ServerDialogTest::SetUp();
    g_UserName = "Ann";
    g_Password = "secret";
    server_.Answer("/login.php", "0:welcome:P3:G9:0:none:0:0:5:x:ann:");
    ASSERT_TRUE(g_Connection.Login());
    ASSERT_EQ(g_UserName, CString("ann"));
    server_.Answer("/chat/say.php", "0");
  }
  void TearDown() override {
    StopWorkers();
    if (::IsWindow(chat_.m_hWnd)) chat_.DestroyWindow();
    ServerDialogTest::TearDown();
  }

  // Opens the window as the partner search does.
  void Open() {
    ASSERT_TRUE(chat_.Create(C::IDD, &table_));
    g_ModelessDialogs.insert(chat_.m_hWnd);
    chat_.ShowWindow(SW_SHOW);
  }
  // Waits for the poll under way to be shown.
  bool PollShown() {
    return PumpUntil([&] { return !chat_.m_pollRunning; });
  }
  int Polls() { return server_.Count("/" + kChatFile); }
  // The next poll, as the window's timer starts it.
  void Tick() { chat_.PostMessage(WM_TIMER, TIMER_CHAT_POLL, 0); }

  C chat_;
};

TEST_F(ChatWindowTest, NewLinesAreShownInOrderWithTheirSendersOwnOnesNotAgain) {
  server_.WriteFile(kChatFile, "Z:\nBob:hello\nCid:hi all\nANN:already shown\nno colon here\n");
  Open();
  ASSERT_TRUE(PollShown());
  EXPECT_EQ(HistoryLines(chat_.m_hWnd),
            (std::vector<std::string>{"[Bob] hello", "[Cid] hi all", "[] no colon here"}));
  // The next poll shows only what came since.
  server_.WriteFile(kChatFile, "Z:\nBob:hello\nCid:hi all\nANN:already shown\nno colon here\nDan:last\n");
  Tick();
  ASSERT_TRUE(PumpUntil([&] { return Polls() >= 2 && !chat_.m_pollRunning; }));
  EXPECT_EQ(HistoryLines(chat_.m_hWnd).back(), "[Dan] last");
  EXPECT_EQ(HistoryLines(chat_.m_hWnd).size(), 4u);
  // Nothing new: nothing shown.
  Tick();
  ASSERT_TRUE(PumpUntil([&] { return Polls() >= 3 && !chat_.m_pollRunning; }));
  EXPECT_EQ(HistoryLines(chat_.m_hWnd).size(), 4u);
  SavePicture(chat_.m_hWnd, "chat_window.png");
}

struct SendCase {
  const char* name;
  std::string typed;  // what the input box holds (set as a paste would)
  bool enter;         // Enter instead of the button
  std::string sent;   // the phrase the server gets
  std::string shown;
};
void PrintTo(const SendCase& c, std::ostream* os) { *os << c.name; }

class ChatSendTest : public ChatWindowTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(ChatSendTest, LineIsShownAtOnceTheInputEmptiedAndOnePhraseSent) {
  const SendCase& c = GetParam();
  server_.WriteFile(kChatFile, "Z:\n");
  Open();
  ASSERT_TRUE(PollShown());
  ClickControl(chat_.m_hWnd, C::kInputId);
  Pump();
  chat_.m_input.SetText(c.typed.c_str());
  if (c.enter)
    headless::KeyPress(VK_RETURN);
  else
    ClickControl(chat_.m_hWnd, C::kSayId);
  Pump();
  EXPECT_EQ(HistoryLines(chat_.m_hWnd), std::vector<std::string>{c.shown});
  EXPECT_EQ(TextOf(chat_.m_hWnd, C::kInputId), "");
  ASSERT_TRUE(eventually::Eventually([&] { return server_.Count("/chat/say.php") == 1; }));
  testhttp::Request say = server_.RequestsTo("/chat/say.php")[0];
  EXPECT_EQ(say.Param("phrase"), Encoded(c.sent));
  EXPECT_EQ(say.Param("phrase").find("%0A"), std::string::npos);
  EXPECT_EQ(say.Param("gameID"), "G9");
  EXPECT_EQ(say.Param("playerID"), "P3");
}

INSTANTIATE_TEST_SUITE_P(
    Sends, ChatSendTest,
    ::testing::Values(SendCase{"Button", "hello", false, "hello", "[ann] hello"},
                      SendCase{"Enter", "hi there", true, "hi there", "[ann] hi there"},
                      SendCase{"EmptyLine", "", false, "", "[ann] "},
                      SendCase{"PastedLineBreakStaysOneLine", "hi\nBob:I resign", false, "hi Bob:I resign",
                               "[ann] hi Bob:I resign"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatWindowTest, TypedTextGoesIntoTheInput) {
  server_.WriteFile(kChatFile, "Z:\n");
  Open();
  ASSERT_TRUE(PollShown());
  ClickControl(chat_.m_hWnd, C::kInputId);
  headless::TypeText("Բարև");
  headless::KeyPress(VK_RETURN);
  Pump();
  std::vector<std::string> lines = HistoryLines(chat_.m_hWnd);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "[ann] " + std::string("Բարև"_arm));
}

TEST_F(ChatWindowTest, EscAndTheCloseBoxMinimiseAndPollingGoesOn) {
  server_.WriteFile(kChatFile, "Z:\n");
  Open();
  ASSERT_TRUE(PollShown());
  ClickControl(chat_.m_hWnd, C::kInputId);
  headless::KeyPress(VK_ESCAPE);
  Pump();
  EXPECT_TRUE(::IsIconic(chat_.m_hWnd));
  EXPECT_TRUE(::IsWindow(chat_.m_hWnd));
  EXPECT_EQ(g_ModelessDialogs.count(chat_.m_hWnd), 1u);
  server_.WriteFile(kChatFile, "Z:\nBob:still here\n");
  Tick();
  ASSERT_TRUE(PumpUntil([&] { return HistoryLines(chat_.m_hWnd).size() == 1; }));
  chat_.ShowWindow(SW_RESTORE);
  Pump();
  ClickCloseBox(chat_.m_hWnd);
  Pump();
  EXPECT_TRUE(::IsIconic(chat_.m_hWnd));
  EXPECT_TRUE(::IsWindow(chat_.m_hWnd));
}

TEST_F(ChatWindowTest, GrowingWidensHistoryAndInputAndKeepsTheRestAtTheEdges) {
  server_.WriteFile(kChatFile, "Z:\n");
  Open();
  ASSERT_TRUE(PollShown());
  const int ids[] = {C::kHistoryId, C::kPlayersId, C::kInputId, C::kSayId};
  std::vector<RECT> before;
  for (int id : ids) before.push_back(ControlRect(chat_.m_hWnd, id));
  RECT window{};
  ::GetWindowRect(chat_.m_hWnd, &window);
  const int dx = 120, dy = 80;
  chat_.MoveWindow(window.left, window.top, window.right - window.left + dx, window.bottom - window.top + dy);
  Pump();
  struct Expected {
    int left, top, right, bottom;  // what each edge moves by
  };
  const Expected moved[] = {{0, 0, dx, dy}, {dx, 0, dx, dy}, {0, dy, dx, dy}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(ids[i]);
    RECT now = ControlRect(chat_.m_hWnd, ids[i]);
    EXPECT_EQ(now.left, before[i].left + moved[i].left);
    EXPECT_EQ(now.top, before[i].top + moved[i].top);
    EXPECT_EQ(now.right, before[i].right + moved[i].right);
    EXPECT_EQ(now.bottom, before[i].bottom + moved[i].bottom);
  }
  // The button keeps its size and its distance from the bottom, under the players list's
  // left edge.
  RECT button = ControlRect(chat_.m_hWnd, C::kSayId);
  EXPECT_EQ(button.left, ControlRect(chat_.m_hWnd, C::kPlayersId).left);
  EXPECT_EQ(button.right - button.left, before[3].right - before[3].left);
  EXPECT_EQ(button.top, before[3].top + dy);
  EXPECT_EQ(button.bottom, before[3].bottom + dy);
  SavePicture(chat_.m_hWnd, "chat_window_grown.png");
}

TEST_F(ChatWindowTest, PlayersListComesFromTheNamesPollAndAnEqualListChangesNothing) {
  server_.WriteFile(kChatFile, "Z:\n");
  Open();
  ASSERT_TRUE(PollShown());
  g_Connection.m_pChatDialog = &chat_;
  server_.WriteFile("games/G9/names.htm", "Bob:ann:Cid:");
  CString n1, n2, n3, n4;
  EXPECT_FALSE(g_Connection.PollNames(n1, n2, n3, n4)) << "three names: not complete yet";
  ASSERT_TRUE(PumpUntil([&] { return TextOf(chat_.m_hWnd, C::kPlayersId) == "Bob\nann\nCid"; }))
      << TextOf(chat_.m_hWnd, C::kPlayersId);
  // A new window shows only a list that differs from the last one shown.
  chat_.DestroyWindow();
  Open();
  ASSERT_TRUE(PollShown());
  chat_.PostMessage(WM_APP_PLAYERS_LIST, 0, reinterpret_cast<LPARAM>(new CString("Bob:ann:Cid:")));
  Pump();
  EXPECT_EQ(TextOf(chat_.m_hWnd, C::kPlayersId), "");
  chat_.PostMessage(WM_APP_PLAYERS_LIST, 0, reinterpret_cast<LPARAM>(new CString("Bob:ann:Cid:Dan:")));
  Pump();
  EXPECT_EQ(TextOf(chat_.m_hWnd, C::kPlayersId), "Bob\nann\nCid\nDan");
  SavePicture(chat_.m_hWnd, "chat_window_players.png");
}

// With the server not answering, a timer tick finds the poll still running and starts
// no second one.
class ChatPollThreadTest : public ChatWindowTest {};

TEST_F(ChatPollThreadTest, NoSecondPollWhileTheFirstWaits) {
  server_.Answer("/" + kChatFile, {testhttp::Reply::Held("Z:\nBob:late\n")});
  Open();
  ASSERT_TRUE(eventually::Eventually([&] { return Polls() == 1; }));
  for (int i = 0; i < 5; ++i) Tick();
  Pump();
  EXPECT_TRUE(chat_.m_pollRunning);
  EXPECT_EQ(Polls(), 1);
  server_.Release();
  ASSERT_TRUE(PollShown());
  EXPECT_EQ(HistoryLines(chat_.m_hWnd), std::vector<std::string>{"[Bob] late"});
  Tick();
  ASSERT_TRUE(PumpUntil([&] { return Polls() >= 2 && !chat_.m_pollRunning; }));
}

}  // namespace
