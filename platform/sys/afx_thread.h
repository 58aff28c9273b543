// Worker threads of the class library, over std::thread, with cooperative stopping.
//
// A thread started here runs its procedure once and ends. Nothing is ever killed
// asynchronously: TerminateThread only raises the thread's stop flag, and every blocking
// call of the layer (sleeps, sound waits, the HTTP client, posting messages) looks at the
// flag of the thread it runs on, so a stopped thread unwinds from its next blocking call
// and ends without having posted anything.
#pragma once
#include <atomic>
#include <exception>
#include <memory>

#include "clock.h"
#include "win_types.h"

using AFX_THREADPROC = UINT (*)(LPVOID);

namespace platform::thread {
struct ThreadState;
}
class CWinThread;

// Starts `proc(param)` on a new thread. `priority` and `stackSize` are accepted and
// ignored (the default stack is used). With CREATE_SUSPENDED in `flags` the thread waits
// at a start gate until resumed; while it waits there it does not count as a running
// worker for the virtual clock. Returns nullptr when the thread cannot be started.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD flags = 0, void* security = nullptr);

class CWinThread {
 public:
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;
  // Safe at any time. While the thread still runs, the thread carries on without its
  // object (AfxGetThread() then gives nullptr there) and is not stopped.
  virtual ~CWinThread();

  // Lets a thread started with CREATE_SUSPENDED run. Returns the previous suspend count
  // (1 for a suspended thread, 0 otherwise).
  DWORD ResumeThread();

  // Identifies the thread for ::ResumeThread and ::TerminateThread; stays valid (and
  // unique) while this object lives, even after the thread has ended.
  HANDLE m_hThread = nullptr;
  // TRUE: the object deletes itself when the thread ends, so the pointer AfxBeginThread
  // returned must not be used after that. FALSE: the owner deletes it. Change it only
  // before the thread runs (between a suspended start and ResumeThread).
  BOOL m_bAutoDelete = TRUE;

 private:
  friend CWinThread* AfxBeginThread(AFX_THREADPROC, LPVOID, int, UINT, DWORD, void*);
  friend struct platform::thread::ThreadState;
  CWinThread() = default;
  std::shared_ptr<platform::thread::ThreadState> state_;
};

// Inside a thread started by AfxBeginThread: its object (nullptr once the owner deleted
// it). On any other thread: nullptr.
CWinThread* AfxGetThread();

// Asks the thread to stop and returns at once; the thread ends when it has unwound
// (through platform::ThreadStopped, or by returning once its blocking calls fail).
// `exitCode` is accepted and not kept. A suspended thread that is stopped never runs its
// procedure. FALSE for a handle that names no thread object.
BOOL TerminateThread(HANDLE thread, DWORD exitCode);

// As CWinThread::ResumeThread; (DWORD)-1 for a handle that names no thread object.
DWORD ResumeThread(HANDLE thread);

// Ends the process at once with `code`: standard streams are flushed, exit-time
// destructors and atexit handlers do not run.
[[noreturn]] void ExitProcess(UINT code);

namespace platform {

// Thrown by ThrowIfStopped (and by blocking calls of the layer that choose to); the
// thread wrapper catches it, so the thread unwinds and ends.
class ThreadStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "thread stopped"; }
};

namespace thread {

// True when TerminateThread was called for the calling thread. Always false on threads
// that the layer did not start (the user-interface thread).
bool StopRequested();

// Throws ThreadStopped when StopRequested().
void ThrowIfStopped();

// The calling thread's stop flag, for clock::Sleep and other polling waits. Never null
// (threads the layer did not start get a flag that is never raised).
const std::atomic<bool>* CurrentStopFlag();

// Sleeps on the layer's clock; returns false early when the calling thread is stopped.
bool Sleep(clock::Millis ms);

// Test hook: the next `count` calls of AfxBeginThread fail as if the system could not
// create a thread (they return nullptr).
void FailNextStarts(int count = 1);

}  // namespace thread
}  // namespace platform
