// The login dialog's check against a local game server: an accepted login, a refused or
// unreachable one, stopping the check, and the login and proxy globals, which no new
// check or proxy dialog rewrites while a login worker may still read them.
#include <string>
#include <vector>

#include "armscii.h"
#include "online/connection.h"
#include "online/login_dialog.h"
#include "online/proxy_parameters.h"
#include "support/login_globals.h"
#include "support/proxy_settings.h"
#include "support/thread_registry.h"
#include "tests/common/eventually.h"
#include "tests/common/http_test_server.h"
#include "tests/online/online_dialog_fixture.h"

namespace {

using namespace dialogtest;
using namespace onlinedialogs;
using L = CLoginDialog;

// The answer's fields are split by colons. The leading 0 means accepted, where the refused case
// below has 1, and the name Ann replaces the typed ann in g_UserName.
const std::string kAccepted = "0:welcome:P3:G9:0:none:0:0:5:x:Ann:";
constexpr int kMessageBoxButton = 1124;

// Tells a message box from the login dialog by a control that only the box is expected to have. It
// also serves as the condition of a step that must not act before the box is up.
bool MessageBoxInFront() { return ::GetDlgItem(ModalInFront(), kMessageBoxButton) != nullptr; }
bool Enabled(HWND dialog, int id) { return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE; }
bool Shown(HWND dialog, int id) { return ::IsWindowVisible(::GetDlgItem(dialog, id)) != FALSE; }

// Each test starts with an empty name and password, so what the globals hold afterwards was
// written by the login under test.
class LoginCheckTest : public ServerDialogTest {
 protected:
  void SetUp() override {
    ServerDialogTest::SetUp();
    g_UserName = "";
    g_Password = "";
  }

