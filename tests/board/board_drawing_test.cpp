// The table as it is painted: the menu strip and the board, the hands, the trick, the
// speech bubbles and the name labels at their places, checked pixel by pixel against
// the card library's own pictures.
#include "armscii.h"
#include "tests/board/board_fixture.h"

using namespace boardtest;

namespace {

// The layout of the table window under the main frame: board (0, 20, 540, 503).
struct Expected {
  // The numbers are written out, not taken from MakeBoardLayout, so the test has its own
  // reference. A hand of eight cards is 71 + 7 * 30 = 281 long, and (540 - 281) / 2 = 129 gives
  // X0. Down the side it is 96 + 210 = 306, and 20 + (483 - 306) / 2 = 108 gives Y0.
  static constexpr int L = 0, T = 20, R = 540, B = 503;
  static constexpr int X0 = 129, Y0 = 108, cx = 235, cy = 213;
};

COLORREF Face() { return ::GetSysColor(COLOR_BTNFACE); }

// The dealt table of the pictures: names, three bubbles, a raised card, three cards
// shown by Opponent2 and a trick of four cards led by the partner.
void SetUpDealtTable(CChildView& v) {
  v.m_shownName[Seat::You] = "Արամ"_arm;
  v.m_shownName[Seat::Opponent1] = "Կարեն"_arm;
  v.m_shownName[Seat::Partner] = "Լիլիթ"_arm;
  v.m_shownName[Seat::Opponent2] = "Աննա"_arm;
  // Opponent1 gets no bubble text, which lets the dealt-table test check that an empty text paints
  // nothing.
  v.m_bubbleText[Seat::You] = "Լավ եմ"_arm;
  v.m_bubbleText[Seat::Partner] = "100"_arm;
  v.m_bubbleText[Seat::Opponent2] = "Թերզ"_arm;
  v.m_slotState[Seat::You][3] = SlotState::Raised;
  for (int slot : {2, 5, 7}) v.m_slotState[Seat::Opponent2][slot] = SlotState::Raised;
  // Revealed cards are indexed by their order, not by slot: entry 1 appears in the first raised
  // slot (2), entry 2 in slot 5 and entry 3 in slot 7.
  v.m_revealedCards[Seat::Opponent2][1] = cards_text::ParseCard("QH");
  v.m_revealedCards[Seat::Opponent2][2] = cards_text::ParseCard("KH");
  v.m_revealedCards[Seat::Opponent2][3] = cards_text::ParseCard("AH");
  v.m_slotState[Seat::Partner][8] = SlotState::Played;
  // The leader decides the order in which the trick is painted, and so which cards overlap which.
  // All four trick cards belong to the partner's dealt hand in the test, so the painted trick has
  // to come from m_tableCard and not from the hands.
  v.m_leader = Seat::Partner;
  v.m_tableCard[Seat::Partner] = cards_text::ParseCard("9S");
  v.m_tableCard[Seat::Opponent2] = cards_text::ParseCard("10S");
  v.m_tableCard[Seat::You] = cards_text::ParseCard("AS");
  v.m_tableCard[Seat::Opponent1] = cards_text::ParseCard("7S");
}

}  // namespace

