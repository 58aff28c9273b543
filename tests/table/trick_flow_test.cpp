// The trick play flow against the computer in the program's main window and main loop:
// the user's cards clicked at his turns, the refused card, the seats before and after
// him, the trick pause, the eighth trick scored, and the kemo said with a card.
#include <filesystem>
#include <string>
#include <vector>

#include "armscii.h"
#include "clock.h"
#include "sound_api.h"
#include "tests/table/play_fixture.h"

namespace {

using namespace playtest;
using cards_text::CardText;
namespace clock = platform::clock;

class TrickFlowTest : public PlayTest {};

// The seats that have played in the current trick.
std::vector<int> SeatsOnTable(const CChildView& t) {
  std::vector<int> seats;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat)
    if (t.m_tableCard[seat].suit != Suit::NoTrump) seats.push_back(seat);
  return seats;
}

// The seats from the leader up to the user, who play before him.
std::vector<int> SeatsBeforeUser(int leader) {
  std::vector<int> seats;
  if (leader != Seat::You)
    for (int seat = leader; seat <= Seat::Opponent2; ++seat) seats.push_back(seat);
  return seats;
}

TEST_F(TrickFlowTest, RefusedCardStaysInTheHandAndTheUserChoosesAgain) {
  CChildView& t = T();
  Card led, refused, played;
  clock::Millis clicked = 0;
  Play(PlainDeal(Seat::Opponent2),
       {[&] {
          // Opponent2 led; the user holds its suit, so any card of another suit is refused.
          ASSERT_EQ(SeatsOnTable(t), std::vector<int>{Seat::Opponent2});
          led = t.m_tableCard[Seat::Opponent2];
          for (int slot = 8; slot >= 1; --slot) {
            const Card c = GetNthCardOfHand(t.m_dealtHand[Seat::You], slot);
            if (c.suit != led.suit) refused = c;
          }
          ASSERT_FALSE(t.IsLegalForUser(refused));
          ClickCard(CardText(refused).c_str());
          clicked = clock::Now();
        },
        [&] {
          EXPECT_GE(clock::Now() - clicked, 230) << "the refused card stays lit 230 ms";
          EXPECT_FALSE(t.m_busy) << "the user chooses again";
          EXPECT_EQ(t.m_tableCard[Seat::You].suit, Suit::NoTrump);
          EXPECT_EQ(t.m_slotState[Seat::You][SlotOf(CardText(refused).c_str())], SlotState::InHand);
          EXPECT_TRUE(t.m_userHand.Contains(refused.suit, refused.rank));
          EXPECT_EQ(SeatsOnTable(t), std::vector<int>{Seat::Opponent2});
          for (int slot = 1; slot <= 8; ++slot) {
            const Card c = GetNthCardOfHand(t.m_dealtHand[Seat::You], slot);
            if (c.suit == led.suit) played = c;
          }
          ClickCard(CardText(played).c_str());
        },
        [&] {
          EXPECT_EQ(t.m_trickNumber, 2);
          EXPECT_EQ(t.m_lastTrick[Seat::You], played);
          EXPECT_EQ(t.m_lastTrick[Seat::Opponent2], led);
          EXPECT_EQ(t.m_lastTrickLeader, Seat::Opponent2);
          EXPECT_FALSE(t.m_userHand.Contains(played.suit, played.rank));
        }});
}

// While the user's declaration waits for an opponent's height (online), his card does
// not end the trick, even when he plays last: the declaration ends it when the height has
// come.
TEST_F(TrickFlowTest, CardPlayedWhileAHeightIsAwaitedLeavesTheTrickOpen) {
  CChildView& t = T();
  Play(PlainDeal(Seat::Opponent1),
       {[&] {
          ASSERT_EQ(SeatsOnTable(t), SeatsBeforeUser(Seat::Opponent1));
          t.m_awaitingSeatHeight = true;
          ClickFirstLegalCard();
        },
        [&] {
          EXPECT_NE(t.m_tableCard[Seat::You].suit, Suit::NoTrump) << "the card is played";
          EXPECT_TRUE(t.m_busy);
          EXPECT_EQ(t.m_trickNumber, 1);
          EXPECT_FALSE(t.KillTimer(TIMER_TRICK_DONE)) << "the trick is not ended";
          t.m_awaitingSeatHeight = false;
        }});
}

struct DealCase {
  const char* what;
  int leader;
  bool fast;  // the normal animation speed
};

class WholeDealTest : public TrickFlowTest, public ::testing::WithParamInterface<DealCase> {};