  // Types the name and password and clicks the log-in button.
  Step LogIn(L& dialog, const char* name = "ann", const char* password = "secret") {
    // The step runs later, inside DoModal, and holds the dialog by reference and the texts as bare
    // pointers. All of them must outlive that call, which string literals do.
    return {[&dialog, name, password] {
      TypeOver(dialog.m_hWnd, L::kNameId, name);
      TypeOver(dialog.m_hWnd, L::kPasswordId, password);
      ClickControl(dialog.m_hWnd, L::kLoginId);
    }};
  }

};

TEST_F(LoginCheckTest, AcceptedLoginEndsWithOkAndNoMessage) {
  // The held answer keeps the check under way until Release, so the second step can look at the
  // dialog in that state.
  server_.Answer("/login.php", {testhttp::Reply::Held(kAccepted)});
  L dialog;
  // Each flag starts as the opposite of what is expected, so a step that never ran fails the test.
  bool loginEnabled = true, proxyEnabled = true, stopShown = false;
  ScriptSteps({LogIn(dialog),
               {[&] {
                 loginEnabled = Enabled(dialog.m_hWnd, L::kLoginId);
                 proxyEnabled = Enabled(dialog.m_hWnd, L::kProxySettingsId);
                 stopShown = Shown(dialog.m_hWnd, L::kStopId);
                 SavePicture(dialog.m_hWnd, "login_dialog_checking.png");
                 // Released only after the states are read, because the accepted answer closes the
                 // dialog.
                 server_.Release();
               }}});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(loginEnabled);
  EXPECT_FALSE(proxyEnabled);
  EXPECT_TRUE(stopShown);
  EXPECT_EQ(g_LoginOk, 1);
  EXPECT_EQ(g_UserName, CString("Ann")) << "the name as the server writes it";
  EXPECT_EQ(g_Password, CString("secret"));
  EXPECT_EQ(g_UseProxy, 0);
  ASSERT_EQ(server_.Count("/login.php"), 1);
  // Every byte of the name and password travels as %XX, plain letters too: 61 6E 6E is ann.
  EXPECT_EQ(server_.RequestsTo("/login.php")[0].query, "username=%61%6E%6E&password=%73%65%63%72%65%74&version=2_1");
}

struct FailCase {
  const char* name;
  // When false, the server takes the connection and drops it without an answer.
  bool reachable;
  const char* reason;  // g_LastError, as shown (ArmSCII-8)
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class LoginFailTest : public LoginCheckTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(LoginFailTest, FailedLoginShowsTheReasonAndTheDialogStaysAsTyped) {
  const FailCase& c = GetParam();
  if (c.reachable)
    server_.Answer("/login.php", "1:Wrong password::::::::::");
  else
    server_.Answer("/login.php", {testhttp::Reply::Drop()});
  L dialog;
  std::string name, password;
  bool loginEnabled = false, stopShown = true;
  // The second step carries MessageBoxInFront as its condition, since the box appears only once
  // the failed check is back. The third step then reads the dialog after the box is gone.
  ScriptSteps({LogIn(dialog, "ann", "bad"),
               {[&] {
                  SavePicture(ModalInFront(), std::string("login_refused_") + c.name + ".png");
                  ClickControl(ModalInFront(), kMessageBoxButton);
                },
                MessageBoxInFront},
               {[&] {
                 name = TextOf(dialog.m_hWnd, L::kNameId);
                 password = TextOf(dialog.m_hWnd, L::kPasswordId);
                 loginEnabled = Enabled(dialog.m_hWnd, L::kLoginId);
                 stopShown = Shown(dialog.m_hWnd, L::kStopId);
                 SavePicture(dialog.m_hWnd, std::string("login_after_") + c.name + ".png");
                 // With no check running, Esc closes the dialog with IDCANCEL. During a check it
                 // only stops the check, as the Esc case further down shows.
                 headless::KeyPress(VK_ESCAPE);
               }}});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(g_LoginOk, 0);
  // For a refusal this is the field after the leading 1 of the answer; for a dropped connection it
  // is a fixed Armenian text.
  EXPECT_EQ(g_LastError, CString(c.reason));
  EXPECT_EQ(name, "ann");
  EXPECT_EQ(password, "bad");
  EXPECT_TRUE(loginEnabled);
  EXPECT_FALSE(stopShown);
}

INSTANTIATE_TEST_SUITE_P(
    Fails, LoginFailTest,
    ::testing::Values(FailCase{"Refused", true, "Wrong password"},
                      FailCase{"Unreachable", false, "Չի հաջողվում կապ հաստատել սերվերի հետ"_arm}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Stopping the check, on worker threads ---------------------------------------------

struct StopCase {
  const char* name;
  // Gets the login dialog's window. The Esc case ignores it, as a key press is not aimed at a
  // given window.
  std::function<void(HWND)> stop;
};
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class LoginStopThreadTest : public LoginCheckTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(LoginStopThreadTest, StopKeepsTheDialogOpenAndALaterLoginStartsAfresh) {
  // The check with the first password hangs; the one with the second is accepted.
  server_.Route("/login.php", [](const testhttp::Request& r) {
    // Param gives the value still encoded, and these bytes spell first. Only that login hangs, so
    // the second one can finish without a Release.
    return r.Param("password") == "%66%69%72%73%74" ? testhttp::Reply::Held(kAccepted) : testhttp::Reply::Body(kAccepted);
  });
  L dialog;
  bool stopShownAfter = true, loginEnabledWhileWorkerRuns = false, proxyEnabledWhileWorkerRuns = false;
  // Whether the stopped worker was still there when the third step looked. That depends on timing,
  // so the checks on the disabled buttons apply only when it was.
  bool workerRanOn = false;
  std::string statusAfter;
  ScriptSteps({LogIn(dialog, "ann", "first"),
               {[&] { GetParam().stop(dialog.m_hWnd); }},
               {[&] {
                 stopShownAfter = Shown(dialog.m_hWnd, L::kStopId);
                 statusAfter = dialog.m_statusText.str();
                 // The stopped worker leaves its request soon, not at once: until it has
                 // gone, nothing may start that rewrites what it reads.
                 if (LoginWorkerRunning()) {
                   workerRanOn = true;
                   loginEnabledWhileWorkerRuns = Enabled(dialog.m_hWnd, L::kLoginId);
                   proxyEnabledWhileWorkerRuns = Enabled(dialog.m_hWnd, L::kProxySettingsId);
                   headless::KeyPress(VK_RETURN);  // refused while the worker runs
                 } else {
                   // With the worker gone Enter would no longer be refused and could start another
                   // login, so the step clicks where nothing happens.
                   ClickEmptySpot(dialog.m_hWnd);
                 }
               }},
               {[&] {
                  // None is possible too, when the stop came before the request reached the
                  // server. Two would mean that Enter had started a new check. This step's
                  // condition waits for the button to be enabled and the worker to be gone.
                  EXPECT_LE(server_.Count("/login.php"), 1);
                  LogIn(dialog, "ann", "second").act();
                },
                [&] { return Enabled(dialog.m_hWnd, L::kLoginId) && !LoginWorkerRunning(); }}});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_FALSE(stopShownAfter);
  EXPECT_EQ(statusAfter, "");
  if (workerRanOn) {
    EXPECT_FALSE(loginEnabledWhileWorkerRuns);
    EXPECT_FALSE(proxyEnabledWhileWorkerRuns);
  }
  EXPECT_EQ(g_Password, CString("second"));
  // The last request carries the bytes of second, so the new check did not reuse the password of
  // the stopped one.
  EXPECT_EQ(server_.RequestsTo("/login.php").back().Param("password"), "%73%65%63%6F%6E%64");
}

INSTANTIATE_TEST_SUITE_P(
    Stops, LoginStopThreadTest,
    ::testing::Values(StopCase{"StopButton", [](HWND d) { ClickControl(d, L::kStopId); }},
                      StopCase{"Esc", [](HWND) { headless::KeyPress(VK_ESCAPE); }},
                      StopCase{"CloseBox", [](HWND d) { ClickCloseBox(d); }}),
    [](const auto& info) { return std::string(info.param.name); });

class LoginCheckThreadTest : public LoginCheckTest {};

TEST_F(LoginCheckThreadTest, DuringTheCheckNeitherEnterNorTheProxyButtonStartAnything) {
  server_.Answer("/login.php", {testhttp::Reply::Held(kAccepted)});
  L dialog;
  HWND frontAfterProxyClick = nullptr, window = nullptr;
  // The clicks and the look at their outcome are separate steps, so a proxy dialog opened by
  // mistake would be in front by the time of the third. The answer is held until then, which keeps
  // the check running throughout.
  ScriptSteps({LogIn(dialog),
               {[&] {
                 ClickControl(dialog.m_hWnd, L::kProxySettingsId);
                 headless::KeyPress(VK_RETURN);
               }},
               {[&] {
                 frontAfterProxyClick = ModalInFront();
                 window = dialog.m_hWnd;
                 server_.Release();
               }}});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(frontAfterProxyClick, window) << "no proxy dialog opened";
  // A second request here would come from the Enter pressed during the check.
  EXPECT_EQ(server_.Count("/login.php"), 1);
}

// The proxy settings accepted in the dialog are what the next request uses.
TEST_F(LoginCheckThreadTest, LoginGoesThroughTheProxyChosenInTheDialog) {
  testhttp::Server proxy;
  proxy.SetProxy("me", "pw");
  server_.Answer("/login.php", kAccepted);
  L dialog;
  ScriptSteps({{[&] { ClickControl(dialog.m_hWnd, L::kProxySettingsId); }},
               {[&] {
                 // The proxy dialog belongs to the login dialog and the test has no object for it,
                 // so each step finds it again as the modal window in front.
                 HWND p = ModalInFront();
                 TypeOver(p, CProxyParameters::kAddressId, "127.0.0.1");
                 // The port is known only at run time, as the test proxy picks its own.
                 TypeOver(p, CProxyParameters::kPortId, std::to_string(proxy.Port()));
                 ClickControl(p, CProxyParameters::kAuthorizationId);
               }},
               {[&] {
                 HWND p = ModalInFront();
                 TypeOver(p, CProxyParameters::kUserId, "me");
                 TypeOver(p, CProxyParameters::kPasswordId, "pw");
                 ClickControl(p, CProxyParameters::kAcceptId);
               }},
               {[&] {  // the notice, where no credential store keeps the password
                 // The box appears on some machines only. The other branch makes a click without
                 // effect, so the script has the same number of steps either way.
                 if (MessageBoxInFront())
                   ClickControl(ModalInFront(), kMessageBoxButton);
                 else
                   ClickEmptySpot(dialog.m_hWnd);
               }},
               {[&] { ClickControl(dialog.m_hWnd, L::kUseProxyId); }}, LogIn(dialog)});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // At least one, because the proxy may be asked first without the login and then again with it.
  // The last request must carry the login, while the game server sees exactly one.
  ASSERT_GE(proxy.Count("/login.php"), 1) << "the request went through the proxy";
  EXPECT_EQ(proxy.RequestsTo("/login.php").back().headers["proxy-authorization"],
            "Basic " + testhttp::Base64("me:pw"));
  EXPECT_EQ(server_.Count("/login.php"), 1);
}

}  // namespace
