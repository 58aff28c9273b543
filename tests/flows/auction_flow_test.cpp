// The auction of a game against the computer in the program's own window and main loop,
// with the real seat players on chosen hands: the rounds, the redeal, the doubles and
// redoubles, the panel's rights, the end in a contract, and a new game asked for during
// the user's turn.
#include <string>
#include <vector>

#include "armscii.h"
#include "support/thread_registry.h"
#include "table/table_timers.h"
#include "tests/flows/auction_fixture.h"

namespace {

using namespace auctiontest;

class AuctionFlowTest : public AuctionTest {
 protected:
  void SetUp() override {
    AuctionTest::SetUp();
    Table().m_soundOn = 0;  // tests of the voices turn it on
  }
};

// Four passes: the panel's window and the bubbles go, and the next deal is dealt at once
// with the next first bidder, whose seats bid up to the user's turn.
TEST_F(AuctionFlowTest, AllFourPassingDealsAgainWithTheNextFirstBidder) {
  DealAlways(kNobodyBids);
  CChildView& t = Table();
  HWND firstPanel = nullptr;
  StartGame({
      [&] {
        // The user opens: nobody could be asked to double, clubs are preselected.
        EXPECT_EQ(t.m_firstBidder, Seat::You);
        EXPECT_EQ(::SendMessageA(Item(CVekamDialog::kFirstSuitId), BM_GETCHECK, 0, 0), BST_CHECKED);
        firstPanel = Panel();
        Passes()();
      },
      [&] {
        EXPECT_EQ(t.m_dealNumber, 2);
        EXPECT_EQ(t.m_firstBidder, Seat::Opponent1);
        EXPECT_FALSE(::IsWindow(firstPanel)) << "the first deal's panel was destroyed";
        EXPECT_TRUE(PanelShown());
        EXPECT_EQ(t.m_passCount, 3);
        EXPECT_TRUE(t.m_bubbleText[Seat::You].IsEmpty());
        for (int seat : {Seat::Opponent1, Seat::Partner, Seat::Opponent2})
          EXPECT_EQ(t.m_bubbleText[seat], CString("Լավ եմ"_arm)) << "seat " << seat;
        Passes()();
      },
  });
  EXPECT_EQ(t.m_dealNumber, 3);
  EXPECT_EQ(t.m_firstBidder, Seat::Partner);
  EXPECT_EQ(t.m_passCount, 2);
  // Every pass is counted once for its seat: the user passed twice, each seat in each of
  // the three deals but Opponent1 in the third, which waits for the user.
  EXPECT_EQ(t.m_stats[Seat::You].passes, 2);
  EXPECT_EQ(t.m_stats[Seat::Opponent1].passes, 2);
  EXPECT_EQ(t.m_stats[Seat::Partner].passes, 3);
  EXPECT_EQ(t.m_stats[Seat::Opponent2].passes, 3);
}

// After a contract and three passes the holder bids again; only the fourth pass in a row
// ends the auction, and a bid between sets the count back.
TEST_F(AuctionFlowTest, AContractAndThreePassesGiveTheHolderAnotherTurn) {
  DealAlways(kNobodyBids);
  CChildView& t = Table();
  StartGame({
      Says(Suit::Clubs, 8),
      [&] {
        EXPECT_EQ(t.m_contractHolder, Seat::You);
        EXPECT_EQ(t.m_passCount, 3);
        EXPECT_EQ(t.m_auctionRound, 5);
        EXPECT_EQ(t.m_vekamDialog.m_valueBox.GetText(), CString("9"));
        EXPECT_TRUE(Enabled(CVekamDialog::kBidId));
        EXPECT_FALSE(Enabled(CVekamDialog::kDoubleId) || Enabled(CVekamDialog::kRedoubleId));
        Says(Suit::Clubs, 9)();
      },
      [&] {
        // The partner raised the user's clubs; the opponents passed.
        EXPECT_EQ(BidText(t.m_bestBid), "C10");
        EXPECT_EQ(t.m_contractHolder, Seat::Partner);
        EXPECT_EQ(t.m_passCount, 1);
        Passes()();
      },
  });
  EXPECT_TRUE(t.m_auctionOver);
  EXPECT_EQ(t.m_passCount, 4);
  EXPECT_EQ(Panel(), nullptr);
  EXPECT_EQ(g_TrumpSuit, Suit::Clubs);
  EXPECT_EQ(t.m_statusText, t.m_shownName[Seat::Partner] + " - " + CString("Խաչը 10"_arm));
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat)
    EXPECT_TRUE(t.m_bubbleText[seat].IsEmpty());
  const struct {
    CAutoPlayer& player;
    bool ours;
  } seats[] = {
      {t.m_opponent1Player, false}, {t.m_partnerPlayer, true}, {t.m_opponent2Player, false}};
  for (const auto& s : seats) {
    EXPECT_EQ(BidText(s.player.m_contract), "C10");
    EXPECT_EQ(s.player.m_ourContract, s.ours);
    EXPECT_EQ(s.player.m_trump, Suit::Clubs) << "play was started";
  }
}

