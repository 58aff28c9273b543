// Fixture of the tests of the trick and announcing flows: the program's main window and
// main loop, a game against the computer started by the new-game message, and a deal of
// hands given as text whose auction ends in a given contract, so that play begins as
// after a real auction. The user acts through the real input path (clicks on his cards,
// keys, the show button, the height dialog's controls) in the steps that the main loop
// runs whenever it waits, with the seat players deciding for the other seats and a fixed
// random source.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "armscii.h"
#include "clock.h"
#include "dialogs/score_table.h"
#include "dialogs/your_boy_dialog.h"
#include "headless.h"
#include "model/bid.h"
#include "model/deal.h"
#include "support/app_messages.h"
#include "table/board_layout.h"
#include "table/child_view.h"
#include "table/table_timers.h"
#include "tests/common/cards_text.h"
#include "tests/common/fixed_random.h"
#include "tests/common/main_window_fixture.h"
#include "window_api.h"

namespace playtest {

namespace headless = platform::headless;

// A deal: the four hands (card texts, by seat 1 to 4), the trump, the seat that holds the
// contract and the seat that bids first and so leads the first trick.
struct DealSpec {
  const char* hands[5];
  int trump;
  int contractHolder;
  int leader;
};

// No seat holds a combination or kemo; every seat holds two cards of each suit.
inline DealSpec PlainDeal(int leader) {
  return {{nullptr, "7C JC 10D AD 9S KS 8H QH", "8C QC 7D JD 10S AS 9H KH",
           "9C KC 8D QD 7S JS 10H AH", "10C AC 9D KD 8S QS 7H JH"},
          Suit::Hearts, Seat::You, leader};
}

// Clicks only a moment apart would make a double click, which the table does not take.
inline void LetTimePass() { platform::clock::JumpTo(platform::clock::Now() + 1000); }

class PlayTest : public mainwindow::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Open();
    T().m_soundOn = 0;
    T().m_nameAsked = true;  // the greeting of the run's first game was answered before
    T().m_storedName[Seat::You] = "Դու"_arm;
    T().m_storedName[Seat::Opponent1] = "Գագիկ"_arm;
    T().m_storedName[Seat::Partner] = "Անի"_arm;
    T().m_storedName[Seat::Opponent2] = "Սոնա"_arm;
  }
  void TearDown() override {
    g_TrumpSuit = Suit::NoTrump;
    g_ScoreRowCount = 0;
    MainWindowTest::TearDown();
  }
  CChildView& T() { return Table(); }

  // The steps of a test: the game is started first and the deal set up at its auction;
  // each further step runs when the program waits for the user again (his turn, the
  // height dialog). When the steps are used up the main loop ends.
  void Play(const DealSpec& deal, std::vector<std::function<void()>> steps) {
    std::vector<std::function<void()>> all = {[this] { T().PostMessage(WM_APP_NEW_GAME); },
                                              [this, deal] { SetUpDeal(deal); }};
    for (auto& s : steps) all.push_back(std::move(s));
    // Each step leaves a message behind, so that the loop comes back to the next step
    // also after a step that only looks (or an assertion that ended it early).
    const size_t count = all.size();
    size_t ran = 0;
    for (auto& s : all)
      s = [s = std::move(s), &ran] {
        ++ran;
        s();
        ::PostMessageA(nullptr, WM_NULL, 0, 0);
      };
    RunLoop(std::move(all));
    EXPECT_EQ(ran, count) << "the program waited for the user fewer times than expected";
  }

  // In the deal just dealt: the hands replaced by the given ones and the auction ended in
  // the contract (8 in the trump), so that the first trick starts.
  void SetUpDeal(const DealSpec& d) {
    CChildView& t = T();
    ASSERT_FALSE(t.m_idle) << "a game runs";
    t.m_firstBidder = t.m_leader = d.leader;
    for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
      t.m_dealtHand[seat] = cards_text::DealtOf(d.hands[seat]);
      SortHand(t.m_dealtHand[seat]);
    }
    t.m_userHand.CopyFrom(t.m_dealtHand[Seat::You]);
    for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat)
      t.SeatPlayer(seat).NewDeal(t.m_dealtHand[seat], d.leader);
    t.m_bestBid.kind = BidKind::Contract;
    t.m_bestBid.suit = d.trump;
    t.m_bestBid.value = 8;
    t.m_bestBid.kaput = 0;
    t.m_contractHolder = d.contractHolder;
    t.EndAuction();
    t.Invalidate();
    t.SetFocus();
  }

  // The user's cards: a click on the part of slot k that the next slot leaves visible,
  // in the lower band where raised and lowered cards do not overlap.
  CPoint SlotPoint(int slot) {
    const BoardLayout b = T().Layout();
    return CPoint(b.X0 + kSlotStep * (slot - 1) + 10, b.B - 10);
  }
  int SlotOf(const char* card) {
    const Card c = cards_text::ParseCard(card);
    for (int slot = 1; slot <= 8; ++slot)
      if (GetNthCardOfHand(T().m_dealtHand[Seat::You], slot) == c) return slot;
    ADD_FAILURE() << card << " is not in the user's hand";
    return 0;
  }
  void ClickSlot(int slot) {
    LetTimePass();
    const CPoint p = SlotPoint(slot);
    headless::Click(T().m_hWnd, p.x, p.y);
  }
  void ClickCard(const char* card) { ClickSlot(SlotOf(card)); }
  // The first of the user's cards that the rules let him play now.
  void ClickFirstLegalCard() {
    for (int slot = 1; slot <= 8; ++slot) {
      const Card c = GetNthCardOfHand(T().m_dealtHand[Seat::You], slot);
      if (T().m_slotState[Seat::You][slot] != SlotState::Played && T().IsLegalForUser(c)) {
        ClickSlot(slot);
        return;
      }
    }
    ADD_FAILURE() << "no legal card";
  }
  static void Key(UINT vk) { headless::KeyPress(vk); }

  // A click in the middle of a control of a dialog.
  static void ClickControl(HWND dialog, int id) {
    HWND control = ::GetDlgItem(dialog, id);
    ASSERT_NE(control, nullptr) << "control " << id;
    RECT r{};
    ::GetClientRect(control, &r);
    LetTimePass();
    headless::Click(control, r.right / 2, r.bottom / 2);
  }
  // The height dialog in front, or null.
  static CYourBoyDialog* HeightDialog() {
    return dynamic_cast<CYourBoyDialog*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  }
  // The height dialog's answer: the rank `steps` below the ace (0 the ace), in trumps or
  // not, then its answer button.
  void AnswerHeight(int steps, bool inTrumps = false) {
    CYourBoyDialog* dialog = HeightDialog();
    ASSERT_NE(dialog, nullptr) << "the height dialog is open";
    for (int i = 0; i < steps; ++i) Key(VK_DOWN);
    if (inTrumps) ClickControl(dialog->m_hWnd, CYourBoyDialog::kFromTrumpId);
    ClickControl(dialog->m_hWnd, CYourBoyDialog::kAnswerId);
  }

  // The random source: the seats' occasional choices and the slots they play from.
  FixedRandomNumbers random_{{0}};
};

}  // namespace playtest