TEST_F(BoardTest, IdleTableIsTheMenuStripAndTheEmptyBoard) {
  // While no game runs, nothing of a game is drawn, whatever the fields hold.
  View().m_shownName[Seat::You] = "Արամ"_arm;
  View().m_bubbleText[Seat::Partner] = "Լավ եմ"_arm;
  View().m_leader = Seat::You;
  // Deal is what clears m_idle, and it is not called here, so these fields are set while the table
  // is still idle.
  View().m_tableCard[Seat::You] = Card(Suit::Hearts, 14);
  Pixels p = Repaint();

  EXPECT_EQ(View().m_board, CRect(Expected::L, Expected::T, Expected::R, Expected::B));
  EXPECT_EQ(View().m_handsLeft, Expected::X0);
  EXPECT_EQ(View().m_sideHandsTop, Expected::Y0);
  EXPECT_EQ(View().m_tableColour, kTableColour);

  // The rectangle stops at 501, the client height, although the board reaches 503. At() returns
  // CLR_INVALID below the window, and CountNot would count those rows as wrong pixels.
  EXPECT_EQ(p.CountNot(CRect(0, 20, 540, 501), kTableColour), 0);
  // The strip is button face but for its two labels, each in its own part of the strip.
  CRect game = p.Ink(CRect(0, 0, 38, 20), Face());
  // The second label starts as far into its part as the first: ink from 43 to 45 is 5 to 7 pixels
  // after x = 38.
  CRect help = p.Ink(CRect(38, 0, 540, 20), Face());
  EXPECT_GE(game.left, 5);
  EXPECT_LE(game.left, 7);
  EXPECT_GE(game.top, 2);
  EXPECT_GE(help.left, 43);
  EXPECT_LE(help.left, 45);
  EXPECT_LE(help.right, 112);
  EXPECT_LE(game.bottom, 20);
  SavePicture(Main(), "table_idle.png");
}

