// The announcing flow against the computer through the real input path: the user's
// declaration by key and menu item, an opponent's height question answered in the height
// dialog or withdrawn, the seats' heights with "mine is from the trump", the user's show
// with the show button and his choice of cards, and a seat's reveal of its cards.
#include <string>
#include <vector>

#include "armscii.h"
#include "model/announcement_texts.h"
#include "table/menu_items.h"
#include "tests/table/play_fixture.h"

namespace {

using namespace playtest;
using cards_text::CardText;

CString Text(const char* armenianUtf8) {
  return CString(platform::armscii::FromUtf8(armenianUtf8).c_str());
}

// The user holds a terz topped by the jack of clubs, Opponent1 one topped by the queen of
// diamonds; nobody else holds a combination. Hearts are trumps; the user leads.
DealSpec TwoTerzes() {
  return {{nullptr, "9C 10C JC 7D 8S KS 7H QH", "10D JD QD 7C KC 9S AS 9H",
           "8C QC 8D KD 7S JS 8H KH", "AC 9D AD 10S QS 10H JH AH"},
          Suit::Hearts, Seat::You, Seat::You};
}

int RaisedSlots(const CChildView& t, int seat) {
  int n = 0;
  for (int slot = 1; slot <= 8; ++slot) n += t.m_slotState[seat][slot] == SlotState::Raised;
  return n;
}

class AnnouncingFlowTest : public PlayTest {
 protected:
  void SavePicture(const std::string& name) {
    const char* dir = std::getenv("KEMO_PICTURES");
    EXPECT_TRUE(headless::SaveScreenPng(std::string(dir ? dir : ".") + "/" + name));
  }
};

// --- The height question --------------------------------------------------------------

TEST_F(AnnouncingFlowTest, OpponentAsksAndTheUserAnswersInTheHeightDialog) {
  CChildView& t = T();
  Play(TwoTerzes(),
       {[&] { Key('T'); },
        [&] {
          CYourBoyDialog* dialog = HeightDialog();
          ASSERT_NE(dialog, nullptr);
          EXPECT_EQ(dialog->m_askerName, t.m_shownName[Seat::Opponent1]);
          EXPECT_EQ(dialog->m_kind, AnnouncementKind::Terz);
          EXPECT_TRUE(dialog->m_canWithdraw);
          EXPECT_EQ(t.m_bubbleText[Seat::You], Text("Թերզ"));
          EXPECT_EQ(t.m_bubbleText[Seat::Opponent1], Text("Բոյը"));
          SavePicture("height_dialog_over_the_table.png");
          AnswerHeight(3);  // A, K, Q, J: the jack
        },
        [&] {
          // The user's jack, then the opponent's queen, which beats it.
          EXPECT_EQ(t.m_height[Seat::You], 11);
          EXPECT_EQ(t.m_height[Seat::Opponent1], 12);
          EXPECT_EQ(t.m_height[Seat::Partner], 0);
          EXPECT_EQ(t.m_height[Seat::Opponent2], 0);
          EXPECT_EQ(t.m_bubbleText[Seat::You], Text("Վալետ"));
          EXPECT_EQ(t.m_bubbleText[Seat::Opponent1], Text("Դամա"));
          EXPECT_FALSE(t.m_announcingAllowed);
          EXPECT_FALSE(t.m_busy) << "the user's card is still to come";
          EXPECT_EQ(t.m_heightDialog, nullptr);
          ClickFirstLegalCard();
        },
        [&] {
          EXPECT_EQ(t.m_announcementKind[Seat::Opponent1], AnnouncementKind::Terz);
          EXPECT_EQ(t.m_announcementStatus[Seat::Opponent1], AnnouncementRank::Best);
          EXPECT_EQ(t.m_countingTeam, 2);
        }});
}

TEST_F(AnnouncingFlowTest, TheUserWithdrawsAndNobodySaysAHeight) {
  CChildView& t = T();
  Play(TwoTerzes(),
       {[&] { Key('T'); },
        [&] {
          ASSERT_NE(HeightDialog(), nullptr);
          ClickControl(HeightDialog()->m_hWnd, CYourBoyDialog::kWithdrawId);
        },
        [&] {
          EXPECT_EQ(t.m_announcementKind[Seat::You], AnnouncementKind::None);
          for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat)
            EXPECT_EQ(t.m_height[seat], 0) << "seat " << seat;
          ClickFirstLegalCard();
        },
        [&] {
          // Opponent1 declared in its turn with no question left: its terz counts alone.
          EXPECT_EQ(t.m_announcementKind[Seat::Opponent1], AnnouncementKind::Terz);
          EXPECT_EQ(t.m_height[Seat::Opponent1], 0);
          EXPECT_EQ(t.m_announcementStatus[Seat::You], AnnouncementRank::Nothing);
          EXPECT_EQ(t.m_announcementStatus[Seat::Opponent1], AnnouncementRank::Best);
        }});
}

