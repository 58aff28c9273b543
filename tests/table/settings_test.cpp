// The settings across runs: start-up reads settings.dat of the current directory into
// the table window and the globals, shutdown writes them back, and the proxy password
// goes through the credential store (a private one, tests/common/secret_service.h).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "armscii.h"
#include "support/login_globals.h"
#include "support/proxy_password.h"
#include "support/proxy_settings.h"
#include "table/child_view.h"
#include "table/settings.h"
#include "table/settings_file.h"
#include "tests/common/child_process.h"
#include "tests/common/fresh_globals.h"
#include "tests/common/in_folder.h"
#include "tests/common/secret_service.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

namespace fs = std::filesystem;
using child_process::ReadAll;

// The temporary stream truncates an existing file and closes at the end of the statement, so the
// bytes can be read back as soon as this returns.
void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The file of a program that saved `s`, but with `password` in clear text in its last
// line, as older files hold it.
std::string FileWithClearTextPassword(const StoredSettings& s, const std::string& password) {
  // FormatSettings leaves the password out, so its result ends in an empty password line, a bare
  // "\r\n". Cutting those two bytes reopens that line: "me\r\n\r\n" becomes "me\r\n" and then "old
  // secret\r\n".
  std::string file = FormatSettings(s);
  return file.substr(0, file.size() - 2) + password + "\r\n";
}

// One run of the program as far as its settings go: start-up reads them, `during` stands
// for the play in between, shutdown writes them.
void ProgramRun(const std::function<void(CChildView&)>& during = {}) {
  // What `during` sees is what start-up read, and what it changes is what shutdown saves. Tests
  // chain two calls to check that a value travels through the file or the store.
  StartProcess();
  CChildView view;
  ReadSettings(view);
  // Calling an empty std::function would throw, and the default argument is an empty one.
  if (during) during(view);
  WriteSettings(view);
}

// Asks through a store object of its own, not g_ProxyPasswordStore, so the answer does not rest on
// what the program's object holds.
CString SavedPassword() {
  ProxyPasswordStore store;
  return store.Fetch();
}

class SettingsRunTest : public ::testing::Test {
 protected:
  // The secret service is shared between tests, so a password saved by an earlier one is cleared
  // here by keeping an empty string. A failed ASSERT in SetUp keeps the test body from running.
  void SetUp() override {
    ASSERT_EQ(testsecrets::SecretService::Shared().error(), "");
    ProxyPasswordStore store;  // nothing saved
    store.Fetch();
    ASSERT_TRUE(store.Keep(CString()));
  }
  InFolder folder_;
};

TEST_F(SettingsRunTest, EverySettingSurvivesARunAndOnlyTheStoreHoldsThePassword) {
  ProgramRun([](CChildView& v) {
    v.m_storedName[Seat::You] = "Դավիթ"_arm;
    // Written as it stands, the line break would split the name over two lines and shift every
    // later field. The second run therefore expects the name without its 0x0D and 0x0A.
    v.m_storedName[Seat::Partner] = "Second line\r\nfor nobody";
    v.m_cardBack = 65;
    v.m_fastAnimation = false;
    v.m_soundOn = 0;
    g_UserName = "player";
    // Both passwords contain "secret", so the one search of the file below covers the login
    // password as well as the proxy's.
    g_Password = "login secret";
    g_UseProxy = 1;
    ProxySettings p;
    p.address = "proxy.lan";
    // 2570 is 0x0A0A: each 0x0A byte goes to disk as 0x0D 0x0A, so the port takes six bytes there
    // instead of four.
    p.port = 2570;
    p.authorisation = true;
    p.user = "me";
    p.password = "proxy secret";
    SetProxySettings(p);
  });
  const std::string file = ReadAll(folder_.file(kSettingsFileName));
  EXPECT_EQ(file.find("secret"), std::string::npos) << "no password in the file";

  ProgramRun([](CChildView& v) {
    EXPECT_EQ(v.m_storedName[Seat::You], CString("Դավիթ"_arm));
    // The first run left this seat alone, so its default name must come back from the file.
    EXPECT_EQ(v.m_storedName[Seat::Opponent1], DefaultSettings().storedName[Seat::Opponent1]);
    EXPECT_EQ(v.m_storedName[Seat::Partner], "Second linefor nobody");
    EXPECT_EQ(v.m_cardBack, 65);
    EXPECT_FALSE(v.m_fastAnimation);
    EXPECT_EQ(v.m_soundOn, 0);
    EXPECT_EQ(g_UserName, "player");
    EXPECT_EQ(g_Password, "");
    EXPECT_EQ(g_UseProxy, 1);
    EXPECT_EQ(g_ProxySettings.address, "proxy.lan");
    EXPECT_EQ(g_ProxySettings.port, 2570);
    EXPECT_TRUE(g_ProxySettings.authorisation);
    EXPECT_EQ(g_ProxySettings.user, "me");
    EXPECT_EQ(g_ProxySettings.password, "proxy secret");
  });
  // The second run has read and rewritten everything by now. The bytes dropped from the partner's
  // name went at the first write, so nothing is left to change.
  EXPECT_EQ(ReadAll(folder_.file(kSettingsFileName)), file) << "an unchanged run writes the same bytes";
}

