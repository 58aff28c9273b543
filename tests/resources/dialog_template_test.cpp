// The layer side of dialog templates: dialog units, class identifiers, the registry and
// bitmap decoding.
#include "dialog_template.h"

#include <gtest/gtest.h>

using namespace platform::dialogs;

namespace {

// Checks the conversion of dialog units to pixels, the mapping between class identifiers and
// control kinds, the builders that set control styles, and the two registries. Templates and
// bitmaps are registered by address, and a lookup returns that same address, so registered objects
// here have static storage. The registries keep their entries between tests, which is why the ids
// used here must not be taken by other data in the same process. Bitmap checks go from
// well-formedness through registration to decoding, and malformed data is refused at each of
// these.
TEST(DialogUnitsTest, ConvertWithBaseUnitsSixByThirteen) {
  struct Case {
    int dlu, x_px, y_px;
  } cases[] = {
      {0, 0, 0},     {1, 2, 2},       // 1.5 and 1.625 round up
      {3, 5, 5},     {4, 6, 7},       // 4.5 rounds away from zero; 6.5 too
      {50, 75, 81},  {113, 170, 184}, // 81.25 down; 169.5 up
      {141, 212, 229}, {200, 300, 325},
      {-1, -2, -2},  {-3, -5, -5},    // halves away from zero below zero as well
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DluToPixelsX(c.dlu), c.x_px) << c.dlu;
    EXPECT_EQ(DluToPixelsY(c.dlu), c.y_px) << c.dlu;
  }
}

TEST(DialogUnitsTest, RectanglesConvertByEdgesControlsBySize) {
  // MapDialogRect converts each edge: (1, 1)-(2, 2) becomes (2, 2)-(3, 3), one pixel.
  RECT edges = DluToPixels(RECT{1, 1, 2, 2});
  EXPECT_EQ(edges.left, 2);
  EXPECT_EQ(edges.top, 2);
  EXPECT_EQ(edges.right, 3);
  EXPECT_EQ(edges.bottom, 3);
  // A control converts its size on its own, so it keeps its size wherever it stands.
  for (int x : {0, 1, 2, 3}) {
    // One unit is 1.5 pixels wide and rounds to 2 at every position. Converting by edges instead
    // would give 3 - 2 = 1 pixel at x = 1, which is the difference this loop guards.
    RECT r = ControlRectPixels({x, x, 1, 1});
    EXPECT_EQ(r.right - r.left, 2) << x;
    EXPECT_EQ(r.bottom - r.top, 2) << x;
  }
  // The login name box at (113, 50) and a 32 x 30 picture frame that holds 48 x 48.
  RECT box = ControlRectPixels({113, 50, 127, 14});
  EXPECT_EQ(box.left, 170);
  EXPECT_EQ(box.top, 81);
  RECT frame = ControlRectPixels({19, 13, 32, 30});
  // 32 units give 32 * 6 / 4 = 48 pixels, and 30 units give 30 * 13 / 8 = 48.75, rounded to 49, so
  // a 48-pixel picture fits with one row to spare.
  EXPECT_EQ(frame.right - frame.left, 48);
  EXPECT_EQ(frame.bottom - frame.top, 49);

  DialogTemplate panel{.cx = 200, .cy = 141};
  SIZE client = ClientSizePixels(panel);
  EXPECT_EQ(client.cx, 300);
  EXPECT_EQ(client.cy, 229);
}

