// The registry of worker threads that a new game, a cancel button or the end of the
// program must stop: remote-seat polls, login, partner search, keep-alive and chat.
//
// Stopping is cooperative: Kill and KillAll raise the thread's stop flag (TerminateThread
// of the layer), so the thread leaves its next blocking call, posts nothing and ends.
// Threads are known by their handle, which is never reused, so killing a thread that
// has ended or was never registered does nothing. The thread objects belong to the layer
// and are freed when their thread ends. Every operation takes one lock: Remove on workers
// may run at the same time as Start, Kill and KillAll on the user-interface thread.
#pragma once
#include <mutex>
#include <set>

#include "afx_thread.h"

class ThreadRegistry {
 public:
  // The registry, built on first use. It stays usable until the process ends, so that
  // threads still unwinding during exit may remove themselves; at normal exit every
  // registered thread is stopped.
  static ThreadRegistry& Instance();

  // Starts `proc(param)` as a registered worker and returns its handle, or nullptr when
  // the thread cannot be started (nothing is registered then).
  HANDLE Start(AFX_THREADPROC proc, LPVOID param);
  // Stops a registered thread and forgets it; nothing for an unknown or null handle.
  void Kill(HANDLE thread);
  // Forgets a thread; each worker calls it for itself (AfxGetThread()) as its last step.
  // Nothing for a thread that is not registered or null.
  void Remove(CWinThread* thread);
  // Stops and forgets every registered thread.
  void KillAll();

  bool IsRegistered(HANDLE thread);
  bool IsEmpty();

  ~ThreadRegistry();

 private:
  ThreadRegistry() = default;
  std::mutex mutex_;
  std::set<HANDLE> threads_;
};
