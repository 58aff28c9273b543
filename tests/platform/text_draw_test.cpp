// Fonts and text: height rules, opaque cells, DrawText layout and clipping, and Armenian
// text drawn from ArmSCII-8 bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx_gdi.h"
#include "armscii.h"
#include "tests/platform/gdi_canvas.h"

using namespace gdi_test;

namespace {

// Checks font creation, text measuring and text drawing by painting into small canvases and
// counting, or boxing, the pixels of a given colour. The usual path is to select a font, measure a
// string through Extent, work out the cell it should fill, and compare that with the box BoxOf
// finds for the blue text background. Expected positions therefore mostly follow from measured
// sizes and not from fixed glyph widths. A font stays selected in the device context while it is
// used, so each test puts the stock font back before its own font is deleted.
HFONT MakeFont(int height, int weight, const char* face) {
  return CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, 0, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, face);
}

// The length of -1 has the text measured up to its terminating zero. The call's result is not
// checked; size starts at zero, so a call that writes nothing yields 0 by 0.
SIZE Extent(HDC dc, const char* s) {
  SIZE size{};
  GetTextExtentPoint32A(dc, s, -1, &size);
  return size;
}

// The bounding box of the pixels of one colour.
RECT BoxOf(const Canvas& c, COLORREF colour) {
  // Starts inside out, with left and top beyond any canvas used here, so the first match sets all
  // four sides. Right and bottom are exclusive, as in any RECT: a single pixel at (3,4) gives
  // (3,4,4,5).
  RECT b{1 << 20, 1 << 20, -1, -1};
  for (int y = 0; y < c.surface.Height(); ++y)
    for (int x = 0; x < c.surface.Width(); ++x)
      if (c.At(x, y) == colour) {
        b.left = std::min<LONG>(b.left, x);
        b.top = std::min<LONG>(b.top, y);
        b.right = std::max<LONG>(b.right, x + 1);
        b.bottom = std::max<LONG>(b.bottom, y + 1);
      }
  // Any match makes right at least 1, so a negative value means the colour was not found. The
  // result is then the zero rectangle, not the inside-out one.
  return b.right < 0 ? RECT{} : b;
}

std::string Describe(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," +
         std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// A canvas with a font selected, black text on a blue opaque background, so that each
// drawn line shows as its exact blue text cell.
struct TextCanvas : Canvas {
  HFONT font;
  // The Canvas base is built before the font, so dc exists when the body selects into it. A
  // positive height asks CreateFontA for a cell height, a negative one for an em height. The
  // background mode is left alone, so tests that look for blue cells rely on the default opaque
  // mode.
  TextCanvas(int w, int h, int height, const char* face = "Arial LatArm", int weight = FW_NORMAL)
      : Canvas(w, h), font(MakeFont(height, weight, face)) {
    SelectObject(dc, font);
    SetBkColor(dc, kBlue);
  }
  // Runs before the Canvas destructor, while dc is still usable. The stock font goes in first
  // because a GDI object must not be deleted while it is selected.
  ~TextCanvas() {
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
  }
};

}  // namespace

TEST(TextDrawTest, FontHeightsFollowCellAndEmRules) {
  struct Case {
    const char* name;
    int height;     // CreateFontA height, or 0 for the point size below
    // In tenths of a point. The expected em heights fit 96 pixels per inch: 97 gives 97 * 96 / 720
    // = 12.93, rounded to 13, and 112 gives 14.93, rounded to 15.
    int tenths;     // CreatePointFont
    int cell;       // expected cell height, 0: not checked
    int em;         // expected em height, 0: not checked
  } cases[] = {
      {"15 px cell", 15, 0, 15, 0},
      {"22 px cell", 22, 0, 22, 0},
      {"-12 px em", -12, 0, 0, 12},
      {"9 pt", 0, 90, 0, 12},
      {"9.75 pt", 0, 97, 0, 13},
      {"11.25 pt", 0, 112, 0, 15},
      {"12 pt", 0, 120, 0, 16},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Canvas c(10, 10);
    CFont font;
    if (k.height) {
      ASSERT_TRUE(font.CreateFont(k.height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS,
                                  "Arial LatArm"));
    } else {
      ASSERT_TRUE(font.CreatePointFont(k.tenths, "Arial LatArm"));
    }
    SelectObject(c.dc, font.m_hObject);
    TEXTMETRICA tm;
    ASSERT_TRUE(GetTextMetricsA(c.dc, &tm));
    if (k.cell) {
      EXPECT_EQ(tm.tmHeight, k.cell);
    }
    if (k.em) {
      // Internal leading is the part of the cell above the em square, so taking it off the cell
      // height leaves the em height.
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, k.em);
    }
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GT(tm.tmHeight, tm.tmHeight - tm.tmInternalLeading);  // cell taller than em
    EXPECT_EQ(Extent(c.dc, "Kemo").cy, tm.tmHeight);
    EXPECT_EQ(Extent(c.dc, "").cx, 0);
    // font is declared after c and so is destroyed first, while the context still exists; it must
    // no longer be selected by then.
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  }
}

