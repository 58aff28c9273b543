// The dialog bitmaps: size, colours of the inks, the face-coloured background.
#include "resources/bitmaps.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace platform::dialogs;

namespace {

constexpr COLORREF kFace = RGB(212, 208, 200);

// Pixels of each full ink (pure black, pure red) in a bitmap.
struct Ink {
  int black = 0;
  int red = 0;
};

Ink CountInk(const BitmapData& b) {
  Ink ink;
  for (COLORREF c : DecodeBitmap(b, kFace)) {
    if (c == RGB(0, 0, 0)) ++ink.black;
    if (GetRValue(c) > 150 && GetGValue(c) < 40 && GetBValue(c) < 40) ++ink.red;
  }
  return ink;
}

TEST(DialogBitmapsTest, SuitsInTheirColoursOnTheFace) {
  RegisterBitmaps();
  struct Case {
    int id;
    bool black, red;
  } cases[] = {
      {kBitmapHeart, false, true},  {kBitmapClub, true, false},   {kBitmapSpade, true, false},
      {kBitmapDiamond, false, true}, {kBitmapNoTrump, true, false}, {kBitmapFourSuits, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const BitmapData* b = FindBitmap(c.id);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->width, 48);
    EXPECT_EQ(b->height, 48);
    ASSERT_TRUE(IsWellFormed(*b));
    const Ink ink = CountInk(*b);
    // A symbol is a solid shape of a few hundred pixels, not a stray dot.
    EXPECT_EQ(ink.black > 100, c.black) << ink.black;
    EXPECT_EQ(ink.red > 100, c.red) << ink.red;
    // The picture keeps a margin: the outer ring of pixels is the dialog face.
    for (int i = 0; i < 48; ++i) {
      for (auto [x, y] : {std::pair{i, 0}, {i, 47}, {0, i}, {47, i}}) {
        EXPECT_EQ(PaletteIndexAt(*b, x, y), b->faceIndex) << x << "," << y;
      }
    }
    // The face entry follows the dialog colour it is shown on.
    const COLORREF other = RGB(1, 2, 3);
    EXPECT_EQ(DecodeBitmap(*b, other)[0], other);
  }
}

TEST(DialogBitmapsTest, PicturesDifferFromEachOther) {
  std::set<std::vector<COLORREF>> seen;
  std::set<int> ids;
  for (const BitmapData& b : DialogBitmaps()) {
    EXPECT_TRUE(ids.insert(b.id).second) << b.id;
    EXPECT_TRUE(seen.insert(DecodeBitmap(b, kFace)).second) << b.id;
  }
  EXPECT_EQ(ids, (std::set<int>{131, 132, 133, 134, 135, 166}));
}

}  // namespace
