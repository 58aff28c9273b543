// The random-input soak: the program's main window and main loop playing games against
// the computer while a seeded random user acts through the real input path whenever the
// program waits: clicks at random points of the table, its menu and every open dialog,
// pointer moves, keys of the game's key table and the dialogs' keys, new-game requests
// and dialog closings at any moment, and in between the moves of the scripted player
// (tests/common/game_player.h), so that games finish.
// After every step the table's invariants are checked (tests/common/table_invariants.h),
// and a step after which the program makes no progress for a long while is a hang.
//
// Everything the run does follows from its seed: the random input, the player's choices,
// the program's random source (the deals and the seats' choices) and the virtual clock,
// which moves on by a second before each random input, so that no two clicks ever make
// a double click by chance. A failure names the seed and the step; running that seed
// again repeats it.
//
// Two things the random user never does, because they end the program: the menu item
// "Դուրս գալ" and the main window's close box. Documents and web pages are "opened" by a
// program that does not exist, which fails at once.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "clock.h"
#include "dialogs/ask_new_game_dialog.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/vekam_dialog.h"
#include "dialogs/what_dialog.h"
#include "dialogs/your_boy_dialog.h"
#include "dialogs/your_name_dialog.h"
#include "headless.h"
#include "model/random_source.h"
#include "support/app_messages.h"
#include "table/child_view.h"
#include "table/menu_items.h"
#include "tests/common/game_player.h"
#include "tests/common/main_window_fixture.h"
#include "tests/common/table_invariants.h"
#include "window_api.h"

namespace soak {

namespace headless = platform::headless;

// What one run did.
struct RunResult {
  int finished = 0;  // games that ended with their statistics
  int started = 0;   // games started
  long steps = 0;
  std::uint64_t trace = 0;  // a digest of the states met, to compare two runs of a seed
  std::string failure;      // empty when every check held
  // How often each kind of wait was met (a step in it).
  std::map<std::string, long> waits;
};

class SoakDriver {
 public:
  // Steps without progress of the game (a card, a bid, a deal, a game) before the run
  // counts as hung.
  static constexpr long kMostStepsWithoutProgress = 3000;
  // The player's own limit of moves is left to the run's limit of steps.
  static constexpr int kNoMoveLimit = 1 << 30;
  // The share of the player's moves that a random input follows at once.
  static constexpr double kFollowUp = 0.25;

  // noise: the share of steps that are random input rather than a move (0: moves only).
  SoakDriver(CChildView& table, std::uint32_t seed, double noise = 0.55)
      : t_(table),
        seed_(seed),
        rng_(seed ^ 0x5bd1e995u),
        noise_(noise),
        player_(table, seed, PlayerStyle(seed)) {}

  // Runs the main loop until `games` games have ended with their statistics (or a check
  // failed, or maxSteps were taken).
  RunResult Run(int games, long maxSteps) {
    games_ = games;
    maxSteps_ = maxSteps;
    const bool ended = player_.Play([this] { return Step(); }, kNoMoveLimit);
    if (!ended && result_.failure.empty()) {
      // The player found nothing to do: the program waits where the user has no way on.
      Fail(player_.Record().problem + " (the player's last move: " + player_.LastMove() +
           "; the step's wait: " + lastWait_ + ")");
    }
    return result_;
  }

 private:
  using Turn = gameplayer::GamePlayer::Turn;

  static gameplayer::Style PlayerStyle(std::uint32_t seed) {
    gameplayer::Style style;
    style.playAgain = seed % 2 == 0;
    return style;
  }

