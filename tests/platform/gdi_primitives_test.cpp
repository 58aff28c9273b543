// Pixel rules of the drawing primitives and of clipping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/gdi_canvas.h"

using namespace gdi_test;

namespace {

// Selects a new pen and brush into the canvas DC and deletes them at the end.
struct Tools {
  // Must stay valid until the destructor has run, so the canvas is declared before its Tools and
  // goes after it.
  HDC dc;
  HGDIOBJ oldPen, oldBrush, pen, brush;
  // Takes over both handles, so callers can pass the result of CreatePen or CreateSolidBrush
  // directly and keep no copy.
  Tools(HDC d, HPEN p, HBRUSH b) : dc(d), pen(p), brush(b) {
    oldPen = SelectObject(dc, pen);
    oldBrush = SelectObject(dc, brush);
  }
  // The old objects go back first, so that neither handle is still selected in the DC when it is
  // deleted.
  ~Tools() {
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
  }
};

}  // namespace

TEST(GdiPrimitivesTest, RectangleOutlinesInsideAndExcludesRightAndBottom) {
  Canvas c(40, 30);
  Tools t(c.dc, CreatePen(PS_SOLID, 1, kBlue), CreateSolidBrush(kRed));
  ASSERT_TRUE(Rectangle(c.dc, 5, 5, 15, 12));
  EXPECT_EQ(c.At(5, 5), kBlue);
  EXPECT_EQ(c.At(14, 11), kBlue);
  EXPECT_EQ(c.At(15, 11), kWhite);
  EXPECT_EQ(c.At(14, 12), kWhite);
  EXPECT_EQ(c.At(4, 5), kWhite);
  // The outline box is 10 wide and 7 high. Two rows and two columns give 34 pixels, but the four
  // corners are counted twice, which leaves 30.
  EXPECT_EQ(c.Count({0, 0, 40, 30}, kBlue), 2 * (10 + 7) - 4);
  EXPECT_EQ(c.Count({6, 6, 14, 11}, kRed), 8 * 5);
  // The same 40 pixels counted over the whole canvas show that no fill colour landed on or beyond
  // the frame.
  EXPECT_EQ(c.CountAll(kRed), 8 * 5);
}

TEST(GdiPrimitivesTest, RectangleWithPenOfTheFillColourFillsExactlyTheRectangle) {
  Canvas c(40, 30);
  Tools t(c.dc, CreatePen(PS_SOLID, 1, kGreen), CreateSolidBrush(kGreen));
  Rectangle(c.dc, 3, 4, 23, 24);
  EXPECT_EQ(c.Count({3, 4, 23, 24}, kGreen), 20 * 20);
  EXPECT_EQ(c.CountAll(kGreen), 20 * 20);
}

TEST(GdiPrimitivesTest, RectangleWithNullPenLeavesLastRowAndColumn) {
  Canvas c(40, 30);
  Tools t(c.dc, CreatePen(PS_NULL, 1, kBlack), CreateSolidBrush(kRed));
  Rectangle(c.dc, 5, 5, 15, 12);
  // Without an outline the fill still stops short of where the right and bottom frame would be:
  // columns 5 to 13 and rows 5 to 10, so 54 pixels instead of the full 10 by 7.
  EXPECT_EQ(c.Count({5, 5, 14, 11}, kRed), 9 * 6);
  EXPECT_EQ(c.CountAll(kRed), 9 * 6);
}

TEST(GdiPrimitivesTest, WidePenFramesInsideTheRectangle) {
  Canvas c(40, 30);
  Tools t(c.dc, CreatePen(PS_SOLID, 3, kBlue), CreateSolidBrush(kRed));
  // The 3-pixel frame takes columns 5 to 7 and 22 to 24, and rows 5 to 7 and 17 to 19. That leaves
  // 14 by 9 pixels for the brush. A pen centred on the edge would spill outside the box.
  Rectangle(c.dc, 5, 5, 25, 20);
  EXPECT_TRUE(SameRect(c.Ink(kWhite), RECT{5, 5, 25, 20}));
  EXPECT_EQ(c.Count({8, 8, 22, 17}, kRed), 14 * 9);
  EXPECT_EQ(c.At(7, 10), kBlue);
  EXPECT_EQ(c.At(22, 10), kBlue);
}

