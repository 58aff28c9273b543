#include "support/thread_registry.h"

#include <vector>

namespace {

// Stops the registered threads when the process ends normally.
struct StopAtExit {
  ~StopAtExit() { ThreadRegistry::Instance().KillAll(); }
};

}  // namespace

ThreadRegistry& ThreadRegistry::Instance() {
  // Never destroyed: a stopped thread may still call Remove while exit-time destructors
  // run.
  static ThreadRegistry* registry = new ThreadRegistry();
  static StopAtExit stopAtExit;
  return *registry;
}

ThreadRegistry::~ThreadRegistry() { KillAll(); }

HANDLE ThreadRegistry::Start(AFX_THREADPROC proc, LPVOID param) {
  CWinThread* thread = AfxBeginThread(proc, param, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED, nullptr);
  if (!thread) return nullptr;
  // The object deletes itself when the thread ends; only the handle is kept.
  thread->m_bAutoDelete = TRUE;
  HANDLE handle = thread->m_hThread;
  {
    std::lock_guard lock(mutex_);
    threads_.insert(handle);
  }
  ResumeThread(handle);
  return handle;
}

void ThreadRegistry::Kill(HANDLE thread) {
  if (!thread) return;
  std::lock_guard lock(mutex_);
  if (threads_.erase(thread)) TerminateThread(thread, 1);
}

void ThreadRegistry::Remove(CWinThread* thread) {
  if (!thread) return;
  std::lock_guard lock(mutex_);
  threads_.erase(thread->m_hThread);
}

void ThreadRegistry::KillAll() {
  std::set<HANDLE> stopping;
  {
    std::lock_guard lock(mutex_);
    stopping.swap(threads_);
  }
  for (HANDLE thread : stopping) TerminateThread(thread, 1);
}

bool ThreadRegistry::IsRegistered(HANDLE thread) {
  std::lock_guard lock(mutex_);
  return threads_.count(thread) != 0;
}

bool ThreadRegistry::IsEmpty() {
  std::lock_guard lock(mutex_);
  return threads_.empty();
}