  // --- One step: the checks, then the player's move or one random input ----------------
  Turn Step() {
    if (!result_.failure.empty()) return Turn::kStop;  // still unwinding to the main loop
    ++result_.steps;
    const std::string problems = watch_.Check(t_);
    if (!problems.empty()) return Fail(problems);
    NoteProgress();
    ++result_.waits[WaitName()];
    lastWait_ = WaitName() + ", menu " + std::to_string(t_.m_openMenu);
    if (result_.steps - progressStep_ > kMostStepsWithoutProgress)
      return Fail("no progress for " + std::to_string(kMostStepsWithoutProgress) +
                  " steps: the program waits without a way out");
    // A wait that lets nothing through (input queued earlier is still there) has no way
    // out either.
    if (headless::PendingInput() > 0) {
      if (++stuckSteps_ > 3)
        return Fail("input is not taken: a wait that takes only its own timer has none");
    } else {
      stuckSteps_ = 0;
    }
    if (result_.finished >= games_ || result_.steps >= maxSteps_) {
      // The run ends at a wait of the main loop (the loop of a modal dialog would take the
      // stop as its own end).
      if (::IsWindowEnabled(::GetAncestor(t_.m_hWnd, GA_ROOT))) return Turn::kStop;
    }
    if (!Chance(noise_)) {
      // A drop-down left open by the random input holds the mouse: the move's click would
      // land on whatever item is drawn there ("Դուրս գալ" among them). It is closed
      // first by a click beside it, as a person would.
      if (t_.m_openMenu != OpenMenu::None) {
        platform::clock::JumpTo(platform::clock::Now() + 1000);
        ClickTableAt(400, 8);
        lastAction_ += " (the menu closed before the player's move)";
        Remember();
        return Turn::kOther;
      }
      lastAction_ = "the player's move";
      if (!player_.Step())
        return Fail(std::string("the program waits for ") +
                    gameplayer::WaitingName(player_.WaitingFor()) + " and the player has no move");
      lastAction_ = "the player's move: " + player_.LastMove();
      // Now and then input follows at once: it is taken in whatever wait the move leads
      // into (the end of the trick, a card's slide, a voice's pause, the next deal), not
      // only where the program waits for the user.
      if (Chance(kFollowUp)) {
        InputAfterMove();
        lastAction_ = "the player's move: " + player_.LastMove() + ", then " + lastAction_;
      }
      Remember();
      return Turn::kOther;
    }
    platform::clock::JumpTo(platform::clock::Now() + 1000);
    Act();
    Remember();
    // Whatever the input was, the wait ends (input the program ignores still lets the
    // next step come).
    ::PostMessageA(nullptr, WM_NULL, 0, 0);
    return Turn::kOther;
  }

  Turn Fail(const std::string& what) {
    std::ostringstream out;
    out << "seed " << seed_ << ", step " << result_.steps << " (game " << result_.started
        << ", deal " << t_.m_dealNumber << ", trick " << t_.m_trickNumber
        << "), last action: " << lastAction_ << "\nthe steps before:" << History()
        << "\nwaiting in: " << WaitName() << " (idle " << t_.m_idle << ", busy " << t_.m_busy
        << ", panel awaited " << t_.m_waitingForAuctionDialog << ", auction over "
        << t_.m_auctionOver << ", round " << t_.m_auctionRound << ", passes " << t_.m_passCount
        << ", best bid " << t_.m_bestBid.value << ", menu " << t_.m_openMenu << ")\n"
        << what;
    // A picture of the screen as the failure found it.
    const char* dir = std::getenv("KEMO_PICTURES");
    const std::string picture = std::string(dir ? dir : ".") + "/soak_seed" +
                                std::to_string(seed_) + "_step" + std::to_string(result_.steps) +
                                ".png";
    if (headless::SaveScreenPng(picture)) out << "\n(the screen: " << picture << ")";
    result_.failure = out.str();
    return Turn::kStop;
  }

  // The last steps, oldest first: the wait each met (and the open drop-down) and what it
  // did.
  std::string History() const {
    std::string out;
    for (const std::string& h : history_) out += "\n  " + h;
    return out;
  }
  void Remember() {
    history_.push_back(std::to_string(result_.steps) + " [" + lastWait_ + "] " + lastAction_);
    if (history_.size() > kHistory) history_.pop_front();
    if (std::getenv("KEMO_SOAK_TRACE")) std::fprintf(stderr, "%s\n", history_.back().c_str());
  }

