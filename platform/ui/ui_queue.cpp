// The message queue of the user-interface thread.
//
// Retrieval order: messages sent from other threads are delivered first (inside the
// retrieval call), then posted messages, then input, then WM_QUIT, then WM_PAINT
// (generated from update regions), then WM_TIMER (generated when due). A filtered
// retrieval takes the first message that passes and leaves every other one queued in
// its order. Waiting blocks on the backend (no spinning); headless, while nothing but a
// timer can give work and no worker thread runs, the clock jumps to the timer instead.
#include <algorithm>
#include <atomic>

#include "afx_thread.h"
#include "window_core.h"

namespace platform::ui {
namespace {


void Complete(SentItem* item, LRESULT result) {
  {
    std::lock_guard<std::mutex> lock(Q().mu);
    item->result = result;
    item->done = true;
  }
  Q().cv.notify_all();
}

bool TakePosted(HWND filter, UINT lo, UINT hi, bool remove, MSG* out) {
  Queue& q = Q();
  std::lock_guard<std::mutex> lock(q.mu);
  for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
    if (InRange(it->message, lo, hi) && PassesWindowFilter(filter, it->hwnd)) {
      *out = *it;
      if (remove) q.posted.erase(it);
      return true;
    }
  }
  return false;
}

bool TakeRouted(size_t from, HWND filter, UINT lo, UINT hi, bool remove, MSG* out) {
  auto& in = Q().input;
  for (size_t i = from; i < in.size(); ++i) {
    if (InRange(in[i].message, lo, hi) && PassesWindowFilter(filter, in[i].hwnd)) {
      *out = in[i];
      if (remove) in.erase(in.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

bool TakeInput(HWND filter, UINT lo, UINT hi, bool remove, MSG* out) {
  if (TakeRouted(0, filter, lo, hi, remove, out)) return true;
  // Raw input is routed as late as possible, one event at a time, so that routing sees
  // the capture, focus and windows left by the messages dispatched before it.
  while (HasRaw()) {
    size_t before = Q().input.size();
    RouteNextRaw();
    if (TakeRouted(std::min(before, Q().input.size()), filter, lo, hi, remove, out)) return true;
  }
  return false;
}

bool Retrieve(MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
  ServeSentMessages();
  if (TakePosted(filter, lo, hi, remove, out)) return true;
  if (TakeInput(filter, lo, hi, remove, out)) return true;
  Queue& q = Q();
  if (q.quit) {
    // WM_QUIT passes every filter.
    *out = MSG{};
    out->message = WM_QUIT;
    out->wParam = static_cast<WPARAM>(q.quitCode);
    if (remove) q.quit = false;
    return true;
  }
  if (InRange(WM_PAINT, lo, hi)) {
    if (Window* w = FindWindowToPaint(filter)) {
      *out = MSG{};
      out->hwnd = w->handle;
      out->message = WM_PAINT;
      return true;
    }
  }
  if (InRange(WM_TIMER, lo, hi) && TakeDueTimer(filter, remove, out)) return true;
  return false;
}

void Stamp(MSG* m) {
  m->time = static_cast<DWORD>(clock::Now());
  if (m->message != WM_TIMER) Q().lastBusy = clock::Now();
  m->pt = CursorPos();
}

// Blocks until something may have given the filtered retrieval work. `seq` and
// `activity` were read before the retrieval that found nothing: whatever happened since
// (a handler run while input was routed may have posted) is looked at first.
//
// Headless, the idle hook stands for the user and acts when the program has nothing left
// to do: due timers fire first, by jumps of the clock. A wait that could take input stops
// being that patient once the next timer lies more than kPatience beyond the program's
// last other work, and asks the hook before each jump, so that periodic timers cannot
// keep a test's user away forever.
constexpr Millis kPatience = 10000;

void WaitForWork(HWND filter, UINT lo, UINT hi, std::uint64_t seq, std::uint64_t activity) {
  if (WakeSequence() != seq || Q().activity != activity) return;
  Backend& b = TheBackend();
  FlushNonClient();
  b.Present();
  auto hookGaveWork = [&] {
    return RunIdleHook() && (Q().activity != activity || WakeSequence() != seq || HasRaw());
  };
  Millis due = InRange(WM_TIMER, lo, hi) ? NextTimerDue(filter) : -1;
  bool takesInput = InRange(WM_KEYDOWN, lo, hi) || InRange(WM_LBUTTONDOWN, lo, hi);
  bool hookFirst = takesInput && due >= 0 && due - Q().lastBusy > kPatience;
  if (hookFirst && hookGaveWork()) return;
  if (due >= 0 && clock::CanJump()) {
    clock::JumpTo(due);
    return;
  }
  if (!hookFirst && hookGaveWork()) return;
  Millis timeout = -1;
  if (due >= 0) {
    timeout = std::max<Millis>(0, due - clock::Now());
    // With workers running the clock is real; look again soon in case they end and a
    // jump becomes possible.
    if (clock::IsVirtual()) timeout = std::min<Millis>(timeout, 10);
  }
  b.Wait(seq, timeout);
}

}  // namespace

Queue& Q() {
  static Queue* queue = new Queue();  // lives for the whole process
  return *queue;
}

std::uint64_t WakeSequence() {
  std::lock_guard<std::mutex> lock(Q().mu);
  return Q().wakeSeq;
}

void WakeUi() {
  {
    std::lock_guard<std::mutex> lock(Q().mu);
    ++Q().wakeSeq;
  }
  Q().cv.notify_all();
  if (Backend* b = CurrentBackendOrNull()) b->Wake();
}

void WaitOnQueue(std::uint64_t seenSeq, Millis timeoutMs) {
  Queue& q = Q();
  std::unique_lock<std::mutex> lock(q.mu);
  auto ready = [&] { return q.wakeSeq != seenSeq; };
  if (timeoutMs < 0) q.cv.wait(lock, ready);
  else q.cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

bool PassesWindowFilter(HWND filter, HWND msgHwnd) {
  if (!filter) return true;
  if (filter == reinterpret_cast<HWND>(-1)) return msgHwnd == nullptr;
  if (msgHwnd == filter) return true;
  return IsDescendant(Find(filter), Find(msgHwnd));
}

void MarkLive(HWND hwnd, bool live) {
  std::lock_guard<std::mutex> lock(Q().mu);
  if (live) Q().live.insert(hwnd);
  else Q().live.erase(hwnd);
}

void DropQueuedFor(HWND hwnd) {
  Queue& q = Q();
  {
    std::lock_guard<std::mutex> lock(q.mu);
    q.posted.erase(std::remove_if(q.posted.begin(), q.posted.end(),
                                  [&](const MSG& m) { return m.hwnd == hwnd; }),
                   q.posted.end());
    for (auto it = q.sent.begin(); it != q.sent.end();) {
      if ((*it)->hwnd == hwnd) {
        (*it)->result = 0;
        (*it)->done = true;
        it = q.sent.erase(it);
      } else {
        ++it;
      }
    }
  }
  q.cv.notify_all();
  q.input.erase(std::remove_if(q.input.begin(), q.input.end(),
                               [&](const MSG& m) { return m.hwnd == hwnd; }),
                q.input.end());
}

void ServeSentMessages() {
  Queue& q = Q();
  for (;;) {
    SentItem* item = nullptr;
    {
      std::lock_guard<std::mutex> lock(q.mu);
      if (q.sent.empty()) break;
      item = q.sent.front();
      q.sent.pop_front();
    }
    LRESULT result = 0;
    try {
      if (Window* w = Find(item->hwnd)) result = Send(w, item->msg, item->wParam, item->lParam);
    } catch (...) {
      Complete(item, 0);
      throw;
    }
    Complete(item, result);
  }
  std::deque<std::string> commands;
  {
    std::lock_guard<std::mutex> lock(q.mu);
    commands.swap(q.instanceCommands);
  }
  for (const std::string& c : commands) {
    size_t nl = c.find('\n');
    if (nl != std::string::npos) ServeInstanceCommand(c.substr(0, nl), c.substr(nl + 1));
  }
}

void CompletePendingSends() {
  Queue& q = Q();
  {
    std::lock_guard<std::mutex> lock(q.mu);
    for (SentItem* item : q.sent) {
      item->result = 0;
      item->done = true;
    }
    q.sent.clear();
  }
  q.cv.notify_all();
}

void ResetQueue() {
  Queue& q = Q();
  CompletePendingSends();
  {
    std::lock_guard<std::mutex> lock(q.mu);
    q.posted.clear();
    q.instanceCommands.clear();
  }
  q.input.clear();
  q.quit = false;
  q.quitCode = 0;
  q.lastBusy = clock::Now();
}

}  // namespace platform::ui

using namespace platform::ui;

BOOL GetMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  ClaimUiThread();
  if (!msg) return -1;
  if (hwnd && hwnd != reinterpret_cast<HWND>(-1) && !Find(hwnd)) return -1;
  for (;;) {
    std::uint64_t seq = WakeSequence();
    std::uint64_t activity = Q().activity;
    if (Retrieve(msg, hwnd, filterMin, filterMax, true)) {
      Stamp(msg);
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    WaitForWork(hwnd, filterMin, filterMax, seq, activity);
    if (hwnd && hwnd != reinterpret_cast<HWND>(-1) && !Find(hwnd)) return -1;
  }
}

BOOL PeekMessageA(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  ClaimUiThread();
  if (!msg) return FALSE;
  bool remove = (removeFlags & PM_REMOVE) != 0;
  std::uint64_t seq = WakeSequence();
  if (Retrieve(msg, hwnd, filterMin, filterMax, remove)) {
    Stamp(msg);
    return TRUE;
  }
  // Nothing there: give the processor away briefly, so that a loop of peeks costs
  // almost nothing, and take what arrived meanwhile.
  Backend& b = TheBackend();
  FlushNonClient();
  b.Present();
  b.Wait(seq, 1);
  if (Retrieve(msg, hwnd, filterMin, filterMax, remove)) {
    Stamp(msg);
    return TRUE;
  }
  return FALSE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  // Typed characters arrive as WM_CHAR of their own; the control keys that stand for a
  // character get theirs here.
  switch (msg->wParam) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
      PostMessageA(msg->hwnd, WM_CHAR, msg->wParam, msg->lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT DispatchMessageA(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  Window* w = Find(msg->hwnd);
  if (!w) return 0;
  return Send(w, msg->message, msg->wParam, msg->lParam);
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (IsUiThread()) {
    Window* w = Find(hwnd);
    return w ? Send(w, msg, wParam, lParam) : 0;
  }
  Queue& q = Q();
  SentItem item;
  item.hwnd = hwnd;
  item.msg = msg;
  item.wParam = wParam;
  item.lParam = lParam;
  {
    std::lock_guard<std::mutex> lock(q.mu);
    if (!q.live.count(hwnd)) return 0;
    q.sent.push_back(&item);
    ++q.wakeSeq;
  }
  q.cv.notify_all();
  if (Backend* b = CurrentBackendOrNull()) b->Wake();
  std::unique_lock<std::mutex> lock(q.mu);
  while (!item.done) {
    q.cv.wait_for(lock, std::chrono::milliseconds(50));
    if (!item.done && platform::thread::StopRequested()) {
      auto it = std::find(q.sent.begin(), q.sent.end(), &item);
      if (it != q.sent.end()) {
        q.sent.erase(it);
        return 0;
      }
    }
  }
  return item.result;
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // A stopped worker ends without delivering anything.
  if (platform::thread::StopRequested()) return FALSE;
  Queue& q = Q();
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  {
    std::lock_guard<std::mutex> lock(q.mu);
    if (hwnd && !q.live.count(hwnd)) return FALSE;
    q.posted.push_back(m);
    ++q.wakeSeq;
  }
  q.cv.notify_all();
  if (Backend* b = CurrentBackendOrNull()) b->Wake();
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  Q().quit = true;
  Q().quitCode = exitCode;
  NoteActivity();
}
