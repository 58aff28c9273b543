// The two dialogs that draw cards: the card-back choice (each design above its radio
// button, the selection the table window hands in, the choice it is told of) and the
// last trick (the four cards where they lay, drawn in the order they were played).
// Pixels are compared with the same cards drawn by the card library into a picture of
// the dialog's size.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cards.h"
#include "dialogs/choose_deck_dialog.h"
#include "dialogs/last_trick_dialog.h"
#include "gdi_surface.h"
#include "model/card_size.h"
#include "model/deal.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;
namespace gdi = platform::gdi;

// A card drawn at a place, in the order of the list.
struct Placed {
  int x, y;
  int card;  // card-library number
  int mode;  // 0 face, 1 back
};

// Expects the client pixels of `dialog` inside the cards' rectangles to be what the card
// library draws for the same cards in the same order.
void ExpectCards(HWND dialog, const std::vector<Placed>& cards) {
  RECT client{};
  ::GetClientRect(dialog, &client);
  gdi::Surface reference(client.right, client.bottom);
  HDC dc = gdi::CreateSurfaceDC(&reference, 0, 0, {client});
  for (const Placed& p : cards) cdtDraw(dc, p.x, p.y, p.card, p.mode, 0);
  gdi::DeleteSurfaceDC(dc);
  int differ = 0;
  POINT first{-1, -1};
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) {
      bool onACard = false;
      for (const Placed& p : cards)
        onACard = onACard || (x >= p.x && x < p.x + g_CardWidth && y >= p.y &&
                              y < p.y + g_CardHeight);
      if (!onACard) continue;
      if (headless::ReadWindowPixel(dialog, x, y) != gdi::ReadPixel(reference, x, y)) {
        if (differ++ == 0) first = {x, y};
      }
    }
  EXPECT_EQ(differ, 0) << "first at (" << first.x << ", " << first.y << ")";
}

class CardDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    cdtInit(&g_CardWidth, &g_CardHeight);
  }
  void Show(CDialog& dialog) {
    dialog.ShowWindow(SW_SHOW);
    Pump();
    ClickEmptySpot(dialog.m_hWnd);
    Pump();
  }
};

// --- The card-back choice ---------------------------------------------------------------

constexpr int kRadioIds[12] = {1049, 1055, 1050, 1056, 1051, 1057,
                               1052, 1058, 1053, 1059, 1054, 1060};

class ChooseDeckTest : public CardDialogTest {
 protected:
  void SetUp() override {
    CardDialogTest::SetUp();
    CreateModeless(dialog_);
    EXPECT_EQ(dialog_.m_parent, &table_);
  }
  // The radio indexes that are checked.
  std::vector<int> Checked() const {
    std::vector<int> out;
    for (int k = 0; k < 12; ++k)
      if (::SendMessageA(::GetDlgItem(dialog_.m_hWnd, kRadioIds[k]), BM_GETCHECK, 0, 0) ==
          BST_CHECKED)
        out.push_back(k);
    return out;
  }
  CChooseDeckDialog dialog_;
};

TEST_F(ChooseDeckTest, EachDesignLiesAboveItsRadioButton) {
  dialog_.SetDeck(54);
  Show(dialog_);
  std::vector<Placed> backs;
  for (int k = 0; k < 12; ++k) {
    const int x = 19 + (k / 2) * (g_CardWidth + 12);
    const int y = k % 2 == 0 ? 30 : g_CardHeight + 70;
    backs.push_back({x, y, 54 + k, 1});
    SCOPED_TRACE(::testing::Message() << "back " << 54 + k);
    RECT radio{};
    ::GetWindowRect(::GetDlgItem(dialog_.m_hWnd, kRadioIds[k]), &radio);
    ::MapWindowPoints(nullptr, dialog_.m_hWnd, reinterpret_cast<POINT*>(&radio), 2);
    const int centre = (radio.left + radio.right) / 2;
    EXPECT_GT(centre, x + g_CardWidth / 4);
    EXPECT_LT(centre, x + g_CardWidth * 3 / 4);
    EXPECT_GE(radio.top, y + g_CardHeight) << "below its design";
    EXPECT_LT(radio.top, y + g_CardHeight + 20) << "and close to it";
  }
  ExpectCards(dialog_.m_hWnd, backs);
  SavePicture(dialog_.m_hWnd, "card_back_dialog.png");
}

TEST_F(ChooseDeckTest, SetDeckSelectsTheRadioOfTheBack) {
  const std::pair<int, int> cases[] = {{54, 0}, {55, 1}, {60, 6}, {65, 11}};
  for (const auto& [back, index] : cases) {
    dialog_.SetDeck(back);
    EXPECT_EQ(Checked(), std::vector<int>{index}) << back;
    EXPECT_EQ(dialog_.m_deck, index);
  }
}

struct DeckCase {
  const char* name;
  int before;  // the table's back, handed in by SetDeck
  std::function<void(HWND dialog)> choose;
  int chosen;  // the back the table takes; 0: the table is told nothing
};
void PrintTo(const DeckCase& c, std::ostream* os) { *os << c.name; }

class DeckChoiceTest : public ChooseDeckTest, public ::testing::WithParamInterface<DeckCase> {};

