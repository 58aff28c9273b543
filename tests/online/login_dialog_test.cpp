// The login dialog without the game server: how it opens, its links, how it closes with
// no login under way, the proxy settings it edits, and those settings across a restart
// of the program through settings.dat and the credential store.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "armscii.h"
#include "online/login_dialog.h"
#include "online/proxy_parameters.h"
#include "resources/web_site.h"
#include "support/login_globals.h"
#include "support/proxy_password.h"
#include "support/proxy_settings.h"
#include "table/child_view.h"
#include "table/settings.h"
#include "table/settings_file.h"
#include "tests/common/child_process.h"
#include "tests/common/fresh_globals.h"
#include "tests/common/in_folder.h"
#include "tests/common/recording_opener.h"
#include "tests/common/secret_service.h"
#include "tests/online/online_dialog_fixture.h"

namespace {

using namespace dialogtest;
using namespace onlinedialogs;
using L = CLoginDialog;
using P = CProxyParameters;
namespace fs = std::filesystem;
using child_process::ReadAll;

// Every test here runs between two StartProcess calls, so it begins with the globals of a newly
// started program and leaves none of its own name, password or proxy values to the next test.
// Tests set globals after SetUp, script the user's actions, then block in DoModal until a scripted
// step closes the dialog.
class LoginDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    StartProcess();
  }
  void TearDown() override {
    // Reverses the order of SetUp: the globals are reset while the base fixture is still in place,
    // and the base is torn down last.
    StartProcess();
    DialogTest::TearDown();
  }
};