// Each seat's bid comes from the seat player's method of its bid number, with the bids of
// the seats around it: a twin of the seat player, asked as its number says, bids the
// same. Numbers 1 to 3 use the first, second and third bid, 4 the fourth of the first
// round, later numbers the fourth of a later round.
TEST_F(AuctionFlowTest, TheBidNumberChoosesTheSeatPlayersMethod) {
  DealAlways(kLively);
  CChildView& t = Table();
  const DealtHand hand[5] = {{},
                             cards_text::DealtOf(kLively.you),
                             cards_text::DealtOf(kLively.opponent1),
                             cards_text::DealtOf(kLively.partner),
                             cards_text::DealtOf(kLively.opponent2)};
  struct Twin {
    CAutoPlayer player;
    Twin(int seat, const DealtHand& dealt, int firstBidder) : player(seat) {
      player.SetLocal(true);
      player.NewDeal(dealt, firstBidder);
    }
  };
  std::vector<Bid> seen[5];  // the seats' bids at the user's turns
  auto look = [&] {
    for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat)
      seen[seat].push_back(t.m_lastBid[seat]);
  };

  // The partner opens; the user passes at 3 and 7.
  const auto lookAndPass = [&] {
    look();
    Passes()();
  };
  StartDealOpenedBy(Seat::Partner, {lookAndPass, lookAndPass});
  look();
  ASSERT_EQ(seen[Seat::Partner].size(), 3u);
  const Bid you = Pass();
  {
    SCOPED_TRACE("the partner at 1");
    Twin p(Seat::Partner, hand[Seat::Partner], Seat::Partner);
    EXPECT_EQ(BidText(seen[Seat::Partner][0]), BidText(p.player.BidFirst()));
  }
  {
    SCOPED_TRACE("Opponent2 at 2, Opponent1 at 4 and 8");
    Twin o2(Seat::Opponent2, hand[Seat::Opponent2], Seat::Partner);
    Twin o1(Seat::Opponent1, hand[Seat::Opponent1], Seat::Partner);
    // The partner's contract is ours: Opponent1, then Opponent2 are asked to double.
    o1.player.WantsDouble(seen[Seat::Partner][0]);
    o2.player.WantsDouble(seen[Seat::Partner][0]);
    EXPECT_EQ(BidText(seen[Seat::Opponent2][0]),
              BidText(o2.player.BidSecond(seen[Seat::Partner][0])));
    const Bid fourth =
        o1.player.BidFourth(seen[Seat::Partner][0], seen[Seat::Opponent2][0], you, true);
    EXPECT_EQ(BidText(seen[Seat::Opponent1][1]), BidText(fourth));
    {
      // The first round's fourth bid differs from a later round's and from a third bid:
      // the case tells them apart.
      Twin other(Seat::Opponent1, hand[Seat::Opponent1], Seat::Partner);
      other.player.WantsDouble(seen[Seat::Partner][0]);
      EXPECT_NE(BidText(other.player.BidFourth(seen[Seat::Partner][0], seen[Seat::Opponent2][0],
                                               you, false)),
                BidText(fourth));
      Twin third(Seat::Opponent1, hand[Seat::Opponent1], Seat::Partner);
      third.player.WantsDouble(seen[Seat::Partner][0]);
      EXPECT_NE(BidText(third.player.BidThird(seen[Seat::Opponent2][0], you)), BidText(fourth));
    }
    // Round two: the partner's and Opponent2's bids at 5 and 6, the user's pass at 7.
    const Bid later =
        o1.player.BidFourth(seen[Seat::Partner][1], seen[Seat::Opponent2][1], you, false);
    EXPECT_EQ(BidText(seen[Seat::Opponent1][2]), BidText(later));
  }

  // Opponent1 opens: Opponent1 at 1, the partner at 2, Opponent2 at 3.
  TearDown();
  SetUp();
  DealAlways(kLively);
  CChildView& u = Table();
  Bid bids[5];
  StartDealOpenedBy(Seat::Opponent1);
  for (int seat = 1; seat <= 4; ++seat) bids[seat] = u.m_lastBid[seat];
  Twin o1(Seat::Opponent1, hand[Seat::Opponent1], Seat::Opponent1);
  Twin p(Seat::Partner, hand[Seat::Partner], Seat::Opponent1);
  Twin o2(Seat::Opponent2, hand[Seat::Opponent2], Seat::Opponent1);
  EXPECT_EQ(BidText(bids[Seat::Opponent1]), BidText(o1.player.BidFirst()));
  p.player.WantsDouble(bids[Seat::Opponent1]);  // Opponent1's contract before the partner's turn
  EXPECT_EQ(BidText(bids[Seat::Partner]), BidText(p.player.BidSecond(bids[Seat::Opponent1])));
  o1.player.WantsDouble(bids[Seat::Partner]);  // the partner's contract before Opponent2's turn
  o2.player.WantsDouble(bids[Seat::Partner]);
  EXPECT_EQ(BidText(bids[Seat::Opponent2]),
            BidText(o2.player.BidThird(bids[Seat::Opponent1], bids[Seat::Partner])));
}

