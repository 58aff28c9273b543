#include "cards.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "gdi_api.h"
#include "gdi_surface.h"
#include "tests/common/eventually.h"

using platform::gdi::CreateSurfaceDC;
using platform::gdi::DeleteSurfaceDC;
using platform::gdi::ReadPixel;
using platform::gdi::Surface;

namespace {

constexpr COLORREF kTable = RGB(0, 128, 64);  // 0x408000, the table's colour
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A white surface with a DC over all of it (origin and system clip may be chosen).
class Canvas {
 public:
  Canvas(int width, int height, int originX = 0, int originY = 0)
      : surface_(width, height),
        dc_(CreateSurfaceDC(&surface_, originX, originY, {RECT{0, 0, width, height}})) {}
  ~Canvas() { DeleteSurfaceDC(dc_); }
  HDC dc() const { return dc_; }
  Surface& surface() { return surface_; }
  COLORREF At(int x, int y) const { return ReadPixel(surface_, x, y); }

  // The pixels of the card-sized block at (x, y) of the surface.
  std::vector<COLORREF> Block(int x, int y, int w, int h) const {
    std::vector<COLORREF> out;
    out.reserve(w * h);
    for (int j = 0; j < h; ++j) {
      for (int i = 0; i < w; ++i) out.push_back(At(x + i, y + j));
    }
    return out;
  }

  // Every pixel outside `r` is white, every pixel inside satisfies `inside`.
  template <typename Inside>
  void ExpectOnly(const RECT& r, Inside inside) const {
    int outsideChanged = 0;
    for (int y = 0; y < surface_.Height(); ++y) {
      for (int x = 0; x < surface_.Width(); ++x) {
        const bool in = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
        const COLORREF c = At(x, y);
        if (in) {
          inside(x, y, c);
        } else if (c != kWhite) {
          ++outsideChanged;
        }
      }
    }
    EXPECT_EQ(outsideChanged, 0) << "pixels changed outside the card rectangle";
  }
  void ExpectBlank() const {
    ExpectOnly(RECT{0, 0, 0, 0}, [](int, int, COLORREF) {});
  }

 private:
  Surface surface_;
  HDC dc_;
};

struct Picture {
  int mode;
  int card;
};

std::string Name(const Picture& p) {
  return "mode " + std::to_string(p.mode) + " card " + std::to_string(p.card);
}

// The faces that occur in the game (7 to 10, J, Q, K, A of each suit), their highlighted
// forms and the twelve backs.
std::vector<Picture> GamePictures() {
  std::vector<Picture> out;
  for (int mode : {0, 2}) {
    for (int card = 0; card < 52; ++card) {
      const int rank = card / 4 + 1;
      if (rank == 1 || rank >= 7) out.push_back({mode, card});
    }
  }
  for (int back = 54; back <= 65; ++back) out.push_back({1, back});
  return out;
}

}  // namespace

TEST(CardsTest, ReportsTheCardSizeTheLayoutsAreBuiltFor) {
  int w = 0, h = 0;
  EXPECT_TRUE(cdtInit(&w, &h));
  EXPECT_EQ(w, 71);
  EXPECT_EQ(h, 96);
  EXPECT_TRUE(cdtInit(nullptr, nullptr));
}

TEST(CardsTest, EveryFaceHighlightAndBackIsDistinct) {
  const std::vector<Picture> pictures = GamePictures();
  Canvas canvas(80, 100);
  std::map<std::vector<COLORREF>, Picture> seen;
  for (const Picture& p : pictures) {
    ASSERT_TRUE(cdtDraw(canvas.dc(), 4, 2, p.card, p.mode, kTable)) << Name(p);
    std::vector<COLORREF> block = canvas.Block(4, 2, 71, 96);
    auto [it, fresh] = seen.emplace(std::move(block), p);
    EXPECT_TRUE(fresh) << Name(p) << " looks the same as " << Name(it->second);
  }
}