TEST_P(DeckChoiceTest, AcceptingTellsTheTableOfTheBack) {
  const DeckCase& c = GetParam();
  dialog_.SetDeck(c.before);
  Show(dialog_);
  table_.speed = [this] { return dialog_.m_deck + 54; };  // what the table reads
  c.choose(dialog_.m_hWnd);
  Pump();
  EXPECT_FALSE(dialog_.IsWindowVisible());
  if (c.chosen == 0) {
    EXPECT_TRUE(table_.received.empty());
    dialog_.SetDeck(c.before);
    EXPECT_EQ(Checked(), std::vector<int>{c.before - 54}) << "SetDeck resets the selection";
    return;
  }
  ASSERT_EQ(table_.received.size(), 1u);
  EXPECT_EQ(table_.received[0].message, WM_APP_CARD_BACK_CHOSEN);
  EXPECT_FALSE(table_.received[0].posted) << "sent";
  EXPECT_FALSE(table_.received[0].dialogVisible) << "hidden before the table reads";
  EXPECT_EQ(table_.received[0].speed, c.chosen);
}

auto ClickThen(int radio, int button) {
  return [radio, button](HWND d) {
    ClickControl(d, radio);
    ClickControl(d, button);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Choices, DeckChoiceTest,
    ::testing::Values(
        DeckCase{"LowerOfTheFirstColumn", 60, ClickThen(1055, CChooseDeckDialog::kAcceptId), 55},
        DeckCase{"UnchangedAccepted", 63, ClickThen(1059, CChooseDeckDialog::kAcceptId), 63},
        DeckCase{"Refused", 60, ClickThen(1055, CChooseDeckDialog::kRefuseId), 0},
        DeckCase{"ArrowThenEnter", 54,
                 [](HWND d) {
                   ClickControl(d, 1049);
                   headless::KeyPress(VK_RIGHT);
                   headless::KeyPress(VK_RETURN);
                 },
                 55},
        DeckCase{"Esc",
                 57,
                 [](HWND d) {
                   ClickControl(d, 1050);
                   headless::KeyPress(VK_ESCAPE);
                 },
                 0},
        DeckCase{"CloseBox", 57, [](HWND d) { ClickCloseBox(d); }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The last trick ---------------------------------------------------------------------

// The table's board when its window is 540 by 501: the cards lie around its centre.
constexpr RECT kBoard{0, 20, 540, 503};

const Card kYou(Suit::Hearts, 14), kOpponent1(Suit::Hearts, 10), kPartner(Suit::Hearts, 7),
    kOpponent2(Suit::Spades, 11);

// Each seat's card where it lies in the dialog for that board, by seat.
Placed Where(int seat) {
  const Card* cards[] = {nullptr, &kYou, &kOpponent1, &kPartner, &kOpponent2};
  const POINT at[] = {{}, {90, 98}, {62, 63}, {97, 33}, {130, 73}};
  return {at[seat].x, at[seat].y, SuitRankToCardIndex(cards[seat]->suit, cards[seat]->rank), 0};
}

class LastTrickTest : public CardDialogTest {
 protected:
  void SetUp() override {
    CardDialogTest::SetUp();
    CreateModeless(dialog_);
  }
  void ShowTrick(int leader) {
    RECT board = kBoard;
    dialog_.SetTrick(kYou, kOpponent1, kPartner, kOpponent2, &board, leader, g_CardWidth,
                     g_CardHeight);
    Show(dialog_);
  }
  CLastTrickDialog dialog_;
};

TEST_F(LastTrickTest, CardsAreDrawnInPlayOrderFromTheLeader) {
  const struct {
    int leader;
    std::vector<int> order;
  } cases[] = {
      {Seat::You, {1, 2, 3, 4}},
      {Seat::Opponent1, {2, 3, 4, 1}},
      {Seat::Partner, {3, 4, 1, 2}},  // Partner's card first, Opponent1's last
      {Seat::Opponent2, {4, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "leader " << c.leader);
    ShowTrick(c.leader);
    std::vector<Placed> cards;
    for (int seat : c.order) cards.push_back(Where(seat));
    ExpectCards(dialog_.m_hWnd, cards);
    if (c.leader == Seat::Partner) SavePicture(dialog_.m_hWnd, "last_trick.png");
  }
}

TEST_F(LastTrickTest, NoCardWithoutALeader) {
  for (int leader : {0, 5}) {
    ShowTrick(leader);
    Pixels p = ReadClient(dialog_.m_hWnd);
    EXPECT_FALSE(InkIn(p, 0, 0, p.width, 200).any) << "leader " << leader;
  }
}

TEST_F(LastTrickTest, ButtonEscAndCloseBoxHide) {
  const std::function<void(HWND)> closes[] = {
      [](HWND d) { ClickControl(d, CLastTrickDialog::kCloseId); },
      [](HWND) { headless::KeyPress(VK_ESCAPE); },
      [](HWND d) { ClickCloseBox(d); },
  };
  for (const auto& close : closes) {
    ShowTrick(Seat::You);
    ASSERT_TRUE(dialog_.IsWindowVisible());
    close(dialog_.m_hWnd);
    Pump();
    EXPECT_FALSE(dialog_.IsWindowVisible());
    EXPECT_TRUE(::IsWindow(dialog_.m_hWnd));
  }
  EXPECT_TRUE(table_.received.empty());
}

}  // namespace
