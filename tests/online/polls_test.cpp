// The polls of the other players' files on the game server.
#include <gtest/gtest.h>

#include <thread>

#include "afx_wnd.h"
#include "headless.h"
#include "model/deal.h"
#include "support/app_messages.h"
#include "tests/online/online_fixture.h"
#include "window_api.h"

namespace {

using testhttp::Reply;

// The files go under games/G42, so a test here has to log in to the game G42 before its polls can
// find them; JoinGame and the plain accepted login both lead there.
class PollsTest : public onlinetest::OnlineTest {
 protected:
  // The name is relative to the game's folder and may hold a subfolder, as in "chat/0.htm". A
  // second write under the same name replaces the content, which is how the tests move the game on
  // between two polls.
  void File(const std::string& name, const std::string& content) {
    server_.WriteFile("games/G42/" + name, content);
  }
  // A seat file of a seat, relative to the user who is server player 1.
  void SeatFile(int rel, const std::string& kind, const std::string& content) {
    // The relative seat goes into the file name unchanged: seat 2 and "say" give player2_say.htm.
    // After JoinGame(4) relative seat 2 is player 1, so the test that joins that way writes the
    // path itself.
    File("player" + std::to_string(rel) + "_" + kind + ".htm", content);
  }
};

// The list is turned until the user comes first. In "Bob:ANN:Cid:Dan:" he is server player 2, so
// the seats are players 2, 3, 4 and 1. Both "ANN" and "ann" match the one logged-in user, and the
// seat gets the name as the list spells it.
TEST_F(PollsTest, NamesFindTheUserAndNameTheSeatsFromHim) {
  server_.Answer("/login.php", onlinetest::AcceptedLogin());
  ASSERT_TRUE(g_Connection.Login());
  // Slot 0 stays unused so that n[j] is seat j, while the expected seats count from 0.
  CString n[5];
  struct Case {
    const char* names;
    bool ok;
    int player = 0;
    const char* seats[4] = {};
  } cases[] = {
      {"Bob:ANN:Cid:Dan:", true, 2, {"ANN", "Cid", "Dan", "Bob"}},
      {"Bob:Cid:ann:Dan:", true, 3, {"ann", "Dan", "Bob", "Cid"}},
      {"ann:Bob:Cid:Dan:", true, 1, {"ann", "Bob", "Cid", "Dan"}},
      {"Bob:Cid:Dan:ann:", true, 4, {"ann", "Bob", "Cid", "Dan"}},
      {"Bob:ann:Cid:", false},
      {"Bob:Cid:Dan:Eve:", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    File("names.htm", c.names);
    // The marker shows that a failed poll leaves all four names as they were, both for a list of
    // three and for a list of four without the user.
    for (CString& s : n) s = "untouched";
    ASSERT_EQ(g_Connection.PollNames(n[1], n[2], n[3], n[4]), c.ok);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(n[j], c.ok ? c.seats[j - 1] : "untouched") << j;
    // The player number is compared after a success only; the table gives none for the failing
    // cases.
    if (c.ok) {
      EXPECT_EQ(g_Connection.m_nPlayer.load(), c.player);
    }
  }
}

// One PollNames call uses up all four replies. The empty reply, the lost connection and "Bob:ann"
// without its closing colon are asked again. "Bob:ann:Cid:" is a complete list, so it ends the
// call and goes to the chat window, but with three names the result is still false.
TEST_F(PollsTest, EveryCompleteNamesListGoesToTheChatWindowAndEmptyOnesAreAskedAgain) {
  platform::headless::Enable();
  platform::headless::Reset();
  CWnd chat;
  ASSERT_TRUE(chat.CreateEx(0, nullptr, "chat", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // The list reaches the chat window as a posted message, so the window must exist with a handle
  // before the poll starts.
  g_Connection.m_pChatDialog = &chat;
  server_.Answer("/login.php", onlinetest::AcceptedLogin());
  ASSERT_TRUE(g_Connection.Login());
  server_.Answer("/games/G42/names.htm", {Reply::Body(""), Reply::Drop(), Reply::Body("Bob:ann"),
                                          Reply::Body("Bob:ann:Cid:")});
  CString a, b, c, d;
  EXPECT_FALSE(g_Connection.PollNames(a, b, c, d));
  EXPECT_EQ(server_.Count("/games/G42/names.htm"), 4);
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, chat.m_hWnd, WM_APP_PLAYERS_LIST, WM_APP_PLAYERS_LIST, PM_REMOVE));
  // The message carries a CString on the heap and whoever takes the message owns it; the
  // unique_ptr frees it even if a later check fails.
  std::unique_ptr<CString> list(reinterpret_cast<CString*>(msg.lParam));
  EXPECT_EQ(*list, "Bob:ann:Cid:");
  // A second message would mean that one of the three replies asked again had been posted too.
  EXPECT_FALSE(::PeekMessageA(&msg, chat.m_hWnd, WM_APP_PLAYERS_LIST, WM_APP_PLAYERS_LIST, PM_REMOVE));
  // The global connection outlives this local window, so the pointer is cleared before the window
  // goes.
  g_Connection.m_pChatDialog = nullptr;
  chat.DestroyWindow();
  platform::headless::Reset();
}

// A seat file reads "number:move:". The poll keeps the last number it has read and takes a file
// with a higher one: after 5 it turns down 5 and 4 and takes 6.
TEST_F(PollsTest, SeatFilesGiveOnlyMovesWithANewerNumber) {
  JoinGame();
  // The start values differ from the bid in the file, so suit and value can match only if the poll
  // wrote them.
  Bid bid = ContractBid(Suit::Clubs, 9);
  SeatFile(2, "say", "0:1038:");
  EXPECT_FALSE(g_Connection.PollSay(2, bid)) << "number 0 is the start: nothing yet";
  SeatFile(2, "say", "5:1038:");
  ASSERT_TRUE(g_Connection.PollSay(2, bid));
  EXPECT_EQ(bid.kind, BidKind::Contract);
  EXPECT_EQ(bid.suit, Suit::Hearts);
  EXPECT_EQ(bid.value, 8);
  EXPECT_FALSE(g_Connection.PollSay(2, bid)) << "same number";
  SeatFile(2, "say", "4:3:");
  EXPECT_FALSE(g_Connection.PollSay(2, bid)) << "an older number is no news";
  SeatFile(2, "say", "6:2:");
  ASSERT_TRUE(g_Connection.PollSay(2, bid));
  EXPECT_EQ(bid.kind, BidKind::Pass);
  EXPECT_EQ(bid.suit, Suit::Hearts) << "a pass sets only the kind";

  // Each seat and kind keeps its own number; the skipped bid of seat 3 counts as read.
  g_Connection.BumpSayMoveNumber(3);
  // The bump raised the number of seat 3 from 0 to 1, so the bid in this file, also number 1, is
  // no longer news.
  SeatFile(3, "say", "1:4:");
  EXPECT_FALSE(g_Connection.PollSay(3, bid));
  int v = 0;
  // Number 1 is news here and again for "boy" below, because the two kinds of seat 4 do not share
  // a number.
  SeatFile(4, "saidout", "1:11:");
  ASSERT_TRUE(g_Connection.PollSaidOut(4, v));
  EXPECT_EQ(v, 11);
  SeatFile(4, "boy", "1:/,:");
  ASSERT_TRUE(g_Connection.PollBoy(4, v));
  EXPECT_EQ(v, -14);
  g_Connection.BumpBoyMoveNumber(4);
  // Reading number 1 and the bump bring the number to 2, so a file with number 2 gives nothing.
  SeatFile(4, "boy", "2:9:");
  EXPECT_FALSE(g_Connection.PollBoy(4, v));
}

// A reply that cannot be read as a move does not end the poll with false; the same call asks
// again. Among the wrong ones are a bid without suit and value, a kind of 12 where 3 is accepted,
// a show list of twelve cards, a move number of thirty digits and a move file with no last card.
TEST_F(PollsTest, WrongSeatFilesAreAskedAgainUntilTheyHaveTheirForm) {
  JoinGame();
  struct Case {
    const char* path;
    std::vector<Reply> replies;
  } cases[] = {
      {"/games/G42/player2_say.htm", {Reply::Drop(), Reply::Body("5:1095:"), Reply::Body("5:1:"), Reply::Body("5:1038:")}},
      {"/games/G42/player3_saidout.htm", {Reply::Body("5:-:"), Reply::Body("5:"), Reply::Body("5:12:"), Reply::Body("5:3:")}},
      {"/games/G42/player4_show.htm",
       {Reply::Body("3:0_1_2_3_24_25_26_27_28_29_30_31:"), Reply::Body("5:/:"), Reply::Body("3:0_1_2:")}},
      {"/games/G42/player2_move.htm",
       {Reply::Body("999999999999999999999999999999:1:2:"), Reply::Body("1:Z:Z:"), Reply::Body("1:Z:2:")}},
  };
  for (const Case& c : cases) server_.Answer(c.path, c.replies);
  Bid bid;
  // These start values, and kemo below, differ from the expected results, so a poll that left them
  // alone would fail the checks.
  int kind = -1, count = 0;
  Card cards[kMaxShownCards];
  Card card;
  bool kemo = true;
  ASSERT_TRUE(g_Connection.PollSay(2, bid));
  ASSERT_TRUE(g_Connection.PollSaidOut(3, kind));
  ASSERT_TRUE(g_Connection.PollShow(4, cards, count));
  ASSERT_TRUE(g_Connection.PollMove(2, card, kemo));
  EXPECT_EQ(bid.suit, Suit::Hearts);
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(SuitRankToCardIndex(card.suit, card.rank), 2);
  EXPECT_FALSE(kemo);
  // Equal counts mean one request for each reply: no wrong form was accepted early, and the good
  // reply at the end of each list stopped the asking.
  for (const Case& c : cases) EXPECT_EQ(server_.Count(c.path), static_cast<int>(c.replies.size())) << c.path;
}

// "Z" is a list without cards. That is a valid show, so the poll succeeds with a count of 0; the
// start value -1 proves that the count was written.
TEST_F(PollsTest, ShownCardsComeAsAList) {
  JoinGame();
  Card cards[kMaxShownCards];
  int count = -1;
  SeatFile(3, "show", "1:Z:");
  ASSERT_TRUE(g_Connection.PollShow(3, cards, count));
  EXPECT_EQ(count, 0);
  SeatFile(3, "show", "2:50_0_27:");
  ASSERT_TRUE(g_Connection.PollShow(3, cards, count));
  ASSERT_EQ(count, 3);
  // The cards keep the order of the file: 50, 0 and 27 become the king of hearts, the ace of clubs
  // and the seven of spades.
  EXPECT_EQ(cards[0], Card(Suit::Hearts, 13));
  EXPECT_EQ(cards[1], Card(Suit::Clubs, 14));
  EXPECT_EQ(cards[2], Card(Suit::Spades, 7));
}

// A move file reads "number:card before:last card:". Here "1:Z:27:" gives card 1. Then "3:28:500:"
// holds cards 2 and 3, so one call returns 28 and the next returns 50. A reader that falls one
// card behind loses nothing this way.
TEST_F(PollsTest, CardsComeOneACallAndTheCardBeforeIsKeptForTheNextCall) {
  JoinGame(4);  // relative seat 2 is server player 1
  Card card;
  bool kemo = false;
  auto index = [&] { return SuitRankToCardIndex(card.suit, card.rank); };
  server_.WriteFile("games/G42/player1_move.htm", "1:Z:27:");  // m equal to the counter (1)
  ASSERT_TRUE(g_Connection.PollMove(2, card, kemo));
  EXPECT_EQ(index(), 27);
  EXPECT_FALSE(g_Connection.PollMove(2, card, kemo)) << "handed out already";
  server_.WriteFile("games/G42/player1_move.htm", "3:28:500:");  // two new cards
  ASSERT_TRUE(g_Connection.PollMove(2, card, kemo));
  EXPECT_EQ(index(), 28);
  EXPECT_FALSE(kemo);
  // The count is taken between the two calls, so it shows whether the second one went to the
  // server.
  int requests = server_.Count("/games/G42/player1_move.htm");
  ASSERT_TRUE(g_Connection.PollMove(2, card, kemo));
  EXPECT_EQ(index(), 50);
  // The extra 0 in "500" marks kemo; the card itself is 50.
  EXPECT_TRUE(kemo);
  EXPECT_EQ(server_.Count("/games/G42/player1_move.htm"), requests) << "the kept card needs no request";
  EXPECT_FALSE(g_Connection.PollMove(2, card, kemo));
  server_.WriteFile("games/G42/player1_move.htm", "2:27:28:");  // older than seen
  EXPECT_FALSE(g_Connection.PollMove(2, card, kemo));
  // A new names reply forgets a kept card and starts the counters again.
  server_.WriteFile("games/G42/player1_move.htm", "5:29:30:");
  // This returns 29 and keeps 30. If joining again did not drop the kept card, the next poll would
  // return 30 instead of 31.
  ASSERT_TRUE(g_Connection.PollMove(2, card, kemo));
  JoinGame(4);
  server_.WriteFile("games/G42/player1_move.htm", "1:Z:31:");
  ASSERT_TRUE(g_Connection.PollMove(2, card, kemo));
  EXPECT_EQ(index(), 31);
}

// The first line of a chat file is a header and is not delivered. The poll remembers how many
// lines it has passed on, and after twenty it goes on to the file with the next number within the
// same call.
TEST_F(PollsTest, ChatDeliversNewLinesAndMovesOnToTheNextFile) {
  JoinGame();
  // Unlike a failed names poll, a chat poll without news empties its output.
  CString text = "untouched";
  File("chat/0.htm", "Z:\n");
  EXPECT_FALSE(g_Connection.PollChat(text));
  EXPECT_EQ(text, "");
  File("chat/0.htm", "Z:\nBob:hi\n");
  ASSERT_TRUE(g_Connection.PollChat(text));
  EXPECT_EQ(text, "Bob:hi\n");
  EXPECT_FALSE(g_Connection.PollChat(text));

  std::string full = "Z:\nBob:hi\n";  // the file grows to the header and twenty lines
  for (int i = 2; i <= 20; ++i) full += "Bob:" + std::to_string(i) + "\n";
  File("chat/0.htm", full);
  File("chat/1.htm", "Z:\nCid:next\n");
  ASSERT_TRUE(g_Connection.PollChat(text));
  EXPECT_EQ(text.str().substr(0, 6), "Bob:2\n");
  EXPECT_EQ(text.str().substr(text.GetLength() - 9), "Cid:next\n");
  File("chat/1.htm", "Z:\nX\n");  // not longer, but another text
  // The file changed but has no line beyond the one already delivered, so the result is true with
  // an empty text. A caller has to accept that pair.
  ASSERT_TRUE(g_Connection.PollChat(text));
  EXPECT_EQ(text, "");
  File("chat/1.htm", "Z:\nX\nY\n");
  ASSERT_TRUE(g_Connection.PollChat(text));
  EXPECT_EQ(text, "Y\n");
}

// A reply that does not end with a line break may have been cut off. Taking "Bob:h" would deliver
// half a line, so the call asks again until the last line is closed.
TEST_F(PollsTest, EmptyAndUnfinishedChatRepliesAreAskedAgain) {
  JoinGame();
  server_.Answer("/games/G42/chat/0.htm", {Reply::Body(""), Reply::Body("Z:\nBob:h"), Reply::Body("Z:\nBob:hi\n")});
  CString text;
  ASSERT_TRUE(g_Connection.PollChat(text));
  EXPECT_EQ(text, "Bob:hi\n");
  EXPECT_EQ(server_.Count("/games/G42/chat/0.htm"), 3);
}

}  // namespace

// The chat window may go on the user-interface thread while a names poll is under way (a
// new game, a cancelled search): the poll posts to the window's handle and never reads the
// window object, so the end of the window and the post do not race.
class PollNamesThreadTest : public onlinetest::OnlineTest {};

TEST_F(PollNamesThreadTest, TheChatWindowMayGoWhileANamesPollRuns) {
  platform::headless::Enable();
  platform::headless::Reset();
  server_.Answer("/login.php", onlinetest::AcceptedLogin());
  ASSERT_TRUE(g_Connection.Login());
  server_.WriteFile("games/G42/names.htm", "Bob:ann:Cid:Dan:");
  // Twenty rounds give the end of the window and the post the chance to meet in either order.
  for (int round = 0; round < 20; ++round) {
    CWnd chat;
    ASSERT_TRUE(chat.CreateEx(0, nullptr, "chat", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    g_Connection.m_pChatDialog = &chat;
    std::thread poll([] {
      CString a, b, c, d;
      EXPECT_TRUE(g_Connection.PollNames(a, b, c, d));
    });
    // The window goes while m_pChatDialog still points to the object; this is the moment the test
    // is about, so the pointer is not cleared first.
    chat.DestroyWindow();
    // The join comes before the pointer is cleared and before chat leaves its scope, so the poll
    // has ended by then.
    poll.join();
    g_Connection.m_pChatDialog = nullptr;
    // A list posted before the window went is dropped with the window's queue; one posted
    // after it is refused and freed by the poll.
    MSG msg;
    // The null window takes messages of this thread whatever their window. Each list still found
    // belongs to the taker and is deleted here.
    while (::PeekMessageA(&msg, nullptr, WM_APP_PLAYERS_LIST, WM_APP_PLAYERS_LIST, PM_REMOVE))
      delete reinterpret_cast<CString*>(msg.lParam);
  }
  platform::headless::Reset();
}