TEST(CardsTest, SuitsHaveTheirColoursAndTheHighlightChangesTheWholeFace) {
  auto hasRed = [](const std::vector<COLORREF>& px) {
    for (COLORREF c : px) {
      if (GetRValue(c) > 150 && GetGValue(c) < 80 && GetBValue(c) < 80) return true;
    }
    return false;
  };
  Canvas canvas(71, 96);
  // Number cards and aces only: the court pictures mix colours on purpose.
  for (int card : {0, 1, 2, 3, 24, 25, 26, 27, 36, 37, 38, 39}) {
    const bool red = card % 4 == 1 || card % 4 == 2;  // diamonds, hearts
    ASSERT_TRUE(cdtDraw(canvas.dc(), 0, 0, card, 0, kTable));
    const std::vector<COLORREF> face = canvas.Block(0, 0, 71, 96);
    EXPECT_EQ(hasRed(face), red) << "card " << card;
    EXPECT_EQ(face[48 * 71 + 3], kWhite) << "card " << card << ": the paper is white";

    ASSERT_TRUE(cdtDraw(canvas.dc(), 0, 0, card, 2, kTable));
    const std::vector<COLORREF> lit = canvas.Block(0, 0, 71, 96);
    int same = 0;
    for (size_t i = 0; i < face.size(); ++i) same += face[i] == lit[i];
    // Only the corners outside the rounded card may stay as they were.
    EXPECT_LT(same, 100) << "card " << card;
  }
}

TEST(CardsTest, PicturesStayInTheCardRectangleWithCornersInTheBackground) {
  struct Case {
    int mode, card;
    COLORREF background;
  } cases[] = {
      {0, 0, kTable},  {0, 51, 0},      {0, 36, RGB(10, 20, 30)},
      {2, 26, kTable}, {2, 45, RGB(10, 20, 30)}, {1, 60, kTable},
      {1, 54, 0},      {1, 65, kTable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name({c.mode, c.card}));
    Canvas canvas(140, 150);
    const RECT card{30, 25, 30 + 71, 25 + 96};
    ASSERT_TRUE(cdtDraw(canvas.dc(), card.left, card.top, c.card, c.mode, c.background));
    int background = 0;
    canvas.ExpectOnly(card, [&](int, int, COLORREF px) { background += px == c.background; });
    // The outermost corner pixels lie outside the rounded card: background, not white.
    for (POINT p : {POINT{card.left, card.top}, POINT{card.right - 1, card.top},
                    POINT{card.left, card.bottom - 1}, POINT{card.right - 1, card.bottom - 1}}) {
      EXPECT_EQ(canvas.At(p.x, p.y), c.background) << p.x << "," << p.y;
    }
    // Corners only: the card itself covers nearly all of its rectangle.
    EXPECT_GE(background, 4);
    EXPECT_LT(background, 80);
  }
}

TEST(CardsTest, EraseFillsExactlyTheCardRectangle) {
  struct Case {
    int x, y;
    COLORREF background;
    bool drawFaceFirst;
  } cases[] = {{0, 0, kTable, false}, {50, 40, 0, true}, {129, 104, kTable, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Canvas canvas(200, 200);
    if (c.drawFaceFirst) {
      ASSERT_TRUE(cdtDraw(canvas.dc(), c.x, c.y, 44, 0, kTable));
    }
    ASSERT_TRUE(cdtDraw(canvas.dc(), c.x, c.y, 1, 4, c.background));
    int wrong = 0;
    canvas.ExpectOnly(RECT{c.x, c.y, c.x + 71, c.y + 96},
                      [&](int, int, COLORREF px) { wrong += px != c.background; });
    EXPECT_EQ(wrong, 0);
  }
}

TEST(CardsTest, DrawingIsClippedByTheDc) {
  // The DC's origin is at (20, 10) of the surface and its system clip is the right half;
  // a clip region then also cuts off the top 30 DC rows.
  Surface surface(200, 150);
  HDC dc = CreateSurfaceDC(&surface, 20, 10, {RECT{100, 0, 200, 150}});
  HRGN rgn = CreateRectRgn(0, 30, 500, 500);
  SelectClipRgn(dc, rgn);
  DeleteObject(rgn);
  ASSERT_TRUE(cdtDraw(dc, 40, 0, 61, 1, kTable));  // surface (60, 10) to (131, 106)
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const bool inCard = x >= 60 && x < 131 && y >= 10 && y < 106;
      const bool visible = x >= 100 && y >= 40;
      if (!(inCard && visible)) {
        ASSERT_EQ(ReadPixel(surface, x, y), kWhite) << x << "," << y;
      }
    }
  }
  // Inside the visible part the back's panel is drawn.
  EXPECT_NE(ReadPixel(surface, 110, 60), kWhite);
  DeleteSurfaceDC(dc);
}

TEST(CardsTest, RequestsOutsideTheLibraryDrawNothing) {
  // Face numbers can arrive from the network; negative or too large ones must not reach
  // the picture cache.
  struct Case {
    int card, mode;
  } cases[] = {{-1, 0}, {-4, 2}, {52, 0}, {53, 2}, {53, 1}, {66, 1},
               {0, 1},  {51, 1}, {0, 3},  {0, 5},  {10, -1}};
  Canvas canvas(80, 100);
  for (const Case& c : cases) {
    EXPECT_FALSE(cdtDraw(canvas.dc(), 2, 2, c.card, c.mode, kTable)) << Name({c.mode, c.card});
  }
  canvas.ExpectBlank();
  EXPECT_FALSE(cdtDraw(nullptr, 0, 0, 0, 0, kTable));
}

