// DC state and object lifetime: defaults, selection, deletion while selected, saved
// states, system colours, and the class-library wrappers over them.
#include <gtest/gtest.h>

#include <memory>

#include "afx_gdi.h"
#include "tests/platform/gdi_canvas.h"

using namespace gdi_test;

TEST(GdiObjectsTest, FreshDcHasStockDefaults) {
  Canvas c(20, 20);
  c.Clear(kRed);
  EXPECT_EQ(GetTextColor(c.dc), kBlack);
  EXPECT_EQ(GetBkColor(c.dc), kWhite);
  EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
  Rectangle(c.dc, 2, 2, 12, 12);  // black 1-pixel frame, white inside
  EXPECT_EQ(c.At(2, 2), kBlack);
  EXPECT_EQ(c.At(11, 11), kBlack);
  EXPECT_EQ(c.Count({3, 3, 11, 11}, kWhite), 64);
  // Selecting replaces and returns the stock objects.
  HPEN pen = CreatePen(PS_SOLID, 1, kBlue);
  EXPECT_EQ(SelectObject(c.dc, pen), GetStockObject(BLACK_PEN));
  HBRUSH brush = CreateSolidBrush(kBlue);
  EXPECT_EQ(SelectObject(c.dc, brush), GetStockObject(WHITE_BRUSH));
  HFONT font = CreateFontA(15, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial");
  EXPECT_EQ(SelectObject(c.dc, font), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(SelectObject(c.dc, GetStockObject(BLACK_PEN)), pen);
  EXPECT_EQ(SetBkMode(c.dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkColor(c.dc, kRed), kWhite);
  EXPECT_EQ(SetTextColor(c.dc, kBlue), kBlack);
  EXPECT_EQ(SetBkMode(c.dc, 7), 0);  // not a mode
  EXPECT_EQ(GetBkMode(c.dc), TRANSPARENT);
  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(font);
}

TEST(GdiObjectsTest, ObjectDeletedWhileSelectedKeepsDrawingUntilReplaced) {
  Canvas c(30, 10);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HGDIOBJ stock = SelectObject(c.dc, pen);
  EXPECT_TRUE(DeleteObject(pen));
  MoveToEx(c.dc, 0, 1, nullptr);
  LineTo(c.dc, 10, 1);
  EXPECT_EQ(c.CountAll(kRed), 10);
  // The deleted handle cannot be selected again, and deleting it twice fails.
  Canvas other(5, 5);
  EXPECT_EQ(SelectObject(other.dc, pen), nullptr);
  EXPECT_FALSE(DeleteObject(pen));
  // Replacing it frees it; the DC draws with the new pen.
  EXPECT_EQ(SelectObject(c.dc, stock), pen);
  MoveToEx(c.dc, 0, 3, nullptr);
  LineTo(c.dc, 10, 3);
  EXPECT_EQ(c.CountAll(kBlack), 10);
}

TEST(GdiObjectsTest, StaleAndUnknownHandlesAreRejected) {
  HPEN a = CreatePen(PS_SOLID, 1, kRed);
  DeleteObject(a);
  HPEN b = CreatePen(PS_SOLID, 1, kBlue);
  EXPECT_NE(a, b);  // handles are not reused
  Canvas c(10, 10);
  EXPECT_EQ(SelectObject(c.dc, a), nullptr);
  RECT r{0, 0, 10, 10};
  EXPECT_EQ(FillRect(c.dc, &r, a), 0);
  EXPECT_EQ(FillRect(c.dc, &r, b), 0);  // a pen is not a brush
  EXPECT_EQ(SelectClipRgn(c.dc, b), 0);
  DeleteObject(b);
  // Stock objects survive DeleteObject.
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(FillRect(c.dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 1);
  EXPECT_EQ(c.CountAll(kBlack), 100);
  EXPECT_EQ(GetStockObject(3000), nullptr);
  // A deleted DC is unknown to every call.
  HDC gone = c.dc;
  platform::gdi::DeleteSurfaceDC(gone);
  c.dc = nullptr;
  EXPECT_EQ(FillRect(gone, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))), 0);
  EXPECT_FALSE(Rectangle(gone, 0, 0, 5, 5));
  EXPECT_EQ(GetPixel(gone, 0, 0), CLR_INVALID);
  EXPECT_EQ(platform::gdi::CairoOf(gone), nullptr);
  EXPECT_EQ(c.CountAll(kBlack), 100);
}

TEST(GdiObjectsTest, DeletingTheDcReleasesItsObjects) {
  auto surface = std::make_unique<platform::gdi::Surface>(10, 10);
  HDC dc = platform::gdi::CreateSurfaceDC(surface.get(), 0, 0, {{0, 0, 10, 10}});
  HBRUSH brush = CreateSolidBrush(kRed);
  SelectObject(dc, brush);
  DeleteObject(brush);  // held by the DC
  platform::gdi::DeleteSurfaceDC(dc);
  HDC next = platform::gdi::CreateSurfaceDC(surface.get(), 0, 0, {{0, 0, 10, 10}});
  EXPECT_EQ(SelectObject(next, brush), nullptr);  // freed with the first DC
  platform::gdi::DeleteSurfaceDC(next);
}

TEST(GdiObjectsTest, SaveDcRestoresObjectsColoursClipAndPosition) {
  Canvas c(40, 20);
  HPEN red = CreatePen(PS_SOLID, 1, kRed);
  int level = SaveDC(c.dc);
  EXPECT_EQ(level, 1);
  SelectObject(c.dc, red);
  SetTextColor(c.dc, kBlue);
  SetBkMode(c.dc, TRANSPARENT);
  HRGN clip = CreateRectRgn(0, 0, 5, 5);
  SelectClipRgn(c.dc, clip);
  MoveToEx(c.dc, 7, 7, nullptr);
  EXPECT_EQ(SaveDC(c.dc), 2);
  DeleteObject(red);  // held by the current and the second saved state
  SetTextColor(c.dc, kGreen);
  EXPECT_TRUE(RestoreDC(c.dc, -1));
  EXPECT_EQ(GetTextColor(c.dc), kBlue);
  MoveToEx(c.dc, 0, 1, nullptr);
  LineTo(c.dc, 30, 1);  // still the deleted red pen, still clipped
  EXPECT_EQ(c.CountAll(kRed), 5);
  EXPECT_TRUE(RestoreDC(c.dc, level));
  EXPECT_EQ(GetTextColor(c.dc), kBlack);
  EXPECT_EQ(GetBkMode(c.dc), OPAQUE);
  POINT at{};
  MoveToEx(c.dc, 0, 3, &at);
  EXPECT_EQ(at.x, 0);  // as it was at the first save
  EXPECT_EQ(at.y, 0);
  LineTo(c.dc, 30, 3);
  EXPECT_EQ(c.CountAll(kBlack), 30);  // default pen, no clip
  EXPECT_FALSE(RestoreDC(c.dc, 1));   // already restored
  EXPECT_FALSE(RestoreDC(c.dc, 0));
  DeleteObject(clip);
}

TEST(GdiObjectsTest, SystemColoursAreTheFixedClassicPalette) {
  struct Case {
    int index;
    COLORREF colour;
  } cases[] = {
      {COLOR_BTNFACE, RGB(212, 208, 200)},    {COLOR_3DLIGHT, RGB(212, 208, 200)},
      {COLOR_BTNTEXT, RGB(0, 0, 0)},          {COLOR_WINDOW, RGB(255, 255, 255)},
      {COLOR_WINDOWTEXT, RGB(0, 0, 0)},       {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
      {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_GRAYTEXT, RGB(128, 128, 128)},
      {COLOR_BTNSHADOW, RGB(128, 128, 128)},  {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
      {COLOR_ACTIVECAPTION, RGB(10, 36, 106)}, {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
      {COLOR_INACTIVECAPTION, RGB(128, 128, 128)}, {COLOR_3DDKSHADOW, RGB(64, 64, 64)},
  };
  Canvas c(4, 4);
  RECT r{0, 0, 4, 4};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.index);
    EXPECT_EQ(GetSysColor(k.index), k.colour);
    HBRUSH brush = GetSysColorBrush(k.index);
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(GetSysColorBrush(k.index), brush);
    FillRect(c.dc, &r, brush);
    EXPECT_EQ(c.At(1, 1), k.colour);
  }
  EXPECT_EQ(GetSysColor(99), 0u);
  EXPECT_EQ(GetSysColorBrush(99), nullptr);
}

TEST(GdiObjectsTest, WrappersOwnTheirHandlesAndMapBack) {
  Canvas c(40, 20);
  CDC dc;
  ASSERT_TRUE(dc.Attach(c.dc));
  EXPECT_EQ(CDC::FromHandle(c.dc), &dc);

  CPen pen(PS_SOLID, 1, kRed);
  CPen* stock = dc.SelectObject(&pen);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
  EXPECT_EQ(CPen::FromHandle(stock->m_hObject), stock);  // the same temporary
  EXPECT_EQ(dc.SelectObject(stock), &pen);                // the owning wrapper

  CBrush brush(kBlue);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, "Arial LatArm"));
  CBrush* oldBrush = dc.SelectObject(&brush);
  CFont* oldFont = dc.SelectObject(&font);
  ASSERT_NE(oldBrush, nullptr);
  ASSERT_NE(oldFont, nullptr);
  EXPECT_EQ(oldFont->m_hObject, GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(dc.SelectObject(oldFont), &font);
  EXPECT_EQ(dc.SelectStockObject(WHITE_BRUSH), &brush);

  // A wrapper deletes its handle when it goes, even while the DC still holds it.
  HGDIOBJ handle;
  {
    CPen temporary(PS_SOLID, 1, kGreen);
    handle = temporary.m_hObject;
    dc.SelectObject(&temporary);
  }
  dc.MoveTo(0, 5);
  dc.LineTo(10, 5);
  EXPECT_EQ(c.Count({0, 5, 10, 6}, kGreen), 10);
  dc.SelectObject(&pen);
  EXPECT_EQ(SelectObject(c.dc, handle), nullptr);  // gone now

  // A clip region through the wrapper.
  CRgn region;
  ASSERT_TRUE(region.CreateRectRgn(20, 0, 25, 20));
  EXPECT_EQ(dc.SelectClipRgn(&region), SIMPLEREGION);
  dc.FillSolidRect(0, 0, 40, 20, kBlue);
  EXPECT_EQ(c.CountAll(kBlue), 5 * 20);
  EXPECT_EQ(dc.GetBkColor(), kWhite);  // FillSolidRect leaves the colours alone
  EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);

  EXPECT_EQ(dc.Detach(), c.dc);
  EXPECT_EQ(dc.m_hDC, nullptr);
  CDC* temp = CDC::FromHandle(c.dc);  // no owner now: a temporary
  ASSERT_NE(temp, nullptr);
  EXPECT_NE(temp, &dc);
  EXPECT_EQ(temp->m_hDC, c.dc);
  EXPECT_EQ(CDC::FromHandle(c.dc), temp);
}

TEST(GdiObjectsTest, CdcDestructorDeletesAnAttachedDc) {
  platform::gdi::Surface surface(10, 10);
  HDC handle = platform::gdi::CreateSurfaceDC(&surface, 0, 0, {{0, 0, 10, 10}});
  {
    CDC dc;
    dc.Attach(handle);
    CDC* temp = CDC::FromHandle(handle);
    EXPECT_EQ(temp, &dc);
  }
  EXPECT_EQ(platform::gdi::SurfaceOf(handle), nullptr);
  EXPECT_EQ(CDC::FromHandle(handle), nullptr);
}

TEST(GdiObjectsTest, CreatingIntoAFullWrapperFailsWithoutLeakingTheHandle) {
  CBrush brush(kRed);
  HGDIOBJ first = brush.m_hObject;
  EXPECT_FALSE(brush.CreateSolidBrush(kBlue));
  EXPECT_EQ(brush.m_hObject, first);
  EXPECT_TRUE(brush.DeleteObject());
  EXPECT_FALSE(brush.DeleteObject());
  EXPECT_TRUE(brush.CreateSolidBrush(kBlue));
}
