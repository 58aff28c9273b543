// The program in a real window (run it with a display, e.g. under Xvfb): the start to
// the first picture on the screen, measured inside this process like the headless start
// (the first start of the process on its own), and the resident memory of the idle program itself, started as its own process.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "support/process_message.h"

extern char** environ;

namespace {

bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr; }

void Start(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  for (auto _ : state) {
    CKemoApp app;
    if (!app.OpenMainWindow()) {
      state.SkipWithError("the main window did not open");
      break;
    }
    auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    frame->m_wndView.PrepareTable();
    frame->UpdateWindow();
    MSG msg;
    ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the picture goes to the screen
    state.PauseTiming();
    frame->DestroyWindow();
    g_ModelessDialogs.clear();
    state.ResumeTiming();
  }
}
// The first start also opens the connection to the display.
void BM_RealWindowFirstStartToFirstFrame(benchmark::State& state) { Start(state); }
BENCHMARK(BM_RealWindowFirstStartToFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RealWindowStartToFirstFrame(benchmark::State& state) { Start(state); }
BENCHMARK(BM_RealWindowStartToFirstFrame)->Unit(benchmark::kMillisecond);

// Resident set size of a process in kB, from /proc.
long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

void BM_IdleProgramResidentMemory(benchmark::State& state) {
  if (!HaveDisplay()) {
    state.SkipWithError("no display: run under Xvfb");
    return;
  }
  long kb = -1;
  for (auto _ : state) {
    char folder[] = "/tmp/kemo_memory_XXXXXX";
    if (!mkdtemp(folder)) break;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder);
    char program[] = KEMO_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t pid = -1;
    posix_spawn(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    std::this_thread::sleep_for(std::chrono::seconds(2));  // started and idle
    kb = ResidentKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::remove((std::string(folder) + "/settings.dat").c_str());
    rmdir(folder);
  }
  state.counters["resident_MB"] = static_cast<double>(kb) / 1024.0;
}
BENCHMARK(BM_IdleProgramResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
