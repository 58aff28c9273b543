// What must hold at the table whenever the program waits for the user, checked from the
// outside on a running program: the cards of the deal, the hands as drawn, the score,
// the timers, the dialogs and the threads. A TableWatch is asked at every wait; it keeps
// the tricks collected in the deal so far (the table itself keeps only the last one) and
// the first counts it saw, and returns what it found wrong as text (empty when all holds).
//
// - Cards: the four dealt hands hold the 32 cards once each. Each card of a seat is in
//   exactly one place: the seat's hand, the trick on the table, or a collected trick.
// - Hands as drawn: the user's slot k is in hand exactly while the k-th card of his dealt
//   hand is in his hand; another seat shows as many cards (backs or faces) as its seat
//   player holds, and while it shows faces they are the cards it has shown and holds. The pixels
//   agree: where a card in hand lies, the table's colour does not show, and where none lies it
//   does.
// - Score: the game's totals are the last row of the score table, whose rows are never
//   more than the deals dealt.
// - Drawing resources: no device context, pen, brush or region is left over from drawing,
//   each top-level window has its one surface, and the fonts stay below a bound.
// - Timers: when the program waits for the user, no timer runs (every timer of the game
//   is a step that is due at once or soon, so one still set is one a finished step left
//   behind).
// - Dialogs and threads: few top-level windows are shown at once (the modeless dialogs,
//   the main window and a few modal ones nested), the number of windows stays below a
//   bound, no worker thread runs in a game against the computer, and the process's
//   threads stay at most a few more than at the first check.
#pragma once
#include <dirent.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/score_table.h"
#include "headless.h"
#include "live_resources.h"
#include "model/card.h"
#include "model/deal.h"
#include "model/hand.h"
#include "table/board_layout.h"
#include "table/child_view.h"
#include "tests/common/cards_text.h"
#include "window_api.h"

namespace invariants {

// Threads of this process, from /proc.
inline int ProcessThreads() {
  int count = 0;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d)) count += e->d_name[0] != '.' ? 1 : 0;
    closedir(d);
  }
  return count;
}