TEST(DialogTemplateTest, ClassIdentifiersNameTheEmbeddedKinds) {
  struct Case {
    const char* classId;
    ControlKind kind;
  } cases[] = {
      {"{3DFEC5B1-029C-11D1-8D8E-0000C004958C}", ControlKind::kPushButton},
      {"{5f3eec30-022a-11d2-880d-0000c0e5948c}", ControlKind::kTextBox},  // any letter case
      {"{DD55D13F-EBF7-11D0-8810-0000C0E5948C}", ControlKind::kLongIntegerBox},
      {"{10FEBB11-11CB-11D2-8811-0000C0E5948C}", ControlKind::kMemo},
      {"{62538F63-9D1D-11D3-9358-0000B4BDB148}", ControlKind::kCaptionPainter},
      {"{7A277A20-23F3-11D4-9432-0000B4BDB148}", ControlKind::kLinkLabel},
      {"{8856F961-340A-11D0-A96B-00C04FD705A2}", ControlKind::kPageView},
  };
  for (const Case& c : cases) {
    // Starts from a kind that has no class identifier and is not in the table, so a lookup that
    // reports success without writing the kind is noticed.
    ControlKind kind = ControlKind::kStaticBitmap;
    EXPECT_TRUE(KindOfClassId(c.classId, &kind)) << c.classId;
    EXPECT_EQ(kind, c.kind) << c.classId;
  }
  // The whole string has to match: one digit short, one character too many or missing braces are
  // all refused. No kind is written on failure, so a null output pointer is accepted.
  for (const char* unknown : {"", "{3DFEC5B1-029C-11D1-8D8E-0000C004958}",
                              "{3DFEC5B1-029C-11D1-8D8E-0000C004958C}x", "3DFEC5B1"}) {
    EXPECT_FALSE(KindOfClassId(unknown, nullptr)) << unknown;
  }
  EXPECT_FALSE(KindOfClassId(nullptr, nullptr));
  // Radio buttons and static bitmaps are not embedded kinds, so they have no class identifier and
  // the answer is null.
  EXPECT_EQ(ClassIdOf(ControlKind::kAutoRadioButton), nullptr);
  EXPECT_EQ(ClassIdOf(ControlKind::kStaticBitmap), nullptr);
}

TEST(DialogTemplateTest, BuildersGiveEachKindItsStyle) {
  static constexpr const char* kItems[] = {"one", "two"};
  static constexpr ControlTemplate kControls[] = {
      AutoRadioButton(10, {1, 1, 9, 9}).Group().TabStop(),
      AutoRadioButton(11, {1, 11, 9, 9}),
      PushButton(12, {1, 21, 50, 14}, "OK").Hidden().Disabled(),
      DropDownList(13, {1, 41, 50, 40}, kItems),
      StaticBitmap(IDC_STATIC, {60, 1, 32, 30}, 7),
      CaptionPainter(14, {60, 40, 8, 8}, "Title"),
  };
  static constexpr DialogTemplate kDialog{.id = 9000, .cx = 100, .cy = 80, .controls = kControls};

  const ControlTemplate* first = kDialog.FindControl(10);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->StartsGroup() && first->IsTabStop() && first->IsVisible());
  // The low four bits hold the button type. Masking keeps flags such as WS_TABSTOP and WS_GROUP
  // out of the comparison; the list and the picture below are checked the same way.
  EXPECT_EQ(first->style & 0xF, BS_AUTORADIOBUTTON);
  EXPECT_FALSE(kDialog.FindControl(11)->IsTabStop());

  const ControlTemplate* button = kDialog.FindControl(12);
  EXPECT_FALSE(button->IsVisible());
  EXPECT_TRUE(button->style & WS_DISABLED);
  // A push button is a tab stop without asking for it, and hiding or disabling it does not take
  // that away. A radio button has to ask, as control 11 shows.
  EXPECT_TRUE(button->IsTabStop());
  EXPECT_STREQ(button->classId, kClsidPushButton);

  const ControlTemplate* list = kDialog.FindControl(13);
  EXPECT_EQ(list->style & 0xF, CBS_DROPDOWNLIST);
  ASSERT_EQ(list->items.size(), 2u);
  EXPECT_STREQ(list->items[1], "two");

  const ControlTemplate* picture = kDialog.FindControl(IDC_STATIC);
  EXPECT_EQ(picture->style & 0xF, SS_BITMAP);
  EXPECT_EQ(picture->bitmapId, 7);
  EXPECT_FALSE(picture->IsTabStop());
  EXPECT_FALSE(kDialog.FindControl(14)->IsTabStop());  // a painter never takes the focus
  EXPECT_EQ(kDialog.FindControl(99), nullptr);
  for (const ControlTemplate& c : kControls) EXPECT_TRUE(c.style & WS_CHILD);
}

