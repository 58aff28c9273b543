// What the small dialogs paint: each Armenian text in its band (its top at the given y,
// no higher than its font), centred, on the dialog face, and nothing elsewhere; and a
// picture of each dialog in the build's picture folder.
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/about_box.h"
#include "dialogs/anim_speed_dialog.h"
#include "dialogs/armenian_message_box.h"
#include "dialogs/ask_new_game_dialog.h"
#include "dialogs/what_dialog.h"
#include "armscii.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;

using Look = std::function<void(HWND dialog)>;
using Open = std::function<void(CWnd& table, const Look& look)>;

template <class Dialog>
Open Modeless() {
  return [](CWnd& table, const Look& look) {
    Dialog dialog;
    ASSERT_TRUE(dialog.Create(Dialog::IDD, &table));
    dialog.ShowWindow(SW_SHOW);
    Pump();
    look(dialog.m_hWnd);
  };
}

template <class Dialog, class Make>
Open Modal(Make make) {
  return [make](CWnd&, const Look& look) {
    Dialog dialog = make();
    ScriptIdle({[&] {
      look(dialog.m_hWnd);
      headless::KeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  };
}

// A text's band: its top and the height of its font.
struct Band {
  int top;
  int height;
};

struct PaintCase {
  const char* name;
  Open open;
  std::vector<Band> bands;
  const char* title;    // what the caption control shows
  const char* picture;  // nullptr: none
};
void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

// The client pixels with every child window painted over in the face colour, so that
// only the dialog's own painting counts.
Pixels OwnPainting(HWND dialog) {
  Pixels p = ReadClient(dialog);
  for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    RECT r{};
    ::GetWindowRect(child, &r);
    POINT tl{r.left, r.top}, br{r.right, r.bottom};
    ::ScreenToClient(dialog, &tl);
    ::ScreenToClient(dialog, &br);
    for (int y = std::max<LONG>(0, tl.y); y < std::min<LONG>(p.height, br.y); ++y)
      for (int x = std::max<LONG>(0, tl.x); x < std::min<LONG>(p.width, br.x); ++x)
        p.colours[static_cast<size_t>(y * p.width + x)] = Face();
  }
  return p;
}

class DialogPaintTest : public DialogTest, public ::testing::WithParamInterface<PaintCase> {};

TEST_P(DialogPaintTest, TextsLieCentredInTheirBands) {
  const PaintCase& c = GetParam();
  bool looked = false;
  std::srand(3);
  c.open(table_, [&](HWND dialog) {
    looked = true;
    if (c.picture) SavePicture(dialog, c.picture);
    auto* armenian = dynamic_cast<CArmenianDialog*>(CWnd::FromHandlePermanent(dialog));
    ASSERT_NE(armenian, nullptr);
    EXPECT_EQ(armenian->m_caption.GetText(), CString(c.title));
    Pixels p = OwnPainting(dialog);
    Pixels outside = p;
    for (const Band& band : c.bands)
      for (int y = band.top; y < band.top + band.height; ++y)
        for (int x = 0; x < p.width; ++x) outside.colours[static_cast<size_t>(y * p.width + x)] = Face();
    Ink stray = InkIn(outside, 0, 0, p.width, p.height);
    EXPECT_FALSE(stray.any) << "painted outside the texts' bands at y " << stray.top;
    for (const Band& band : c.bands) {
      SCOPED_TRACE("band at y " + std::to_string(band.top));
      Ink ink = InkIn(p, 0, band.top, p.width, band.top + band.height);
      ASSERT_TRUE(ink.any) << "no text";
      EXPECT_LT(ink.top, band.top + band.height / 2) << "the text starts at the band's top";
      EXPECT_NEAR(ink.left, p.width - ink.right, 3) << "centred: " << ink.left << ".." << ink.right;
      EXPECT_FALSE(ink.white) << "text cells have the face colour as background";
    }
  });
  EXPECT_TRUE(looked);
}

ArmenianMessageBoxDialog OneLine() { return ArmenianMessageBoxDialog("Խաղն ավարտված է"_arm); }
ArmenianMessageBoxDialog TwoLines() {
  return ArmenianMessageBoxDialog("Սերվերը չի պատասխանում\nՓորձեք ավելի ուշ"_arm);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogPaintTest,
    ::testing::Values(
        PaintCase{"About", Modeless<CAboutBox>(), {{6, 25}, {32, 25}, {144, 17}, {164, 17}},
                  "Ծրագրի մասին"_arm, "dialog_about.png"},
        PaintCase{"AnimSpeed", Modeless<CAnimSpeedDialog>(), {{25, 14}}, "Անիմացիան"_arm,
                  "dialog_anim_speed.png"},
        PaintCase{"NewGame", Modeless<CAskNewGameDialog>(), {{25, 20}}, "Քեմո"_arm,
                  "dialog_new_game.png"},
        PaintCase{"MessageBox", Modal<ArmenianMessageBoxDialog>(OneLine), {{20, 17}}, "Քեմո"_arm,
                  "dialog_message_box.png"},
        // Lines break only where the text has a line break.
        PaintCase{"MessageBoxTwoLines", Modal<ArmenianMessageBoxDialog>(TwoLines),
                  {{20, 17}, {37, 17}}, "Քեմո"_arm, "dialog_message_box_two_lines.png"},
        PaintCase{"What", Modal<CWhatDialog>([] { return CWhatDialog(); }), {{30, 22}}, "Քեմո"_arm,
                  "dialog_what.png"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
