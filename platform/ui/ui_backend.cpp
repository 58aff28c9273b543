// Choosing the backend, and the headless backend: no display, a virtual 1024 x 768
// screen, the virtual clock, and waits on the queue's condition variable.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "window_core.h"

namespace platform::ui {
namespace {

std::atomic<Backend*> g_backend{nullptr};
std::atomic<bool> g_wantHeadless{false};

bool EnvironmentWantsHeadless() {
  const char* v = std::getenv("KEMO_BACKEND");
  return v && std::strcmp(v, "headless") == 0;
}

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend() { clock::SetVirtual(true); }
  bool Headless() const override { return true; }
  RECT Screen() override {
    return {0, 0, metrics::kHeadlessScreenWidth, metrics::kHeadlessScreenHeight};
  }
  void Wait(std::uint64_t seenSeq, Millis timeoutMs) override { WaitOnQueue(seenSeq, timeoutMs); }
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

Backend* CurrentBackendOrNull() { return g_backend.load(); }

Backend& TheBackend() {
  if (Backend* b = g_backend.load()) return *b;
  ClaimUiThread();
  bool headless = g_wantHeadless.load() || EnvironmentWantsHeadless();
  std::unique_ptr<Backend> made = headless ? MakeHeadlessBackend() : MakeSdlBackend();
  Backend* expected = nullptr;
  Backend* raw = made.release();
  if (!g_backend.compare_exchange_strong(expected, raw)) {
    delete raw;
    return *expected;
  }
  return *raw;
}

// Selects the headless backend; an SDL backend already running is dropped only while no
// window exists.
bool SelectHeadless() {
  g_wantHeadless = true;
  clock::SetVirtual(true);
  Backend* b = g_backend.load();
  if (!b || b->Headless()) return true;
  if (!S().windows.empty()) return false;
  Backend* fresh = MakeHeadlessBackend().release();
  g_backend.store(fresh);
  // The old backend is kept alive: other threads may still hold it for a moment.
  return true;
}

bool HeadlessSelected() {
  Backend* b = g_backend.load();
  if (b) return b->Headless();
  return g_wantHeadless.load() || EnvironmentWantsHeadless();
}

}  // namespace platform::ui