  // The game's progress: a game started or ended, a deal dealt, a bid made, a card played.
  void NoteProgress() {
    int cards = 0;
    for (int seat = 1; seat <= 4; ++seat)
      for (int slot = 1; slot <= 8; ++slot) cards += t_.m_slotState[seat][slot] != 0 ? 1 : 0;
    const bool statistics = ModalInFront<CStatisticsDialog>() != nullptr;
    if (statistics && !inStatistics_) ++result_.finished;
    inStatistics_ = statistics;
    // A game starts when the table leaves the idle state, or when other cards are dealt
    // without the deal number going on (a game abandoned and the next one begun between
    // two steps).
    std::uint64_t deal = 0;
    for (int seat = 1; seat <= 4; ++seat)
      for (const SuitGroup& g : t_.m_dealtHand[seat].group)
        for (int i = 0; i < g.count && i < 8; ++i)
          deal = deal * 31 + static_cast<std::uint64_t>(seat * 100 + g.rank[i]);
    if (!t_.m_idle && (idle_ || (deal != deal_ && t_.m_dealNumber <= dealNumber_)))
      ++result_.started;
    if (!t_.m_idle) {
      deal_ = deal;
      dealNumber_ = t_.m_dealNumber;
    }
    idle_ = t_.m_idle;
    const std::uint64_t state = (static_cast<std::uint64_t>(result_.started) << 40) ^
                                (static_cast<std::uint64_t>(t_.m_dealNumber) << 24) ^
                                (static_cast<std::uint64_t>(cards) << 16) ^
                                (static_cast<std::uint64_t>(t_.m_auctionRound + t_.m_passCount * 7 +
                                                            t_.m_bestBid.value * 31)
                                 << 4) ^
                                (t_.m_idle ? 1 : 0) ^ (inStatistics_ ? 2 : 0);
    if (state != lastState_) {
      lastState_ = state;
      progressStep_ = result_.steps;
    }
    result_.trace = result_.trace * 1099511628211ull ^ state;
  }

  // The modal dialog in front: the top-most shown and enabled one (a click elsewhere may
  // have taken the activation from it), null for none.
  template <class Dialog>
  static Dialog* ModalInFront() {
    for (HWND h : invariants::ShownTopLevels()) {
      if (!::IsWindowEnabled(h)) continue;
      CWnd* w = CWnd::FromHandlePermanent(h);
      if (dynamic_cast<CYourNameDialog*>(w) || dynamic_cast<CYourBoyDialog*>(w) ||
          dynamic_cast<CStatisticsDialog*>(w) || dynamic_cast<CWhatDialog*>(w))
        return dynamic_cast<Dialog*>(w);
    }
    return nullptr;
  }

  // Which wait the program is in, for the run's summary and the failures.
  std::string WaitName() {
    if (ModalInFront<CYourNameDialog>()) return "name greeting";
    if (ModalInFront<CYourBoyDialog>()) return "height dialog";
    if (ModalInFront<CStatisticsDialog>()) return "statistics";
    if (ModalInFront<CWhatDialog>()) return "retort";
    if (t_.m_askNewGameDialog.m_hWnd && t_.m_askNewGameDialog.IsWindowVisible())
      return "new-game question";
    if (t_.m_idle) return "idle table";
    if (t_.m_waitingForAuctionDialog) return "auction panel";
    if (t_.m_selectingCards) return "choosing cards to show";
    if (!t_.m_busy)
      return t_.m_announcingAllowed ? "card, may announce"
             : t_.m_showAllowed     ? "card, may show"
                                    : "card";
    return "other";
  }

  // --- The actions ---------------------------------------------------------------------
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

  // One random input. New games are asked for rarely, so that most games run to their
  // end.
  void Act() {
    const int r = Roll(1000);
    if (r < 270) return ClickTable();
    if (r < 400) return MoveOverTable();
    if (r < 560) return UseMenu();
    if (r < 740) return PressKey();
    if (r < 900) return ClickDialog();
    if (r < 995) return CloseDialog();
    return AskNewGame();
  }