TEST_F(LoginDialogTest, OpensWithTheSavedNameAnEmptyPasswordAndTheProxySwitch) {
  g_UserName = "Anna";
  g_Password = "earlier";
  for (BYTE useProxy : {BYTE{1}, BYTE{0}}) {
    g_UseProxy = useProxy;
    L dialog;
    std::string name, password;
    bool checked = false, stopShown = true, loginEnabled = false;
    // The script must be set before DoModal, which returns after the dialog has closed. What the
    // controls show is copied into locals here, because the windows are gone by the time the
    // checks run.
    ScriptIdle({[&] {
      // The handle is read inside the step, since the window does not exist until DoModal has
      // created it.
      HWND d = dialog.m_hWnd;
      name = TextOf(d, L::kNameId);
      password = TextOf(d, L::kPasswordId);
      checked = ::SendMessageA(::GetDlgItem(d, L::kUseProxyId), BM_GETCHECK, 0, 0) == BST_CHECKED;
      stopShown = ::IsWindowVisible(::GetDlgItem(d, L::kStopId)) != FALSE;
      loginEnabled = ::IsWindowEnabled(::GetDlgItem(d, L::kLoginId)) != FALSE;
      if (useProxy) SavePicture(d, "login_dialog.png");
      headless::KeyPress(VK_ESCAPE);
    }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(name, "Anna");
    EXPECT_EQ(password, "");
    EXPECT_EQ(checked, useProxy != 0);
    EXPECT_FALSE(stopShown);
    EXPECT_TRUE(loginEnabled);
    EXPECT_EQ(g_UseProxy, useProxy) << "closing changes nothing";
    // The earlier password stays in the global although the box opened empty: the dialog neither
    // shows it nor clears it on cancel.
    EXPECT_EQ(g_Password, CString("earlier"));
  }
}

struct CloseCase {
  const char* name;
  std::function<void(HWND)> close;
};
// GoogleTest finds this by argument lookup and prints the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class LoginDialogCloseTest : public LoginDialogTest, public ::testing::WithParamInterface<CloseCase> {};

// All three inputs are changed before closing, so a cancel path that stored any of them would be
// caught. The name must still be "Anna", while the empty password and the 0 switch are what
// StartProcess left.
TEST_P(LoginDialogCloseTest, WithNoLoginUnderWayClosesWithCancel) {
  g_UserName = "Anna";
  L dialog;
  ScriptIdle({[&] {
                TypeOver(dialog.m_hWnd, L::kNameId, "Other");
                TypeOver(dialog.m_hWnd, L::kPasswordId, "secret");
                ClickControl(dialog.m_hWnd, L::kUseProxyId);
              },
              [&] { GetParam().close(dialog.m_hWnd); }});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(g_UserName, CString("Anna"));
  EXPECT_EQ(g_Password, CString(""));
  EXPECT_EQ(g_UseProxy, 0);
}

// The last argument turns the case name into the test's suffix, as in "/Esc", so names must be
// unique and made of characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Closes, LoginDialogCloseTest,
                         ::testing::Values(CloseCase{"Esc", [](HWND) { headless::KeyPress(VK_ESCAPE); }},
                                           CloseCase{"CloseBox", [](HWND d) { ClickCloseBox(d); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoginDialogTest, LinksOpenTheRegistrationAndForgottenPasswordPages) {
  testopener::RecordingOpener opener("login_dialog_test");
  struct Link {
    int id;
    std::string page;
  };
  for (const Link& link : {Link{L::kRegisterId, "/registration.php"}, Link{L::kForgotId, "/forgpass.php"}}) {
    L dialog;
    std::vector<std::string> opened;
    bool handCursor = false;
    ScriptIdle({[&] {
                  POINT c = ControlCentre(dialog.m_hWnd, link.id);
                  headless::MouseMove(dialog.m_hWnd, c.x, c.y);
                },
                [&] {
                  // Checked one step after the move, when the loop has come back to waiting for
                  // input. Comparing handles works because loading a system cursor again gives the
                  // same shared handle.
                  handCursor = ::GetCursor() == ::LoadCursorA(nullptr, IDC_HAND);
                  ClickControl(dialog.m_hWnd, link.id);
                },
                [&] {
                  // The record is read while the dialog is still open. Esc then ends it, so
                  // IDCANCEL comes from this key and not from the click on the link.
                  opened = opener.Lines();
                  headless::KeyPress(VK_ESCAPE);
                }});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "the dialog stays open after the click";
    EXPECT_EQ(opened, std::vector<std::string>{kWebSiteAddress + link.page});
    EXPECT_TRUE(handCursor);
  }
}

// Compares pictures of the box for three passwords. "secret" and "WWWWWW" both have six characters
// but very different letter widths, so equal pixels mean no letter shows. "WWWWW" has five and
// must differ, which proves that the box draws something at all.
TEST_F(LoginDialogTest, PasswordBoxShowsOnlyItsMask) {
  auto typed = [&](const char* password) {
    L dialog;
    Pixels box;
    ScriptIdle({[&] { TypeOver(dialog.m_hWnd, L::kPasswordId, password); },
                [&] {
                  box = ControlPixels(dialog.m_hWnd, L::kPasswordId);
                  if (std::string(password) == "secret") SavePicture(dialog.m_hWnd, "login_dialog_password.png");
                  headless::KeyPress(VK_ESCAPE);
                }});
    dialog.DoModal();
    return box;
  };
  Pixels secret = typed("secret"), other = typed("WWWWWW"), shorter = typed("WWWWW");
  EXPECT_EQ(secret, other);
  EXPECT_NE(secret, shorter);
}

// --- The proxy settings ----------------------------------------------------------------

ProxySettings SomeProxy() {
  // Serves as the starting record in one test and as the typed input in another. Authorisation has
  // to be true, because TypeProxyInTheDialogs clicks that box whatever this field says.
  ProxySettings s;
  s.address = "proxy.lan";
  s.port = 8080;
  s.authorisation = true;
  s.user = "me";
  s.password = "proxy secret";
  return s;
}

// The Armenian message box's button.
constexpr int kMessageBoxButton = 1124;

// Closes the modal dialog in front: the message box by its button, others by Esc.
void CloseFront() {
  HWND front = ModalInFront();
  // GetDlgItem gives null when the window in front has no such control, which is how the message
  // box is told from the other dialogs.
  if (::GetDlgItem(front, kMessageBoxButton))
    ClickControl(front, kMessageBoxButton);
  else
    headless::KeyPress(VK_ESCAPE);
}

// Opens the proxy dialog from the login dialog, types a new address and ends it with
// `end`; then closes the login dialog (and the notice that the password lasts this run
// only, shown where no credential store is reached).
void EditProxy(const std::function<void(HWND)>& end) {
  L login;
  // CloseFront is listed twice for the longer path. With a notice, the first call closes it and
  // the second the login dialog; without one, the first already closes the login dialog and
  // DoModal returns.
  ScriptIdle({[&] { ClickControl(login.m_hWnd, L::kProxySettingsId); },
              [&] { TypeOver(ModalInFront(), P::kAddressId, "10.1.1.1"); },
              [&] { end(ModalInFront()); }, CloseFront, CloseFront});
  EXPECT_EQ(login.DoModal(), IDCANCEL);
}

// The three edits share one record, so the refusing ones come first and must leave "proxy.lan".
// Only the address is typed, so after accepting, the other four fields must come back from the
// dialog unchanged. The login dialog itself is cancelled each time, which must not undo accepted
// settings.
TEST_F(LoginDialogTest, AcceptedProxySettingsHoldAtOnceRefusedOnesChangeNothing) {
  SetProxySettings(SomeProxy());
  EditProxy([](HWND proxy) { ClickControl(proxy, P::kRefuseId); });
  EXPECT_EQ(g_ProxySettings.address, CString("proxy.lan"));
  EditProxy([](HWND proxy) { ClickCloseBox(proxy); });
  EXPECT_EQ(g_ProxySettings.address, CString("proxy.lan"));
  EditProxy([](HWND proxy) { ClickControl(proxy, P::kAcceptId); });
  EXPECT_EQ(g_ProxySettings.address, CString("10.1.1.1"));
  EXPECT_EQ(g_ProxySettings.port, 8080);
  EXPECT_TRUE(g_ProxySettings.authorisation);
  EXPECT_EQ(g_ProxySettings.user, CString("me"));
  EXPECT_EQ(g_ProxySettings.password, CString("proxy secret"));
}

// --- Across a restart ------------------------------------------------------------------

// Types the whole proxy record into the proxy dialog opened from the login dialog, and
// closes both.
void TypeProxyInTheDialogs(const ProxySettings& s) {
  L login;
  ScriptIdle({[&] { ClickControl(login.m_hWnd, L::kProxySettingsId); },
              [&] {
                HWND p = ModalInFront();
                TypeOver(p, P::kAddressId, s.address.str());
                TypeOver(p, P::kPortId, std::to_string(s.port));
                // A click toggles, so this relies on authorisation being off when the dialog
                // opens. The user and password are typed in the next step, after the loop has
                // handled the click.
                ClickControl(p, P::kAuthorizationId);
              },
              [&] {
                HWND p = ModalInFront();
                TypeOver(p, P::kUserId, s.user.str());
                TypeOver(p, P::kPasswordId, s.password.str());
              },
              [&] { ClickControl(ModalInFront(), P::kAcceptId); },
              [&] { headless::KeyPress(VK_ESCAPE); }});
  login.DoModal();
}

// Needs a working credential store: if the service reports an error, SetUp stops and the test body
// is skipped. That is also why TypeProxyInTheDialogs has no step for the notice about a missing
// store.
class ProxyRestartTest : public LoginDialogTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(testsecrets::SecretService::Shared().error(), "");
    LoginDialogTest::SetUp();
    ProxyPasswordStore store;  // nothing saved
    store.Fetch();
    // Keeping an empty password clears what an earlier test may have left in the shared service.
    ASSERT_TRUE(store.Keep(CString()));
  }
  // As a member it outlives SetUp, the body and TearDown, so both simulated runs find the same
  // settings file.
  InFolder folder_;
};

TEST_F(ProxyRestartTest, ProxyTypedInTheDialogSurvivesARestartWithThePasswordOnlyInTheStore) {
  {
    CChildView view;
    ReadSettings(view);
    TypeProxyInTheDialogs(SomeProxy());
    WriteSettings(view);
  }
  ProxyPasswordStore saved;
  EXPECT_EQ(saved.Fetch(), CString("proxy secret")) << "the dialog's password is in the store";
  EXPECT_EQ(ReadAll(folder_.file(kSettingsFileName)).find("proxy secret"), std::string::npos) << "and not in the file";

  // Wipes the record from memory. Without this the checks below would pass on values left over
  // from the first run, even if nothing had been saved.
  StartProcess();
  CChildView view;
  ReadSettings(view);
  const ProxySettings want = SomeProxy();
  EXPECT_EQ(g_ProxySettings.address, want.address);
  EXPECT_EQ(g_ProxySettings.port, want.port);
  EXPECT_EQ(g_ProxySettings.authorisation, want.authorisation);
  EXPECT_EQ(g_ProxySettings.user, want.user);
  EXPECT_EQ(g_ProxySettings.password, want.password);
  // The next run's proxy dialog shows the password again, masked.
  L login;
  std::string shown;
  ScriptIdle({[&] { ClickControl(login.m_hWnd, L::kProxySettingsId); },
              [&] {
                // TextOf reads the box's text, not its picture, so the mask does not hide the
                // password from this check.
                shown = TextOf(ModalInFront(), P::kPasswordId);
                headless::KeyPress(VK_ESCAPE);
              },
              [&] { headless::KeyPress(VK_ESCAPE); }});
  login.DoModal();
  EXPECT_EQ(shown, "proxy secret");
}

// No store can be reached: the player is told once a run that the password he gave is
// kept until he leaves.
TEST_F(LoginDialogTest, WithoutAStoreThePlayerIsToldOnceThatThePasswordLastsTheRun) {
  // The child process keeps the changed environment away from the other tests. Its result is the
  // lambda's return value: 0 for success, 1 for a wrong number of boxes, 2 for a lost password.
  testsecrets::ExpectInFreshProcess([this] {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kemo-no-bus", 1);
    int boxes = 0;
    // Closes the message box and returns true if one is in front; otherwise touches nothing and
    // returns false, so the caller can press Esc instead.
    auto countBoxes = [&] {
      HWND front = ModalInFront();
      if (::GetDlgItem(front, kMessageBoxButton) == nullptr) return false;
      if (++boxes == 1) SavePicture(front, "login_proxy_password_kept_for_run.png");
      ClickControl(front, kMessageBoxButton);
      return true;
    };
    for (int run = 0; run < 2; ++run) {
      L login;
      // In the first pass step five closes the notice and step six the login dialog. In the second
      // no notice is due, so step five already closes the login dialog.
      ScriptIdle({[&] { ClickControl(login.m_hWnd, L::kProxySettingsId); },
                  [&] {  // authorisation on in the first run; it stays on
                    // A second click on authorisation would switch it off again, so the second
                    // pass clicks the address box to keep the steps aligned.
                    ClickControl(ModalInFront(), run == 0 ? P::kAuthorizationId : P::kAddressId);
                  },
                  [&] { TypeOver(ModalInFront(), P::kPasswordId, run == 0 ? "one" : "two"); },
                  [&] { ClickControl(ModalInFront(), P::kAcceptId); },
                  [&] {  // the message box, if any, then the login dialog
                    if (!countBoxes()) headless::KeyPress(VK_ESCAPE);
                  },
                  [&] { headless::KeyPress(VK_ESCAPE); }});
      login.DoModal();
    }
    if (boxes != 1) return std::fprintf(stderr, "%d boxes\n", boxes), 1;
    // The second password was accepted without a notice, so this confirms that it still replaced
    // "one" in memory.
    if (g_ProxySettings.password != "two") return std::fprintf(stderr, "password lost\n"), 2;
    return 0;
  });
}

}  // namespace
