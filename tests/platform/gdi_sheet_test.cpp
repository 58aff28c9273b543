// A sheet of every primitive and text sample, drawn the way the table draws (menu bar,
// drop-down, speech bubble, name label, board), written to $KEMO_PICTURES as
// gdi_primitives.png for looking at, and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "afx_gdi.h"
#include "armscii.h"
#include "tests/platform/gdi_canvas.h"

using namespace gdi_test;

namespace {

void Fill(CDC& dc, int l, int t, int r, int b, COLORREF colour) {
  CPen pen(PS_SOLID, 1, colour);
  CBrush brush(colour);
  CPen* oldPen = dc.SelectObject(&pen);
  CBrush* oldBrush = dc.SelectObject(&brush);
  dc.Rectangle(l, t, r, b);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

void DrawSheet(CDC& dc) {
  const COLORREF table = RGB(0, 128, 64);
  CFont fontA, fontM, bubbleFont, nameFont, bigFont;
  fontA.CreatePointFont(90, "Arial LatArm");
  fontM.CreatePointFont(90, "Microsoft Sans Serif");
  bubbleFont.CreatePointFont(100, "Arial LatArm");
  nameFont.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial LatArm");
  bigFont.CreateFont(22, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, "Arial LatArm");

  // Menu bar with the second item lit.
  Fill(dc, 0, 0, 480, 20, GetSysColor(COLOR_BTNFACE));
  CFont* oldFont = dc.SelectObject(&fontA);
  dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.TextOut(5, 2, CString("Խաղ"_arm));
  Fill(dc, 38, 0, 112, 19, GetSysColor(COLOR_HIGHLIGHT));
  dc.SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
  dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
  dc.TextOut(43, 2, CString("Օգնություն"_arm));

  // The board.
  Fill(dc, 0, 20, 480, 330, table);

  // Drop-down: grey frame around a white box, grey-text top line, rows, separator,
  // an arrow drawn pixel by pixel and a key name in the other font.
  {
    CPen frame(PS_SOLID, 1, RGB(165, 165, 165));
    CBrush white(RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&frame);
    CBrush* oldBrush = dc.SelectObject(&white);
    dc.Rectangle(0, 18, 194, 110);
    CPen grey(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
    dc.SelectObject(&grey);
    dc.MoveTo(0, 18);
    dc.LineTo(194, 18);
    CPen separator(PS_SOLID, 1, RGB(164, 164, 164));
    dc.SelectObject(&separator);
    dc.MoveTo(4, 43);
    dc.LineTo(190, 43);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }
  Fill(dc, 3, 22, 191, 40, GetSysColor(COLOR_HIGHLIGHT));
  dc.SetBkColor(GetSysColor(COLOR_HIGHLIGHT));
  dc.TextOut(15, 23, CString("Նոր խաղ"_arm));
  for (int j = 0; j < 4; ++j)
    for (int y = 31 - 3 + j; y <= 31 + 3 - j; ++y) dc.SetPixel(180 + j, y, GetSysColor(COLOR_HIGHLIGHTTEXT));
  dc.SetBkColor(RGB(255, 255, 255));
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.TextOut(15, 50, CString("Հաշիվը"_arm));
  dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  dc.TextOut(15, 68, CString("Նայել նախորդ քայլը"_arm));
  dc.SelectObject(&fontM);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.TextOut(165, 49, CString("F9"));
  dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
  dc.TextOut(165, 67, CString("F6"));

  // A speech bubble pointing down-right, with its centred text.
  {
    CPen white(PS_SOLID, 1, RGB(255, 255, 255));
    CBrush whiteBrush(RGB(255, 255, 255));
    CPen* oldPen = dc.SelectObject(&white);
    CBrush* oldBrush = dc.SelectObject(&whiteBrush);
    POINT pointer[] = {{300, 105}, {260, 80}, {310, 80}};
    dc.Polygon(pointer, 3);
    dc.Ellipse(230, 60, 330, 95);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }
  dc.SelectObject(&bubbleFont);
  dc.SetBkColor(RGB(255, 255, 255));
  dc.SetTextColor(RGB(0, 0, 0));
  CRect bubbleText(230, 70, 330, 95);
  dc.DrawText(CString("Պաս"_arm), &bubbleText, DT_CENTER);

  // A name label on the table colour, cut at its limit.
  dc.SelectObject(&nameFont);
  dc.SetBkColor(table);
  CRect name(350, 30, 470, 45);
  dc.DrawText(CString("Երկրորդ խաղացող"_arm), &name, DT_SINGLELINE);

  // Primitives: framed rectangles, a null-pen fill, an outlined ellipse, a star with the
  // alternate rule, a fan of lines, a clipped ellipse.
  {
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen wide(PS_SOLID, 3, RGB(255, 255, 0));
    CBrush red(RGB(255, 0, 0));
    CPen* oldPen = dc.SelectObject(&blue);
    CBrush* oldBrush = dc.SelectObject(&red);
    dc.Rectangle(10, 130, 60, 170);
    dc.SelectObject(&wide);
    dc.Rectangle(70, 130, 120, 170);
    dc.SelectStockObject(NULL_PEN);
    dc.Rectangle(130, 130, 180, 170);
    dc.SelectObject(&blue);
    dc.Ellipse(190, 130, 260, 170);
    POINT star[] = {{305, 125}, {328, 175}, {270, 143}, {340, 143}, {282, 175}};
    dc.Polygon(star, 5);
    dc.SelectStockObject(WHITE_PEN);
    for (int i = 0; i < 16; ++i) {
      static const int dx[] = {20, 20, 20, 10, 0, -10, -20, -20, -20, -20, -20, -10, 0, 10, 20, 20};
      static const int dy[] = {0, 10, 20, 20, 20, 20, 20, 10, 0, -10, -20, -20, -20, -20, -20, -10};
      dc.MoveTo(380, 150);
      dc.LineTo(380 + dx[i], 150 + dy[i]);
    }
    CRgn clip;
    clip.CreateRectRgn(420, 130, 470, 150);
    dc.SelectClipRgn(&clip);
    dc.SelectObject(&blue);
    dc.Ellipse(410, 125, 480, 175);
    dc.SelectClipRgn(nullptr);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }

  // Text layout: a multi-line centred text in a white box, right-aligned and vertically
  // centred single lines, and the waiting text at the bottom.
  Fill(dc, 10, 185, 230, 255, RGB(255, 255, 255));
  dc.SelectObject(&fontA);
  dc.SetBkColor(RGB(255, 255, 255));
  CRect box(10, 185, 230, 255);
  dc.DrawText(CString("Սկսե՞լ նոր խաղ\nԿոմպյուտերի հետ\r\nԻնտերնետում"_arm), &box, DT_CENTER);
  Fill(dc, 250, 185, 470, 215, GetSysColor(COLOR_BTNFACE));
  dc.SetBkColor(GetSysColor(COLOR_BTNFACE));
  CRect right(250, 185, 470, 215);
  dc.DrawText(CString("Պրոքսին պահանջում է"_arm), &right,
              DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  Fill(dc, 250, 225, 470, 255, GetSysColor(COLOR_BTNFACE));
  CRect left(250, 225, 470, 255);
  dc.DrawText(CString("Ի՞նչ"_arm), &left, DT_CENTER | DT_VCENTER);
  dc.SelectObject(&bigFont);
  dc.SetBkColor(table);
  CRect waiting(0, 270, 480, 330);
  dc.DrawText(CString("Ստանում ենք քարտերը..."_arm), &waiting, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  dc.SelectObject(oldFont);
}

}  // namespace

TEST(GdiSheetTest, DrawsTheSampleSheetAndReadsItBack) {
  Canvas c(480, 330);
  CDC dc;
  dc.Attach(c.dc);
  DrawSheet(dc);
  dc.Detach();

  const char* dir = std::getenv("KEMO_PICTURES");
  std::filesystem::path folder = dir && *dir ? dir : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(folder);
  std::string path = (folder / "gdi_primitives.png").string();
  ASSERT_TRUE(platform::gdi::SavePng(c.surface, path));
  auto back = platform::gdi::LoadPng(path);
  ASSERT_NE(back, nullptr);
  int differing = 0;
  for (int y = 0; y < 330; ++y)
    for (int x = 0; x < 480; ++x) differing += platform::gdi::ReadPixel(*back, x, y) != c.At(x, y);
  EXPECT_EQ(differing, 0);
  // A few landmarks: menu bar face, lit item, board, bubble body, drop-down frame.
  EXPECT_EQ(c.At(470, 5), RGB(212, 208, 200));
  EXPECT_EQ(c.At(110, 3), RGB(10, 36, 106));
  EXPECT_EQ(c.At(470, 320), RGB(0, 128, 64));
  EXPECT_EQ(c.At(240, 77), RGB(255, 255, 255));
  EXPECT_EQ(c.At(193, 60), RGB(165, 165, 165));
}