TEST(GdiPrimitivesTest, FillRectTakesObjectAndSystemColourBrushes) {
  struct Case {
    const char* name;
    // Either a real handle or a system colour index plus one cast to a handle. The added one keeps
    // index 0 from looking like a null brush.
    HBRUSH brush;
    COLORREF expected;
  } cases[] = {
      {"solid", CreateSolidBrush(kRed), kRed},
      {"COLOR_BTNFACE + 1", reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_BTNFACE + 1)),
       RGB(212, 208, 200)},
      {"system brush", GetSysColorBrush(COLOR_HIGHLIGHT), RGB(10, 36, 106)},
      {"stock", static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), kBlack},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas c(30, 20);
    RECT r{2, 3, 12, 9};
    EXPECT_TRUE(FillRect(c.dc, &r, k.brush));
    EXPECT_EQ(c.Count(r, k.expected), 10 * 6);
    EXPECT_EQ(c.CountAll(k.expected), 10 * 6);
  }
  // Only the first entry was created here. The others are an encoded index, a shared system brush
  // and a stock object, so they are not this test's to delete.
  DeleteObject(cases[0].brush);

  Canvas c(30, 20);
  RECT r{0, 0, 30, 20};
  FillRect(c.dc, &r, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(c.CountAll(kWhite), 600);
}

TEST(GdiPrimitivesTest, EllipseFillsItsBoxSymmetricallyAndLeavesCorners) {
  Canvas c(130, 60);
  // A background unlike both pen and brush lets every pixel be told apart as outside, outline or
  // fill.
  c.Clear(kGreen);
  Tools t(c.dc, CreatePen(PS_SOLID, 1, kBlue), CreateSolidBrush(kRed));
  Ellipse(c.dc, 10, 10, 110, 45);
  EXPECT_EQ(c.At(60, 27), kRed);  // centre
  for (POINT corner : {POINT{10, 10}, POINT{109, 10}, POINT{10, 44}, POINT{109, 44}}) {
    EXPECT_EQ(c.At(corner.x, corner.y), kGreen) << corner.x << "," << corner.y;
  }
  // The outline touches all four sides of the box and nothing lies outside it.
  EXPECT_TRUE(SameRect(c.Ink(kGreen), RECT{10, 10, 110, 45}));
  EXPECT_EQ(c.At(10, 27), kBlue);
  EXPECT_EQ(c.At(109, 27), kBlue);
  EXPECT_EQ(c.At(60, 10), kBlue);
  EXPECT_EQ(c.At(60, 44), kBlue);
  EXPECT_EQ(c.At(11, 27), kRed);
  // Mirror symmetric in both axes.
  int asymmetric = 0;
  // The box covers columns 10 to 109 and rows 10 to 44, so mirrored pixels add up to 119 across
  // and 54 down. Row 27 is its own mirror, while columns 59 and 60 mirror each other. Each
  // mismatch adds one to the count.
  for (int y = 10; y < 45; ++y)
    for (int x = 10; x < 110; ++x)
      asymmetric += c.At(x, y) != c.At(119 - x, y) || c.At(x, y) != c.At(x, 54 - y);
  EXPECT_EQ(asymmetric, 0);
  // The outline is closed: every row has outline pixels at both ends of its span.
  for (int y = 10; y < 45; ++y) {
    // Scans for the left end only; the right end follows from the symmetry just checked. A row
    // without ink would not loop forever, because At returns CLR_INVALID past the surface and that
    // ends the scan.
    int first = 10;
    while (c.At(first, y) == kGreen) ++first;
    EXPECT_EQ(c.At(first, y), kBlue) << y;
  }
}

TEST(GdiPrimitivesTest, PolygonFillsInsideWithAlternateRule) {
  Canvas c(120, 100);
  c.Clear(kGreen);
  {
    Tools t(c.dc, CreatePen(PS_SOLID, 1, kWhite), CreateSolidBrush(kWhite));
    POINT triangle[] = {{90, 80}, {50, 55}, {100, 55}};
    ASSERT_TRUE(Polygon(c.dc, triangle, 3));
    EXPECT_EQ(c.At(80, 63), kWhite);
    for (POINT v : triangle) EXPECT_EQ(c.At(v.x, v.y), kWhite);
    EXPECT_EQ(c.At(50, 80), kGreen);
    EXPECT_EQ(c.At(95, 75), kGreen);
    EXPECT_EQ(c.At(75, 54), kGreen);
    // Unlike Rectangle, a polygon includes its outermost vertices: x runs from 50 to 100 and y
    // from 55 to 80, hence the exclusive bounds 101 and 81.
    EXPECT_TRUE(SameRect(c.Ink(kGreen), RECT{50, 55, 101, 81}));
  }
  // A five-pointed star drawn in one go: its middle is covered twice and stays empty.
  Canvas s(100, 100);
  // Tools will call DeleteObject on this stock pen too, which leaves a stock object usable.
  Tools t(s.dc, static_cast<HPEN>(GetStockObject(NULL_PEN)), CreateSolidBrush(kRed));
  // The points are listed so that each edge skips a neighbouring tip and the edges cross. A ray
  // from the centre then meets two edges, an even number, which the alternate rule treats as
  // outside; a winding fill would paint it.
  POINT star[] = {{50, 5}, {76, 85}, {8, 35}, {92, 35}, {24, 85}};
  Polygon(s.dc, star, 5);
  EXPECT_EQ(s.At(50, 50), kWhite);
  EXPECT_EQ(s.At(50, 15), kRed);  // a point of the star
  EXPECT_EQ(s.At(20, 37), kRed);
}