TEST_F(BoardTest, DealtTableDrawsEveryElementAtItsPlace) {
  Deal("7C 10C AC 9D KD 8S JH QH", "8C 9C JC 7D 8D 10D JD QD",
       "QC KC 7S 9S 10S KS AS 7H", "AD JS QS 8H 9H 10H KH AH");
  // This must follow Deal, which puts every slot back in hand, sets the leader to You and resets
  // the table cards.
  SetUpDealtTable(View());
  Pixels p = Repaint();
  const BoardLayout b = View().Layout();

  // Each slot is compared only where the next one leaves it visible. The user's cards overlap
  // sideways, so that is a strip 30 pixels wide; Opponent1's overlap downward, so it is the top 30
  // rows. Slot 8 is compared whole.
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(testing::Message() << "slot " << slot);
    const int state = View().m_slotState[Seat::You][slot];
    Card card = GetNthCardOfHand(View().m_dealtHand[Seat::You], slot);
    EXPECT_EQ(CardMismatch(p, SlotOrigin(b, Seat::You, slot, state),
                           SuitRankToCardIndex(card.suit, card.rank), 0, VisibleStrip(slot, true)), 0);
    EXPECT_EQ(CardMismatch(p, SlotOrigin(b, Seat::Opponent1, slot, 1), View().m_cardBack, 1,
                           VisibleStrip(slot, false)), 0);
  }
  // The raised card stands 25 pixels higher and nothing is left at its lowered place.
  EXPECT_EQ(SlotOrigin(b, Seat::You, 3, SlotState::Raised),
            CPoint(Expected::X0 + 60, Expected::B - 96 - 27));
  // A raised card starts at row 503 - 96 - 27 = 380 and a lowered one at 405. The 25 rows between
  // them must be bare above slot 2, which shows that only slot 3 was lifted.
  EXPECT_EQ(p.CountNot(CRect(Expected::X0 + 30, Expected::B - 96 - 27, Expected::X0 + 60,
                             Expected::B - 96 - 2), kTableColour), 0)
      << "above the lowered slot 2";
  // Opponent2's three shown cards in its face-up slots 2, 5 and 7, in order; backs elsewhere.
  const int shown[] = {0, 0, 1, 0, 0, 2, 0, 3, 0};
  for (int slot = 1; slot <= 8; ++slot) {
    SCOPED_TRACE(testing::Message() << "Opponent2 slot " << slot);
    const int state = View().m_slotState[Seat::Opponent2][slot];
    // shown[] holds the order of the revealed card, or 0 for a back. Rank 11 + 1 = 12 is the queen
    // in slot 2, 13 the king in slot 5 and 14 the ace in slot 7, matching the cards set up above.
    const int card = shown[slot] ? SuitRankToCardIndex(Suit::Hearts, 11 + shown[slot]) : View().m_cardBack;
    EXPECT_EQ(CardMismatch(p, SlotOrigin(b, Seat::Opponent2, slot, state), card, shown[slot] ? 0 : 1,
                           VisibleStrip(slot, false)), 0);
  }
  // A lowered card of this seat stands at x = 467 and a raised one at 437, 30 pixels toward the
  // middle. Slot 7 lies six steps of 30 below Y0.
  EXPECT_EQ(SlotOrigin(b, Seat::Opponent2, 7, SlotState::Raised), CPoint(540 - 71 - 32, Expected::Y0 + 180));
  // The partner's played slot 8 leaves the table colour beyond slot 7.
  EXPECT_EQ(CardMismatch(p, SlotOrigin(b, Seat::Partner, 7, 1), View().m_cardBack, 1, WholeCard()), 0);
  // Slot 7 ends at X0 + 180 + 71 = X0 + 251, and slot 8 would reach X0 + 281, so a wrongly drawn
  // slot 8 would show in just these 30 columns.
  EXPECT_EQ(p.CountNot(CRect(Expected::X0 + 251, Expected::T + 2, Expected::X0 + 281, Expected::T + 98),
                       kTableColour), 0);

  // The trick led by the partner: partner, Opponent2, You, Opponent1, later cards on top.
  EXPECT_EQ(CardMismatch(p, CPoint(Expected::cx - 30, Expected::cy), FaceOf("7S"), 0, WholeCard()), 0);
  // Opponent1's card is painted last and covers x up to 205 + 71 = 276. The user's card starts at
  // 233, so only its columns from 43 on are compared.
  EXPECT_EQ(CardMismatch(p, CPoint(Expected::cx - 2, Expected::cy + 35), FaceOf("AS"), 0,
                         RECT{43, 0, 71, 96}), 0);
  // The user's card reaches x = 233 + 71 = 304 and lies over this one, which starts at 273, hiding
  // its first 31 columns.
  EXPECT_EQ(CardMismatch(p, CPoint(Expected::cx + 38, Expected::cy + 10), FaceOf("10S"), 0,
                         RECT{31, 0, 71, 96}), 0);
  // The partner's card lies at the bottom of the pile. It starts at row 183 and Opponent1's at
  // 213, so its top 30 rows stay free.
  EXPECT_EQ(CardMismatch(p, CPoint(Expected::cx + 5, Expected::cy - 30), FaceOf("9S"), 0,
                         RECT{0, 0, 71, 30}), 0);

  // Each name in black inside its label, which is drawn on the table colour.
  for (int seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(testing::Message() << "name of seat " << seat);
    CRect label;
    View().GetNameRect(seat, &label);
    CRect around = label;
    // The search area is wider than the label so that ink spilling over its sides is found.
    // Searching the label alone could never show a spill.
    around.InflateRect(3, 0);
    CRect ink = p.Ink(around, kTableColour);
    EXPECT_FALSE(ink.IsRectEmpty());
    CRect inside;
    // The intersection equals the ink only when no part of the ink lies outside the label.
    EXPECT_TRUE(inside.IntersectRect(ink, label) && inside == ink)
        << "ink (" << ink.left << ", " << ink.top << ", " << ink.right << ", " << ink.bottom
        << ") outside the label (" << label.left << ", " << label.top << ", " << label.right
        << ", " << label.bottom << ")";
    EXPECT_GT(p.Count(label, kBlack), 5);
  }
  // Bubbles: white body and pointer, the text centred in its rectangle; none for the
  // empty text of Opponent1.
  EXPECT_EQ(p.At(70, Expected::B - 60), kWhite);  // You's ellipse above the text
  EXPECT_EQ(p.At(87, Expected::B - 25), kWhite);  // You's pointer
  EXPECT_EQ(p.At(450, Expected::T + 23), kWhite);  // the partner's pointer tip
  EXPECT_EQ(p.At(500, Expected::T + 416), kWhite);  // Opponent2's pointer tip
  for (int seat : {Seat::You, Seat::Partner, Seat::Opponent2}) {
    SCOPED_TRACE(testing::Message() << "bubble of seat " << seat);
    BubbleShape shape = BubbleOf(b, seat);
    // The bubble's body is white, so everything in the text rectangle that is not white is text.
    CRect ink = p.Ink(shape.text, kWhite);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_NEAR((ink.left + ink.right) / 2.0, (shape.text.left + shape.text.right) / 2.0, 2.0);
    EXPECT_LE(ink.top - shape.text.top, 4) << "the first line starts at the top";
  }
  EXPECT_EQ(p.CountNot(BubbleOf(b, Seat::Opponent1).area, kTableColour), 0);
  SavePicture(Main(), "table_dealt.png");
}

