// Processor time of the program while it waits for the user, in a real window (run it
// with a display, e.g. under Xvfb: tools/measure_waits.sh). One game is played up to each
// wait in turn through the program's real main loop and input path: the idle table, the
// greeting that asks the user's name, the auction panel, the user's card and the height
// dialog. At each wait the program is left alone for 10 s of real time while another
// thread reads the processor time of the whole process (every thread of it) before and
// after, from a second after the wait began. The counters give the milliseconds used in those 10 s
// and the messages the program took meanwhile (each one a wake-up).
//
// The deal played is set up at the auction, as the tests of the trick flow do: the user
// leads and holds a terz that Opponent1's terz competes with, so that announcing it
// brings the height dialog.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/kemo_app.h"
#include "app/main_frame.h"
#include "dialogs/your_boy_dialog.h"
#include "dialogs/your_name_dialog.h"
#include "headless.h"
#include "live_resources.h"
#include "model/deal.h"
#include "support/process_message.h"
#include "tests/common/cards_text.h"

namespace {

namespace headless = platform::headless;

constexpr auto kMeasured = std::chrono::seconds(10);
// Before each measurement: the window system's answers to the last change (exposures,
// focus) arrive meanwhile.
constexpr auto kSettle = std::chrono::seconds(1);

double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The waits, in the order one game meets them.
enum Wait { kIdle, kName, kAuction, kCard, kHeight, kDone, kWaitCount };
const char* const kWaitNames[] = {"idle_table", "name_dialog", "auction_panel", "card",
                                  "height_dialog"};

template <class Dialog>
Dialog* Active() {
  return dynamic_cast<Dialog*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
}

// Which wait the program is in now, if any: the table's own timers have all run and the
// wait's window is in front.
int WaitNow(CChildView& t) {
  if (!platform::TimersOf(t.m_hWnd).empty()) return -1;
  if (Active<CYourNameDialog>()) return kName;
  if (Active<CYourBoyDialog>()) return kHeight;
  if (t.m_idle) return kIdle;
  if (t.m_waitingForAuctionDialog && t.m_vekamDialog.m_hWnd && t.m_vekamDialog.IsWindowVisible())
    return kAuction;
  if (!t.m_busy && t.m_trickNumber == 1 && t.m_announcingAllowed) return kCard;
  if (!t.m_busy) return kDone;
  return -1;
}

// The auction ends in a contract of 8 in hearts held by the user, on a deal where the user
// leads a terz (9, 10 and jack of clubs) and Opponent1 holds one (10, jack, queen of
// diamonds).
void SetUpTerzDeal(CChildView& t) {
  const char* hands[5] = {nullptr, "9C 10C JC 7D 8S KS 7H QH", "10D JD QD 7C KC 9S AS 9H",
                          "8C QC 8D KD 7S JS 8H KH", "AC 9D AD 10S QS 10H JH AH"};
  t.m_firstBidder = t.m_leader = Seat::You;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) {
    t.m_dealtHand[seat] = cards_text::DealtOf(hands[seat]);
    SortHand(t.m_dealtHand[seat]);
  }
  t.m_userHand.CopyFrom(t.m_dealtHand[Seat::You]);
  for (int seat = Seat::Opponent1; seat <= Seat::Opponent2; ++seat)
    t.SeatPlayer(seat).NewDeal(t.m_dealtHand[seat], Seat::You);
  t.m_bestBid.kind = BidKind::Contract;
  t.m_bestBid.suit = Suit::Hearts;
  t.m_bestBid.value = 8;
  t.m_bestBid.kaput = 0;
  t.m_contractHolder = Seat::You;
  t.EndAuction();
  t.Invalidate();
  t.SetFocus();
}

void ClickControl(HWND dialog, int id) {
  HWND control = ::GetDlgItem(dialog, id);
  RECT r{};
  ::GetClientRect(control, &r);
  headless::Click(control, r.right / 2, r.bottom / 2);
}

void BM_ProcessorTimeWhileWaiting(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display: run under Xvfb (tools/measure_waits.sh)");
    return;
  }
  // The program keeps its files in the current folder.
  char folder[] = "/tmp/kemo_waits_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no folder for the program's files");
    return;
  }
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);

  double cpuMs[kWaitCount] = {};
  long wakeUps[kWaitCount] = {};
  for (auto _ : state) {
    CKemoApp app;
    if (!app.OpenMainWindow()) {
      state.SkipWithError("the main window did not open");
      break;
    }
    auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    CChildView& t = frame->m_wndView;
    t.PrepareTable();
    t.m_soundOn = 0;

    int next = kIdle;  // the wait to measure next
    bool measuring = false;
    std::atomic<bool> measured{false};
    std::atomic<long> messages{0};
    double result = 0;
    std::thread watcher;
    HWND table = t.m_hWnd;
    headless::SetIdleHook([&] {
      if (measuring) {
        ++messages;             // the hook runs once after each message the wait took
        if (!measured) return;  // the wait goes on, for real
        watcher.join();
        measuring = false;
        cpuMs[next] = result;
        wakeUps[next] = messages - 1;  // the watcher's own message ends the wait
        // The user's answer to this wait leads to the next one.
        switch (next) {
          case kIdle:
            headless::KeyPress(VK_F2);
            break;
          case kName:
            headless::TypeText("Դու");
            headless::KeyPress(VK_RETURN);
            break;
          case kAuction:
            SetUpTerzDeal(t);
            break;
          case kCard:
            headless::KeyPress('T');
            break;
          case kHeight:
            ClickControl(::GetActiveWindow(), CYourBoyDialog::kAnswerId);
            break;
        }
        ++next;
        return;
      }
      const int now = WaitNow(t);
      if (next == kDone && now >= 0) {
        ::PostQuitMessage(0);
        return;
      }
      if (now != next) return;
      measuring = true;
      measured = false;
      messages = 0;
      watcher = std::thread([&] {
        std::this_thread::sleep_for(kSettle);
        messages = 0;
        const double before = ProcessCpuMs();
        std::this_thread::sleep_for(kMeasured);
        result = ProcessCpuMs() - before;
        measured = true;
        ::PostMessageA(table, WM_NULL, 0, 0);
      });
    });
    t.RunMainLoop();
    headless::SetIdleHook({});
    if (watcher.joinable()) watcher.join();
    if (next != kDone)
      state.SkipWithError((std::string("stopped before ") + kWaitNames[next]).c_str());
    frame->DestroyWindow();
    g_ModelessDialogs.clear();
  }
  for (int w = kIdle; w < kDone; ++w) {
    state.counters[std::string(kWaitNames[w]) + "_cpu_ms_per_10s"] = cpuMs[w];
    state.counters[std::string(kWaitNames[w]) + "_wakeups"] = static_cast<double>(wakeUps[w]);
  }
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ProcessorTimeWhileWaiting)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