TEST_F(SettingsRunTest, FirstStartHasTheDefaults) {
  ProgramRun([](CChildView& v) {
    StoredSettings d = DefaultSettings();
    for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(v.m_storedName[seat], d.storedName[seat]);
    EXPECT_EQ(v.m_cardBack, 60);
    EXPECT_TRUE(v.m_fastAnimation);
    EXPECT_EQ(v.m_soundOn, 1);
    EXPECT_EQ(g_UseProxy, 0);
    EXPECT_EQ(g_ProxySettings.port, 3128);
    EXPECT_EQ(g_ProxySettings.password, "");
  });
  // Shutdown creates the file even when start-up found none.
  EXPECT_EQ(ReadAll(folder_.file(kSettingsFileName)), FormatSettings(DefaultSettings()));
}

TEST_F(SettingsRunTest, ClearTextPasswordIsReadAndMovedIntoTheStore) {
  WriteAll(folder_.file(kSettingsFileName), FileWithClearTextPassword(DefaultSettings(), "old secret"));
  ProgramRun([](CChildView&) {
    EXPECT_EQ(g_ProxySettings.password, "old secret");
    // Checked before WriteSettings runs, so the move must have been made by ReadSettings and does
    // not wait for a normal shutdown.
    EXPECT_EQ(SavedPassword(), "old secret") << "moved at start-up";
  });
  EXPECT_EQ(ParseSettings(ReadAll(folder_.file(kSettingsFileName))).proxy.password, "") << "the file no longer holds it";
  // The password line in the file is empty by now, so this run can get the password only from the
  // store.
  ProgramRun([](CChildView&) { EXPECT_EQ(g_ProxySettings.password, "old secret"); });
}

TEST_F(SettingsRunTest, AFileGivingNoPasswordKeepsTheSavedOne) {
  StoredSettings s = DefaultSettings();
  s.proxy.address = "proxy.lan";
  const std::string full = FormatSettings(s);
  // Starts with the four bytes of the card back (60 holds no 0x0A, so none is added); the loop
  // adds each name and its two-byte line end.
  std::size_t afterCardBack = 4;
  for (int seat = 1; seat <= 4; ++seat) afterCardBack += s.storedName[seat].GetLength() + 2;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> prepare;
  };
  // The cut after the port drops five bytes: one for the authorisation and two each for the empty
  // user and password lines.
  const Case cases[] = {
      {"a start from another folder: no file", [](const fs::path& f) { fs::remove(f); }},
      {"a file ending after the card back", [&](const fs::path& f) { WriteAll(f, full.substr(0, afterCardBack)); }},
      {"a file ending after the proxy port", [&](const fs::path& f) { WriteAll(f, full.substr(0, full.size() - 5)); }},
      {"an empty password line", [&](const fs::path& f) { WriteAll(f, full); }},
  };
  // Saves "kept" at shutdown; the cases below never set it again, so each also relies on the
  // shutdown of the case before not removing it.
  ProgramRun([](CChildView&) { g_ProxySettings.password = "kept"; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Has to come before the run, because the previous shutdown wrote a complete file again.
    c.prepare(folder_.file(kSettingsFileName));
    ProgramRun([](CChildView&) { EXPECT_EQ(g_ProxySettings.password, "kept"); });
    EXPECT_EQ(SavedPassword(), "kept");
  }
  // The counterpart of the empty password line above: empty in the file means no answer, but empty
  // in the globals at shutdown means the password is to be removed.
  ProgramRun([](CChildView&) { g_ProxySettings.password = ""; });
  EXPECT_EQ(SavedPassword(), "") << "a password removed in a run is removed from the store";
}