// Eight tricks with the user's first legal card each time: at each of his turns exactly
// the seats before him have played; the trick pause follows the animation speed; after
// the eighth trick the deal is scored and the next one dealt.
TEST_P(WholeDealTest, EightTricksThenTheScore) {
  const DealCase& c = GetParam();
  CChildView& t = T();
  t.m_fastAnimation = c.fast;
  clock::Millis clicked = 0;
  std::vector<std::function<void()>> steps;
  for (int trick = 1; trick <= 8; ++trick) {
    steps.push_back([&, trick] {
      SCOPED_TRACE(testing::Message() << "trick " << trick);
      EXPECT_EQ(t.m_trickNumber, trick);
      EXPECT_FALSE(t.m_busy);
      EXPECT_EQ(SeatsOnTable(t), SeatsBeforeUser(t.m_leader));
      if (trick == 2) {
        // From the click to the next turn: the seats' slides, the pause, the collection.
        const clock::Millis took = clock::Now() - clicked;
        EXPECT_GE(took, c.fast ? 580 : 1400);
        if (c.fast) {
          EXPECT_LT(took, 1400);
        }
      }
      ClickFirstLegalCard();
      clicked = clock::Now();
    });
  }
  steps.push_back([&] {
    // The next deal's auction waits for the user.
    EXPECT_EQ(g_ScoreRowCount, 1) << "the deal is scored";
    EXPECT_EQ(g_ScoreOurs[1] + g_ScoreTheirs[1], t.m_totalOurs + t.m_totalTheirs);
    EXPECT_GT(t.m_totalOurs + t.m_totalTheirs, 0);
    EXPECT_TRUE(t.m_scoreDialog.IsWindowVisible());
    EXPECT_EQ(t.m_dealNumber, 2);
    EXPECT_TRUE(t.m_busy);
    int tricks = 0;
    for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) tricks += t.m_stats[seat].tricks;
    EXPECT_EQ(tricks, 8);
  });
  Play(PlainDeal(c.leader), std::move(steps));
}

INSTANTIATE_TEST_SUITE_P(
    Deals, WholeDealTest,
    ::testing::Values(DealCase{"TheUserLeads", Seat::You, true},
                      DealCase{"TheUserIsLast", Seat::Opponent1, true},
                      DealCase{"TheUserIsThirdAtSlowSpeed", Seat::Partner, false}),
    [](const auto& info) { return std::string(info.param.what); });

// --- Kemo -----------------------------------------------------------------------------

// The user holds the queen and king of hearts, the trump; he leads the first trick, and
// his ace of diamonds, which every seat follows, wins it.
DealSpec KemoDeal() {
  DealSpec d = PlainDeal(Seat::You);
  d.hands[Seat::You] = "7C JC 10D AD 9S KS QH KH";
  d.hands[Seat::Opponent1] = "8C QC 7D JD 10S AS 9H 8H";
  return d;
}

struct KemoCase {
  const char* what;
  std::vector<const char*> cards;  // the user's cards, one a turn; the last says kemo
  int trick;
  bool holdsTheGame;
};

class KemoTest : public TrickFlowTest, public ::testing::WithParamInterface<KemoCase> {
 protected:
  void SetUp() override {
    TrickFlowTest::SetUp();
#ifdef KEMO_VOICES_GENERATED
    std::filesystem::create_directory_symlink(std::filesystem::path(KEMO_BINARY_DIR) / "Voices",
                                              "Voices");
#else
    GTEST_SKIP() << "the voice files are not generated";
#endif
    T().m_soundOn = 1;
  }
  void TearDown() override {
    platform::sound::SetWaitHook({});
    TrickFlowTest::TearDown();
  }
};

TEST_P(KemoTest, KemoHoldsTheGameOnlyInTheFirstTrick) {
  const KemoCase& c = GetParam();
  CChildView& t = T();
  int heldWhileSpoken = 0, otherSoundWaits = 0;
  platform::sound::SetWaitHook([&] {
    if (t.m_bubbleText[Seat::You] == CString("Քեմո"_arm) &&
        t.m_tableCard[Seat::Opponent1].suit == Suit::NoTrump) {
      ++heldWhileSpoken;
    } else {
      ++otherSoundWaits;
    }
  });
  std::vector<std::function<void()>> steps;
  for (const char* card : c.cards) steps.push_back([this, card] { ClickCard(card); });
  steps.push_back([&] {
    EXPECT_EQ(t.m_kemoHolder, -Seat::You);
    EXPECT_EQ(t.m_lastTrick[Seat::You], cards_text::ParseCard(c.cards.back()));
    EXPECT_EQ(t.m_trickNumber, c.trick + 1);
  });
  Play(KemoDeal(), std::move(steps));

  if (c.holdsTheGame) {
    EXPECT_GT(heldWhileSpoken, 0) << "the next seat plays only after the kemo";
  } else {
    EXPECT_EQ(heldWhileSpoken, 0);
  }
  EXPECT_EQ(otherSoundWaits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tricks, KemoTest,
    ::testing::Values(KemoCase{"FirstTrick", {"QH"}, 1, true},
                      KemoCase{"SecondTrick", {"AD", "QH"}, 2, false}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
