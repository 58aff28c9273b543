// The link label opens its address through the shell opener when clicked and shows the
// hand cursor when asked; the page view remembers where it was sent; unknown class ids
// make no control.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "resources/dialog_templates.h"
#include "resources/web_site.h"
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class ControlLinkTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dir_ = fs::absolute("link_test_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    record_ = dir_ / "record";
    fs::path opener = dir_ / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record_.string()
                          << ".tmp'\nmv '" << record_.string() << ".tmp' '" << record_.string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    const char* old = std::getenv("KEMO_OPENER");
    if (old) oldOpener_ = old;
    hadOpener_ = old != nullptr;
    setenv("KEMO_OPENER", opener.c_str(), 1);
  }
  void TearDown() override {
    if (hadOpener_) setenv("KEMO_OPENER", oldOpener_.c_str(), 1);
    else unsetenv("KEMO_OPENER");
    fs::remove_all(dir_);
    DialogTest::TearDown();
  }
  // What the opener was given, once it has run ("" if it did not run within a while).
  std::string Opened(std::chrono::milliseconds wait = 10s) {
    auto limit = std::chrono::steady_clock::now() + wait;
    while (!fs::exists(record_) && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(1ms);
    std::ifstream in(record_);
    std::string line;
    std::getline(in, line);
    fs::remove(record_);
    return line;
  }

  fs::path dir_, record_;
  bool hadOpener_ = false;
  std::string oldOpener_;
};

TEST_F(ControlLinkTest, ClickOpensTheAddressOfTheLabel) {
  RegisterDialogTemplates();
  CDialog about(163);
  ASSERT_TRUE(about.Create(163, &owner_));
  about.ShowWindow(SW_SHOW);
  CTHBRotatedLabel link;
  ASSERT_TRUE(link.SubclassWindow(Item(about.m_hWnd, 1095)));
  EXPECT_EQ(link.GetHyperlinkURL(), kWebSiteAddress) << "the design-time address";
  ClickMiddle(link.m_hWnd);
  Pump();
  EXPECT_EQ(Opened(), kWebSiteAddress);

  link.SetHyperlinkURL("http://kemo.example/forgpass.php");
  ClickMiddle(link.m_hWnd);
  Pump();
  EXPECT_EQ(Opened(), "http://kemo.example/forgpass.php");

  // A press that is released elsewhere opens nothing.
  RECT r = ClientOf(link.m_hWnd);
  platform::headless::MouseDown(link.m_hWnd, r.right / 2, r.bottom / 2);
  platform::headless::MouseUp(link.m_hWnd, r.right + 40, r.bottom + 40);
  Pump();
  EXPECT_EQ(Opened(300ms), "");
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
  platform::headless::MouseMove(link.m_hWnd, 60, 10);
  Pump();
  EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, IDC_HAND));
  EXPECT_EQ(platform::headless::ReadWindowPixel(link.m_hWnd, 1, 1), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(ControlLinkTest, PageViewRemembersWhereItWasSent) {
  CBrowser page;
  ASSERT_TRUE(page.CreateControl(pd::kClsidPageView, "", WS_CHILD | WS_VISIBLE,
                                 CRect(0, 0, 150, 100), &owner_, 1125));
  EXPECT_EQ(platform::controls::PageViewAddress(page.m_hWnd), "");
  VARIANT empty;
  VariantInit(&empty);
  page.Navigate("http://kemo.example", &empty, &empty, &empty, &empty);
  page.Navigate("http://ads.example/banner", nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(platform::controls::PageViewAddress(page.m_hWnd), "http://ads.example/banner");
  Pump();
  EXPECT_EQ(platform::headless::ReadWindowPixel(page.m_hWnd, 0, 0), ::GetSysColor(COLOR_BTNSHADOW));
  EXPECT_EQ(platform::headless::ReadWindowPixel(page.m_hWnd, 70, 50), ::GetSysColor(COLOR_WINDOW));
}

TEST_F(ControlLinkTest, UnknownClassIdMakesNoControl) {
  CWnd nothing;
  EXPECT_FALSE(nothing.CreateControl("{00000000-0000-0000-0000-000000000000}", "", WS_CHILD,
                                     CRect(0, 0, 10, 10), &owner_, 1));
  EXPECT_EQ(nothing.m_hWnd, nullptr);
}

}  // namespace
}  // namespace dlgtest