TEST(DialogTemplateTest, RegistryKeepsTheFirstTemplateOfAnId) {
  // Both templates share an id and differ in size and address. Registering the same address again
  // succeeds, while another address under that id is refused and leaves the first in place.
  static constexpr DialogTemplate kFirst{.id = 9101, .cx = 10, .cy = 10};
  static constexpr DialogTemplate kOther{.id = 9101, .cx = 20, .cy = 20};
  EXPECT_TRUE(RegisterTemplate(&kFirst));
  EXPECT_TRUE(RegisterTemplate(&kFirst));   // again: harmless
  EXPECT_FALSE(RegisterTemplate(&kOther));  // another one under the same id
  EXPECT_EQ(FindTemplate(9101), &kFirst);
  EXPECT_FALSE(RegisterTemplate(nullptr));
}

// A 3 x 2 bitmap with two colours; '.' is the face entry.
constexpr const char* kTinyRows[] = {".#.", "#.#"};
// The position of a symbol is its palette index, so '#' means entry 1, the red one. There are
// sixteen symbols, which makes 15 the highest index.
constexpr BitmapData kTiny{.id = 9201,
                           .width = 3,
                           .height = 2,
                           .palette = {RGB(1, 2, 3), RGB(200, 0, 0)},
                           .symbols = ".#abcdefghijklmn",
                           .faceIndex = 0,
                           .rows = kTinyRows};

TEST(DialogBitmapTest, DecodesRowsAndPaintsTheFaceEntryInTheFaceColour) {
  ASSERT_TRUE(IsWellFormed(kTiny));
  EXPECT_EQ(PaletteIndexAt(kTiny, 1, 0), 1);
  EXPECT_EQ(PaletteIndexAt(kTiny, 1, 1), 0);
  // Columns run from 0 to 2, so 3 is the first one outside. Coordinates outside the picture give
  // -1 and not a palette index.
  EXPECT_EQ(PaletteIndexAt(kTiny, 3, 0), -1);
  EXPECT_EQ(PaletteIndexAt(kTiny, 0, -1), -1);
  const COLORREF face = RGB(212, 208, 200), red = RGB(200, 0, 0);
  std::vector<COLORREF> pixels = DecodeBitmap(kTiny, face);
  // Pixels come row by row from the top. Entry 0 holds RGB(1, 2, 3) in the palette, but the colour
  // passed by the caller replaces it.
  EXPECT_EQ(pixels, (std::vector<COLORREF>{face, red, face, red, face, red}));
}

TEST(DialogBitmapTest, RegistryRefusesBitmapsThatDoNotMatchTheirSize) {
  constexpr const char* kShortRow[] = {".#.", "#."};
  constexpr const char* kUnknownSymbol[] = {".#.", "#?#"};
  constexpr const char* kOneRow[] = {".#."};
  // Each copy breaks one rule and keeps the id of kTiny, so accepting any of them would block the
  // registration of the good bitmap at the end.
  BitmapData shortRow = kTiny, unknownSymbol = kTiny, missingRow = kTiny, repeated = kTiny,
             badFace = kTiny;
  shortRow.rows = kShortRow;
  unknownSymbol.rows = kUnknownSymbol;
  missingRow.rows = kOneRow;
  // '#' now stands at index 1 and at index 5, so a '#' in a row would no longer name a single
  // colour.
  repeated.symbols[5] = '#';
  badFace.faceIndex = 16;
  for (const BitmapData* bad : {&shortRow, &unknownSymbol, &missingRow, &repeated, &badFace}) {
    EXPECT_FALSE(IsWellFormed(*bad));
    EXPECT_FALSE(RegisterBitmap(bad));
    // Decoding checks the bitmap itself and returns no pixels for a malformed one, even if it was
    // never registered.
    EXPECT_TRUE(DecodeBitmap(*bad, 0).empty());
  }
  // None of them took the id: the good one still gets it.
  EXPECT_TRUE(RegisterBitmap(&kTiny));
  EXPECT_EQ(FindBitmap(kTiny.id), &kTiny);
}

}  // namespace
