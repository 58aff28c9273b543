// The flow of a game against the computer up to each deal's auction, the new-game
// question during a game, and the board reset, in the program's own main window and
// main loop.
#include <set>

#include "armscii.h"

#include "support/app_messages.h"
#include "table/table_timers.h"
#include "tests/common/cards_text.h"
#include "tests/common/main_window_fixture.h"

namespace {

using cards_text::CardText;

class GameFlowTest : public mainwindow::MainWindowTest {
 protected:
  // Starts a game against the computer through the new-game message.
  void StartComputerGame() {
    RunLoop({[&] { Table().PostMessage(WM_APP_NEW_GAME); }});
    ASSERT_FALSE(Table().m_idle);
  }
};

// The four dealt hands hold the 32 cards once each, eight a seat, every suit in
// rank-number order; the user's hand to play is his dealt hand.
void ExpectDealtDeck(const CChildView& t) {
  std::set<std::string> seen;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    SCOPED_TRACE(testing::Message() << "seat " << seat);
    int cards = 0;
    for (int suit = 0; suit < 4; ++suit) {
      const SuitGroup& g = t.m_dealtHand[seat].group[suit];
      cards += g.count;
      for (int i = 0; i < g.count; ++i) {
        EXPECT_TRUE(seen.insert(CardText(Card(suit, g.rank[i]))).second)
            << CardText(Card(suit, g.rank[i])) << " dealt twice";
        if (i > 0) {
          EXPECT_LT(g.rank[i - 1], g.rank[i]) << "suit " << suit << " not sorted";
        }
      }
    }
    EXPECT_EQ(cards, 8);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(t.m_slotState[seat][slot], 1);
  }
  EXPECT_EQ(seen.size(), 32u);
  for (int suit = 0; suit < 4; ++suit) {
    const SuitGroup& dealt = t.m_dealtHand[Seat::You].group[suit];
    const SuitGroup& hand = t.m_userHand.group[suit];
    ASSERT_EQ(hand.count, dealt.count);
    for (int i = 0; i < hand.count; ++i) EXPECT_EQ(hand.rank[i], dealt.rank[i]);
  }
  EXPECT_EQ(t.m_userHand.group[Suit::NoTrump].count, 0);
}

// A deal as it stands at the user's first turn of its auction: the seats before him
// have bid, nothing was played. A deal the user opens has no bid yet at all.
void ExpectAuctionStart(const CChildView& t) {
  EXPECT_EQ(t.m_leader, t.m_firstBidder);
  EXPECT_EQ(t.m_trickNumber, 1);
  EXPECT_EQ(t.m_auctionRound, 1);
  EXPECT_EQ(t.m_auctionDialogX, 118);
  EXPECT_EQ(t.m_auctionDialogY, 144);
  // A double before the user's turn ends the auction there.
  EXPECT_EQ(t.m_vekamDialog.IsWindowVisible() == TRUE, !t.m_auctionOver);
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat)
    EXPECT_EQ(t.m_tableCard[seat].suit, Suit::NoTrump);
  if (t.m_firstBidder == Seat::You) {
    EXPECT_EQ(t.m_passCount, 0);
    EXPECT_EQ(t.m_contractHolder, 0);
    EXPECT_EQ(t.m_bestBid.value, 7);  // nobody has bid
    EXPECT_FALSE(t.m_doubled || t.m_redoubled || t.m_auctionOver);
    EXPECT_EQ(t.m_statusText, CString("Դեռ ոչ ոք ոչինչ չի ասել"_arm));
    for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat)
      EXPECT_TRUE(t.m_bubbleText[seat].IsEmpty());
  }
  ExpectDealtDeck(t);
}

TEST_F(GameFlowTest, NewGameAgainstTheComputerDealsAndOpensTheAuction) {
  Open();
  CChildView& t = Table();
  t.m_storedName[Seat::Partner] = "Partner";
  StartComputerGame();
  EXPECT_TRUE(t.m_offline);
  EXPECT_TRUE(t.m_scoreAvailable);
  EXPECT_EQ(t.m_dealNumber, 1);
  EXPECT_EQ(t.m_firstBidder, Seat::You);
  EXPECT_EQ(t.m_shownName[Seat::Partner], CString("Partner"));
  EXPECT_EQ(t.m_stats[Seat::Partner].name, CString("Partner"));
  ExpectAuctionStart(t);
}

// Each deal of a game moves the first bidder on by one seat, starting with the user.
TEST_F(GameFlowTest, FirstBidderTakesTurnsDealByDeal) {
  Open();
  CChildView& t = Table();
  StartComputerGame();
  const int expected[] = {Seat::You, Seat::Opponent1, Seat::Partner, Seat::Opponent2,
                          Seat::You};
  for (int deal = 1; deal <= 5; ++deal) {
    SCOPED_TRACE(testing::Message() << "deal " << deal);
    if (deal > 1) t.StartDeal();
    EXPECT_EQ(t.m_dealNumber, deal);
    EXPECT_EQ(t.m_firstBidder, expected[deal - 1]);
    ExpectAuctionStart(t);
  }
}