// --- Heights between the seats -----------------------------------------------------------

// Opponent1's terz is topped by the queen of the trump, the partner's by the queen of
// clubs.
DealSpec QueensInTwoSuits(int leader) {
  return {{nullptr, "8C 7D 9D JD 8S 10S 7H KH", "10H JH QH 7C KC 8D 7S QS",
           "10C JC QC 10D AD 9S AS 8H", "9C AC QD KD JS KS 9H AH"},
          Suit::Hearts, Seat::You, leader};
}

struct TrumpHeightCase {
  const char* what;
  int leader;
  const char* opponentSays;  // Opponent1's and the partner's bubbles at the user's turn
  const char* partnerSays;
};

class TrumpHeightTest : public AnnouncingFlowTest,
                        public ::testing::WithParamInterface<TrumpHeightCase> {};

// Opponent1 first says the plain queen and answers the partner's equal queen with "mine
// is from the trump"; when the partner has said his queen first, Opponent1 says its trump
// height at once. Either way its height is the trump queen, with the voices off.
TEST_P(TrumpHeightTest, TrumpHeightBeatsTheEqualPlainHeight) {
  const TrumpHeightCase& c = GetParam();
  CChildView& t = T();
  Play(QueensInTwoSuits(c.leader),
       {[&] {
          EXPECT_EQ(t.m_bubbleText[Seat::Opponent1], Text(c.opponentSays));
          EXPECT_EQ(t.m_height[Seat::Opponent1], -12);
          EXPECT_FALSE(t.m_heightSaid[Seat::Opponent1]);
          EXPECT_EQ(t.m_height[Seat::Partner], 12);
          EXPECT_EQ(t.m_bubbleText[Seat::Partner], Text(c.partnerSays));
          ClickFirstLegalCard();
        },
        [&] {
          EXPECT_EQ(t.m_announcementStatus[Seat::Opponent1], AnnouncementRank::Best);
          EXPECT_EQ(t.m_announcementStatus[Seat::Partner], AnnouncementRank::NotNext);
        }});
}

INSTANTIATE_TEST_SUITE_P(
    Leaders, TrumpHeightTest,
    ::testing::Values(
        // The partner declares in his own turn, after the exchange.
        TrumpHeightCase{"OpponentDeclaresFirst", Seat::Opponent1, "Իմս կոզռից է", "Թերզ"},
        TrumpHeightCase{"PartnerDeclaresFirst", Seat::Partner, "Դամա կոզռից", "Դամա"}),
    [](const auto& info) { return std::string(info.param.what); });

// --- One announcement at a time ----------------------------------------------------------

// The user's terz of trumps, which nobody else's combination meets.
DealSpec TerzOfTrumps() {
  return {{nullptr, "9H 10H JH 7C QC 8D 9S KS", "7H QH 8C KC 9D AD 7S 10S",
           "8H KH 9C AC 7D JD 8S JS", "AH 10C JC 10D QD KD QS AS"},
          Suit::Hearts, Seat::You, Seat::You};
}

