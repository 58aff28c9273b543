// The auction with the sound on and off: the bid voices and their pauses, the double by a
// key pressed while a seat's bid is spoken, and the pictures of the panel over the table
// with a bubble at every seat.
#include <string>
#include <vector>

#include "armscii.h"
#include "tests/flows/auction_fixture.h"

namespace {

using namespace auctiontest;

class AuctionVoicesTest : public AuctionTest {};

// A key pressed while a seat's bid is spoken (and in the pause after Opponent1's or the
// partner's bid) doubles the opponents' contract for the user, unless the contract is
// ours; the opponents may redouble and the auction ends.
TEST_F(AuctionVoicesTest, AKeyDuringASeatsBidVoiceDoublesTheOpponentsContract) {
  struct Case {
    const char* what;
    Hands hands;
    int firstBidder;
    int speaking;  // the seat whose voice the key falls into
    bool doubles;
    int holder;  // of the contract that is doubled
  };
  const Case cases[] = {
      {"Opponent1 bids hearts", kLively, Seat::You, Seat::Opponent1, true, Seat::Opponent1},
      {"the partner passes over spades", kSpadesOfOpponent2, Seat::Opponent2, Seat::Partner, true,
       Seat::Opponent2},
      {"Opponent2 bids spades", kLively, Seat::You, Seat::Opponent2, true, Seat::Opponent2},
      {"the partner bids clubs: our contract", kLively, Seat::You, Seat::Partner, false, 0},
  };
  const char* const folders[5] = {"", "You", "Opponent1", "Partner", "Opponent2"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    DealAlways(c.hands);
    CChildView& t = Table();
    WriteBidVoices(folders[c.speaking]);
    bool pressed = false;
    StartDealOpenedBy(c.firstBidder, {
                                         [&] {
                                           // The key is pressed once, while the seat's voice plays.
                                           platform::sound::SetWaitHook([&] {
                                             if (pressed || t.m_bubbleText[c.speaking].IsEmpty())
                                               return;
                                             pressed = true;
                                             headless::KeyPress(VK_SPACE);
                                           });
                                           Passes()();
                                         },
                                     });
    EXPECT_TRUE(pressed);
    EXPECT_EQ(t.m_doubled, c.doubles);
    EXPECT_EQ(t.m_stats[Seat::You].doubles, c.doubles ? 1 : 0);
    if (c.doubles) {
      EXPECT_EQ(t.m_lastBid[Seat::You].kind, BidKind::Double);
      EXPECT_EQ(t.m_contractHolder, c.holder);
      EXPECT_TRUE(t.m_auctionOver);
      EXPECT_EQ(Panel(), nullptr);
    } else {
      // The key was dropped: the auction went on to the user's next turn.
      EXPECT_FALSE(t.m_auctionOver);
      EXPECT_TRUE(PanelShown());
      EXPECT_EQ(t.m_auctionRound, 5);
    }
  }
}

// The sound switch: with the sound on, every seat's bid voice and the pauses after the
// user's, Opponent1's and the partner's bids pass on the clock; with it off the same bids
// take no time at all, and a key pressed meanwhile doubles nothing. The bubbles are the
// same either way.
TEST_F(AuctionVoicesTest, TheSoundSwitchKeepsTheBubblesAndDropsEveryPause) {
  CString bubbles[2][5];
  for (int soundOn = 0; soundOn <= 1; ++soundOn) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    TearDown();
    SetUp();
    DealAlways(kLively);
    CChildView& t = Table();
    t.m_soundOn = soundOn;
    for (const char* seat : {"You", "Opponent1", "Partner", "Opponent2"}) WriteBidVoices(seat);
    std::unique_ptr<ClockSpan> clock;
    StartGame({
        [&] {
          clock = std::make_unique<ClockSpan>();
          Passes()();
          if (!soundOn) headless::KeyPress(VK_SPACE);  // right after the pass
        },
    });
    // With the sound, four voices of 300 ms and three pauses of 350 ms (none after
    // Opponent2's bid); without it, no wait at all.
    const int waits = soundOn ? 4 * 300 + 3 * 350 : 0;
    EXPECT_TRUE(WaitedFor(*clock, waits, waits + (soundOn ? 40 : 0)));
    for (int seat = 1; seat <= 4; ++seat) bubbles[soundOn][seat] = t.m_bubbleText[seat];
    EXPECT_EQ(t.m_stats[Seat::You].doubles, 0);
    EXPECT_TRUE(PanelShown());
    if (soundOn) mainwindow::SavePicture(frame_->m_hWnd, "auction_panel_with_bubbles.png");
  }
  const char* const expected[5] = {"", "Լավ եմ", "Սիրտը 8", "Խաչը 9", "Ղառը 10"};
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(testing::Message() << "seat " << seat);
    EXPECT_EQ(bubbles[0][seat], CString(platform::armscii::FromUtf8(expected[seat]).c_str()));
    EXPECT_EQ(bubbles[1][seat], bubbles[0][seat]);
  }
}

}  // namespace
