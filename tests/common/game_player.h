// A scripted player who plays whole games against the computer in the program's own main
// window, headless, through the input a person gives: clicks on the greeting's on-screen
// keyboard, on the auction panel's radio buttons, value box, kaput box and buttons, on
// his cards, on the menu, the show button and the height dialog's controls, and the
// keys of the table (F2, F5, the announcement keys). It acts only when the program waits
// for the user (the idle moments of the message loops on the virtual clock), so every
// timer, voice and pause of the game runs as in a real game.
//
// The player decides as a computer seat would in his place (a seat player of his own
// fed with his hand and the bids on the table), with a share of random but legal moves;
// his cards are chosen at random among those the table's own rules allow. Its choices
// come from its own generator, so a seed (with the program's random source seeded alike)
// gives the same game every time.
//
// Step at a time: WaitingFor says what the program waits for now, Step makes one move
// for it. Some moves are a few inputs made on consecutive idle moments (a bid is a click
// on the suit, the typed value, the kaput box and the button); a move under way is
// dropped when the program no longer waits for it, so input made by others in between
// (a test's own clicks and keys, random input) is fine. Play runs the main loop and asks
// at every idle moment who acts; PlayUntil and PlayGame are built on it.
//
// Windows that lie over what the player must click (the score sheet after a deal, a
// dialog opened from the menu) are closed by their close box first, as a person would.
// With KEMO_PLAYER_TRACE set in the environment every input is written to stderr.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "afx_wnd.h"
#include "clock.h"
#include "dialogs/ask_new_game_dialog.h"
#include "dialogs/score_table.h"
#include "dialogs/statistics_dialog.h"
#include "dialogs/vekam_dialog.h"
#include "dialogs/what_dialog.h"
#include "dialogs/your_boy_dialog.h"
#include "dialogs/your_name_dialog.h"
#include "headless.h"
#include "model/announcements.h"
#include "model/auction_order.h"
#include "model/bid.h"
#include "model/card.h"
#include "model/deal.h"
#include "seats/auto_player.h"
#include "table/board_layout.h"
#include "table/child_view.h"
#include "table/menu_items.h"
#include "window_api.h"

namespace gameplayer {

namespace headless = platform::headless;

// What the program waits for.
enum class Waiting {
  kNothing,          // nothing the user can answer (idle table: a new game may be asked for)
  kName,             // the greeting asks the user's name
  kBid,              // the auction panel
  kCard,             // the user's card (he may also declare in the first trick, show later)
  kChoosingCards,    // the user raises the cards he shows
  kHeight,           // the height dialog
  kRetort,           // the "What???" retort
  kStatistics,       // the statistics at the end of a game
  kNewGameQuestion,  // the new-game question, asked during a game
  kPlayAgain,        // the question whether to play again, after a game's end
};

inline const char* WaitingName(Waiting w) {
  switch (w) {
    case Waiting::kNothing: return "nothing";
    case Waiting::kName: return "the name";
    case Waiting::kBid: return "a bid";
    case Waiting::kCard: return "a card";
    case Waiting::kChoosingCards: return "cards to show";
    case Waiting::kHeight: return "a height";
    case Waiting::kRetort: return "the retort to be closed";
    case Waiting::kStatistics: return "the statistics to be closed";
    case Waiting::kNewGameQuestion: return "the new-game question";
    case Waiting::kPlayAgain: return "the question to play again";
  }
  return "?";
}

// How the scripted user plays: chances from 0 to 1.
struct Style {
  double randomCall = 0.2;      // a call at random (legal) instead of the seat's own
  double declare = 0.9;         // he declares the combination he holds
  double declareByMenu = 0.4;   // ... by the announce sub-menu instead of the key
  double bluff = 0.05;          // without a combination, he declares a kind he lacks
  double show = 0.9;            // he shows his declaration when he must
  double showByMenu = 0.3;      // ... by the menu item instead of F5
  double withdraw = 0.1;        // he withdraws in the height dialog
  double randomCard = 0.2;      // a legal card at random instead of the seat's own
  double refusedCard = 0.05;    // he first clicks a card the rules refuse
  bool playAgain = false;       // yes to the question after the game's end
};

// What a played game gave.
struct GameRecord {
  int dealsDealt = 0;   // the deals dealt, redeals included
  int dealsScored = 0;  // the rows of the score sheet
  int totalOurs = 0, totalTheirs = 0;  // as the statistics window showed them
  bool statisticsShown = false;
  bool playAgainAsked = false;  // the question after the statistics
  int moves = 0;
  std::map<std::string, int> made;  // moves by kind ("bid", "card", "declared by key" ...)
  // At every move: what was awaited and the four bubbles (ArmSCII-8), one line each.
  std::vector<std::string> bubbles;
  std::string problem;  // empty when the game went as a game goes
};

class GamePlayer {
 public:
  GamePlayer(CChildView& table, unsigned seed, Style style = {})
      : t_(table), rng_(seed), style_(style) {}

