// The link label opens its address through the shell opener when clicked and shows the
// hand cursor when asked; the page view remembers where it was sent; unknown class ids
// make no control.
#include <chrono>
#include <string>
#include <vector>

#include "resources/dialog_templates.h"
#include "resources/web_site.h"
#include "tests/common/recording_opener.h"
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using namespace std::chrono_literals;

// KEMO_OPENER pointed at a script that records the arguments it gets.
class ControlLinkTest : public DialogTest {
 protected:
  testopener::RecordingOpener opener_{"link_test"};
};

TEST_F(ControlLinkTest, ClickOpensTheAddressOfTheLabel) {
  // The templates must be registered before Create can find dialog 163.
  RegisterDialogTemplates();
  CDialog about(163);
  ASSERT_TRUE(about.Create(163, &owner_));
  about.ShowWindow(SW_SHOW);
  CTHBRotatedLabel link;
  // Attaches the wrapper to the control that the template has already made, so the address read
  // next comes from the template and not from this test.
  ASSERT_TRUE(link.SubclassWindow(Item(about.m_hWnd, 1095)));
  EXPECT_EQ(link.GetHyperlinkURL(), kWebSiteAddress) << "the design-time address";
  ClickMiddle(link.m_hWnd);
  Pump();
  EXPECT_EQ(opener_.Lines(), std::vector<std::string>{kWebSiteAddress});

  link.SetHyperlinkURL("http://kemo.example/forgpass.php");
  ClickMiddle(link.m_hWnd);
  Pump();
  // Only the new address is expected: the one from the first click has already been taken by the
  // earlier Lines call.
  EXPECT_EQ(opener_.Lines(), std::vector<std::string>{"http://kemo.example/forgpass.php"});

  // A press that is released elsewhere opens nothing.
  RECT r = ClientOf(link.m_hWnd);
  // Pressed in the middle and released 40 pixels beyond the lower right corner. A click counts
  // only when both happen over the label.
  platform::headless::MouseDown(link.m_hWnd, r.right / 2, r.bottom / 2);
  platform::headless::MouseUp(link.m_hWnd, r.right + 40, r.bottom + 40);
  Pump();
  EXPECT_TRUE(opener_.Lines(300ms).empty());
}

TEST_F(ControlLinkTest, HandCursorOnlyWhenAsked) {
  CTHBRotatedLabel link;
  ASSERT_TRUE(link.CreateControl(pd::kClsidLinkLabel, "Գրանցվել"_arm, WS_CHILD | WS_VISIBLE,
                                 CRect(20, 20, 200, 40), &owner_, 1095));
  link.SetBackColor(::GetSysColor(COLOR_BTNFACE));
  link.SetPositionText(4);
  platform::headless::MouseMove(link.m_hWnd, 50, 10);
  Pump();
  EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_ARROW));
  link.SetMousePointerHand(TRUE);
  // The pointer goes to x 60, not 50 again, so that a real move follows the property change before
  // the cursor is read.
  platform::headless::MouseMove(link.m_hWnd, 60, 10);
  Pump();
  EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_HAND));
  // A pixel by the corner, clear of the label's text, so it shows the back colour set above.
  EXPECT_EQ(platform::headless::ReadWindowPixel(link.m_hWnd, 1, 1), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(ControlLinkTest, PageViewRemembersWhereItWasSent) {
  CBrowser page;
  ASSERT_TRUE(page.CreateControl(pd::kClsidPageView, "", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 0, 150, 100), &owner_, 1125));
  EXPECT_EQ(platform::controls::PageViewAddress(page.m_hWnd), "");
  // The optional arguments are passed once as empty variants and once as null pointers; Navigate
  // has to accept both, and only the later address is remembered.
  VARIANT empty;
  VariantInit(&empty);
  page.Navigate("http://kemo.example", &empty, &empty, &empty, &empty);
  page.Navigate("http://ads.example/banner", nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(platform::controls::PageViewAddress(page.m_hWnd), "http://ads.example/banner");
  Pump();
  // The corner pixel belongs to the shadow-coloured border, while (70, 50), near the middle of the
  // 150 by 100 view, shows the blank page.
  EXPECT_EQ(platform::headless::ReadWindowPixel(page.m_hWnd, 0, 0), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(platform::headless::ReadWindowPixel(page.m_hWnd, 70, 50), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(ControlLinkTest, UnknownClassIdMakesNoControl) {
  CWnd nothing;
  EXPECT_FALSE(nothing.CreateControl("{00000000-0000-0000-0000-000000000000}", "", WS_CHILD,
                                     CRect(0, 0, 10, 10), &owner_, 1));
  // After a failed creation the wrapper stays without a window, so callers can test the handle as
  // well as the result.
  EXPECT_EQ(nothing.m_hWnd, nullptr);
}

}  // namespace
}  // namespace dlgtest