TEST_F(BoardTest, DealtHandsAreDrawnAtOnceOutsideAPaint) {
  // The idle table is painted before the deal and nothing is repainted afterwards. ReadClient does
  // not run paints, so the cards it finds were put there by DrawDealtHands itself.
  Repaint();
  Deal("7C 8C 9C 10C JC QC KC AC", "7D 8D 9D 10D JD QD KD AD", "7S 8S 9S 10S JS QS KS AS",
       "7H 8H 9H 10H JH QH KH AH");
  View().DrawDealtHands();
  Pixels p = ReadClient(View().m_hWnd);
  const BoardLayout b = View().Layout();
  EXPECT_EQ(CardMismatch(p, SlotOrigin(b, Seat::You, 8, 1), FaceOf("AC"), 0, WholeCard()), 0);
  for (int seat : {Seat::Opponent1, Seat::Partner, Seat::Opponent2})
    EXPECT_EQ(CardMismatch(p, SlotOrigin(b, seat, 8, 1), View().m_cardBack, 1, WholeCard()), 0)
        << "seat " << seat;
}

TEST_F(BoardTest, NameLabelsAreAlignedOrCutAtTheirLimits) {
  Repaint();
  // Names are drawn only while a game runs, and the repaint at the end of this test needs them. No
  // deal is required for that.
  View().m_idle = false;
  // Width of a text in the name font.
  auto width = [](const CString& s) {
    CFont font;
    // A positive height asks GDI for the cell height, so a label in this font is 15 pixels high,
    // as checked below. The font must match the one used for the labels, or the computed left and
    // right edges would be off.
    font.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial LatArm");
    return platform::gdi::MeasureText(static_cast<HFONT>(font.m_hObject), s, s.GetLength()).cx;
  };
  // This name has to be wider than the room of each label it is tried on, about 122 pixels, or the
  // cut cases would not be reached.
  const CString longName = "Մեծամեծ Մարգարիտա Մկրտչյան"_arm;
  const CString shortName = "Աննա"_arm;
  const int X0 = Expected::X0, T = Expected::T, B = Expected::B, R = Expected::R;
  struct Case {
    const char* what;
    int seat;
    CString name;
    int left, right;  // -1: left = right - the text's width
    int top, bottom;  // -1: bottom = top + the text's height
  } cases[] = {
      {"You, short: ends at X0 - 5", Seat::You, shortName, -1, X0 - 5, B - 19, -1},
      {"You, too long: cut, from its start", Seat::You, longName, 1, X0 - 5, B - 19, -1},
      {"You, empty: one pixel at X0 - 5", Seat::You, "", X0 - 6, X0 - 5, B - 19, B - 2},
      {"Opponent1, too long: cut at X0 - 5", Seat::Opponent1, longName, 2, X0 - 5, T + 68, -1},
      {"Opponent1, empty: one pixel at its start", Seat::Opponent1, "", 2, 3, T + 68, T + 82},
      {"Partner, short: as wide as the text", Seat::Partner, shortName, 418, 418 + width(shortName), T + 2, -1},
      {"Partner, too long: cut at R", Seat::Partner, longName, 418, R, T + 2, -1},
      {"Opponent2, short: ends at R - 2", Seat::Opponent2, shortName, -1, R - 2, T + 395, -1},
      {"Opponent2, empty: one pixel at R - 2", Seat::Opponent2, "", R - 3, R - 2, T + 395, T + 412},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    View().m_shownName[c.seat] = c.name;
    CRect r;
    EXPECT_EQ(View().GetNameRect(c.seat, &r), &r);
    EXPECT_EQ(r.right, c.right);
    EXPECT_EQ(r.left, c.left >= 0 ? c.left : c.right - width(c.name));
    EXPECT_EQ(r.top, c.top);
    // Only the empty names give a fixed bottom. Their rectangles are one pixel wide but 17, 14 and
    // 17 pixels high, so they do not follow the font's 15.
    if (c.bottom >= 0)
      EXPECT_EQ(r.bottom, c.bottom);
    else
      EXPECT_EQ(r.Height(), 15) << "the name font's cell";
  }
  // A cut name leaves no ink beyond its limit.
  View().m_shownName[Seat::Opponent1] = longName;
  Pixels p = Repaint();
  EXPECT_GT(p.Count(CRect(2, T + 68, X0 - 5, T + 86), kBlack), 20);
  // The strip covers the four columns after the limit and ends before X0 = 129, where the
  // partner's hand begins at the same height.
  EXPECT_EQ(p.CountNot(CRect(X0 - 5, T + 60, X0 - 1, T + 90), kTableColour), 0);
}