// An opponent doubles the user's contract and the partner does not redouble: the panel
// offers only a pass and a redouble. The pass ends the auction doubled, without a voice;
// the redouble ends it redoubled.
TEST_F(AuctionFlowTest, TheUserAnswersTheOpponentsDouble) {
  struct Case {
    const char* what;
    int button;
    bool redoubled;
    bool spoken;
    const char* status;
  };
  const Case cases[] = {
      {"pass", CVekamDialog::kPassId, false, false, " - Խաչը 16, Ք"},
      {"redouble", CVekamDialog::kRedoubleId, true, true, " - Խաչը 16, ՔՍ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    DealAlways(kClubsAgainstTheUser);
    CChildView& t = Table();
    t.m_soundOn = 1;
    for (const char* word : {"lavem", "sur"})
      WriteSilentWav(std::string("Voices/You/Stakes/") + word + ".wav", 300);
    int played = 0;
    StartGame({
        Says(Suit::Clubs, 16),
        [&] {
          EXPECT_TRUE(t.m_doubled);
          EXPECT_FALSE(t.m_redoubled);
          EXPECT_EQ(t.m_stats[Seat::Opponent1].doubles, 1);
          EXPECT_EQ(t.m_bubbleText[Seat::Opponent1], CString("Քուանշ"_arm));
          EXPECT_FALSE(Enabled(CVekamDialog::kBidId));
          EXPECT_FALSE(Enabled(CVekamDialog::kDoubleId));
          EXPECT_TRUE(Enabled(CVekamDialog::kRedoubleId));
          EXPECT_TRUE(Enabled(CVekamDialog::kPassId));
          mainwindow::SavePicture(frame_->m_hWnd,
                                  std::string("auction_doubled_panel_") + c.what + ".png");
          platform::sound::SetWaitHook([&] { ++played; });
          Presses(c.button)();
        },
    });
    EXPECT_EQ(played > 0, c.spoken) << "the user's voice";
    EXPECT_TRUE(t.m_auctionOver);
    EXPECT_EQ(t.m_redoubled, c.redoubled);
    EXPECT_EQ(t.m_stats[Seat::You].redoubles, c.redoubled ? 1 : 0);
    EXPECT_EQ(t.m_stats[Seat::Partner].redoubles, 0);
    EXPECT_EQ(t.m_contractHolder, Seat::You);
    EXPECT_EQ(t.m_statusText,
              t.m_shownName[Seat::You] + CString(platform::armscii::FromUtf8(c.status).c_str()));
    EXPECT_EQ(Panel(), nullptr);
  }
}

// The user doubles the opponents' contract in the panel: Opponent1 is asked to redouble
// first, Opponent2 only when Opponent1 declines; the auction ends either way.
TEST_F(AuctionFlowTest, TheUsersDoubleAsksOpponent1First) {
  struct Case {
    const char* what;
    Hands hands;
    int firstBidder;
    int redoubler;
  };
  const Case cases[] = {
      {"Opponent1 redoubles", kLively, Seat::Partner, Seat::Opponent1},
      {"Opponent1 declines, Opponent2 redoubles", kSpadesOfOpponent2, Seat::Opponent2,
       Seat::Opponent2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    DealAlways(c.hands);
    CChildView& t = Table();
    StartDealOpenedBy(c.firstBidder, {[&] {
                        EXPECT_EQ(t.m_contractHolder, Seat::Opponent2);
                        EXPECT_TRUE(Enabled(CVekamDialog::kDoubleId));
                        EXPECT_FALSE(Enabled(CVekamDialog::kRedoubleId));
                        Presses(CVekamDialog::kDoubleId)();
                      }});
    EXPECT_TRUE(t.m_auctionOver);
    EXPECT_TRUE(t.m_doubled && t.m_redoubled);
    EXPECT_EQ(t.m_stats[Seat::You].doubles, 1);
    EXPECT_EQ(t.m_stats[c.redoubler].redoubles, 1);
    EXPECT_EQ(t.m_stats[Seat::Opponent1].redoubles + t.m_stats[Seat::Opponent2].redoubles, 1);
    EXPECT_EQ(t.m_contractHolder, Seat::Opponent2);
  }
}

// A new game asked for while the panel waits for the user (at his first call, and at his
// answer to the opponents' double) abandons the auction: the old panel's window is gone,
// no pause timer is left, no thread runs, and the new game's first deal opens the panel
// afresh at its place with every right of a first call.
TEST_F(AuctionFlowTest, ANewGameDuringTheUsersTurnStartsCleanly) {
  for (int c = 0; c < 2; ++c) {
    SCOPED_TRACE(c == 0 ? "first call" : "answer to a double");
    TearDown();
    SetUp();
    DealAlways(kClubsAgainstTheUser);
    CChildView& t = Table();
    HWND oldPanel = nullptr;
    std::vector<std::function<void()>> steps;
    if (c == 1) steps.push_back(Says(Suit::Clubs, 16));
    steps.push_back([&] {
      if (c == 1) {
        ASSERT_TRUE(t.m_doubled);
      }
      oldPanel = Panel();
      EXPECT_FALSE(t.StartGameAgainstComputer());  // F2 or the menu: the question
    });
    steps.push_back([&] {
      HWND question = t.m_askNewGameDialog.m_hWnd;
      ASSERT_TRUE(::IsWindowVisible(question));
      RECT r{};
      ::GetWindowRect(::GetDlgItem(question, CAskNewGameDialog::kYesId), &r);
      POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
      ::ScreenToClient(question, &p);
      headless::Click(question, p.x, p.y);
    });
    StartGame(steps);

    EXPECT_FALSE(::IsWindow(oldPanel));
    EXPECT_EQ(g_NewGameRequested, 0);
    EXPECT_EQ(t.m_dealNumber, 1);
    EXPECT_EQ(t.m_firstBidder, Seat::You);
    EXPECT_FALSE(t.m_doubled || t.m_redoubled || t.m_auctionOver);
    EXPECT_EQ(t.m_stats[Seat::Opponent1].doubles, 0);
    EXPECT_TRUE(t.m_waitingForAuctionDialog);
    ASSERT_TRUE(PanelShown());
    RECT r{};
    ::GetWindowRect(Panel(), &r);
    POINT at{r.left, r.top};
    ::ScreenToClient(t.m_hWnd, &at);
    EXPECT_EQ(at.x, 118);
    EXPECT_EQ(at.y, 144);
    EXPECT_TRUE(Enabled(CVekamDialog::kBidId));
    EXPECT_FALSE(Enabled(CVekamDialog::kDoubleId) || Enabled(CVekamDialog::kRedoubleId));
    EXPECT_EQ(t.m_vekamDialog.m_valueBox.GetText(), CString("8"));
    EXPECT_FALSE(t.KillTimer(TIMER_VOICE_PAUSE));
    EXPECT_TRUE(ThreadRegistry::Instance().IsEmpty());
    EXPECT_EQ(platform::clock::RunningWorkers(), 0);
  }
}

// The status line: the holder's name, the best bid, and the marks of a double and a
// redouble; before the first contract, the nobody-has-bid text.
TEST_F(AuctionFlowTest, StatusLineTexts) {
  struct Case {
    int holder;
    Bid best;
    bool doubled, redoubled;
    const char* line;
  };
  const Case cases[] = {
      {0, MakeBid(BidKind::Pass, 0, 7), false, false, "Դեռ ոչ ոք ոչինչ չի ասել"},
      {Seat::Opponent1, ContractBid(Suit::Hearts, 12), false, false, "Aram - Սիրտը 12"},
      {Seat::Partner, MakeBid(BidKind::Contract, Suit::NoTrump, 25, 1), false, false,
       "Anna - Բոյը 25(ԿՊ)"},
      {Seat::You, ContractBid(Suit::Diamonds, 9), true, false, "Ես - Քյափը 9, Ք"},
      {Seat::Opponent2, ContractBid(Suit::Spades, 16), true, true, "Vahe - Ղառը 16, ՔՍ"},
  };
  CChildView& t = Table();
  const char* names[5] = {"", "Ես", "Aram", "Anna", "Vahe"};
  for (int seat = 1; seat <= 4; ++seat)
    t.m_shownName[seat] = platform::armscii::FromUtf8(names[seat]).c_str();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    t.m_contractHolder = c.holder;
    t.m_bestBid = c.best;
    t.m_doubled = c.doubled;
    t.m_redoubled = c.redoubled;
    t.UpdateStatusText();
    EXPECT_EQ(t.m_statusText, CString(platform::armscii::FromUtf8(c.line).c_str()));
  }
  // The best-bid pane's update request reaches the table window through the frame.
  CCmdUI pane;
  EXPECT_TRUE(frame_->OnCmdMsg(101, CN_UPDATE_COMMAND_UI, &pane, nullptr));
}

}  // namespace