TEST_F(AnnouncingFlowTest, AnnouncementKeyBeforeACardClickRunsFirst) {
  CChildView& t = T();
  int slot = 0;
  Play(TerzOfTrumps(),
       {[&] {
          // Both queued at once: the click comes out of the queue before the timer.
          slot = SlotOf("7C");
          Key('T');
          ClickSlot(slot);
        },
        [&] {
          EXPECT_EQ(t.m_bubbleText[Seat::You], Text("Թերզ"));
          EXPECT_EQ(t.m_slotState[Seat::You][slot], SlotState::InHand) << "the click was ignored";
          EXPECT_FALSE(t.m_busy);
          ClickSlot(slot);
        },
        [&] {
          EXPECT_EQ(t.m_trickNumber, 2);
          EXPECT_EQ(t.m_lastTrick[Seat::You], cards_text::ParseCard("7C"));
          EXPECT_EQ(t.m_announcementStatus[Seat::You], AnnouncementRank::Best);
        }});
}

// The item is chosen with the sub-menu still open after the key.
TEST_F(AnnouncingFlowTest, SubMenuItemAfterTheKeyDoesNothing) {
  CChildView& t = T();
  auto inRow = [](int id) {
    const CRect row = MenuItemShapeOf(id, true).row;
    return CPoint(row.right - 3, row.bottom - 2);
  };
  Play(TerzOfTrumps(),
       {[&] {
          LetTimePass();
          headless::Click(t.m_hWnd, 15, 8);  // "Խաղ"
        },
        [&] {
          const CPoint announce = inRow(MenuItem::Announce);
          headless::MouseMove(t.m_hWnd, announce.x, announce.y);
        },
        [&] {
          ASSERT_EQ(t.m_openMenu, OpenMenu::GameAndAnnounce);
          const CPoint fifty = inRow(MenuItem::FirstAnnouncement + 1);
          Key('T');
          headless::MouseMove(t.m_hWnd, fifty.x, fifty.y);
          headless::Click(t.m_hWnd, fifty.x, fifty.y);
        },
        [&] {
          EXPECT_EQ(t.m_announcementKind[Seat::You], AnnouncementKind::Terz);
          EXPECT_EQ(t.m_bubbleText[Seat::You], Text("Թերզ"));
          EXPECT_FALSE(t.KillTimer(TIMER_USER_ANNOUNCES)) << "nothing more to run";
        }});
}

// --- The user's show -----------------------------------------------------------------

struct ShowCase {
  const char* what;
  const char* firstCard;          // the user's card of the first trick
  std::vector<const char*> raise;  // the cards he raises in the second
  bool playRaisedCard;            // he then plays the last raised card instead
  int status;                     // his announcement's status afterwards
};

class ShowTest : public AnnouncingFlowTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(ShowTest, ShowButtonAndTheCardsShown) {
  const ShowCase& c = GetParam();
  CChildView& t = T();
  auto button = [&] { return ::GetDlgItem(t.m_hWnd, static_cast<int>(kShowButtonId)); };
  std::vector<std::function<void()>> steps = {
      [&] { Key('T'); },
      [&] { ClickCard(c.firstCard); },
      [&] {
        ASSERT_EQ(t.m_trickNumber, 2);
        ASSERT_TRUE(t.m_showAllowed);
        Key(VK_F5);
      },
      [&] {
        ASSERT_NE(button(), nullptr) << "the show button";
        EXPECT_FALSE(::IsWindowEnabled(button())) << "nothing chosen yet";
        EXPECT_TRUE(t.m_selectingCards);
        EXPECT_FALSE(t.m_showAllowed) << "one attempt";
        for (const char* card : c.raise) ClickCard(card);
      },
      [&] {
        EXPECT_EQ(RaisedSlots(t, Seat::You), static_cast<int>(c.raise.size()));
        ASSERT_TRUE(::IsWindowEnabled(button()));
        if (c.playRaisedCard) {
          // Just below the raised card, where no lowered card lies: the card is played.
          const BoardLayout b = t.Layout();
          const int slot = SlotOf(c.raise.back());
          headless::Click(t.m_hWnd, b.X0 + kSlotStep * (slot - 1) + b.W - 5, b.B - 17);
          return;
        }
        if (c.raise.size() == 3 && c.status == AnnouncementStatus::Shown) {
          ::UpdateWindow(t.m_hWnd);
          SavePicture("user_selecting_cards_to_show.png");
        }
        ClickControl(t.m_hWnd, static_cast<int>(kShowButtonId));
      },
      [&] {
        EXPECT_EQ(t.m_announcementStatus[Seat::You], c.status);
        EXPECT_EQ(button(), nullptr);
        EXPECT_FALSE(t.m_selectingCards);
        EXPECT_EQ(RaisedSlots(t, Seat::You), 0);
        EXPECT_EQ(t.m_trickNumber, c.playRaisedCard ? 3 : 2);
        Key(VK_F5);
      },
      [&] { EXPECT_EQ(button(), nullptr) << "no second show in a deal"; }};
  Play(TerzOfTrumps(), std::move(steps));
}

