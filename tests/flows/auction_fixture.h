// Fixture of the auction tests: the program's main window and main loop (as in
// main_window_fixture.h), a game against the computer on chosen hands with the real seat
// players, and the user's calls made as a player makes them: clicks on the panel's radio
// buttons, value box and buttons, and keys. With voices, the folder "Voices" of the
// program's current directory is the build's generated one.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clock.h"
#include "dialogs/vekam_dialog.h"
#include "headless.h"
#include "sound_api.h"
#include "support/app_messages.h"
#include "tests/common/fixed_deal.h"
#include "tests/common/fixed_random.h"
#include "tests/common/main_window_fixture.h"
#include "tests/common/silent_wav.h"
#include "window_api.h"

namespace auctiontest {

namespace headless = platform::headless;

// Writes a silent WAV of `ms` milliseconds at `path` (folders made as needed).
inline void WriteSilentWav(const std::filesystem::path& path, int ms) {
  std::filesystem::create_directories(path.parent_path());
  silent_wav::Write(path, ms);
}

// Short silent bid voices in a seat's Stakes folder under "Voices" of the current
// directory: every contract from 8 to 40 in each suit, kaput ones included, and the pass,
// double and redouble words.
inline void WriteBidVoices(const char* seatFolder, int ms = 300) {
  const std::filesystem::path stakes = std::filesystem::path("Voices") / seatFolder / "Stakes";
  for (const char* suit : {"clubs", "diamonds", "spades", "hearts", "notrump"}) {
    for (int value = 8; value <= 40; ++value)
      WriteSilentWav(stakes / (std::string(suit) + std::to_string(value) + ".wav"), ms);
    WriteSilentWav(stakes / (std::string(suit) + "blue.wav"), ms);
  }
  for (const char* word : {"lavem", "quansh", "sur"})
    WriteSilentWav(stakes / (std::string(word) + ".wav"), ms);
}

// The layer's clock from the construction to a call: how far it moved (the waits it
// jumped over and the real time that passed) and the real time alone. A wait of d ms on
// the virtual clock moves it by at least d and by no more than d plus the real time
// that passed meanwhile, so WaitedFor holds on a machine however loaded: a wait cut
// short by the real time a slow machine spends in it still moves the clock by d.
class ClockSpan {
 public:
  ClockSpan() : virtual_(platform::clock::Now()), real_(std::chrono::steady_clock::now()) {}
  platform::clock::Millis Elapsed() const { return platform::clock::Now() - virtual_; }
  platform::clock::Millis Real() const {
    // Whole milliseconds on both clocks: one more for the rounding.
    return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::steady_clock::now() - real_)
               .count() +
           1;
  }

 private:
  platform::clock::Millis virtual_;
  std::chrono::steady_clock::time_point real_;
};

// The clock moved by `least` to `most` ms of waits since `span` began.
inline ::testing::AssertionResult WaitedFor(const ClockSpan& span, platform::clock::Millis least,
                                            platform::clock::Millis most) {
  const platform::clock::Millis real = span.Real(), elapsed = span.Elapsed();
  if (elapsed >= least && elapsed <= most + real) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the clock moved " << elapsed << " ms in " << real
                                       << " ms of real time; the waits were to take " << least
                                       << " to " << most << " ms";
}

// Four hands, as cards_text writes them.
struct Hands {
  std::string_view you, opponent1, partner, opponent2;
};

inline Bid MakeBid(int kind, int suit = 0, int value = 0, int kaput = 0) {
  Bid b;
  b.kind = kind;
  b.suit = suit;
  b.value = value;
  b.kaput = kaput;
  return b;
}
inline Bid Contract(int suit, int value) { return MakeBid(BidKind::Contract, suit, value); }
inline Bid Pass() { return MakeBid(BidKind::Pass); }

inline std::string BidText(const Bid& b) {
  switch (b.kind) {
    case BidKind::Contract:
      return std::string("CDSHN").substr(static_cast<size_t>(b.suit), 1) + std::to_string(b.value) +
             (b.kaput ? "k" : "");
    case BidKind::Pass: return "pass";
    case BidKind::Double: return "double";
    case BidKind::Redouble: return "redouble";
    default: return "kind " + std::to_string(b.kind);
  }
}

// Deals whose auctions the tests know (with the user passing where he is asked).
// Nobody has a hand to open on: every seat passes in every place. The user's clubs 8
// is passed round, his clubs 9 the partner raises.
constexpr Hands kNobodyBids{"7C JC 8D QD 9S KS 10H AH", "8C QC 9D KD 10S AS 7H JH",
                            "10C AC 10D AD 7S JS 8H QH", "9C KC 7D JD 8S QS 9H KH"};