// The program's shown top-level windows, front first.
inline std::vector<HWND> ShownTopLevels() {
  std::vector<HWND> out;
  for (HWND w = ::GetWindow(::GetDesktopWindow(), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
    if (::IsWindowVisible(w)) out.push_back(w);
  return out;
}

inline std::vector<Card> CardsOf(const SuitGroup* groups, int suits) {
  std::vector<Card> out;
  for (int s = 0; s < suits; ++s)
    for (int i = 0; i < groups[s].count && i < 8; ++i) out.push_back(Card(s, groups[s].rank[i]));
  return out;
}
inline std::vector<Card> CardsOf(const DealtHand& h) { return CardsOf(h.group, 4); }
inline std::vector<Card> CardsOf(const Hand& h) { return CardsOf(h.group, 5); }

// Cards kept in sets by their code (Card's own order is the order of play, not a sort key).
inline int Code(Card c) { return c.suit * 100 + c.rank; }
inline Card OfCode(int code) { return Card(code / 100, code % 100); }

class TableWatch {
 public:
  // Limits of the dialogs and threads check.
  static constexpr int kMostShownTopLevels = 14;
  static constexpr int kMoreWindowsAllowed = 200;
  static constexpr int kMoreThreadsAllowed = 2;
  static constexpr int kMoreFontsAllowed = 300;

  std::string Check(CChildView& t) {
    problems_.str("");
    problems_.clear();
    if (firstWindows_ < 0) {
      firstWindows_ = platform::CountLiveResources().windows;
      firstThreads_ = ProcessThreads();
    }
    if (!t.m_idle) {
      FollowDeal(t);
      CheckCards(t);
      CheckSlots(t);
      CheckDrawnHands(t);
    } else {
      dealKey_.clear();
    }
    CheckScore(t);
    CheckResources(t);
    return problems_.str();
  }

  // The cards collected in tricks of the current deal so far, by seat.
  const std::vector<Card>& Collected(int seat) const { return collected_[seat]; }

 private:
  std::ostringstream& Problem() { return problems_; }

  // A new deal (other hands dealt) starts an empty record of collected tricks; each trick
  // collected since the last check is added from the table's last trick.
  void FollowDeal(CChildView& t) {
    std::string key;
    for (int seat = 1; seat <= 4; ++seat)
      for (Card c : CardsOf(t.m_dealtHand[seat])) key += cards_text::CardText(c);
    if (key != dealKey_) {
      dealKey_ = key;
      trick_ = 1;
      for (auto& c : collected_) c.clear();
      complete_ = true;
    }
    if (t.m_trickNumber == trick_ + 1 && t.m_lastTrickAvailable) {
      for (int seat = 1; seat <= 4; ++seat) collected_[seat].push_back(t.m_lastTrick[seat]);
    } else if (t.m_trickNumber > trick_ + 1) {
      complete_ = false;  // more than one trick since the last look: only counts are checked
    } else if (t.m_trickNumber < trick_) {
      Problem() << "the trick number went back from " << trick_ << " to " << t.m_trickNumber
                << " in one deal\n";
    }
    trick_ = t.m_trickNumber;
  }

  const Hand& HandOf(CChildView& t, int seat) {
    return seat == Seat::You ? t.m_userHand : t.SeatPlayer(seat).m_hand;
  }

  void CheckCards(CChildView& t) {
    std::set<int> all;
    for (int seat = 1; seat <= 4; ++seat) {
      const std::vector<Card> dealt = CardsOf(t.m_dealtHand[seat]);
      if (dealt.size() != 8)
        Problem() << "seat " << seat << " was dealt " << dealt.size() << " cards\n";
      for (Card c : dealt) {
        if (c.suit < 0 || c.suit > 3 || c.rank < 7 || c.rank > 14)
          Problem() << "seat " << seat << " was dealt a card that does not exist\n";
        if (!all.insert(Code(c)).second)
          Problem() << cards_text::CardText(c) << " was dealt twice\n";
      }
    }
    if (all.size() != 32) Problem() << "the deal holds " << all.size() << " cards, not 32\n";

    const int tricksDone = t.m_trickNumber - 1;
    for (int seat = 1; seat <= 4; ++seat) {
      std::set<int> dealt;
      for (Card c : CardsOf(t.m_dealtHand[seat])) dealt.insert(Code(c));
      std::multiset<int> places;
      const std::vector<Card> hand = CardsOf(HandOf(t, seat));
      for (Card c : hand) places.insert(Code(c));
      const Card onTable = t.m_tableCard[seat];
      const bool plays = onTable.suit != Suit::NoTrump;
      if (plays) places.insert(Code(onTable));
      if (complete_)
        for (Card c : collected_[seat]) places.insert(Code(c));
      for (int code : std::set<int>(places.begin(), places.end())) {
        const std::string card = cards_text::CardText(OfCode(code));
        if (!dealt.count(code))
          Problem() << "seat " << seat << " has " << card << ", which it was not dealt\n";
        else if (places.count(code) > 1)
          Problem() << card << " of seat " << seat << " is in " << places.count(code)
                    << " places\n";
      }
      const size_t inPlay = hand.size() + (plays ? 1 : 0);
      if (inPlay != static_cast<size_t>(8 - tricksDone))
        Problem() << "seat " << seat << ": " << inPlay
                  << " cards in its hand and on the table in trick " << t.m_trickNumber << "\n";
      if (complete_ && collected_[seat].size() != static_cast<size_t>(tricksDone))
        Problem() << "seat " << seat << ": " << collected_[seat].size() << " cards collected in "
                  << tricksDone << " tricks\n";
    }
  }

  void CheckSlots(CChildView& t) {
    for (int seat = 1; seat <= 4; ++seat) {
      std::set<int> hand;
      for (Card c : CardsOf(HandOf(t, seat))) hand.insert(Code(c));
      int held = 0, faces = 0;
      for (int slot = 1; slot <= 8; ++slot) {
        const int state = t.m_slotState[seat][slot];
        if (state < 0 || state > 2)
          Problem() << "seat " << seat << " slot " << slot << " in state " << state << "\n";
        held += state != SlotState::Played ? 1 : 0;
        faces += state == SlotState::Raised ? 1 : 0;
        if (seat == Seat::You) {
          const Card c = GetNthCardOfHand(t.m_dealtHand[Seat::You], slot);
          const bool inHand = hand.count(Code(c)) == 1;
          if ((state != SlotState::Played) != inHand)
            Problem() << "the user's slot " << slot << " (" << cards_text::CardText(c)
                      << ") is in state " << state << " but the card is " << (inHand ? "" : "not ")
                      << "in his hand\n";
        }
      }
      if (held != static_cast<int>(hand.size()))
        Problem() << "seat " << seat << " shows " << held << " cards and holds " << hand.size()
                  << "\n";
      if (seat == Seat::You) {
        if (faces > 0 && !t.m_selectingCards)
          Problem() << "the user has raised cards while not choosing cards to show\n";
        continue;
      }
      // Shown cards go face down again when the user plays his next card; the seat's list
      // of them is then kept as it is.
      if (faces == 0) continue;
      if (faces != t.m_revealedCount[seat])
        Problem() << "seat " << seat << " shows " << faces << " faces for "
                  << t.m_revealedCount[seat] << " shown cards\n";
      for (int k = 1; k <= t.m_revealedCount[seat] && k < 10; ++k)
        if (!hand.count(Code(t.m_revealedCards[seat][k])))
          Problem() << "seat " << seat << " shows "
                    << cards_text::CardText(t.m_revealedCards[seat][k])
                    << ", which it does not hold\n";
    }
  }

  // Probes one point of each slot: the table's colour shows there exactly when no card in
  // hand covers it. Points near a card's edge, under an open drop-down or a speech bubble
  // are left out.
  void CheckDrawnHands(CChildView& t) {
    if (t.m_openMenu != 0 || t.m_waitingForCards || t.m_hWnd == nullptr) return;
    const BoardLayout b = t.Layout();
    if (b.W <= 0) return;
    std::vector<CRect> covered;
    for (int seat = 1; seat <= 4; ++seat)
      if (!t.m_bubbleText[seat].IsEmpty()) covered.push_back(BubbleOf(b, seat).area);
    for (int seat = 1; seat <= 4; ++seat) {
      std::vector<CRect> cards;
      for (int slot = 1; slot <= 8; ++slot) {
        const int state = t.m_slotState[seat][slot];
        if (state == SlotState::Played) continue;
        const CPoint at = SlotOrigin(b, seat, slot, state);
        cards.emplace_back(at.x, at.y, at.x + b.W, at.y + b.H);
      }
      for (int slot = 1; slot <= 8; ++slot) {
        for (int state : {SlotState::InHand, SlotState::Raised}) {
          const CPoint at = SlotOrigin(b, seat, slot, state);
          for (const CPoint probe :
               {CPoint(at.x + 12, at.y + 12), CPoint(at.x + b.W / 2, at.y + b.H / 2),
                CPoint(at.x + b.W - 10, at.y + b.H - 12)})
            ProbeHand(t, seat, slot, probe, cards, covered);
        }
      }
    }
  }

  void ProbeHand(CChildView& t, int seat, int slot, CPoint probe, const std::vector<CRect>& cards,
                 const std::vector<CRect>& covered) {
    bool inside = false, near = false;
    for (const CRect& c : cards) {
      CRect inner = c, outer = c;
      inner.DeflateRect(6, 6);
      outer.InflateRect(1, 1);
      inside = inside || inner.PtInRect(probe);
      near = near || (outer.PtInRect(probe) && !inner.PtInRect(probe));
    }
    for (const CRect& r : covered) near = near || r.PtInRect(probe);
    if (near && !inside) return;
    const COLORREF pixel = platform::headless::ReadWindowPixel(t.m_hWnd, probe.x, probe.y);
    if (pixel == platform::headless::kInvalidColor) return;
    const bool table = pixel == t.m_tableColour;
    if (inside == !table) return;
    Problem() << "seat " << seat << ": at (" << probe.x << ", " << probe.y << ") "
              << (inside ? "the table shows where a card in hand lies"
                         : "a card is drawn where none is held")
              << " (near slot " << slot << ")\n";
  }

  void CheckScore(CChildView& t) {
    const int rows = g_ScoreRowCount;
    if (rows < 0 || rows > t.m_dealNumber)
      Problem() << rows << " score rows after " << t.m_dealNumber << " deals\n";
    if (t.m_idle) return;
    const int ours = rows > 0 ? g_ScoreOurs[LastScoreRow()] : 0;
    const int theirs = rows > 0 ? g_ScoreTheirs[LastScoreRow()] : 0;
    if (ours != t.m_totalOurs || theirs != t.m_totalTheirs)
      Problem() << "totals " << t.m_totalOurs << " : " << t.m_totalTheirs
                << " but the score table's last row " << ours << " : " << theirs << "\n";
  }

  // Drawing objects live only while something draws, a surface only with its top-level
  // window; the few made for the whole run (a class's brush, the layer's own) are there
  // from the first check on. Fonts are kept by the controls that first drew with them, so
  // they only have a bound.
  void CheckDrawingResources(const platform::LiveResources& now) {
    int topLevels = 0;
    for (HWND w = ::GetWindow(::GetDesktopWindow(), GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
      ++topLevels;
    if (first_.windows < 0) {
      first_ = now;
      firstSurfacesBeyondWindows_ = now.surfaces - topLevels;
    }
    if (now.deviceContexts != 0) Problem() << now.deviceContexts << " device contexts alive\n";
    if (now.pens != first_.pens || now.brushes != first_.brushes || now.regions != first_.regions)
      Problem() << "drawing objects alive: " << platform::Describe(now) << "; at the start "
                << platform::Describe(first_) << "\n";
    if (now.fonts > first_.fonts + kMoreFontsAllowed)
      Problem() << now.fonts << " fonts alive, " << first_.fonts << " at the start\n";
    if (now.surfaces - topLevels != firstSurfacesBeyondWindows_)
      Problem() << now.surfaces << " surfaces for " << topLevels << " top-level windows\n";
  }

  void CheckResources(CChildView& t) {
    const platform::LiveResources now = platform::CountLiveResources();
    CheckDrawingResources(now);
    if (now.timers != 0) {
      Problem() << now.timers << " timers run while the program waits for the user";
      for (UINT_PTR id : platform::TimersOf(t.m_hWnd)) Problem() << " (table " << id << ")";
      Problem() << "\n";
    }
    if (now.workers != 0)
      Problem() << now.workers << " worker threads run in a game against the computer\n";
    if (now.windows > firstWindows_ + kMoreWindowsAllowed)
      Problem() << now.windows << " windows, " << firstWindows_ << " at the start\n";
    const int shown = static_cast<int>(ShownTopLevels().size());
    if (shown > kMostShownTopLevels) Problem() << shown << " top-level windows shown\n";
    const int threads = ProcessThreads();
    if (threads > firstThreads_ + kMoreThreadsAllowed)
      Problem() << threads << " threads, " << firstThreads_ << " at the start\n";
  }

  std::ostringstream problems_;
  std::string dealKey_;
  int trick_ = 1;
  bool complete_ = true;
  std::vector<Card> collected_[5];
  int firstWindows_ = -1;
  int firstThreads_ = 0;
  platform::LiveResources first_{-1};
  int firstSurfacesBeyondWindows_ = 0;
};

}  // namespace invariants