TEST(GdiPrimitivesTest, LineToExcludesTheEndPointAndMovesThePosition) {
  struct Case {
    int x, y;
  } ends[] = {{20, 10}, {10, 20}, {0, 10}, {10, 0}, {20, 15}, {13, 20}, {4, 2}, {17, 17}};
  for (const Case& e : ends) {
    SCOPED_TRACE(std::to_string(e.x) + "," + std::to_string(e.y));
    Canvas c(30, 30);
    // Starts at -1 so that the zeros checked below must have been written by MoveToEx.
    POINT previous{-1, -1};
    MoveToEx(c.dc, 10, 10, &previous);
    EXPECT_EQ(previous.x, 0);
    EXPECT_EQ(previous.y, 0);
    ASSERT_TRUE(LineTo(c.dc, e.x, e.y));
    EXPECT_EQ(c.At(10, 10), kBlack);
    EXPECT_EQ(c.At(e.x, e.y), kWhite);
    // A line has one pixel for each step along its longer axis, counting the start but not the
    // end. To (4, 2) the distances are 6 and 8, so 8 pixels.
    int steps = std::max(std::abs(e.x - 10), std::abs(e.y - 10));
    EXPECT_EQ(c.CountAll(kBlack), steps);
    POINT now{};
    // Moving again is how the test reads the position LineTo left behind.
    MoveToEx(c.dc, 0, 0, &now);
    EXPECT_EQ(now.x, e.x);
    EXPECT_EQ(now.y, e.y);
  }
  // A polyline joins its pieces: each corner drawn once, the last point left out.
  Canvas c(30, 30);
  HGDIOBJ old = SelectObject(c.dc, CreatePen(PS_SOLID, 1, kBlue));
  MoveToEx(c.dc, 2, 2, nullptr);
  LineTo(c.dc, 12, 2);
  LineTo(c.dc, 12, 8);
  // The first piece covers x 2 to 11 and leaves out (12, 2); the second starts there and covers y
  // 2 to 7.
  EXPECT_EQ(c.CountAll(kBlue), 10 + 6);
  EXPECT_EQ(c.At(12, 2), kBlue);
  EXPECT_EQ(c.At(12, 8), kWhite);
  // Putting the old pen back returns the blue one, which is then deleted unselected.
  DeleteObject(SelectObject(c.dc, old));
}

TEST(GdiPrimitivesTest, NullPenDrawsNoLine) {
  Canvas c(30, 30);
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  MoveToEx(c.dc, 1, 1, nullptr);
  LineTo(c.dc, 25, 25);
  EXPECT_EQ(c.CountAll(kWhite), 900);
}

TEST(GdiPrimitivesTest, SetPixelAndGetPixel) {
  Canvas c(10, 10);
  EXPECT_EQ(SetPixel(c.dc, 3, 4, kRed), kRed);
  EXPECT_EQ(GetPixel(c.dc, 3, 4), kRed);
  EXPECT_EQ(c.At(3, 4), kRed);
  EXPECT_EQ(c.CountAll(kRed), 1);
  EXPECT_EQ(GetPixel(c.dc, 4, 4), kWhite);
  // Valid coordinates run from 0 to 9, so x = 10 is the first one outside.
  EXPECT_EQ(SetPixel(c.dc, 10, 4, kRed), CLR_INVALID);
  EXPECT_EQ(SetPixel(c.dc, -1, 0, kRed), CLR_INVALID);
  EXPECT_EQ(GetPixel(c.dc, 0, 10), CLR_INVALID);
  EXPECT_EQ(c.CountAll(kRed), 1);
}