INSTANTIATE_TEST_SUITE_P(
    Shows, ShowTest,
    ::testing::Values(
        ShowCase{"ThreeCardsRaised", "7C", {"9H", "10H", "JH"}, false, AnnouncementStatus::Shown},
        ShowCase{"FirstTrickCardCompletesTheTerz", "JH", {"9H", "10H"}, false,
                 AnnouncementStatus::Shown},
        ShowCase{"WrongCardsLoseTheShow", "7C", {"9H", "10H", "QC"}, false,
                 AnnouncementStatus::NotShown},
        ShowCase{"CardPlayedWhileChoosingGivesTheShowUp", "JH", {"10H"}, true,
                 AnnouncementStatus::NotShown}),
    [](const auto& info) { return std::string(info.param.what); });

// --- A seat shows its cards ------------------------------------------------------------

struct RevealCase {
  const char* what;
  int random;  // the random source's number: 37 makes a seat show nothing
  int status;
};

class RevealTest : public AnnouncingFlowTest, public ::testing::WithParamInterface<RevealCase> {};

// Opponent1's terz counts; it plays after the user in the second trick and shows its cards
// then; the user's next card turns them face down again.
TEST_P(RevealTest, SeatShowsTheCardsOfItsTerz) {
  const RevealCase& c = GetParam();
  FixedRandomNumbers random({c.random});
  CChildView& t = T();
  Play(TwoTerzes(),
       {[&] { ClickFirstLegalCard(); },
        [&] { ClickFirstLegalCard(); },
        [&] {
          ASSERT_EQ(t.m_trickNumber, 3);
          EXPECT_EQ(t.m_announcementStatus[Seat::Opponent1], c.status);
          const int raised = RaisedSlots(t, Seat::Opponent1);
          EXPECT_EQ(raised, t.m_revealedCount[Seat::Opponent1]);
          if (c.status == AnnouncementStatus::Shown) {
            EXPECT_EQ(t.m_countingTeam, 2);
            ASSERT_GT(raised, 0);
            for (int i = 1; i <= raised; ++i) {
              const std::string card = CardText(t.m_revealedCards[Seat::Opponent1][i]);
              EXPECT_NE(std::string("10D JD QD").find(card), std::string::npos) << card;
            }
            SavePicture("opponent_shows_its_terz.png");
          } else {
            EXPECT_EQ(raised, 0);
          }
          ClickFirstLegalCard();
        },
        [&] { EXPECT_EQ(RaisedSlots(t, Seat::Opponent1), 0) << "face down again"; }});
}

INSTANTIATE_TEST_SUITE_P(Reveals, RevealTest,
                         ::testing::Values(RevealCase{"Shown", 0, AnnouncementStatus::Shown},
                                           RevealCase{"NothingToShow", 37,
                                                      AnnouncementStatus::NotShown}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