TEST_F(BoardTest, LeaderOutsideTheSeatsLeavesTheMiddleEmpty) {
  Deal("7C", "8C", "9C", "10C");
  // The cards are set after Deal, which would otherwise overwrite them, so that an empty middle
  // can be due only to the leader.
  for (int seat = 1; seat <= 4; ++seat) View().m_tableCard[seat] = Card(Suit::Hearts, 7 + seat);
  // This encloses all four trick places with a margin of two pixels. The leftmost card starts at
  // cx - 30, and the rightmost ends at cx + 38 + 71 = cx + 109, against cx + 111 here.
  const CRect middle(Expected::cx - 32, Expected::cy - 32, Expected::cx + 71 + 40, Expected::cy + 96 + 37);
  for (int leader : {0, 5}) {
    View().m_leader = leader;
    EXPECT_EQ(Repaint().CountNot(middle, kTableColour), 0) << "leader " << leader;
  }
  // The counter-check: with a valid leader the same cards do appear in the same rectangle.
  View().m_leader = Seat::Opponent2;
  EXPECT_GT(Repaint().CountNot(middle, kTableColour), 1000);
}

TEST_F(BoardTest, WaitingForTheOnlineDealShowsOnlyTheWaitingText) {
  Deal("7C 8C 9C 10C JC QC KC AC", "", "", "");
  View().m_slotState[Seat::You][4] = SlotState::Raised;
  View().m_waitingForCards = true;
  Pixels p = Repaint();
  // The area starts at row 378, above the 380 where a raised card would begin, so the raised slot
  // 4 is covered too.
  const CRect row(Expected::X0 - 2, Expected::B - 96 - 29, Expected::X0 + 71 + 213, 501);
  EXPECT_EQ(p.Count(row, kWhite), 0) << "no card is drawn";
  CRect ink = p.Ink(row, kTableColour);
  ASSERT_FALSE(ink.IsRectEmpty());
  // The text is centred on the board's width of 540 and on the card row, whose middle is half a
  // card height, 48, above the bottom.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 270, 3);
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, Expected::B - 48, 4);
  EXPECT_GE(ink.top, Expected::B - 96);
  SavePicture(Main(), "table_waiting_for_cards.png");
}

