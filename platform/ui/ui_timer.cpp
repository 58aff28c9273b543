// Window timers: per (window, id), generated as WM_TIMER when retrieved after they are
// due, at most one pending each, repeating until killed.
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "window_core.h"

namespace platform::ui {
namespace {

// Besides limiting the rate, this floor keeps every interval above zero, which the division in
// TakeDueTimer relies on.
constexpr Millis kMinimumDelay = 10;

struct Timer {
  HWND hwnd = nullptr;
  UINT_PTR id = 0;
  Millis interval = 0;
  // An absolute time on the clock::Now scale, not a remaining delay.
  Millis due = 0;
};

std::vector<Timer>& Timers() {
  static std::vector<Timer>* timers = new std::vector<Timer>();
  return *timers;
}

// How often each (window, id) was set since the last reset, for the test driver.
std::map<std::pair<HWND, UINT_PTR>, int>& SetCounts() {
  static auto* counts = new std::map<std::pair<HWND, UINT_PTR>, int>();
  return *counts;
}

}  // namespace

// Picks the timer that has been due longest; on a tie the one set first wins. Without remove the
// due time stays put, so the next call can return the same expiry again.
bool TakeDueTimer(HWND filter, bool remove, MSG* out) {
  auto& timers = Timers();
  Millis now = clock::Now();
  Timer* best = nullptr;
  for (Timer& t : timers) {
    if (t.due > now || !PassesWindowFilter(filter, t.hwnd)) continue;
    if (!best || t.due < best->due) best = &t;
  }
  if (!best) return false;
  *out = MSG{};
  out->hwnd = best->hwnd;
  out->message = WM_TIMER;
  out->wParam = best->id;
  if (remove) {
    // The timer keeps its rhythm; expiries missed meanwhile merge into this one.
    Millis periods = (now - best->due) / best->interval + 1;
    // With interval 100, due at 1000 and now 1250, periods is 3 and the next due time is 1300:
    // later than now, and still on the original grid.
    best->due += periods * best->interval;
  }
  return true;
}

// Returns -1 when no timer passes the filter, which WaitForWork takes as no deadline. The time may
// already lie in the past.
Millis NextTimerDue(HWND filter) {
  Millis next = -1;
  for (const Timer& t : Timers())
    if (PassesWindowFilter(filter, t.hwnd) && (next < 0 || t.due < next)) next = t.due;
  return next;
}

void KillTimersOf(HWND hwnd) {
  auto& timers = Timers();
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [&](const Timer& t) { return t.hwnd == hwnd; }),
               timers.end());
}

void ResetTimers() {
  Timers().clear();
  SetCounts().clear();
}

// Uses find instead of the index operator, so that asking about a timer does not add an entry.
int TimerSetCount(HWND hwnd, UINT_PTR id) {
  auto& counts = SetCounts();
  auto it = counts.find({hwnd, id});
  return it == counts.end() ? 0 : it->second;
}

int TimerCount() { return static_cast<int>(Timers().size()); }

std::vector<UINT_PTR> TimerIdsOf(HWND hwnd) {
  std::vector<UINT_PTR> ids;
  for (const Timer& t : Timers())
    if (t.hwnd == hwnd) ids.push_back(t.id);
  return ids;
}

}  // namespace platform::ui

using namespace platform::ui;

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  Window* w = Find(hwnd);
  // Callbacks are not supported: a timer is reported only through WM_TIMER, so a request with a
  // proc fails. A window being destroyed can gain no timers either.
  if (!w || w->destroying || proc) return 0;
  Millis interval = std::max<Millis>(kMinimumDelay, static_cast<Millis>(elapseMs));
  Millis due = platform::clock::Now() + interval;
  ++SetCounts()[{hwnd, id}];
  auto& timers = Timers();
  for (Timer& t : timers) {
    // Setting an existing pair again restarts it from now with the new interval instead of adding
    // a second timer.
    if (t.hwnd == hwnd && t.id == id) {
      t.interval = interval;
      t.due = due;
      NoteActivity();
      // Zero would mean failure, so id 0 reports 1. The timer itself keeps id 0, in WM_TIMER as
      // well as for KillTimer.
      return id == 0 ? 1 : id;
    }
  }
  timers.push_back(Timer{hwnd, id, interval, due});
  NoteActivity();
  return id == 0 ? 1 : id;
}

// WM_TIMER is made only at retrieval, so once the entry is gone no queued message from it is left
// behind.
BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  auto& timers = Timers();
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it == timers.end()) return FALSE;
  timers.erase(it);
  return TRUE;
}
