// The card slides: their positions, the table they leave behind, and the wait between
// two positions, which takes only the slide's timer ticks.
#include "armscii.h"
#include "table/slide_paths.h"
#include "table/table_timers.h"
#include "tests/board/board_fixture.h"

using namespace boardtest;

namespace {

std::string PathText(const std::vector<CPoint>& path) {
  std::string out;
  for (const CPoint& p : path) out += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
  return out;
}

// The layout of the table window under the main frame.
BoardLayout TableLayout() { return MakeBoardLayout(CRect(0, 20, 540, 503), 71, 96); }

}  // namespace

TEST(SlidePathTest, PositionsOfEachSlide) {
  const BoardLayout b = TableLayout();
  // A board on which the user's card rises exactly two steps of 200.
  const BoardLayout tall = MakeBoardLayout(CRect(0, 20, 540, 990), 71, 96);
  // A board so low that the user's hand lies above the user's table place.
  const BoardLayout flat = MakeBoardLayout(CRect(0, 20, 540, 150), 71, 96);
  struct Case {
    const char* what;
    std::vector<CPoint> path;
    const char* expected;
  } cases[] = {
      {"user, slot 1: one rise lands on the table place", PlayedCardPath(b, Seat::You, 1),
       "(129,405)(233,248)"},
      {"user, slot 8", PlayedCardPath(b, Seat::You, 8), "(339,405)(233,248)"},
      {"user: a step that lands exactly on the target row ends on the target",
       PlayedCardPath(tall, Seat::You, 1), "(129,892)(168,692)(233,492)"},
      {"user: a hand above the table place slides nowhere", PlayedCardPath(flat, Seat::You, 1), ""},
      {"Opponent1", PlayedCardPath(b, Seat::Opponent1, 0), "(2,213)(205,213)"},
      {"partner", PlayedCardPath(b, Seat::Partner, 0), "(240,22)(240,183)"},
      {"Opponent2", PlayedCardPath(b, Seat::Opponent2, 0), "(467,223)(273,223)"},
      {"trick to the user", CollectionPath(b, Seat::You), "(235,213)(235,363)(235,405)"},
      {"trick to Opponent1", CollectionPath(b, Seat::Opponent1), "(235,213)(35,213)(2,213)"},
      {"trick to the partner", CollectionPath(b, Seat::Partner), "(235,213)(235,63)(235,22)"},
      {"trick to Opponent2", CollectionPath(b, Seat::Opponent2), "(235,213)(435,213)(467,213)"},
      {"no winner", CollectionPath(b, 0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PathText(c.path), c.expected) << c.what;
}

class AnimationTest : public BoardTest {
 protected:
  // A trick in play: Opponent2 shows two cards; the seats from the leader up to (not
  // including) `mover` have their cards on the table.
  void SetUpTrick(int leader, int mover) {
    Deal("7C 10C AC 9D KD 8S JH QH", "8C 9C JC 7D 8D 10D JD QD", "QC KC 7S 9S 10S KS AS 7H",
         "AD JS QS 8H 9H 10H KH AH");
    View().m_shownName[Seat::You] = "Արամ"_arm;
    View().m_shownName[Seat::Opponent2] = "Աննա"_arm;
    View().m_slotState[Seat::Opponent2][3] = SlotState::Raised;
    View().m_slotState[Seat::Opponent2][4] = SlotState::Raised;
    View().m_revealedCards[Seat::Opponent2][1] = cards_text::ParseCard("AD");
    View().m_revealedCards[Seat::Opponent2][2] = cards_text::ParseCard("QS");
    View().m_leader = leader;
    const char* played[5] = {nullptr, "8S", "8D", "10S", "8H"};
    const int playedSlot[5] = {0, 6, 5, 5, 4};
    for (int i = 0; i < 4; ++i) {
      const int seat = SeatInPlayOrder(leader, i);
      if (seat == mover) break;
      View().m_tableCard[seat] = cards_text::ParseCard(played[seat]);
      View().m_slotState[seat][playedSlot[seat]] = SlotState::Played;
    }
    Repaint();
    // The trick flow puts the mover's card on the table and empties its slot first.
    if (mover) {
      View().m_tableCard[mover] = cards_text::ParseCard(played[mover]);
      View().m_slotState[mover][playedSlot[mover]] = SlotState::Played;
      CClientDC dc(&View());
      View().DrawHand(&dc, mover);
    }
  }
};

TEST_F(AnimationTest, PlayedCardLeavesTheTableAsAFullRepaintDrawsIt) {
  struct Case {
    int seat;
    int leader;
  } cases[] = {{Seat::You, Seat::Opponent1}, {Seat::You, Seat::You},
               {Seat::Opponent1, Seat::Partner}, {Seat::Partner, Seat::Partner},
               {Seat::Opponent2, Seat::Opponent1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "seat " << c.seat << " in a trick led by " << c.leader);
    SetUpTrick(c.leader, c.seat);
    switch (c.seat) {
      case Seat::You: View().AnimatePlayedCardYou(); break;
      case Seat::Opponent1: View().AnimatePlayedCardOpponent1(); break;
      case Seat::Partner: View().AnimatePlayedCardPartner(); break;
      case Seat::Opponent2: View().AnimatePlayedCardOpponent2(); break;
    }
    Pixels slid = ReadClient(View().m_hWnd);
    // The card lies whole at its place: nothing played after it is on the table.
    EXPECT_EQ(CardMismatch(slid, TableCardOrigin(View().Layout(), c.seat),
                           FaceOf(cards_text::CardText(View().m_tableCard[c.seat]).c_str()), 0,
                           WholeCard()), 0);
    EXPECT_TRUE(slid.colours == Repaint().colours) << "the slide left something behind";
    EXPECT_FALSE(View().KillTimer(TIMER_SLIDE_YOU + c.seat - 1)) << "the slide's timer is gone";
  }
  SetUpTrick(Seat::Opponent1, Seat::You);
  View().AnimatePlayedCardYou();
  SavePicture(Main(), "slide_user_card_landed.png");
}

TEST_F(AnimationTest, CollectedTrickEmptiesTheMiddleAndRedrawsTheWinnersHand) {
  for (int winner = Seat::You; winner <= Seat::Opponent2; ++winner) {
    SCOPED_TRACE(testing::Message() << "winner " << winner);
    SetUpTrick(Seat::Opponent1, 0);
    View().m_leader = winner;
    View().AnimateTrickCollection();
    Pixels collected = ReadClient(View().m_hWnd);
    EXPECT_FALSE(View().KillTimer(TIMER_COLLECT_STEP));
    // The table cards are cleared after the collection: a full repaint then shows the
    // same table.
    for (int seat = 1; seat <= 4; ++seat) View().m_tableCard[seat] = Card(Suit::NoTrump, 7);
    EXPECT_TRUE(collected.colours == Repaint().colours) << "the slide left something behind";
  }
}

// The picture of a collection under way: the middle emptied and the trick on its second
// position toward the partner, as the slide draws it before its second tick.
TEST_F(AnimationTest, PictureOfATrickInTheMiddleOfItsCollection) {
  SetUpTrick(Seat::Opponent1, 0);
  const BoardLayout b = View().Layout();
  const std::vector<CPoint> path = CollectionPath(b, Seat::Partner);
  ASSERT_EQ(path.size(), 3u);
  {
    CClientDC dc(&View());
    CBrush table(kTableColour);
    CRect middle(b.cx - 32, b.cy - 32, b.cx + b.W + 40, b.cy + b.H + 37);
    dc.FillRect(&middle, &table);
    cdtDraw(dc, path[1].x, path[1].y, FaceOf("10S"), 0, kTableColour);
  }
  SavePicture(Main(), "collection_in_the_middle.png");
  // The real slide then ends at the partner's hand.
  View().m_leader = Seat::Partner;
  View().AnimateTrickCollection();
  Pixels p = ReadClient(View().m_hWnd);
  EXPECT_EQ(p.CountNot(CRect(b.cx - 32, b.cy - 32, b.cx + b.W + 40, b.cy + b.H + 37), kTableColour), 0);
}

TEST_F(AnimationTest, SlidesTakeOnlyTheTablesTimerTicks) {
  SetUpTrick(Seat::Opponent1, Seat::Partner);
  // Input and a posted message waiting before the slide are still queued after it, and
  // the slide's ticks do not disturb another timer of the table window.
  View().PostMessage(WM_USER + 7, 1, 2);
  platform::headless::Click(View().m_hWnd, 300, 300);
  View().AnimatePlayedCardPartner();
  MSG msg;
  ASSERT_TRUE(::PeekMessageA(&msg, View().m_hWnd, WM_USER + 7, WM_USER + 7, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_TRUE(::PeekMessageA(&msg, View().m_hWnd, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
}