// During a game a request for either kind of game only shows the question; its Yes
// abandons the game, and the kind asked for starts on a reset board (an online game
// cannot start yet, so the table stays idle).
TEST_F(GameFlowTest, NewGameDuringAGameAsksAndYesStartsTheKindAskedFor) {
  struct Case {
    const char* what;
    bool (CChildView::*ask)();
    bool runsAfterwards;
  };
  const Case cases[] = {
      {"against the computer", &CChildView::StartGameAgainstComputer, true},
      {"online", &CChildView::StartOnlineGame, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    Open();
    CChildView& t = Table();
    StartComputerGame();
    t.StartDeal();
    t.StartDeal();  // the third deal, opened by the partner
    const DealtHand before = t.m_dealtHand[Seat::You];
    HWND question = t.m_askNewGameDialog.m_hWnd;

    RunLoop({
        [&] { EXPECT_FALSE((t.*c.ask)()); },
        [&] {
          EXPECT_TRUE(::IsWindowVisible(question));
          EXPECT_EQ(t.m_dealNumber, 3);
          EXPECT_EQ(t.m_dealtHand[Seat::You].group[0].count, before.group[0].count);
          EXPECT_FALSE(t.m_idle);
          RECT r{};
          HWND yes = ::GetDlgItem(question, CAskNewGameDialog::kYesId);
          ::GetWindowRect(yes, &r);
          POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
          ::ScreenToClient(question, &p);
          platform::headless::Click(question, p.x, p.y);
        },
    });
    EXPECT_FALSE(::IsWindowVisible(question));
    EXPECT_EQ(g_NewGameRequested, 0);
    EXPECT_EQ(t.m_idle, !c.runsAfterwards);
    if (c.runsAfterwards) {
      EXPECT_EQ(t.m_dealNumber, 1);
      EXPECT_EQ(t.m_firstBidder, Seat::You);
      ExpectAuctionStart(t);
    } else {
      EXPECT_TRUE(t.m_statusText.IsEmpty());
      EXPECT_EQ(t.m_dealtHand[Seat::You].group[0].count + t.m_dealtHand[Seat::You].group[3].count, 0);
    }
  }
}

// A reset in the middle of a deal, with the game's timers running, a card playable and
// the table waiting for the server's cards: the idle table, and nothing of the game left
// to fire.
TEST_F(GameFlowTest, BoardResetReturnsToTheIdleTable) {
  Open();
  CChildView& t = Table();
  t.m_storedName[Seat::You] = "You";
  StartComputerGame();
  t.m_busy = false;
  t.m_waitingForCards = true;
  t.m_lastTrickAvailable = t.m_announcingAllowed = t.m_showAllowed = true;
  t.m_bubbleText[Seat::Opponent1] = "8";
  t.m_tableCard[Seat::Partner] = Card(Suit::Hearts, 14);
  const UINT_PTR timers[] = {TIMER_OPEN_GAME_MENU, TIMER_START_TRICK,   TIMER_OPEN_HELP_MENU,
                             TIMER_TRICK_DONE,     TIMER_DEAL_SCORED,   TIMER_USER_ANNOUNCES};
  for (UINT_PTR id : timers) ASSERT_EQ(t.SetTimer(id, 1000, nullptr), id);

  t.ResetBoard();

  EXPECT_TRUE(t.m_idle);
  EXPECT_TRUE(t.m_busy);
  EXPECT_FALSE(t.m_waitingForCards);
  EXPECT_FALSE(t.m_lastTrickAvailable || t.m_announcingAllowed || t.m_showAllowed ||
               t.m_scoreAvailable || t.m_auctionOver);
  EXPECT_TRUE(t.m_statusText.IsEmpty());
  EXPECT_EQ(t.m_storedName[Seat::You], CString("You"));  // the settings stay
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    SCOPED_TRACE(testing::Message() << "seat " << seat);
    EXPECT_TRUE(t.m_shownName[seat].IsEmpty());
    EXPECT_TRUE(t.m_bubbleText[seat].IsEmpty());
    EXPECT_EQ(t.m_tableCard[seat].suit, Suit::NoTrump);
    for (const SuitGroup& g : t.m_dealtHand[seat].group) EXPECT_EQ(g.count, 0);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(t.m_slotState[seat][slot], 0);
  }
  for (UINT_PTR id : timers) EXPECT_FALSE(t.KillTimer(id)) << "timer " << id << " still set";
}

}  // namespace
