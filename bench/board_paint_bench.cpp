// The table window's drawing: a full repaint of a dealt table through the window's paint
// path (every hand, a trick of four, four names and four bubbles), and one step of a
// played card's slide.
#include <benchmark/benchmark.h>

#include "afx_wnd.h"
#include "armscii.h"
#include "headless.h"
#include "model/card.h"
#include "table/child_view.h"
#include "table/slide_paths.h"

namespace {

// A main window of the program's size with the table window in it (client 540 x 501),
// showing a dealt table in the middle of a trick.
struct DealtTable {
  CWnd main;
  CChildView view;
  bool ok = false;

  DealtTable() {
    platform::headless::Enable();
    platform::headless::Reset();
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                     ::LoadCursorA(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    ok = main.CreateEx(0, nullptr, "Kemo", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 120, 10,
                       550, 550, nullptr, nullptr) &&
         view.CreateEx(WS_EX_CLIENTEDGE, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 544, 505,
                       main.m_hWnd, reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST));
    if (!ok) return;
    view.m_idle = false;
    for (int seat = 1; seat <= 4; ++seat) {
      for (int i = 0; i < 8; ++i) {
        SuitGroup& g = view.m_dealtHand[seat].group[i % 4];
        g.rank[g.count++] = 7 + (seat + i) % 8;
      }
      for (int slot = 1; slot <= 8; ++slot) view.m_slotState[seat][slot] = 1;
      view.m_tableCard[seat] = Card(seat - 1, 10 + seat);
      view.m_bubbleText[seat] = "Լավ եմ"_arm;
    }
    view.m_shownName[1] = "Արամ"_arm;
    view.m_shownName[2] = "Կարեն"_arm;
    view.m_shownName[3] = "Լիլիթ"_arm;
    view.m_shownName[4] = "Աննա"_arm;
    view.m_leader = 2;
    view.UpdateWindow();
  }
  ~DealtTable() { platform::headless::Reset(); }
};

void BM_FullRepaintOfTheDealtTable(benchmark::State& state) {
  DealtTable table;
  if (!table.ok) {
    state.SkipWithError("window creation failed");
    return;
  }
  for (auto _ : state) {
    table.view.Invalidate(FALSE);
    table.view.UpdateWindow();
  }
}
BENCHMARK(BM_FullRepaintOfTheDealtTable)->Unit(benchmark::kMicrosecond);

// One position of the partner's card sliding to the table while the partner shows two
// cards (the heaviest step: the previous position erased, the hand redrawn, the card
// drawn), into a client DC as the slide draws.
void BM_OneStepOfASlide(benchmark::State& state) {
  DealtTable table;
  if (!table.ok) {
    state.SkipWithError("window creation failed");
    return;
  }
  table.view.m_slotState[3][2] = 2;
  table.view.m_slotState[3][6] = 2;
  const std::vector<CPoint> path = PlayedCardPath(table.view.Layout(), 3, 0);
  CClientDC dc(&table.view);
  size_t i = 1;
  for (auto _ : state) {
    table.view.DrawSlideStep(&dc, 3, &path[i - 1], path[i]);
    i = i % (path.size() - 1) + 1;
  }
}
BENCHMARK(BM_OneStepOfASlide)->Unit(benchmark::kMicrosecond);

}  // namespace
