/*
 * Builds the table view by placement new in a local buffer, with no window behind it, and compares
 * its members with the state expected before a first game. The test repeats this for several byte
 * patterns written into the buffer beforehand, passing each pattern to the helper so that a
 * failure can name it. The checks are EXPECT ones, so a mismatch does not stop the rest or skip
 * the destructor.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "model/card_size.h"
#include "table/child_view.h"

namespace {

// The state of a table that has played no game yet.
void ExpectIdleTable(const CChildView& v, int pattern) {
  SCOPED_TRACE(testing::Message() << "memory filled with " << pattern << " before construction");
  EXPECT_EQ(v.m_hWnd, nullptr);
  EXPECT_TRUE(v.m_statusText.IsEmpty());
  EXPECT_TRUE(v.m_busy);
  EXPECT_TRUE(v.m_idle);
  EXPECT_TRUE(v.m_offline);  // read by the cursor and click handling before any game
  EXPECT_EQ(v.m_openMenu, 0);
  EXPECT_EQ(v.m_hoverMenuItem, 0);
  EXPECT_EQ(v.m_soundOn, 1);
  EXPECT_EQ(v.m_cardBack, 60);
  EXPECT_FALSE(v.m_waitingForAuctionDialog);
  EXPECT_FALSE(v.m_announcingAllowed);
  EXPECT_FALSE(v.m_lastTrickAvailable);
  EXPECT_FALSE(v.m_scoreAvailable);
  EXPECT_FALSE(v.m_showAllowed);
  EXPECT_FALSE(v.m_waitingForCards);
  EXPECT_FALSE(v.m_auctionOver);
  EXPECT_EQ(v.m_firstBidder, 0);
  EXPECT_EQ(v.m_dealNumber, 0);
  EXPECT_EQ(v.m_totalOurs + v.m_totalTheirs, 0);
  EXPECT_EQ(v.m_bestBid.kind, BidKind::Pass);
  EXPECT_EQ(v.m_bestBid.value, 0);
  EXPECT_EQ(v.m_kemoHolder, 0);
  EXPECT_EQ(v.m_cardPointsOurs + v.m_cardPointsTheirs, 0);
  EXPECT_EQ(v.m_announcementPointsOurs + v.m_announcementPointsTheirs, 0);
  // Suit 0 is a real suit, unlike the NoTrump suit that table cards carry after a board reset.
  EXPECT_EQ(v.m_userCardTrick1, Card(0, 7));
  EXPECT_EQ(v.m_userCardTrick2, Card(0, 7));
  // Seats are numbered from 1, so element 0 of these arrays is not looked at.
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(testing::Message() << "seat " << s);
    EXPECT_TRUE(v.m_bubbleText[s].IsEmpty());
    EXPECT_TRUE(v.m_storedName[s].IsEmpty());
    EXPECT_TRUE(v.m_shownName[s].IsEmpty());
    EXPECT_EQ(v.m_tableCard[s], Card(0, 7));
    EXPECT_EQ(v.m_lastTrick[s], Card(0, 7));
    EXPECT_EQ(v.m_lastBid[s].kind, BidKind::Pass);
    EXPECT_EQ(v.m_stats[s].tricks + v.m_stats[s].cardPoints + v.m_stats[s].passes, 0);
    EXPECT_EQ(v.m_announcementKind[s], 0);
    EXPECT_EQ(v.m_announcementStatus[s], 0);
    EXPECT_EQ(v.m_height[s], 0);
    EXPECT_FALSE(v.m_heightSaid[s]);
    EXPECT_EQ(v.m_revealedCount[s], 0);
    EXPECT_EQ(v.m_revealedCards[s][9], Card(0, 7));
    EXPECT_EQ(v.m_fourOfAKindRanks[s][0] + v.m_fourOfAKindRanks[s][1], 0);
    EXPECT_EQ(v.m_dealtHand[s].group[0].count + v.m_dealtHand[s].group[3].count, 0);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(v.m_slotState[s][slot], 0);
  }
  for (int g = 0; g < 5; ++g) EXPECT_EQ(v.m_userHand.group[g].count, 0);
  // The seat players start their bidding count at seat - 1.
  EXPECT_EQ(v.m_opponent1Player.m_biddingPosition, 1);
  EXPECT_EQ(v.m_partnerPlayer.m_biddingPosition, 2);
  EXPECT_EQ(v.m_opponent2Player.m_biddingPosition, 3);
}

}  // namespace

// Built without a window, in memory that held anything before: the same idle table
// every time, and the card size known.
TEST(ChildViewTest, ConstructionGivesTheIdleTableWithoutAWindow) {
  // A member left unset keeps the pattern: 0x00 would hide a missing zero but shows up a missing
  // 1, as in m_soundOn; 0xA5 and 0xFF show up the missing zeros.
  for (int pattern : {0x00, 0xA5, 0xFF}) {
    alignas(CChildView) unsigned char storage[sizeof(CChildView)];
    std::memset(storage, pattern, sizeof storage);
    // Without parentheses after the type, the language does no zeroing of its own that could wipe
    // the pattern.
    CChildView* view = new (storage) CChildView;
    ExpectIdleTable(*view, pattern);
    // Placement new has no matching delete, so the destructor is called by hand before the buffer
    // goes out of scope.
    view->~CChildView();
  }
  EXPECT_GT(g_CardWidth, 0);
  EXPECT_GT(g_CardHeight, 0);
}
