// Surfaces: resizing under live DCs, reading pixels, PNG files, the cairo context of a DC,
// and the memory of a surface given back when it goes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/gdi_canvas.h"

using namespace gdi_test;

TEST(GdiSurfaceTest, ResizeKeepsTheOverlapAndLiveDcsKeepDrawing) {
  Canvas c(10, 10);
  SetPixel(c.dc, 2, 2, kRed);
  SetPixel(c.dc, 8, 8, kRed);
  c.surface.Resize(5, 20);
  EXPECT_EQ(c.surface.Width(), 5);
  EXPECT_EQ(c.surface.Height(), 20);
  EXPECT_EQ(c.At(2, 2), kRed);
  EXPECT_EQ(c.At(2, 15), kWhite);
  EXPECT_EQ(c.At(5, 0), CLR_INVALID);
  EXPECT_EQ(c.At(0, -1), CLR_INVALID);
  EXPECT_EQ(c.CountAll(kRed), 1);
  // The DC's system clip (0, 0, 10, 10) now reaches past the surface: drawing is cut
  // at the surface's edge, through both the pixel path and cairo.
  RECT all{0, 0, 100, 100};
  FillRect(c.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(c.CountAll(kBlack), 5 * 10);
  cairo_t* cr = platform::gdi::CairoOf(c.dc);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_paint(cr);
  EXPECT_EQ(c.CountAll(kRed), 5 * 10);
  EXPECT_EQ(c.CountAll(kWhite), 5 * 10);
}

TEST(GdiSurfaceTest, VersionChangesWhenSomethingDraws) {
  Canvas c(10, 10);
  auto before = c.surface.Version();
  SetPixel(c.dc, 1, 1, kRed);
  EXPECT_NE(c.surface.Version(), before);
  before = c.surface.Version();
  TextOutA(c.dc, 0, 0, "x", 1);
  EXPECT_NE(c.surface.Version(), before);
  before = c.surface.Version();
  platform::gdi::CairoOf(c.dc);
  EXPECT_NE(c.surface.Version(), before);
  before = c.surface.Version();
  GetPixel(c.dc, 1, 1);
  EXPECT_EQ(c.surface.Version(), before);
}

TEST(GdiSurfaceTest, CairoOfIsTranslatedClippedAndNotAntialiased) {
  Canvas c(40, 30, 10, 5, {{10, 5, 30, 25}});
  HRGN region = CreateRectRgn(0, 0, 15, 100);
  SelectClipRgn(c.dc, region);
  DeleteObject(region);
  cairo_t* cr = platform::gdi::CairoOf(c.dc);
  ASSERT_NE(cr, nullptr);
  cairo_rectangle(cr, 0, 0, 3, 3);
  cairo_fill(cr);  // in the DC's text colour, black
  EXPECT_EQ(c.Count({10, 5, 13, 8}, kBlack), 9);
  EXPECT_EQ(c.CountAll(kBlack), 9);
  // Fractional shapes give whole pixels only.
  cr = platform::gdi::CairoOf(c.dc);
  cairo_arc(cr, 8.3, 10.7, 4.6, 0, 6.3);
  cairo_fill(cr);
  EXPECT_EQ(c.CountAll(kBlack) + c.CountAll(kWhite), 40 * 30);
  // Painting covers exactly system clip ∩ region, and a state left behind by a caller
  // does not leak into the next context.
  cr = platform::gdi::CairoOf(c.dc);
  cairo_translate(cr, 100, 100);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cr = platform::gdi::CairoOf(c.dc);
  cairo_rectangle(cr, 0, 0, 1, 1);
  cairo_fill(cr);
  EXPECT_EQ(c.At(10, 5), kBlack);
  cairo_set_source_rgb(cr, 0, 0, 1);
  cairo_paint(cr);
  EXPECT_EQ(c.Count({10, 5, 25, 25}, kBlue), 15 * 20);
  EXPECT_EQ(c.CountAll(kBlue), 15 * 20);
}

TEST(GdiSurfaceTest, PngRoundTripAndMissingFile) {
  Canvas c(7, 5);
  SetPixel(c.dc, 1, 1, RGB(1, 2, 3));
  SetPixel(c.dc, 6, 4, kGreen);
  std::string path =
      (std::filesystem::temp_directory_path() / ("gdi_roundtrip_" + std::to_string(getpid()) + ".png"))
          .string();
  ASSERT_TRUE(platform::gdi::SavePng(c.surface, path));
  auto loaded = platform::gdi::LoadPng(path);
  std::filesystem::remove(path);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->Width(), 7);
  ASSERT_EQ(loaded->Height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(platform::gdi::ReadPixel(*loaded, x, y), c.At(x, y));
  EXPECT_EQ(platform::gdi::LoadPng(path), nullptr);
  EXPECT_FALSE(platform::gdi::SavePng(c.surface, "/nonexistent-dir/x.png"));
}

namespace {

long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

// A window's picture goes back to the system with the window, each time: a dialog opened
// and closed again and again leaves none of its pictures resident.
TEST(GdiSurfaceTest, MemoryOfASurfaceGoesBackEachTimeOneGoes) {
  constexpr int kWidth = 1000, kHeight = 750;
  constexpr long kPixelsKb = kWidth * kHeight * 4 / 1024;
  for (int round = 1; round <= 3; ++round) {
    const long before = ResidentKb();
    {
      platform::gdi::Surface surface(kWidth, kHeight);  // every pixel written white
      EXPECT_GT(ResidentKb() - before, kPixelsKb * 3 / 4) << "round " << round;
    }
    EXPECT_LT(ResidentKb() - before, kPixelsKb / 4) << "round " << round << ": still resident";
  }
}