  // A click at a random point of the table's client area (the menu strip included),
  // except where it would choose "Դուրս գալ".
  void ClickTable() {
    CRect client;
    t_.GetClientRect(&client);
    const int x = Roll(client.Width()), y = Roll(client.Height());
    ClickTableAt(x, y);
  }
  void ClickTableAt(int x, int y) {
    lastAction_ = "click on the table at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    Click(t_.m_hWnd, x, y);
  }
  // Every click goes through here: one that would reach the table (directly, or through
  // the capture an open drop-down holds) on "Դուրս գալ" is left out.
  void Click(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(hwnd, &p);
    const bool toTable = hwnd == t_.m_hWnd || ::GetCapture() == t_.m_hWnd;
    if (toTable) {
      ::ScreenToClient(t_.m_hWnd, &p);
      if (t_.HitTestMenu(p.x, p.y) == MenuItem::Exit) return;
    }
    headless::Click(hwnd, x, y);
  }
  void MoveOverTable() {
    CRect client;
    t_.GetClientRect(&client);
    const int x = Roll(client.Width()), y = Chance(0.5) ? Roll(client.Height()) : Roll(300);
    lastAction_ = "pointer to (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    headless::MouseMove(t_.m_hWnd, x, y);
  }

  // The menu: its bar items clicked, the pointer moved over the open drop-downs (which
  // opens the sub-menus), and a row of an open drop-down chosen.
  void UseMenu() {
    if (t_.m_openMenu == 0) {
      const bool game = Chance(0.7);
      ClickTableAt(game ? 15 : 70, 8);
      return;
    }
    // Inside the open boxes (game drop-down with its sub-menus, or help).
    struct Box {
      int left, top, right, bottom;
    };
    std::vector<Box> boxes;
    if (t_.m_openMenu == 3)
      boxes.push_back({38, 18, 293, 115});
    else
      boxes.push_back({0, 18, 194, 241});
    if (t_.m_openMenu == 2) boxes.push_back({189, 91, 305, 296});
    if (t_.m_openMenu == 4) boxes.push_back({189, 19, 355, 62});
    const Box& b = boxes[Roll(static_cast<int>(boxes.size()))];
    const int x = b.left + Roll(b.right - b.left), y = b.top + Roll(b.bottom - b.top);
    if (Chance(0.5)) {
      lastAction_ =
          "pointer over the menu at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      headless::MouseMove(t_.m_hWnd, x, y);
    } else {
      ClickTableAt(x, y);
    }
  }

  // A key of the game's key table or one the dialogs take; it goes to the focus.
  void PressKey() {
    // F2 and F3 (a new game) come from AskNewGame, more rarely.
    static const UINT kKeys[] = {VK_F1,   VK_F5,    VK_F6,     VK_F9,     'T',    '5',
                                 '1',     '4',      VK_RETURN, VK_ESCAPE, VK_TAB, VK_UP,
                                 VK_DOWN, VK_SPACE, VK_LEFT,   VK_RIGHT,  'A'};
    const UINT key = kKeys[Roll(static_cast<int>(std::size(kKeys)))];
    lastAction_ = "key " + std::to_string(key);
    headless::KeyPress(key);
  }

  // The program's shown windows other than the main window: its dialogs, front first.
  std::vector<HWND> ShownDialogs() {
    std::vector<HWND> out = invariants::ShownTopLevels();
    HWND frame = ::GetAncestor(t_.m_hWnd, GA_ROOT);
    std::erase(out, frame);
    return out;
  }

  // A click at a random point of an open dialog, its caption and close box included.
  void ClickDialog() {
    const std::vector<HWND> dialogs = ShownDialogs();
    if (dialogs.empty()) return ClickTable();
    HWND d = dialogs[Roll(static_cast<int>(dialogs.size()))];
    RECT window{}, client{};
    ::GetWindowRect(d, &window);
    ::GetClientRect(d, &client);
    POINT origin{0, 0};
    ::ClientToScreen(d, &origin);
    const int x = window.left + Roll(window.right - window.left) - origin.x;
    const int y = window.top + Roll(window.bottom - window.top) - origin.y;
    lastAction_ = "click on a dialog at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    Click(d, x, y);
  }