TEST(TextDrawTest, BoldFromWeight600) {
  Canvas c(10, 10);
  struct Case {
    // FW_SEMIBOLD is 600 yet is expected to report 700: a request of that weight gets the bold
    // face, and the metrics name the face in use.
    int weight;
    LONG reported;
  } cases[] = {{FW_NORMAL, 400}, {FW_SEMIBOLD, 700}, {FW_BOLD, 700}};
  // Filled by the FW_NORMAL case, which must stay first in the table, or the bold widths would be
  // compared with 0.
  LONG regularWidth = 0;
  for (const Case& k : cases) {
    HFONT f = MakeFont(15, k.weight, "Arial LatArm");
    SelectObject(c.dc, f);
    TEXTMETRICA tm;
    GetTextMetricsA(c.dc, &tm);
    EXPECT_EQ(tm.tmWeight, k.reported);
    LONG width = Extent(c.dc, "Kemo Kemo").cx;
    if (k.weight == FW_NORMAL) {
      regularWidth = width;
    } else {
      EXPECT_GT(width, regularWidth);
    }
    SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(f);
  }
}

TEST(TextDrawTest, TextOutFillsTheCellOnlyWhenOpaque) {
  for (int mode : {OPAQUE, TRANSPARENT}) {
    SCOPED_TRACE(mode == OPAQUE ? "opaque" : "transparent");
    TextCanvas c(120, 40, 17);
    // Green differs from the blue background and the black text, so untouched pixels, filled cell
    // and glyphs can be told apart.
    c.Clear(kGreen);
    SetBkMode(c.dc, mode);
    SIZE size = Extent(c.dc, "Kemo");
    ASSERT_TRUE(TextOutA(c.dc, 10, 5, "Kemo", 4));
    RECT cell{10, 5, 10 + size.cx, 5 + size.cy};
    RECT ink = c.Ink(kGreen);
    EXPECT_GT(c.CountDark(cell), 10);
    if (mode == OPAQUE) {
      EXPECT_TRUE(SameRect(ink, cell)) << Describe(ink) << " vs " << Describe(cell);
      EXPECT_EQ(c.Count(cell, kGreen), 0);
    } else {
      EXPECT_GE(ink.left, cell.left);
      EXPECT_GE(ink.top, cell.top);
      // A glyph may reach one pixel past its measured width, hence the allowance on the right side
      // only.
      EXPECT_LE(ink.right, cell.right + 1);
      EXPECT_LE(ink.bottom, cell.bottom);
      EXPECT_EQ(c.CountAll(kBlue), 0);
      // Glyph strokes cover less than half of the cell, so a mostly green cell shows that the
      // background was left alone.
      EXPECT_GT(c.Count(cell, kGreen), size.cx * size.cy / 2);
    }
  }
}

TEST(TextDrawTest, TextColourIsUsed) {
  TextCanvas c(80, 30, 20);
  SetBkMode(c.dc, TRANSPARENT);
  SetTextColor(c.dc, kRed);
  TextOutA(c.dc, 2, 2, "HHH", 3);
  EXPECT_GT(c.CountAll(kRed), 20);  // the stems of H are solid
  EXPECT_EQ(c.CountAll(kBlack), 0);
}

TEST(TextDrawTest, DrawTextAlignsASingleLineInTheRect) {
  const char* text = "Kemo";
  struct Case {
    const char* name;
    UINT flags;
  } cases[] = {
      {"left", DT_LEFT | DT_SINGLELINE},
      {"centre", DT_CENTER | DT_SINGLELINE},
      {"right", DT_RIGHT | DT_SINGLELINE},
      {"centre both ways", DT_CENTER | DT_VCENTER | DT_SINGLELINE},
      {"bottom", DT_BOTTOM | DT_SINGLELINE},
      {"vcentre without single line starts at the top", DT_CENTER | DT_VCENTER},
      {"bottom without single line starts at the top", DT_BOTTOM},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TextCanvas c(200, 80, 22);
    SIZE size = Extent(c.dc, text);
    RECT r{10, 10, 190, 70};
    int result = DrawTextA(c.dc, text, -1, &r, k.flags);
    // The rectangle is 180 wide and 60 high. DT_LEFT is 0 and cannot be tested as a flag, so left
    // is the starting value that the other flags replace.
    LONG x = 10;
    if (k.flags & DT_CENTER) x = 10 + (180 - size.cx) / 2;
    if (k.flags & DT_RIGHT) x = 190 - size.cx;
    LONG y = 10;
    // Vertical alignment counts only together with DT_SINGLELINE; without it the text stays at the
    // top whatever the other flags say.
    bool single = k.flags & DT_SINGLELINE;
    if (single && (k.flags & DT_VCENTER)) y = 10 + (60 - size.cy) / 2;
    if (single && (k.flags & DT_BOTTOM)) y = 70 - size.cy;
    RECT cell{x, y, x + size.cx, y + size.cy};
    RECT drawn = BoxOf(c, kBlue);
    EXPECT_TRUE(SameRect(drawn, cell)) << Describe(drawn) << " vs " << Describe(cell);
    // With vertical alignment the result runs from the top of the rectangle to the bottom of the
    // text. For the 22 px cell, centring gives y = 10 + 38 / 2 = 29 and a result of 41; bottom
    // gives y = 48 and a result of 60. Otherwise it is just the 22 of the line.
    EXPECT_EQ(result, single && (k.flags & (DT_VCENTER | DT_BOTTOM)) ? y - 10 + size.cy : size.cy);
  }
}

