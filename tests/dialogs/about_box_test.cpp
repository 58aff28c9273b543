// The about box's link to the program's web site: how it looks and that a click opens
// the site through the desktop's opener.
#include <string>
#include <vector>

#include "dialogs/about_box.h"
#include "resources/web_site.h"
#include "tests/common/recording_opener.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;

// KEMO_OPENER pointed at a script that records the arguments it gets.
class AboutBoxTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    CreateModeless(box_);
    box_.ShowWindow(SW_SHOW);
    Pump();
  }

  testopener::RecordingOpener opener_{"about_box_test"};
  CAboutBox box_;
};

TEST_F(AboutBoxTest, LinkShowsTheSiteOnTheDialogFaceWithTheHandCursor) {
  EXPECT_EQ(box_.m_link.GetHyperlinkURL(), CString(kWebSiteAddress));
  HWND link = box_.m_link.m_hWnd;
  ASSERT_NE(link, nullptr);
  RECT r{};
  ::GetClientRect(link, &r);
  EXPECT_EQ(headless::ReadWindowPixel(link, 1, 1), Face()) << "back colour";
  EXPECT_EQ(headless::ReadWindowPixel(link, r.right - 2, r.bottom - 2), Face());
  Pixels p = ReadClient(box_.m_hWnd);
  POINT centre = ControlCentre(box_.m_hWnd, CAboutBox::kLinkId);
  RECT inDialog = r;
  ::MapWindowPoints(link, box_.m_hWnd, reinterpret_cast<POINT*>(&inDialog), 2);
  EXPECT_TRUE(InkIn(p, inDialog.left, inDialog.top, inDialog.right, inDialog.bottom).any)
      << "the address is shown";

  headless::MouseMove(box_.m_hWnd, centre.x, centre.y);
  Pump();
  EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_HAND));
  headless::MouseMove(box_.m_hWnd, 5, 5);
  Pump();
  EXPECT_NE(::GetCursor(), ::LoadCursorA(nullptr, IDC_HAND)) << "only over the link";
}

TEST_F(AboutBoxTest, ClickOnTheLinkOpensTheSite) {
  ClickControl(box_.m_hWnd, CAboutBox::kLinkId);
  Pump();
  EXPECT_EQ(opener_.Lines(), std::vector<std::string>{kWebSiteAddress});
  EXPECT_TRUE(box_.IsWindowVisible()) << "the box stays open";
}

}  // namespace