TEST(CardsTest, PicturesComeBackTheSameAfterTheLibraryIsClosed) {
  Canvas canvas(71 * 2, 96);
  ASSERT_TRUE(cdtDraw(canvas.dc(), 0, 0, 47, 0, kTable));
  ASSERT_TRUE(cdtDraw(canvas.dc(), 71, 0, 58, 1, kTable));
  const std::vector<COLORREF> before = canvas.Block(0, 0, 142, 96);
  cdtTerm();
  ASSERT_TRUE(cdtDraw(canvas.dc(), 71, 0, 58, 1, 0));
  ASSERT_TRUE(cdtDraw(canvas.dc(), 0, 0, 47, 0, 0));
  ASSERT_TRUE(cdtDraw(canvas.dc(), 0, 0, 47, 0, kTable));
  ASSERT_TRUE(cdtDraw(canvas.dc(), 71, 0, 58, 1, kTable));
  EXPECT_EQ(canvas.Block(0, 0, 142, 96), before);
  cdtTerm();
}

TEST(CardsTest, WritesASheetOfEveryPicture) {
  // Rows: the four suits' faces, their highlighted forms, then the backs.
  constexpr int kStepX = 75, kStepY = 100;
  Canvas canvas(13 * kStepX + 4, 9 * kStepY + 4);
  const RECT all{0, 0, canvas.surface().Width(), canvas.surface().Height()};
  HBRUSH table = CreateSolidBrush(kTable);
  FillRect(canvas.dc(), &all, table);
  DeleteObject(table);
  for (int card = 0; card < 52; ++card) {
    const int x = 4 + (card / 4) * kStepX, y = 4 + (card % 4) * kStepY;
    ASSERT_TRUE(cdtDraw(canvas.dc(), x, y, card, 0, kTable));
    ASSERT_TRUE(cdtDraw(canvas.dc(), x, y + 4 * kStepY, card, 2, kTable));
  }
  for (int back = 0; back < 12; ++back) {
    ASSERT_TRUE(cdtDraw(canvas.dc(), 4 + back * kStepX, 4 + 8 * kStepY, 54 + back, 1, kTable));
  }
  const char* dir = std::getenv("KEMO_PICTURES");
  const std::string path = std::string(dir ? dir : ".") + "/cards_sheet.png";
  EXPECT_TRUE(platform::gdi::SavePng(canvas.surface(), path)) << path;
}

// cdtInit has every picture made ahead on a thread of the card library; drawing while it
// works, and closing the library in the middle, give the same pixels as drawing later.
TEST(CardsAheadThreadTest, PicturesMadeAheadMatchThoseDrawnOnFirstUse) {
  const std::vector<Picture> all = GamePictures();
  auto drawAll = [&](Canvas& canvas) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      ASSERT_TRUE(cdtDraw(canvas.dc(), static_cast<int>(i % 12) * 71, static_cast<int>(i / 12) * 96,
                          all[i].card, all[i].mode, kTable));
    }
  };
  const int rows = static_cast<int>(all.size() + 11) / 12;
  cdtTerm();
  Canvas onFirstUse(12 * 71, rows * 96);
  drawAll(onFirstUse);  // nothing made ahead: each picture drawn as it is needed
  cdtTerm();
  EXPECT_EQ(platform::cards::PicturesReady(), 0);

  int w = 0, h = 0;
  cdtInit(&w, &h);
  Canvas whileMaking(12 * 71, rows * 96);
  drawAll(whileMaking);  // races the thread for the pictures
  cdtTerm();            // may stop it in the middle
  EXPECT_EQ(platform::cards::PicturesReady(), 0);

  cdtInit(&w, &h);
  ASSERT_TRUE(eventually::Eventually([] { return platform::cards::PicturesReady() == 52 + 52 + 12; }))
      << "made ahead: " << platform::cards::PicturesReady();
  Canvas ahead(12 * 71, rows * 96);
  drawAll(ahead);
  const std::vector<COLORREF> expected = onFirstUse.Block(0, 0, 12 * 71, rows * 96);
  EXPECT_EQ(whileMaking.Block(0, 0, 12 * 71, rows * 96), expected);
  EXPECT_EQ(ahead.Block(0, 0, 12 * 71, rows * 96), expected);
  cdtTerm();
}