TEST(GdiPrimitivesTest, ClipRegionLimitsEveryPrimitive) {
  using Draw = std::function<void(HDC)>;
  struct Case {
    const char* name;
    Draw draw;
  } cases[] = {
      {"Rectangle", [](HDC dc) { Rectangle(dc, -5, -5, 80, 50); }},
      {"FillRect",
       [](HDC dc) {
         RECT r{0, 0, 60, 40};
         FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
       }},
      {"Ellipse", [](HDC dc) { Ellipse(dc, -40, -40, 100, 80); }},
      {"Polygon",
       [](HDC dc) {
         POINT p[] = {{-10, -10}, {100, -10}, {-10, 100}};
         Polygon(dc, p, 3);
       }},
      {"LineTo",
       [](HDC dc) {
         for (int y = 0; y < 40; ++y) {
           MoveToEx(dc, 0, y, nullptr);
           LineTo(dc, 60, y);
         }
       }},
      {"SetPixel",
       [](HDC dc) {
         for (int y = 0; y < 40; ++y)
           for (int x = 0; x < 60; ++x) SetPixel(dc, x, y, 0);
       }},
      {"TextOutA", [](HDC dc) { for (int y = -4; y < 40; y += 8) TextOutA(dc, 0, y, "WWWWWWWW", 8); }},
      {"DrawTextA",
       [](HDC dc) {
         RECT r{0, 0, 60, 40};
         // DT_NOCLIP turns off clipping to the text rectangle, so only the DC's region can hold
         // the text in.
         DrawTextA(dc, "WWWW\nWWWW\nWWWW", -1, &r, DT_NOCLIP);
       }},
      {"CairoOf",
       [](HDC dc) {
         cairo_t* cr = platform::gdi::CairoOf(dc);
         cairo_paint(cr);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas c(60, 40);
    // The default white brush and background would be invisible on the white canvas. Rectangle's
    // outline lies wholly outside the clip, so its fill is the only ink that can show inside.
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    SetBkColor(c.dc, kBlack);
    HRGN clip = CreateRectRgn(10, 10, 30, 20);
    EXPECT_EQ(SelectClipRgn(c.dc, clip), SIMPLEREGION);
    DeleteObject(clip);  // the DC keeps its own copy
    k.draw(c.dc);
    EXPECT_GT(c.CountNot({10, 10, 30, 20}, kWhite), 0);
    // Equal counts for the canvas and the clip box mean nothing was drawn outside it. The check
    // before this one keeps a primitive that draws nothing from passing.
    EXPECT_EQ(c.CountNot({0, 0, 60, 40}, kWhite), c.CountNot({10, 10, 30, 20}, kWhite));
    // Without the region the DC draws everywhere again.
    EXPECT_EQ(SelectClipRgn(c.dc, nullptr), SIMPLEREGION);
    RECT all{0, 0, 60, 40};
    FillRect(c.dc, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EXPECT_EQ(c.CountAll(RGB(128, 128, 128)), 60 * 40);
  }
}

TEST(GdiPrimitivesTest, SystemClipAndOriginPlaceAndLimitTheDC) {
  // A DC whose (0, 0) is (20, 10) of the surface, visible only in two rectangles.
  Canvas c(60, 40, 20, 10, {{20, 10, 40, 30}, {45, 10, 50, 15}});
  RECT big{-100, -100, 100, 100};
  FillRect(c.dc, &big, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(c.CountAll(kBlack), 20 * 20 + 5 * 5);
  EXPECT_EQ(c.Count({20, 10, 40, 30}, kBlack), 400);
  EXPECT_EQ(c.Count({45, 10, 50, 15}, kBlack), 25);

  c.Clear();
  SetPixel(c.dc, 0, 0, kRed);
  EXPECT_EQ(c.At(20, 10), kRed);
  EXPECT_EQ(GetPixel(c.dc, 0, 0), kRed);
  // DC x = 21 is surface x = 41, past the first rectangle's end at 40 and before the second starts
  // at 45.
  EXPECT_EQ(GetPixel(c.dc, 21, 0), CLR_INVALID);  // between the two rectangles

  // A selected region is in DC coordinates and meets the system clip.
  c.Clear();
  HRGN region = CreateRectRgn(15, 0, 28, 3);
  // Shifted by the origin, the region covers surface x 35 to 48 and y 10 to 13. It overlaps the
  // visible rectangles in two separate pieces, 5 by 3 and 3 by 3, so the result is complex and 24
  // pixels get filled.
  EXPECT_EQ(SelectClipRgn(c.dc, region), COMPLEXREGION);
  FillRect(c.dc, &big, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(c.Count({35, 10, 40, 13}, kBlack), 15);
  EXPECT_EQ(c.Count({45, 10, 48, 13}, kBlack), 9);
  EXPECT_EQ(c.CountAll(kBlack), 24);
  // A region off every visible part leaves nothing to draw on.
  SelectClipRgn(c.dc, nullptr);
  c.Clear();
  // On the surface this is y 35 to 40, below both visible rectangles, which end at 30 and 15.
  HRGN off = CreateRectRgn(0, 25, 10, 30);
  EXPECT_EQ(SelectClipRgn(c.dc, off), NULLREGION);
  FillRect(c.dc, &big, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(c.CountAll(kBlack), 0);
  DeleteObject(region);
  DeleteObject(off);
}