TEST_F(BoardTest, ClearedBubblesGiveTheirAreasBackToTheTable) {
  Deal("7C", "8C", "9C", "10C");
  for (int seat = 1; seat <= 4; ++seat) View().m_bubbleText[seat] = "Լավ եմ"_arm;
  Pixels before = Repaint();
  const BoardLayout b = View().Layout();
  // The bubbles must really be there first, or the check for bare table after clearing would prove
  // nothing.
  for (int seat = 1; seat <= 4; ++seat) EXPECT_GT(before.Count(BubbleOf(b, seat).area, kWhite), 1500);

  View().ClearSpeechBubbles();
  Pump();  // the invalidated areas are painted again
  Pixels after = ReadClient(View().m_hWnd);
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_TRUE(View().m_bubbleText[seat].IsEmpty());
    EXPECT_EQ(after.CountNot(BubbleOf(b, seat).area, kTableColour), 0) << "seat " << seat;
  }
}

TEST_F(BoardTest, SeparatorLineIsOneGreyRowWithoutItsEnd) {
  Repaint();
  View().DrawSeparatorLine(4, 190, 43);
  Pixels p = ReadClient(View().m_hWnd);
  const COLORREF grey = RGB(164, 164, 164);
  // The start point is drawn and the end point is not, so 190 - 4 = 186 pixels are grey.
  EXPECT_EQ(p.Count(CRect(4, 43, 190, 44), grey), 186);
  EXPECT_NE(p.At(190, 43), grey);
  EXPECT_NE(p.At(3, 43), grey);
  // The rows directly above and below hold no grey, so the line is one pixel thick.
  EXPECT_EQ(p.Count(CRect(0, 42, 540, 43), grey) + p.Count(CRect(0, 44, 540, 45), grey), 0);
}

TEST_F(BoardTest, WindowsAreCentredOnTheTable) {
  CWnd popup;
  // The odd size tests the rounding: half of 201 is taken as 100 and half of 101 as 50.
  ASSERT_TRUE(popup.CreateEx(0, nullptr, "", WS_POPUP | WS_CAPTION, 3, 4, 201, 101, Main(), nullptr));
  View().CenterWindowOnView(&popup, false);
  CRect table, placed;
  View().GetWindowRect(&table);
  popup.GetWindowRect(&placed);
  // The popup is centred on the table's window rectangle, whose middle lies at (272, 252) from its
  // corner. The child panel below is centred on the client area instead, at (270, 250).
  EXPECT_EQ(placed, CRect(table.left + 272 - 100, table.top + 252 - 50, table.left + 272 - 100 + 201,
                          table.top + 252 - 50 + 101));

  CWnd panel;
  ASSERT_TRUE(panel.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), &View(), 1));
  View().CenterWindowOnView(&panel, true);
  panel.GetWindowRect(&placed);
  // GetWindowRect gives screen coordinates, but a child is placed relative to its parent's client
  // area.
  View().ScreenToClient(&placed);
  EXPECT_EQ(placed, CRect(220, 225, 320, 275));
}

TEST_F(BoardTest, PopupDocksBesideTheFrameOrOnItsLeftAtTheDesktopEdge) {
  CWnd popup;
  // The popup starts at 10 x 10, so the checked size of 120 x 240 must come from DockBeside.
  ASSERT_TRUE(popup.CreateEx(0, nullptr, "", WS_POPUP | WS_BORDER, 0, 0, 10, 10, Main(), nullptr));
  struct Case {
    const char* what;
    RECT frame;
    int x;
  } cases[] = {
      {"room on the right", {120, 10, 670, 560}, 670},
      {"ends exactly at the desktop's edge", {120, 10, 904, 560}, 904},
      {"would pass the edge: on the left", {300, 40, 905, 590}, 180},
  };
  // The desktop is 1024 wide here: 904 + 120 = 1024 still fits, while 905 + 120 = 1025 does not,
  // and the popup goes to 300 - 120 = 180. The top is 29 below the frame's top in each case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    View().DockBeside(&popup, &c.frame, 120, 240);
    CRect placed;
    popup.GetWindowRect(&placed);
    EXPECT_EQ(placed, CRect(c.x, c.frame.top + 29, c.x + 120, c.frame.top + 29 + 240));
  }
  CWnd none;
  RECT frame{0, 0, 550, 550};
  View().DockBeside(&none, &frame, 120, 240);  // no window: nothing happens
}
