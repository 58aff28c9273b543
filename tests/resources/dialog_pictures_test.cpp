// The dialog resources as they come out on screen: the bitmaps written as pictures to
// $KEMO_PICTURES, and every caption measured in its own font against its control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "gdi_api.h"
#include "gdi_surface.h"
#include "resources/bitmaps.h"
#include "resources/dialog_templates.h"

using namespace platform::dialogs;
using platform::gdi::Surface;

namespace {

std::string PicturePath(const std::string& name) {
  const char* dir = std::getenv("KEMO_PICTURES");
  return std::string(dir ? dir : ".") + "/" + name;
}

// Copies a bitmap into the surface at (left, top), each pixel as a zoom x zoom block.
void Put(Surface& s, const BitmapData& b, int left, int top, int zoom) {
  const std::vector<COLORREF> pixels = DecodeBitmap(b, GetSysColor(COLOR_BTNFACE));
  s.Flush();
  for (int y = 0; y < b.height * zoom; ++y) {
    std::uint32_t* row = s.Row(top + y);
    for (int x = 0; x < b.width * zoom; ++x) {
      const COLORREF c = pixels[(y / zoom) * b.width + x / zoom];
      row[left + x] = 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
  }
  s.MarkDirty();
}

TEST(DialogPicturesTest, BitmapsAreWrittenAsPictures) {
  RegisterBitmaps();
  constexpr int kZoom = 4, kGap = 8;
  const auto bitmaps = DialogBitmaps();
  Surface sheet(static_cast<int>(bitmaps.size()) * (48 * kZoom + kGap) + kGap, 48 * kZoom + 2 * kGap);
  for (std::size_t i = 0; i < bitmaps.size(); ++i) {
    const BitmapData& b = bitmaps[i];
    // The edge blends were made against the face colour the dialogs are painted in.
    EXPECT_EQ(b.palette[b.faceIndex], GetSysColor(COLOR_BTNFACE)) << b.id;
    Surface one(b.width, b.height);
    Put(one, b, 0, 0, 1);
    const std::string path = PicturePath("bitmap_" + std::to_string(b.id) + ".png");
    EXPECT_TRUE(platform::gdi::SavePng(one, path)) << path;
    EXPECT_EQ(platform::gdi::ReadPixel(one, 0, 0), GetSysColor(COLOR_BTNFACE)) << b.id;
    Put(sheet, b, kGap + static_cast<int>(i) * (48 * kZoom + kGap), kGap, kZoom);
  }
  EXPECT_TRUE(platform::gdi::SavePng(sheet, PicturePath("bitmaps_sheet.png")));
}

// A GDI font for a template font: points at 96 dpi as em height in pixels.
HFONT MakeFont(const FontSpec& f) {
  const int em = static_cast<int>(f.points * 96 / 72 + 0.5);
  return CreateFontA(-em, 0, 0, 0, f.bold ? 700 : 400, 0, 0, 0, 0, 0, 0, 0, 0, f.face);
}

TEST(DialogPicturesTest, CaptionsFitTheirControls) {
  for (const DialogTemplate& t : DialogTemplates()) {
    const SIZE client = ClientSizePixels(t);
    for (const ControlTemplate& c : t.controls) {
      if (!*c.text || !c.font.face) continue;
      const int length = static_cast<int>(std::strlen(c.text));
      HFONT font = MakeFont(c.font);
      const SIZE text = platform::gdi::MeasureText(font, c.text, length);
      DeleteObject(font);
      const RECT r = ControlRectPixels(c.rect);
      switch (c.kind) {
        case ControlKind::kPushButton:  // inside its 2-pixel edges
          EXPECT_LE(text.cx, r.right - r.left - 4) << t.id << ": " << c.id;
          EXPECT_LE(text.cy, r.bottom - r.top - 2) << t.id << ": " << c.id;
          break;
        case ControlKind::kLinkLabel:
          EXPECT_LE(text.cx, r.right - r.left) << t.id << ": " << c.id;
          break;
        case ControlKind::kCaptionPainter:  // on the title bar, beside the close box
          EXPECT_LE(text.cx, client.cx - 30) << t.id << ": " << c.id;
          break;
        default:
          break;
      }
    }
  }
}

}  // namespace