  // Called before each move with what the program waits for (pictures, checks).
  std::function<void(Waiting)> beforeMove;

  // The modal dialog the program runs now: the top-most visible and enabled window of a
  // modal kind (it need not be the active one: a click on another window may have
  // taken the activation); null for none.
  static CWnd* ModalInFront() {
    for (HWND h = ::GetWindow(::GetDesktopWindow(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
      if (!::IsWindowVisible(h) || !::IsWindowEnabled(h)) continue;
      CWnd* w = CWnd::FromHandlePermanent(h);
      if (dynamic_cast<CWhatDialog*>(w) || dynamic_cast<CYourNameDialog*>(w) ||
          dynamic_cast<CYourBoyDialog*>(w) || dynamic_cast<CStatisticsDialog*>(w))
        return w;
    }
    return nullptr;
  }

  Waiting WaitingFor() const {
    CWnd* front = ModalInFront();
    if (dynamic_cast<CWhatDialog*>(front)) return Waiting::kRetort;
    if (dynamic_cast<CYourNameDialog*>(front)) return Waiting::kName;
    if (dynamic_cast<CYourBoyDialog*>(front)) return Waiting::kHeight;
    if (dynamic_cast<CStatisticsDialog*>(front)) return Waiting::kStatistics;
    const bool question = t_.m_askNewGameDialog.m_hWnd && t_.m_askNewGameDialog.IsWindowVisible();
    if (t_.m_idle) return question ? Waiting::kPlayAgain : Waiting::kNothing;
    if (question) return Waiting::kNewGameQuestion;
    if (t_.m_waitingForAuctionDialog && t_.m_vekamDialog.m_hWnd &&
        t_.m_vekamDialog.IsWindowVisible())
      return Waiting::kBid;
    if (!t_.m_busy) return t_.m_selectingCards ? Waiting::kChoosingCards : Waiting::kCard;
    return Waiting::kNothing;
  }

  // One move for what the program waits for; false when there is none to make. A move
  // queues input; a planned input that is not needed (a box already ticked) is passed
  // over within the same move.
  bool Step() {
    for (int tries = 0; tries < 16; ++tries) {
      const Waiting now = WaitingFor();
      if (!plan_.empty() && plan_.front().when != now) plan_.clear();
      if (plan_.empty()) Decide(now);
      if (plan_.empty()) return false;
      if (tries == 0) {
        if (beforeMove) beforeMove(now);
        Snapshot(now);
      }
      Action& a = plan_.front();
      last_ = a.what;
      if (std::getenv("KEMO_PLAYER_TRACE"))
        std::fprintf(stderr, "move %d: %s (%s)\n", record_.moves, a.what.c_str(), WaitingName(now));
      const int before = headless::PendingInput();
      if (a.act()) {
        if (a.last) ++record_.made[a.what];
        plan_.pop_front();
      }
      if (headless::PendingInput() != before) {
        ++record_.moves;
        return true;
      }
    }
    return false;
  }
  const std::string& LastMove() const { return last_; }
  const GameRecord& Record() const { return record_; }

  // Who acts at an idle moment of Play.
  enum class Turn {
    kPlayer,  // the player makes his move
    kOther,   // the caller has made input of its own (it must have queued some)
    kStop,    // the run ends here: the main loop returns
  };

  // Runs the program's main loop; at each idle moment `each` says who acts. Ends when
  // `each` says kStop (true), or with a problem (false, and Record().problem says it):
  // the player has no move for what the program waits for, or `maxMoves` more moves were
  // made. kStop belongs to the waits of the main loop (the auction panel, the user's
  // card, the idle table and its questions); a stop inside the loop of a modal dialog
  // would end that dialog. After a return the next call runs the main loop again from
  // where the game stands.
  bool Play(const std::function<Turn()>& each, int maxMoves = 5000) {
    bool stopped = false;
    const int limit = record_.moves + maxMoves;
    headless::SetIdleHook([&] {
      const Turn turn = each();
      if (turn == Turn::kOther) return;
      if (turn == Turn::kStop) {
        stopped = true;
      } else if (record_.moves >= limit) {
        record_.problem = "no end after " + std::to_string(maxMoves) + " moves";
      } else if (!Step()) {
        record_.problem = std::string("the program waits for ") + WaitingName(WaitingFor()) +
                          " and the player has no move";
      } else {
        return;
      }
      ::PostQuitMessage(0);
    });
    t_.RunMainLoop();
    headless::SetIdleHook({});
    return stopped;
  }

  // Plays until `stop` holds at an idle moment of the main loop (see Play).
  bool PlayUntil(const std::function<bool()>& stop, int maxMoves = 5000) {
    return Play([&] { return stop() ? Turn::kStop : Turn::kPlayer; }, maxMoves);
  }

  // From the idle table (or the question after a game) to the question whether to play
  // again after the next game's end, every move made by the player.
  GameRecord PlayGame(int maxMoves = 5000) {
    record_ = GameRecord{};
    record_.playAgainAsked = PlayUntil(
        [this] { return record_.statisticsShown && WaitingFor() == Waiting::kPlayAgain; },
        maxMoves);
    return record_;
  }

  // The point of slot 1 to 8 of the user's row that a click plays (client coordinates of
  // the table): on the part the next slot leaves visible, in the band below raised cards.
  CPoint SlotPoint(int slot) const {
    const BoardLayout b = t_.Layout();
    return CPoint(b.X0 + kSlotStep * (slot - 1) + 10, b.B - 10);
  }

 private:
  struct Action {
    Waiting when;
    std::string what;
    std::function<bool()> act;  // false: it has to be made again (something lay over it)
    bool last = true;           // the move's last input (moves are counted by it)
  };

  double Chance() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  // Appends one input of a move; the move's inputs follow each other without another
  // move between them.
  void Plan(Waiting when, std::string what, std::function<bool()> act) {
    if (!plan_.empty() && plan_.back().what == what) plan_.back().last = false;
    plan_.push_back({when, std::move(what), std::move(act)});
  }

  void Snapshot(Waiting now) {
    std::string line = WaitingName(now);
    for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
      line += '|';
      line += t_.m_bubbleText[seat].str();
    }
    if (record_.bubbles.empty() || record_.bubbles.back() != line) record_.bubbles.push_back(line);
  }

  // --- Input --------------------------------------------------------------------------
  // Clicks a moment apart: two clicks at one spot within the double-click time would
  // make a double click.
  static void LetTimePass() { platform::clock::JumpTo(platform::clock::Now() + 600); }

  // The top-level window of a window.
  static HWND Top(HWND hwnd) { return ::GetAncestor(hwnd, GA_ROOT); }

  // A click at client point (x, y) of `hwnd`; when another top-level window lies over
  // that point, its close box is clicked instead and false returned.
  bool ClickAt(HWND hwnd, int x, int y) {
    POINT screen{x, y};
    ::ClientToScreen(hwnd, &screen);
    const HWND under = ::WindowFromPoint(screen);
    if (under && Top(under) != Top(hwnd)) {
      CloseCover(Top(under));
      return false;
    }
    LetTimePass();
    headless::Click(hwnd, x, y);
    return true;
  }
  bool ClickControl(HWND dialog, int id) {
    const HWND control = ::GetDlgItem(dialog, id);
    if (!control) return true;  // gone: nothing to click
    RECT r{};
    ::GetWindowRect(control, &r);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(dialog, &p);
    return ClickAt(dialog, p.x, p.y);
  }
  void CloseCover(HWND cover) {
    RECT client{};
    ::GetClientRect(cover, &client);
    POINT box{client.right - 10, -10};
    POINT screen = box;
    ::ClientToScreen(cover, &screen);
    LetTimePass();
    if (::SendMessageA(cover, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTCLOSE) {
      headless::Click(cover, box.x, box.y);
    } else {
      headless::Click(cover, 3, 3);  // activated, then Esc closes it
      headless::KeyPress(VK_ESCAPE);
    }
    ++record_.made["closed a window over the table"];
  }
  // A key for the table window: the table first gets the focus back, by a click on the
  // empty end of the menu strip, when it has not got it.
  bool TableKey(UINT vk) {
    if (::GetFocus() != t_.m_hWnd) {
      if (ClickAt(t_.m_hWnd, 400, 8)) ++record_.made["clicked the table for the keys"];
      return false;
    }
    headless::KeyPress(vk);
    return true;
  }
  bool ClickMenuItem(int id) {
    const CRect row = MenuItemShapeOf(id, t_.m_soundOn != 0).row;
    return ClickAt(t_.m_hWnd, row.left + 20, (row.top + row.bottom) / 2);
  }
  bool PointAtMenuItem(int id) {
    const CRect row = MenuItemShapeOf(id, t_.m_soundOn != 0).row;
    headless::MouseMove(t_.m_hWnd, row.left + 20, (row.top + row.bottom) / 2);
    return true;
  }
  // Plans the way to a game menu item: the bar item "Խաղ", then the pointer onto the
  // sub-menu's item when it has one, then the item.
  void PlanMenu(Waiting when, const std::string& what, int sub, int item) {
    Plan(when, what, [this] { return ClickMenuItem(MenuItem::Game); });
    if (sub != 0) Plan(when, what, [this, sub] { return PointAtMenuItem(sub); });
    Plan(when, what, [this, item] { return ClickMenuItem(item); });
  }

  // --- Decisions ----------------------------------------------------------------------
  void Decide(Waiting now) {
    switch (now) {
      case Waiting::kNothing:
        // Only a new game can be asked for, by F2.
        if (t_.m_idle) Plan(now, "new game by F2", [this] { return TableKey(VK_F2); });
        return;
      case Waiting::kName: return DecideName();
      case Waiting::kBid: return DecideBid();
      case Waiting::kCard: return DecideCard();
      case Waiting::kChoosingCards: return DecideShownCards();
      case Waiting::kHeight: return DecideHeight();
      case Waiting::kRetort:
        Plan(now, "retort closed", [] {
          return ClickFront(CWhatDialog::kSorryId);
        });
        return;
      case Waiting::kStatistics: {
        auto* statistics = dynamic_cast<CStatisticsDialog*>(ModalInFront());
        record_.statisticsShown = true;
        record_.totalOurs = statistics->m_ourTotal;
        record_.totalTheirs = statistics->m_theirTotal;
        record_.dealsDealt = t_.m_dealNumber;
        record_.dealsScored = g_ScoreRowCount;
        Plan(now, "statistics closed", [] { return ClickFront(CStatisticsDialog::kCloseId); });
        return;
      }
      case Waiting::kNewGameQuestion:
        Plan(now, "new game refused", [this] {
          return ClickControl(t_.m_askNewGameDialog.m_hWnd, CAskNewGameDialog::kNoId);
        });
        return;
      case Waiting::kPlayAgain:
        Plan(now, style_.playAgain ? "plays again" : "plays no more", [this] {
          return ClickControl(t_.m_askNewGameDialog.m_hWnd, style_.playAgain
                                                                ? CAskNewGameDialog::kYesId
                                                                : CAskNewGameDialog::kNoId);
        });
        return;
    }
  }

  // A control of the modal dialog in front.
  static bool ClickFront(int id) {
    CWnd* modal = ModalInFront();
    if (!modal) return true;
    const HWND front = modal->m_hWnd;
    const HWND control = ::GetDlgItem(front, id);
    if (!control) return true;
    RECT r{};
    ::GetWindowRect(control, &r);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(front, &p);
    LetTimePass();
    headless::Click(front, p.x, p.y);
    return true;
  }

  // The greeting: the name in the box selected, then a name of three to six letters
  // typed over it on the on-screen keyboard, its first letter a capital.
  void DecideName() {
    const int letters = 3 + Below(4);
    auto key = [](int i) { return [i] { return ClickFront(CYourNameDialog::kFirstKeyId + i); }; };
    Plan(Waiting::kName, "name given", [] {
      ClickFront(CYourNameDialog::kNameBoxId);
      headless::KeyPress(VK_HOME);
      headless::KeyDown(VK_SHIFT);
      headless::KeyPress(VK_END);
      headless::KeyUp(VK_SHIFT);
      return true;
    });
    Plan(Waiting::kName, "name given", [] { return ClickFront(CYourNameDialog::kCapitalId); });
    Plan(Waiting::kName, "name given", key(Below(ArmenianKeyboard::kKeyCount)));
    Plan(Waiting::kName, "name given", [] { return ClickFront(CYourNameDialog::kCapitalId); });
    for (int i = 1; i < letters; ++i)
      Plan(Waiting::kName, "name given", key(Below(ArmenianKeyboard::kKeyCount)));
    Plan(Waiting::kName, "name given", [] { return ClickFront(CYourNameDialog::kStartId); });
  }

  // --- The auction --------------------------------------------------------------------
  HWND Panel() const { return t_.m_vekamDialog.m_hWnd; }
  bool Enabled(int id) const { return ::IsWindowEnabled(::GetDlgItem(Panel(), id)) != FALSE; }

  // The player's own seat player, given his hand at the deal's first call.
  void FollowDeal() {
    if (shadowDeal_ == t_.m_dealNumber) return;
    shadowDeal_ = t_.m_dealNumber;
    shadow_ = std::make_unique<CAutoPlayer>(Seat::You);
    shadow_->NewDeal(t_.m_dealtHand[Seat::You], t_.m_firstBidder);
    declaredDecided_ = false;
    showDecided_ = false;
    playStarted_ = false;
    toldTricks_ = 0;
    chosen_ = {};
    combination_.clear();
  }

  // The call a computer seat would make in the user's place.
  Bid SeatCall(bool canBid, bool canDouble, bool canRedouble, int lowest) {
    Bid pass;
    pass.kind = BidKind::Pass;
    Bid call = pass;
    if (canRedouble) {
      if (shadow_->WantsRedouble(t_.m_bestBid)) call.kind = BidKind::Redouble;
      return call;
    }
    if (canDouble && shadow_->WantsDouble(t_.m_bestBid)) {
      call.kind = BidKind::Double;
      return call;
    }
    if (!canBid) return call;
    const Bid* last = t_.m_lastBid;
    const int n = BidNumberOf(Seat::You, t_.m_firstBidder, t_.m_auctionRound);
    const Bid previous = last[PreviousSeat(Seat::You)], partner = last[Seat::Partner],
              next = last[NextSeat(Seat::You)];
    switch (n) {
      case 1: call = shadow_->BidFirst(); break;
      case 2: call = shadow_->BidSecond(previous); break;
      case 3: call = shadow_->BidThird(partner, previous); break;
      default: call = shadow_->BidFourth(next, partner, previous, n == 4); break;
    }
    if (call.kind != BidKind::Contract) return pass;
    if (call.value < lowest || call.value > kHighestBidValue) return pass;
    return call;
  }

  // A legal call at random: mostly passes, now and then a contract a little above the
  // lowest value (a kaput one among them), a double or a redouble.
  Bid RandomCall(bool canBid, bool canDouble, bool canRedouble, int lowest, bool kaputBest) {
    Bid call;
    call.kind = BidKind::Pass;
    const double r = Chance();
    if (canRedouble && r < 0.3) {
      call.kind = BidKind::Redouble;
    } else if (canDouble && r < 0.12) {
      call.kind = BidKind::Double;
    } else if (canBid && lowest <= 17 && r < 0.4) {
      call.kind = BidKind::Contract;
      call.suit = Below(5);
      call.value = lowest + Below(3);
      call.kaput = kaputBest ? 1 : 0;
      if (!kaputBest && Chance() < 0.05) {
        call.value = std::max(call.value, kLowestKaputValue);
        call.kaput = 1;
      }
    }
    return call;
  }

  void DecideBid() {
    FollowDeal();
    const bool canBid = Enabled(CVekamDialog::kBidId), canDouble = Enabled(CVekamDialog::kDoubleId),
               canRedouble = Enabled(CVekamDialog::kRedoubleId);
    const CVekamDialog& panel = t_.m_vekamDialog;
    const int lowest = panel.m_state.value;
    const bool kaputBest = panel.m_state.kaput != 0;
    const Bid call = Chance() < style_.randomCall
                         ? RandomCall(canBid, canDouble, canRedouble, lowest, kaputBest)
                         : SeatCall(canBid, canDouble, canRedouble, lowest);
    const Waiting w = Waiting::kBid;
    auto press = [this](int id) { return [this, id] { return ClickControl(Panel(), id); }; };
    switch (call.kind) {
      case BidKind::Double: Plan(w, "double", press(CVekamDialog::kDoubleId)); return;
      case BidKind::Redouble: Plan(w, "redouble", press(CVekamDialog::kRedoubleId)); return;
      case BidKind::Contract: break;
      default: Plan(w, "pass", press(CVekamDialog::kPassId)); return;
    }
    const std::string what = call.kaput ? "kaput bid" : "bid";
    Plan(w, what, press(CVekamDialog::kFirstSuitId + call.suit));
    Plan(w, what, [this, value = call.value] {
      if (!ClickControl(Panel(), CVekamDialog::kValueId)) return false;
      headless::KeyPress(VK_HOME);
      headless::KeyDown(VK_SHIFT);
      headless::KeyPress(VK_END);
      headless::KeyUp(VK_SHIFT);
      headless::TypeText(std::to_string(value));
      return true;
    });
    Plan(w, what, [this, kaput = call.kaput != 0] {
      const bool ticked = t_.m_vekamDialog.m_kaputCheck.GetCheck() != 0;
      if (ticked == kaput || !Enabled(CVekamDialog::kKaputId)) return true;
      return ClickControl(Panel(), CVekamDialog::kKaputId);
    });
    Plan(w, what, press(CVekamDialog::kBidId));
  }

  // --- The tricks ---------------------------------------------------------------------
  // At his first turn of a deal's play: his seat player takes the contract, and he learns
  // his combination under the trump, its kind, height and cards (all eight of his cards
  // are still in his hand).
  void StartSeatPlay() {
    if (playStarted_) return;
    playStarted_ = true;
    CAutoPlayer& me = *shadow_;
    me.m_contract = t_.m_bestBid;
    me.m_ourContract = ContractIsOurs(t_.m_contractHolder);
    me.StartPlay();
    heldKind_ = me.GetAnnouncements();
    height_ = me.GetAnnouncementHeight();
    combination_.clear();
    for (int i = 1; i <= me.m_announcementCount && i <= 4; ++i) {
      const AnnouncementRecord& r = me.m_announcements[i];
      if (r.kind == RecordKind::FourOfAKind) {
        for (int s = 0; s < 4; ++s) combination_.push_back(Card(s, r.rank));
        continue;
      }
      // A sequence shows as many ranks from its top as its kind needs.
      for (int q = r.rank; q > r.rank - (r.kind + 2) && q >= 7; --q)
        combination_.push_back(Card(r.suit, q));
    }
  }

  Card CardAt(int slot) const { return GetNthCardOfHand(t_.m_dealtHand[Seat::You], slot); }
  bool InHand(int slot) const { return t_.m_slotState[Seat::You][slot] != SlotState::Played; }
  bool ClickSlot(int slot) {
    const CPoint p = SlotPoint(slot);
    return ClickAt(t_.m_hWnd, p.x, p.y);
  }
  // A click on the top of a raised card, which only a raised card covers: it lowers it.
  bool ClickRaisedTop(int slot) {
    const CPoint p = SlotPoint(slot);
    const BoardLayout b = t_.Layout();
    return ClickAt(t_.m_hWnd, p.x, b.B - b.H - 20);
  }

  // His seat player learns the tricks collected since his last card: the cards played
  // after his own.
  void FollowTricks() {
    const int collected = t_.m_trickNumber - 1;
    if (toldTricks_ >= collected || chosen_.trick != collected) return;
    toldTricks_ = collected;
    const int leader = t_.m_lastTrickLeader;
    const Card* c = t_.m_lastTrick;
    auto after = [&](int i) { return c[SeatInPlayOrder(leader, i)]; };
    switch ((Seat::You - leader + 4) % 4) {
      case 0: shadow_->TrickEnded(after(1), after(2), after(3)); break;
      case 1: shadow_->TrickEnded(after(2), after(3)); break;
      case 2: shadow_->TrickEnded(after(3)); break;
      default: shadow_->TrickEnded(); break;
    }
  }

  // The cards on the table before the user's, in playing order; returns their number.
  int CardsBefore(Card* before) const {
    const int place = (Seat::You - t_.m_leader + 4) % 4;
    for (int i = 0; i < place; ++i) before[i] = t_.m_tableCard[SeatInPlayOrder(t_.m_leader, i)];
    return place;
  }

  // Records the user's card in his seat player as its own choice records it.
  void RecordCard(int slot) {
    CAutoPlayer& me = *shadow_;
    Card before[3];
    const int place = CardsBefore(before);
    const Card card = CardAt(slot);
    me.m_hand.Remove(card.suit, card.rank);
    ++me.m_trickNumber;
    for (int i = 0; i < place; ++i) me.m_trick[i + 1] = before[i];
    me.m_trick[place + 1] = card;
    me.m_ourLead = place % 2 == 0;
    chosen_ = {t_.m_trickNumber, slot};
  }

  // The card of this turn: his seat player's, or now and then one at random among the
  // legal ones. Chosen once a turn, so that a move made again plays the same card.
  int ChooseCard(const std::vector<int>& legal) {
    if (chosen_.trick == t_.m_trickNumber && chosen_.slot != 0 && InHand(chosen_.slot))
      return chosen_.slot;
    CAutoPlayer& me = *shadow_;
    if (Chance() >= style_.randomCard) {
      Card before[3];
      const int place = CardsBefore(before);
      // Kept, in case the seat player chose a card the table would not take.
      const Hand hand = me.m_hand;
      const int trickNumber = me.m_trickNumber;
      const bool ourLead = me.m_ourLead;
      Card trick[5];
      std::copy(std::begin(me.m_trick), std::end(me.m_trick), trick);
      bool kemo = false;
      Card card;
      switch (place) {
        case 0: card = me.PlayLead(&kemo); break;
        case 1: card = me.PlaySecond(before[0], &kemo); break;
        case 2: card = me.PlayThird(before[0], before[1], &kemo); break;
        default: card = me.PlayFourth(before[0], before[1], before[2], &kemo); break;
      }
      for (int slot : legal) {
        if (CardAt(slot) != card) continue;
        chosen_ = {t_.m_trickNumber, slot};
        return slot;
      }
      ++record_.made["seat player's card refused"];
      me.m_hand = hand;
      me.m_trickNumber = trickNumber;
      me.m_ourLead = ourLead;
      std::copy(std::begin(trick), std::end(trick), me.m_trick);
    }
    const int slot = legal[Below(static_cast<int>(legal.size()))];
    RecordCard(slot);
    return slot;
  }

  void DecideCard() {
    FollowDeal();
    StartSeatPlay();
    FollowTricks();
    const Waiting w = Waiting::kCard;
    if (t_.m_openMenu != OpenMenu::None) {
      // A drop-down left open takes the next click: a click beside it closes it.
      Plan(w, "menu closed", [this] { return ClickAt(t_.m_hWnd, 400, 8); });
      return;
    }
    if (t_.m_trickNumber == 1 && t_.m_announcingAllowed && !declaredDecided_) {
      declaredDecided_ = true;
      int kind = 0;
      if (heldKind_ != 0 && Chance() < style_.declare) kind = heldKind_;
      if (heldKind_ == 0 && Chance() < style_.bluff) kind = 1 + Below(4);
      if (kind != 0) {
        static constexpr UINT kKeys[] = {0, 'T', '5', '1', '4'};
        if (kind <= 4 && Chance() >= style_.declareByMenu) {
          Plan(w, "declared by key", [this, kind] { return TableKey(kKeys[kind]); });
        } else {
          PlanMenu(w, "declared by menu", MenuItem::Announce,
                   MenuItem::FirstAnnouncement + kind - 1);
        }
        return;
      }
    }
    if (t_.m_showAllowed && !showDecided_) {
      showDecided_ = true;
      if (Chance() < style_.show) {
        if (Chance() < style_.showByMenu) {
          PlanMenu(w, "show asked by menu", 0, MenuItem::Show);
        } else {
          Plan(w, "show asked by F5", [this] { return TableKey(VK_F5); });
        }
        return;
      }
    }
    std::vector<int> legal, refused;
    for (int slot = 1; slot <= 8; ++slot) {
      if (!InHand(slot)) continue;
      (t_.IsLegalForUser(CardAt(slot)) ? legal : refused).push_back(slot);
    }
    if (!refused.empty() && Chance() < style_.refusedCard) {
      const int slot = refused[Below(static_cast<int>(refused.size()))];
      Plan(w, "refused card", [this, slot] { return ClickSlot(slot); });
      return;
    }
    if (legal.empty()) return;  // no card left: nothing to do
    const int slot = ChooseCard(legal);
    Plan(w, "card", [this, slot] { return ClickSlot(slot); });
  }

  // Raising the cards of the declaration still in the hand (lowering any other), then
  // the show button. With nothing to show he raises his rightmost card and either
  // presses the button all the same (the show is lost) or plays that card by a click
  // just below it, where no lowered card lies (which gives the show up).
  void DecideShownCards() {
    FollowDeal();
    StartSeatPlay();
    FollowTricks();
    const Waiting w = Waiting::kChoosingCards;
    const bool declaredHeld = t_.m_announcementKind[Seat::You] == heldKind_;
    std::vector<int> wanted;
    for (int slot = 1; slot <= 8; ++slot) {
      if (InHand(slot) && declaredHeld &&
          std::find(combination_.begin(), combination_.end(), CardAt(slot)) != combination_.end())
        wanted.push_back(slot);
    }
    const bool nothingToShow = wanted.empty();
    if (nothingToShow) {
      int rightmost = 0;
      for (int slot = 1; slot <= 8; ++slot) rightmost = InHand(slot) ? slot : rightmost;
      if (rightmost == 0) return;
      wanted.push_back(rightmost);
    }
    bool matches = true;
    for (int slot = 1; slot <= 8 && matches; ++slot) {
      if (!InHand(slot)) continue;
      const bool want = std::find(wanted.begin(), wanted.end(), slot) != wanted.end();
      const bool raised = t_.m_slotState[Seat::You][slot] == SlotState::Raised;
      if (want == raised) continue;
      matches = false;
      if (raised) {
        Plan(w, "card lowered", [this, slot] { return ClickRaisedTop(slot); });
      } else {
        Plan(w, "card raised", [this, slot] { return ClickSlot(slot); });
      }
    }
    if (!matches) return;
    const int last = wanted.back();
    if (nothingToShow && t_.IsLegalForUser(CardAt(last)) && Chance() < 0.5) {
      RecordCard(last);
      Plan(w, "card given up the show", [this, last] {
        const BoardLayout b = t_.Layout();
        return ClickAt(t_.m_hWnd, b.X0 + kSlotStep * (last - 1) + b.W - 5, b.B - 17);
      });
      return;
    }
    Plan(w, "shown", [this] {
      RECT r{};
      ::GetClientRect(t_.m_showButton.m_hWnd, &r);
      return ClickAt(t_.m_showButton.m_hWnd, r.right / 2, r.bottom / 2);
    });
  }

  // The height dialog: his height (as his combination has it), in trumps when it is;
  // now and then he withdraws.
  void DecideHeight() {
    auto* dialog = dynamic_cast<CYourBoyDialog*>(ModalInFront());
    const Waiting w = Waiting::kHeight;
    if (dialog->m_canWithdraw && Chance() < style_.withdraw) {
      Plan(w, "withdrawn", [] { return ClickFront(CYourBoyDialog::kWithdrawId); });
      return;
    }
    const int rank = height_ < 0 ? -height_ : height_;
    const int steps = std::clamp(14 - rank, 0, 14 - dialog->m_minHeight);
    Plan(w, "height", [steps] {
      // The keys go to the rank list: the dialog first gets the activation back.
      CWnd* modal = ModalInFront();
      if (modal && ::GetActiveWindow() != modal->m_hWnd) {
        LetTimePass();
        headless::Click(modal->m_hWnd, 3, 3);
        return false;
      }
      for (int i = 0; i < steps; ++i) headless::KeyPress(VK_DOWN);
      return true;
    });
    if (height_ < 0) {
      Plan(w, "height", [] {
        CWnd* modal = ModalInFront();
        const HWND box = modal ? ::GetDlgItem(modal->m_hWnd, CYourBoyDialog::kFromTrumpId) : nullptr;
        if (!box || !::IsWindowEnabled(box)) return true;
        return ClickFront(CYourBoyDialog::kFromTrumpId);
      });
    }
    Plan(w, "height", [] { return ClickFront(CYourBoyDialog::kAnswerId); });
  }

  CChildView& t_;
  std::mt19937 rng_;
  Style style_;
  std::deque<Action> plan_;
  std::string last_;
  GameRecord record_;
  // The deal the player's seat player follows, and what he found in it.
  int shadowDeal_ = -1;
  std::unique_ptr<CAutoPlayer> shadow_;
  bool declaredDecided_ = false, showDecided_ = false, playStarted_ = false;
  int toldTricks_ = 0;  // the tricks his seat player has learnt of
  struct {
    int trick = 0, slot = 0;
  } chosen_;  // the card of his latest turn
  int heldKind_ = 0, height_ = 0;
  std::vector<Card> combination_;
};

}  // namespace gameplayer
