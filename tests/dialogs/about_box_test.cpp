// The about box's link to the program's web site: how it looks and that a click opens
// the site through the desktop's opener.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "dialogs/about_box.h"
#include "resources/web_site.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace fs = std::filesystem;
namespace headless = platform::headless;

// KEMO_OPENER pointed at a script that writes the arguments it gets into a file.
class AboutBoxTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dir_ = fs::absolute("about_box_test_" + std::to_string(getpid()));
    fs::create_directories(dir_);
    record_ = dir_ / "opened";
    fs::path opener = dir_ / "opener";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << record_.string()
                          << ".tmp'\nmv '" << record_.string() << ".tmp' '" << record_.string()
                          << "'\n";
    fs::permissions(opener, fs::perms::owner_all);
    const char* old = std::getenv("KEMO_OPENER");
    if (old) oldOpener_ = old;
    hadOpener_ = old != nullptr;
    setenv("KEMO_OPENER", opener.c_str(), 1);
    CreateModeless(box_);
    box_.ShowWindow(SW_SHOW);
    Pump();
  }
  void TearDown() override {
    if (hadOpener_) setenv("KEMO_OPENER", oldOpener_.c_str(), 1);
    else unsetenv("KEMO_OPENER");
    fs::remove_all(dir_);
    DialogTest::TearDown();
  }

  // What the opener was given, once it has run ("" when it did not run within seconds).
  std::string Opened() {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(record_) && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::ifstream in(record_);
    std::string all, line;
    while (std::getline(in, line)) all += line + "\n";
    return all;
  }

  CAboutBox box_;
  fs::path dir_, record_;
  bool hadOpener_ = false;
  std::string oldOpener_;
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
  EXPECT_EQ(Opened(), std::string(kWebSiteAddress) + "\n");
  EXPECT_TRUE(box_.IsWindowVisible()) << "the box stays open";
}

}  // namespace
