// The caption painter: it paints the title bar of the dialog it is given with its own
// text, while it is hidden or of no size itself, repaints when its text changes, follows
// the caption's active and inactive colours, and gives the window's own title back when
// it goes.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::ReadWindowPixel;

class ControlCaptionTest : public FormTest<> {
 protected:
  // Pixels of the caption's text area (client coordinates: the caption lies above y 0).
  struct Caption {
    int text = 0;        // pixels in the colour `ink`
    int background = 0;  // pixels in the caption colour `face`
    int other = 0;
  };
  Caption Look(COLORREF ink, COLORREF face) {
    Pump(d_);
    Caption c;
    for (int y = -17; y < -2; ++y)
      for (int x = 2; x < 150; ++x) {
        COLORREF p = ReadWindowPixel(d_, x, y);
        if (p == ink) ++c.text;
        else if (p == face) ++c.background;
        else ++c.other;
      }
    return c;
  }
  Caption Active() {
    return Look(::GetSysColor(COLOR_CAPTIONTEXT), ::GetSysColor(COLOR_ACTIVECAPTION));
  }
};

TEST_F(ControlCaptionTest, PaintsTheDialogTitleFromItsOwnText) {
  ASSERT_FALSE(::IsWindowVisible(dialog_.caption.m_hWnd)) << "the painter itself is hidden";
  ::SetWindowTextA(d_, "");
  Caption withTitle = Active();
  EXPECT_GT(withTitle.text, 20) << "the painter's title, not the empty window text";
  dialog_.caption.SetText("");
  Caption empty = Active();
  EXPECT_EQ(empty.text, 0);
  EXPECT_EQ(empty.other, 0);
  ::SetWindowTextA(d_, "form");
  EXPECT_EQ(Active().text, 0) << "the painter's empty title stands in for the window text";

  dialog_.caption.SetText("Փորձ"_arm);
  dialog_.caption.MoveWindow(0, 0, 0, 0);
  EXPECT_EQ(Active().text, withTitle.text) << "the same title from a painter of no size";
}

TEST_F(ControlCaptionTest, InactiveCaptionHasTheInactiveColours) {
  owner_.SetActiveWindow();
  Caption c = Look(::GetSysColor(COLOR_INACTIVECAPTIONTEXT), ::GetSysColor(COLOR_INACTIVECAPTION));
  EXPECT_GT(c.text, 20);
  EXPECT_GT(c.background, 100);
  EXPECT_EQ(Look(::GetSysColor(COLOR_CAPTIONTEXT), ::GetSysColor(COLOR_ACTIVECAPTION)).background, 0);
}

TEST_F(ControlCaptionTest, WindowTitleComesBackWhenThePainterGoes) {
  dialog_.caption.SetText("");
  ASSERT_EQ(Active().text, 0);
  dialog_.caption.DestroyWindow();
  EXPECT_GT(Active().text, 10) << "\"form\" again";
}

}  // namespace
}  // namespace dlgtest