// No store can be reached: the password of a clear-text file lives for this run only and
// never goes back into the file.
TEST(SettingsWithoutStoreTest, ClearTextPasswordLivesForTheRunOnly) {
  // Runs in a process of its own, so the changed bus address does not reach the other tests. The
  // result goes back as the return value, a different number for each failure; the comma
  // expressions print the reason and then yield that number.
  testsecrets::ExpectInFreshProcess([] {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kemo-no-bus", 1);
    InFolder folder;
    WriteAll(folder.file(kSettingsFileName), FileWithClearTextPassword(DefaultSettings(), "old secret"));
    CString during;
    ProgramRun([&](CChildView&) { during = g_ProxySettings.password; });
    if (during != "old secret") return std::fprintf(stderr, "password read: [%s]\n", during.GetString()), 1;
    std::string file = ReadAll(folder.file(kSettingsFileName));
    if (file.find("old secret") != std::string::npos) return std::fprintf(stderr, "password written back\n"), 2;
    return 0;
  });
}

// The same with the table window on screen: the player is told once.
class SettingsMessageTest : public dialogtest::DialogTest {};

TEST_F(SettingsMessageTest, PlayerIsToldOnceThatThePasswordIsKeptForTheRunOnly) {
  testsecrets::ExpectInFreshProcess([this] {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kemo-no-bus", 1);
    InFolder folder;
    WriteAll(folder.file(kSettingsFileName), FileWithClearTextPassword(DefaultSettings(), "old secret"));
    StartProcess();
    CChildView view;
    // The window has to exist before ReadSettings, since this test is about the message shown with
    // the table on screen.
    if (!view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 540, 501), &main_, 1)) return 1;
    int boxes = 0;
    // The message box is modal and holds up ReadSettings until it closes, so the hook must be in
    // place first. It counts the box, takes a picture of the first one and posts WM_CLOSE to let
    // start-up go on. The main window, or no window in front, does not count.
    platform::headless::SetIdleHook([&] {
      HWND box = dialogtest::ModalInFront();
      if (!box || box == main_.m_hWnd) return;
      if (++boxes == 1) dialogtest::SavePicture(box, "settings_password_kept_for_run.png");
      ::PostMessageA(box, WM_CLOSE, 0, 0);
    });
    ReadSettings(view);
    if (boxes != 1) return std::fprintf(stderr, "%d boxes at start-up\n", boxes), 2;
    if (g_ProxySettings.password != "old secret") return std::fprintf(stderr, "password lost\n"), 3;
    // Asks directly for the same message again; a true result would mean the player was told twice
    // in one run.
    if (g_ProxyPasswordStore.TellKeptForRun(g_ProxySettings.password, false))
      return std::fprintf(stderr, "told a second time\n"), 4;
    WriteSettings(view);
    // The hook is still counting, so a box opened by WriteSettings would have raised the number to
    // 2.
    if (boxes != 1) return std::fprintf(stderr, "a box at shutdown\n"), 5;
    view.DestroyWindow();
    return 0;
  });
}

}  // namespace