  // A dialog closed: its close box, Esc or Enter.
  void CloseDialog() {
    const std::vector<HWND> dialogs = ShownDialogs();
    if (dialogs.empty()) return PressKey();
    HWND d = dialogs[Roll(static_cast<int>(dialogs.size()))];
    switch (Roll(3)) {
      case 0: {
        RECT window{};
        ::GetWindowRect(d, &window);
        POINT origin{0, 0};
        ::ClientToScreen(d, &origin);
        // The close box sits at the right end of the caption.
        const int x = window.right - 12 - origin.x, y = window.top + 12 - origin.y;
        lastAction_ = "close box of a dialog";
        Click(d, x, y);
        break;
      }
      case 1:
        lastAction_ = "Esc";
        headless::KeyPress(VK_ESCAPE);
        break;
      default:
        lastAction_ = "Enter";
        headless::KeyPress(VK_RETURN);
        break;
    }
  }

  // Input queued behind a move: a key of the game, a new game asked for and the question
  // answered (Enter is its "Yes") or closed (Esc) in the same breath, or a click on the
  // board or an open dialog. A click only after a move that left the menu alone: which
  // item a click reaches is known only while no drop-down can open before it is taken
  // (a click on a bar item opens its drop-down a moment later, after the queued input).
  void InputAfterMove() {
    const bool menuMove = player_.LastMove().find("menu") != std::string::npos;
    switch (Roll(5)) {
      case 0:
        return PressKey();
      case 1:
        return AskNewGame();
      case 2:
        if (menuMove) return PressKey();
        if (Chance(0.5)) return ClickDialog();
        {
          CRect client;
          t_.GetClientRect(&client);
          return ClickTableAt(Roll(client.Width()),
                              kMenuStripHeight + Roll(client.Height() - kMenuStripHeight));
        }
      default: {
        AskNewGame();
        const bool yes = Chance(0.5);
        headless::KeyPress(yes ? VK_RETURN : VK_ESCAPE);
        lastAction_ += yes ? ", Enter" : ", Esc";
        return;
      }
    }
  }

  // F2 or the menu's "Կոմպյուտերի հետ"; the question's answer comes in later steps.
  void AskNewGame() {
    const UINT key = Chance(0.8) ? VK_F2 : VK_F3;
    lastAction_ = key == VK_F2 ? "F2" : "F3";
    headless::KeyPress(key);
  }

  CChildView& t_;
  std::uint32_t seed_;
  std::mt19937 rng_;
  double noise_;
  gameplayer::GamePlayer player_;
  invariants::TableWatch watch_;
  RunResult result_;
  int games_ = 0;
  long maxSteps_ = 0;
  long progressStep_ = 0;
  std::uint64_t lastState_ = 0;
  int stuckSteps_ = 0;
  bool idle_ = true;
  std::uint64_t deal_ = 0;  // the deal of the last step in a game, and its number
  int dealNumber_ = 0;
  bool inStatistics_ = false;
  std::string lastAction_ = "none";
  std::string lastWait_ = "none";  // the wait of the last step
  static constexpr size_t kHistory = 12;
  std::deque<std::string> history_;
};

// The program's random source drawn from a generator of the run's seed.
class SeededProgramRandom {
 public:
  explicit SeededProgramRandom(std::uint32_t seed)
      : rng_(seed ^ 0x9E3779B9u), saved_(ReplaceRandomNumbers([this] {
          return std::uniform_int_distribution<int>(0, RAND_MAX)(rng_);
        })) {}
  ~SeededProgramRandom() { ReplaceRandomNumbers(std::move(saved_)); }
  SeededProgramRandom(const SeededProgramRandom&) = delete;
  SeededProgramRandom& operator=(const SeededProgramRandom&) = delete;

 private:
  std::mt19937 rng_;
  std::function<int()> saved_;
};

}  // namespace soak
