// Drawing costs of the board's typical calls on a 540 x 501 surface: an opaque text run in
// the Armenian face (the board draws about 30 per repaint), a filled rectangle, and a
// speech bubble (polygon + ellipse + centred text).
#include <benchmark/benchmark.h>

#include "armscii.h"
#include "gdi_api.h"
#include "gdi_surface.h"

namespace {

struct Board {
  platform::gdi::Surface surface{540, 501};
  HDC dc = platform::gdi::CreateSurfaceDC(&surface, 0, 0, {{0, 0, 540, 501}});
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial LatArm");
  Board() { SelectObject(dc, font); }
  ~Board() {
    platform::gdi::DeleteSurfaceDC(dc);
    DeleteObject(font);
  }
};

void BM_TextOutArmenian(benchmark::State& state) {
  Board b;
  const char* text = "Նայել նախորդ քայլը"_arm;
  for (auto _ : state) TextOutA(b.dc, 15, 68, text, -1);
}
BENCHMARK(BM_TextOutArmenian);

void BM_DrawTextCentredInBubble(benchmark::State& state) {
  Board b;
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  SelectObject(b.dc, pen);
  SelectObject(b.dc, brush);
  POINT pointer[] = {{90, 480}, {50, 455}, {100, 455}};
  for (auto _ : state) {
    Polygon(b.dc, pointer, 3);
    Ellipse(b.dc, 20, 435, 120, 470);
    RECT r{20, 445, 120, 470};
    DrawTextA(b.dc, "Պաս"_arm, -1, &r, DT_CENTER);
  }
  SelectObject(b.dc, GetStockObject(BLACK_PEN));
  SelectObject(b.dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(pen);
  DeleteObject(brush);
}
BENCHMARK(BM_DrawTextCentredInBubble);

void BM_FillBoard(benchmark::State& state) {
  Board b;
  HBRUSH brush = CreateSolidBrush(RGB(0, 128, 64));
  RECT board{0, 20, 540, 503};
  for (auto _ : state) FillRect(b.dc, &board, brush);
  DeleteObject(brush);
}
BENCHMARK(BM_FillBoard);

}  // namespace
