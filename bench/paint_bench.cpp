// A full repaint of a 540 x 501 child window through the message path (invalidate, then
// UpdateWindow sends WM_PAINT): 40 rectangles, 8 ellipses and 30 text runs in
// "Arial LatArm", with the pens, brushes and fonts made and deleted per paint as the
// game does.
#include <benchmark/benchmark.h>

#include "afx_wnd.h"
#include "armscii.h"
#include "headless.h"

namespace {

class CBenchView : public CWnd {
 public:
  long paints = 0;

 protected:
  afx_msg void OnPaint() {
    CPaintDC dc(this);
    ++paints;
    CPen pen(PS_SOLID, 1, RGB(0, 128, 64));
    CBrush board(RGB(0, 128, 64));
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&board);
    for (int i = 0; i < 40; ++i) {
      int x = (i % 8) * 66;
      int y = (i / 8) * 98;
      dc.Rectangle(x, y, x + 64, y + 96);
    }
    CBrush white(RGB(255, 255, 255));
    dc.SelectObject(&white);
    for (int i = 0; i < 8; ++i) dc.Ellipse(20 + i * 62, 400, 80 + i * 62, 460);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);

    CFont font;
    font.CreatePointFont(90, "Arial LatArm");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkColor(RGB(0, 128, 64));
    const CString text("Օգնություն"_arm);
    for (int i = 0; i < 30; ++i) dc.TextOut(10 + (i % 5) * 100, 10 + (i / 5) * 60, text);
    dc.SelectObject(oldFont);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBenchView, CWnd)
  ON_WM_PAINT()
END_MESSAGE_MAP()

void BM_FullRepaint(benchmark::State& state) {
  platform::headless::Enable();
  platform::headless::Reset();
  CWnd parent;
  CBenchView view;
  if (!parent.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 544, 505, nullptr,
                       nullptr) ||
      !view.CreateEx(WS_EX_CLIENTEDGE, nullptr, "", WS_CHILD | WS_VISIBLE, 0, 0, 544, 505,
                     parent.m_hWnd, reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST))) {
    state.SkipWithError("window creation failed");
    return;
  }
  view.UpdateWindow();
  long before = view.paints;
  for (auto _ : state) {
    view.Invalidate(TRUE);
    view.UpdateWindow();
  }
  state.counters["paints"] = static_cast<double>(view.paints - before);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