TEST(TextDrawTest, DrawTextCentresEachLineOfAMultiLineText) {
  TextCanvas c(220, 100, 20);
  const char* lines[] = {"a", "a longer line", "xx"};
  RECT r{0, 10, 220, 100};
  // "\n" and "\r\n" must each count as one line break, which the total of three cells confirms.
  int height = DrawTextA(c.dc, "a\na longer line\r\nxx", -1, &r, DT_CENTER);
  int cell = Extent(c.dc, "a").cy;
  EXPECT_EQ(height, 3 * cell);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[i]);
    LONG w = Extent(c.dc, lines[i]).cx;
    LONG top = 10 + i * cell;
    RECT band{0, top, 220, top + cell};
    RECT expected{(220 - w) / 2, top, (220 - w) / 2 + w, top + cell};
    // Equal counts mean that no blue lies in this line's band outside its centred cell.
    EXPECT_EQ(c.Count(band, kBlue), c.Count(expected, kBlue));
    EXPECT_EQ(c.Count(expected, kWhite), 0);
  }
  // Below the third line everything stays white: with 20 px cells that is 220 * 30 pixels.
  EXPECT_EQ(c.Count({0, 10 + 3 * cell, 220, 100}, kWhite), 220 * (90 - 3 * cell));
}

TEST(TextDrawTest, DrawTextClipsToTheRectUnlessNoClip) {
  for (bool noClip : {false, true}) {
    SCOPED_TRACE(noClip ? "DT_NOCLIP" : "clipped");
    TextCanvas c(200, 40, 17);
    RECT r{10, 10, 40, 20};  // narrower and lower than the text
    DrawTextA(c.dc, "Kemo Kemo Kemo", -1, &r, DT_SINGLELINE | (noClip ? DT_NOCLIP : 0));
    int inside = c.CountNot(r, kWhite);
    int everywhere = c.CountNot({0, 0, 200, 40}, kWhite);
    // The opaque cell is larger than the 30 by 10 rectangle and starts at its corner, so all 300
    // pixels are covered in both modes.
    EXPECT_EQ(inside, 30 * 10);
    if (noClip) {
      EXPECT_GT(everywhere, inside + 100);
    } else {
      EXPECT_EQ(everywhere, inside);
    }
  }
}

