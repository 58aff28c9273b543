#include <cstdio>
#include <cstdint>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "afx_thread.h"

namespace platform::thread {

// Shared by the thread's wrapper and its CWinThread object; lives as long as either.
struct ThreadState {
  std::uintptr_t id = 0;
  AFX_THREADPROC proc = nullptr;
  LPVOID param = nullptr;
  std::atomic<bool> stop{false};

  std::mutex mutex;
  std::condition_variable gate;
  DWORD suspendCount = 0;
  bool ended = false;
  // Counted among the running workers (clock::WorkerStarted): from the start, or for a
  // suspended thread from its resumption, until it ends. A suspended thread waits for
  // nothing the clock could give it, so it does not hold the virtual clock back.
  bool counted = false;
  CWinThread* owner = nullptr;

  ~ThreadState();
  // Runs the procedure unless stopped first; true if the thread was counted as running.
  bool Run();
};

namespace {

// Handles are small numbers that are never reused; the table maps them to live states.
std::mutex g_handlesMutex;
std::map<std::uintptr_t, std::weak_ptr<ThreadState>>& Handles() {
  static auto* handles = new std::map<std::uintptr_t, std::weak_ptr<ThreadState>>();
  return *handles;
}
std::uintptr_t g_nextId = 1;

std::atomic<int> g_failNextStarts{0};
const std::atomic<bool> g_neverStopped{false};
thread_local ThreadState* t_current = nullptr;

std::shared_ptr<ThreadState> Lookup(HANDLE h) {
  std::shared_ptr<ThreadState> state;
  std::lock_guard lock(g_handlesMutex);
  auto it = Handles().find(reinterpret_cast<std::uintptr_t>(h));
  if (it != Handles().end()) state = it->second.lock();
  return state;
}

DWORD Resume(ThreadState& state) {
  std::lock_guard lock(state.mutex);
  DWORD previous = state.suspendCount;
  if (state.suspendCount > 0 && --state.suspendCount == 0) {
    // Counted before the gate opens, so the clock cannot jump between the resumption and
    // the worker's first step.
    if (!state.counted && !state.ended && !state.stop.load()) {
      state.counted = true;
      clock::WorkerStarted();
    }
    state.gate.notify_all();
  }
  return previous;
}

}  // namespace

ThreadState::~ThreadState() {
  std::lock_guard lock(g_handlesMutex);
  Handles().erase(id);
}

bool ThreadState::Run() {
  t_current = this;
  bool runProc;
  {
    std::unique_lock lock(mutex);
    gate.wait(lock, [this] { return suspendCount == 0 || stop.load(); });
    runProc = !stop.load();
  }
  if (runProc) {
    try {
      proc(param);
    } catch (const platform::ThreadStopped&) {
      // The thread was asked to stop and has unwound; it ends here.
    }
  }
  CWinThread* toDelete = nullptr;
  bool wasCounted = false;
  {
    std::lock_guard lock(mutex);
    ended = true;
    wasCounted = counted;
    if (owner && owner->m_bAutoDelete) {
      toDelete = owner;
      owner = nullptr;
    }
  }
  delete toDelete;
  t_current = nullptr;
  return wasCounted;
}

bool StopRequested() { return t_current && t_current->stop.load(); }

void ThrowIfStopped() {
  if (StopRequested()) throw platform::ThreadStopped();
}

const std::atomic<bool>* CurrentStopFlag() { return t_current ? &t_current->stop : &g_neverStopped; }

bool Sleep(clock::Millis ms) { return clock::Sleep(ms, CurrentStopFlag()); }

void FailNextStarts(int count) { g_failNextStarts.store(count); }

}  // namespace platform::thread

using platform::thread::ThreadState;

CWinThread::~CWinThread() {
  if (!state_) return;
  std::lock_guard lock(state_->mutex);
  if (state_->owner == this) state_->owner = nullptr;
}

DWORD CWinThread::ResumeThread() { return state_ ? platform::thread::Resume(*state_) : static_cast<DWORD>(-1); }

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int /*priority*/, UINT /*stackSize*/,
                           DWORD flags, void* /*security*/) {
  using namespace platform::thread;
  if (!proc) return nullptr;
  int failing = g_failNextStarts.load();
  while (failing > 0 && !g_failNextStarts.compare_exchange_weak(failing, failing - 1)) {
  }
  if (failing > 0) return nullptr;

  auto state = std::make_shared<ThreadState>();
  state->proc = proc;
  state->param = param;
  state->suspendCount = (flags & CREATE_SUSPENDED) ? 1 : 0;
  state->counted = state->suspendCount == 0;
  {
    std::lock_guard lock(g_handlesMutex);
    state->id = g_nextId++;
    Handles()[state->id] = state;
  }
  auto* object = new CWinThread();
  object->state_ = state;
  object->m_hThread = reinterpret_cast<HANDLE>(state->id);
  state->owner = object;

  // Counted before the thread exists, so the virtual clock cannot jump between the start
  // and the worker's first step.
  if (state->counted) platform::clock::WorkerStarted();
  try {
    std::thread([state]() mutable {
      bool counted = state->Run();
      state.reset();
      if (counted) platform::clock::WorkerEnded();
    }).detach();
  } catch (const std::system_error&) {
    if (state->counted) platform::clock::WorkerEnded();
    state->owner = nullptr;
    delete object;
    return nullptr;
  }
  return object;
}

CWinThread* AfxGetThread() {
  ThreadState* state = platform::thread::t_current;
  if (!state) return nullptr;
  std::lock_guard lock(state->mutex);
  return state->owner;
}

BOOL TerminateThread(HANDLE thread, DWORD /*exitCode*/) {
  auto state = platform::thread::Lookup(thread);
  if (!state) return FALSE;
  std::lock_guard lock(state->mutex);
  if (!state->ended) {
    state->stop.store(true);
    state->gate.notify_all();
  }
  return TRUE;
}

DWORD ResumeThread(HANDLE thread) {
  auto state = platform::thread::Lookup(thread);
  return state ? platform::thread::Resume(*state) : static_cast<DWORD>(-1);
}

void ExitProcess(UINT code) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  _exit(static_cast<int>(code));
}