// Opponent1 is strong in hearts, the partner in clubs and diamonds, Opponent2 in spades:
// the seats bid against each other, and Opponent1 ends in a kaput.
constexpr Hands kLively{"7C 8C 9C 7D 8D 9D 7S 8S", "9H 10H JH KH AH AC AD AS",
                        "10C JC QC 10D JD QD 9S 10S", "KC KD JS QS KS 7H 8H QH"};
// Opponent1 holds five high clubs: it doubles the user's clubs; the partner, without
// clubs and combinations, does not redouble.
constexpr Hands kClubsAgainstTheUser{"7C 8C QC 7D 8D 7S 8S 7H", "9C 10C JC KC AC AD AS AH",
                                     "9D JD KD 9S JS KS 8H 10H", "10D QD 10S QS 9H JH QH KH"};
// Opponent2 bids spades on jack, nine, ace, ten and king; Opponent1 holds nothing in
// spades and no combination.
constexpr Hands kSpadesOfOpponent2{"7C 8C 9C 7D 8D 9D 7H 8H", "10C QC 10D QD 7S 8S 10H QH",
                                   "JC KC JD KD QS JH KH AH", "9S JS AS 10S KS AC AD 9H"};

class AuctionTest : public mainwindow::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Open();
  }
  void TearDown() override {
    platform::sound::SetWaitHook({});
    ::sndPlaySoundA(nullptr, 0);
    random_.reset();
    MainWindowTest::TearDown();
  }

  // Every deal from now on gives these hands.
  void DealAlways(const Hands& h) {
    random_.reset();
    random_ = std::make_unique<FixedRandomNumbers>(
        fixed_deal::NumbersDealing(h.you, h.opponent1, h.partner, h.opponent2));
  }

  // The build's spoken voices in the program's folder; false when the build has none.
  bool WithVoices() {
#ifdef KEMO_VOICES_GENERATED
    std::filesystem::create_directory_symlink(std::filesystem::path(KEMO_BINARY_DIR) / "Voices",
                                              "Voices");
    return true;
#else
    return false;
#endif
  }

  // A game against the computer started by the new-game message; the main loop runs
  // until the user's first turn (or whatever the steps do afterwards).
  void StartGame(std::vector<std::function<void()>> steps = {}) {
    steps.insert(steps.begin(), [&] {
      Table().m_nameAsked = true;  // the greeting of the run's first game was answered
      Table().PostMessage(WM_APP_NEW_GAME);
    });
    RunLoop(std::move(steps));
  }
  // A game whose first deal is opened by `firstBidder`: the game is started, then the
  // deal is dealt again with that seat first.
  void StartDealOpenedBy(int firstBidder, std::vector<std::function<void()>> steps = {}) {
    steps.insert(steps.begin(), [&, firstBidder] {
      Table().m_firstBidder = (firstBidder + 2) % 4 + 1;  // the seat before it
      Table().DestroyAuctionPanel();
      Table().StartDeal();
    });
    StartGame(std::move(steps));
  }

  HWND Panel() { return Table().m_vekamDialog.m_hWnd; }
  bool PanelShown() { return Panel() && ::IsWindowVisible(Panel()); }
  HWND Item(int id) { return ::GetDlgItem(Panel(), id); }
  bool Enabled(int id) { return ::IsWindowEnabled(Item(id)) != FALSE; }

  void ClickItem(int id) {
    HWND control = Item(id);
    ASSERT_NE(control, nullptr) << "control " << id;
    RECT r{};
    ::GetWindowRect(control, &r);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(Panel(), &p);
    headless::Click(Panel(), p.x, p.y);
  }
  // The user's calls, as steps of the main loop.
  std::function<void()> Says(int suit, int value) {
    return [this, suit, value] {
      ASSERT_TRUE(PanelShown()) << "not the user's turn";
      ClickItem(CVekamDialog::kFirstSuitId + suit);
      ClickItem(CVekamDialog::kValueId);
      headless::KeyPress(VK_HOME);
      headless::KeyDown(VK_SHIFT);
      headless::KeyPress(VK_END);
      headless::KeyUp(VK_SHIFT);
      headless::TypeText(std::to_string(value));
      ClickItem(CVekamDialog::kBidId);
    };
  }
  std::function<void()> Presses(int buttonId) {
    return [this, buttonId] {
      ASSERT_TRUE(PanelShown()) << "not the user's turn";
      ClickItem(buttonId);
    };
  }
  std::function<void()> Passes() { return Presses(CVekamDialog::kPassId); }

  std::unique_ptr<FixedRandomNumbers> random_;
};

}  // namespace auctiontest