TEST(TextDrawTest, CalcRectMeasuresWithoutDrawing) {
  TextCanvas c(200, 100, 15);
  SIZE wide = Extent(c.dc, "the second line");
  // Deliberately tiny: measuring must keep left and top and replace right and bottom. DT_CENTER
  // must not shift the result either.
  RECT r{5, 7, 6, 8};
  int height = DrawTextA(c.dc, "one\nthe second line", -1, &r, DT_CALCRECT | DT_CENTER);
  EXPECT_EQ(height, 2 * wide.cy);
  EXPECT_TRUE(SameRect(r, RECT{5, 7, 5 + wide.cx, 7 + 2 * wide.cy})) << Describe(r);
  EXPECT_EQ(c.CountAll(kWhite), 200 * 100);

  // With DT_WORDBREAK the lines are broken between words to fit the width.
  LONG width = Extent(c.dc, "three four").cx + 2;
  // Only the width matters as input; the height of 0 is replaced by the measured one.
  RECT narrow{0, 0, width, 0};
  height = DrawTextA(c.dc, "one two three four", -1, &narrow, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(height, 2 * wide.cy);  // "one two" / "three four"
  EXPECT_LE(narrow.right, width);
  // The right side shrinks to the longest line, "three four", which is 2 px narrower than the
  // width offered.
  EXPECT_GE(narrow.right, width - 2);
  RECT box{0, 0, width, 100};
  // Draws the same text to check that drawing breaks the lines where measuring did.
  DrawTextA(c.dc, "one two three four", -1, &box, DT_WORDBREAK);
  RECT drawn = BoxOf(c, kBlue);
  EXPECT_EQ(drawn.bottom, 2 * wide.cy);
  EXPECT_LE(drawn.right, width);
}

TEST(TextDrawTest, ArmenianFaceDrawsArmenianLettersFromArmscii) {
  const char* help = "Օգնություն"_arm;
  TextCanvas armenian(200, 40, 17, "Arial LatArm");
  // Only the face differs from the first canvas, so any difference in the pictures comes from how
  // the face maps the bytes.
  TextCanvas latin(200, 40, 17, "Arial");
  SetBkMode(armenian.dc, TRANSPARENT);
  SetBkMode(latin.dc, TRANSPARENT);
  SIZE size = Extent(armenian.dc, help);
  EXPECT_GT(size.cx, 60);
  EXPECT_LT(size.cx, 130);
  EXPECT_EQ(size.cy, 17);
  TextOutA(armenian.dc, 5, 5, help, -1);
  RECT cell{5, 5, 5 + size.cx, 5 + size.cy};
  EXPECT_GT(armenian.CountDark(cell), 60);
  RECT ink = armenian.Ink(kWhite);
  EXPECT_GE(ink.left, cell.left);
  EXPECT_LE(ink.right, cell.right + 1);
  EXPECT_GE(ink.top, cell.top);
  EXPECT_LE(ink.bottom, cell.bottom);

  // The same bytes as Latin-1 letters give another picture...
  TextOutA(latin.dc, 5, 5, help, -1);
  int differing = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) differing += armenian.At(x, y) != latin.At(x, y);
  EXPECT_GT(differing, 50);
  // ...while ASCII looks the same in both faces.
  TextCanvas a(120, 30, 17, "Arial LatArm");
  TextCanvas b(120, 30, 17, "Microsoft Sans Serif");
  TextOutA(a.dc, 3, 3, "F9 2.1", -1);
  TextOutA(b.dc, 3, 3, "F9 2.1", -1);
  int same = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 120; ++x) same += a.At(x, y) == b.At(x, y);
  // The mode is still opaque here, so the cell sizes have to agree as well as the glyphs.
  EXPECT_EQ(same, 120 * 30);
  // The ligature byte 0xA8 has a glyph.
  TextCanvas ev(40, 30, 20, "Arial LatArm");
  SetBkMode(ev.dc, TRANSPARENT);
  TextOutA(ev.dc, 3, 3, "\xA8", 1);
  EXPECT_GT(ev.CountDark({0, 0, 40, 30}), 10);
}

TEST(TextDrawTest, CdcTextCallsMatchTheFunctions) {
  TextCanvas c(150, 40, 15, "Arial LatArm", FW_BOLD);
  CDC dc;
  dc.Attach(c.dc);
  CString name("Kemo");
  CSize extent = dc.GetTextExtent(name);
  EXPECT_EQ(extent.cx, Extent(c.dc, "Kemo").cx);
  EXPECT_EQ(extent.cy, 15);
  SIZE measured = platform::gdi::MeasureText(c.font, "Kemo", 4);
  EXPECT_EQ(measured.cx, extent.cx);
  EXPECT_EQ(measured.cy, extent.cy);
  dc.TextOut(4, 4, name);
  // Checked before the second drawing, since BoxOf would then span both texts.
  EXPECT_TRUE(SameRect(BoxOf(c, kBlue), RECT{4, 4, 4 + extent.cx, 4 + 15}));
  CRect r(0, 20, 150, 40);
  EXPECT_EQ(dc.DrawText(name, &r, DT_RIGHT | DT_SINGLELINE), 15);
  EXPECT_EQ(BoxOf(c, kBlue).right, 150);
  // The canvas owns the context, so the wrapper has to let go of it before its destructor runs.
  dc.Detach();
}

TEST(TextDrawTest, SansFaceServesLayerCodeDrawingWithCairo) {
  cairo_font_face_t* regular = platform::gdi::SansFace(false);
  cairo_font_face_t* bold = platform::gdi::SansFace(true);
  ASSERT_NE(regular, nullptr);
  // Asking again returns the same face, so it is shared between callers; the test accordingly
  // destroys neither.
  EXPECT_EQ(platform::gdi::SansFace(false), regular);
  EXPECT_NE(bold, regular);
  Canvas c(40, 30);
  cairo_t* cr = platform::gdi::CairoOf(c.dc);
  cairo_set_font_face(cr, bold);
  cairo_set_font_size(cr, 20);
  // Cairo places text by its baseline, not by its top as TextOutA does above; y = 22 leaves room
  // for 20 px glyphs to rise within the 30 px canvas.
  cairo_move_to(cr, 5, 22);
  cairo_show_text(cr, "A7");
  EXPECT_GT(c.CountDark({0, 0, 40, 30}), 30);
}
