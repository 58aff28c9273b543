// The proxy settings dialog: it opens with the settings it is given, returns what the
// player typed on accept and nothing on refuse, and shows the user and password boxes
// and their labels as unused while the proxy needs no authorisation.
#include <functional>
#include <ostream>
#include <string>

#include "armscii.h"
#include "online/proxy_parameters.h"
#include "tests/online/online_dialog_fixture.h"

namespace {

using namespace dialogtest;
using namespace onlinedialogs;
using P = CProxyParameters;

ProxySettings Settings(const char* address, int port, bool authorisation, const char* user,
                       const char* password) {
  ProxySettings s;
  s.address = address;
  s.port = port;
  s.authorisation = authorisation;
  s.user = user;
  s.password = password;
  return s;
}

// One check for each field, so a failure names the field that differs.
void ExpectSettings(const ProxySettings& got, const ProxySettings& want) {
  EXPECT_EQ(got.address, want.address);
  EXPECT_EQ(got.port, want.port);
  EXPECT_EQ(got.authorisation, want.authorisation);
  EXPECT_EQ(got.user, want.user);
  EXPECT_EQ(got.password, want.password);
}

class ProxyDialogTest : public DialogTest {};

// DoModal does not return until the dialog ends, so the script that reads and closes the dialog
// must be set before it.
TEST_F(ProxyDialogTest, OpensWithTheSettingsGiven) {
  P dialog(Settings("proxy.lan", 8080, true, "me", "secret"));
  std::string address, port, user, password, type;
  bool checked = false;
  ScriptIdle({[&] {
    HWND d = dialog.m_hWnd;
    // The texts are copied into locals of the test because the controls are gone once DoModal has
    // returned.
    address = TextOf(d, P::kAddressId);
    port = TextOf(d, P::kPortId);
    user = TextOf(d, P::kUserId);
    password = TextOf(d, P::kPasswordId);
    checked = ::SendMessageA(::GetDlgItem(d, P::kAuthorizationId), BM_GETCHECK, 0, 0) == BST_CHECKED;
    CString t;
    dialog.m_type.GetLBText(dialog.m_type.GetCurSel(), t);
    type = t.str();
    SavePicture(d, "proxy_dialog.png");
    // Without this key nothing would end the dialog and DoModal would wait on.
    headless::KeyPress(VK_ESCAPE);
  }});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(address, "proxy.lan");
  EXPECT_EQ(port, "8080");
  EXPECT_EQ(user, "me");
  EXPECT_EQ(password, "secret");
  EXPECT_TRUE(checked);
  EXPECT_EQ(type, "HTTP");
}

// --- How it ends -----------------------------------------------------------------------

struct EndCase {
  const char* name;
  // Takes the window as an argument because the case table is built before any dialog exists.
  std::function<void(HWND)> end;
  INT_PTR result;
  bool accepted;  // GetParameters gives the typed settings (the caller reads it)
};
// GoogleTest finds this by the argument's type and prints the case name in place of the raw bytes
// of the struct.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ProxyDialogEndTest : public ProxyDialogTest, public ::testing::WithParamInterface<EndCase> {};

// The steps depend on their order. The dialog opens without authorisation, and the user and
// password boxes take no typing until the click in the first step has switched it on.
TEST_P(ProxyDialogEndTest, AcceptReturnsWhatWasTyped) {
  P dialog(Settings("old.lan", 3128, false, "", ""));
  ScriptIdle({[&] {
                HWND d = dialog.m_hWnd;
                TypeOver(d, P::kAddressId, "10.0.0.1");
                // The x is dropped and the digits on both sides of it join, so the port is 8080.
                TypeOver(d, P::kPortId, "80x80");  // the number box takes digits only
                ClickControl(d, P::kAuthorizationId);
              },
              [&] {
                HWND d = dialog.m_hWnd;
                TypeOver(d, P::kUserId, "bob");
                TypeOver(d, P::kPasswordId, "pa ss");
              },
              [&] { GetParam().end(dialog.m_hWnd); }});
  EXPECT_EQ(dialog.DoModal(), GetParam().result);
  // After a refusal only the result of DoModal is checked, since a caller reads the settings after
  // IDOK alone.
  if (GetParam().accepted) ExpectSettings(dialog.GetParameters(), Settings("10.0.0.1", 8080, true, "bob", "pa ss"));
}

// The last argument makes the case name part of the test name, so the names must stay unique and
// hold letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Ends, ProxyDialogEndTest,
    ::testing::Values(
        EndCase{"AcceptButton", [](HWND d) { ClickControl(d, P::kAcceptId); }, IDOK, true},
        EndCase{"Enter", [](HWND) { headless::KeyPress(VK_RETURN); }, IDOK, true},
        EndCase{"RefuseButton", [](HWND d) { ClickControl(d, P::kRefuseId); }, IDCANCEL, false},
        EndCase{"Esc", [](HWND) { headless::KeyPress(VK_ESCAPE); }, IDCANCEL, false},
        EndCase{"CloseBox", [](HWND d) { ClickCloseBox(d); }, IDCANCEL, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Accept does not insist on an address or a port: the dialog still ends with IDOK, and an emptied
// port box reads as 0.
TEST_F(ProxyDialogTest, EmptyAddressAndPortAreTakenAsTheyStand) {
  P dialog(Settings("proxy.lan", 3128, false, "", ""));
  ScriptIdle({[&] {
                TypeOver(dialog.m_hWnd, P::kAddressId, "");
                TypeOver(dialog.m_hWnd, P::kPortId, "");
              },
              [&] { ClickControl(dialog.m_hWnd, P::kAcceptId); }});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  ExpectSettings(dialog.GetParameters(), Settings("", 0, false, "", ""));
}

// --- The authorisation switch ----------------------------------------------------------

// How the user and password boxes and their labels look.
struct Look {
  bool boxesTakeInput;
  bool boxesWhite;
  bool labelsGrey;
  bool labelsBlack;
};

// Reads the look from two sources: the properties of the boxes tell whether they take input and
// how they are filled, and the pixels of the dialog tell the colour of the labels.
Look LookOf(P& dialog) {
  HWND d = dialog.m_hWnd;
  // Each flag starts as true and is joined with &=, so it stays true only if it holds for both
  // rows. A false flag can mean that just one row differs.
  Look look{true, true, true, true};
  Pixels dialogPixels = ReadClient(d);
  for (int id : {P::kUserId, P::kPasswordId}) {
    // With -1 left in place by a failed GetProperty, the box counts as neither taking input nor
    // white.
    long readOnly = -1, back = -1;
    CWnd* box = CWnd::FromHandle(::GetDlgItem(d, id));
    box->GetProperty(platform::controls::dispid::kTextReadOnly, VT_I4, &readOnly);
    box->GetProperty(platform::controls::dispid::kTextBackColor, VT_I4, &back);
    look.boxesTakeInput &= readOnly == 0;
    look.boxesWhite &= static_cast<COLORREF>(back) == RGB(255, 255, 255);
    RECT box_ = ControlRect(d, id);
    // The label is looked for left of its box. A box with left 120, top 50 and bottom 70 gives the
    // area from x 0 to 110 and from y 47 to 73; the 3 extra pixels leave room for text taller than
    // the box.
    RECT label{0, box_.top - 3, box_.left - 10, box_.bottom + 3};
    // More than 20 pixels of the exact colour must be there, so a few stray ones do not count as
    // text.
    look.labelsGrey &= CountColour(dialogPixels, label, ::GetSysColor(COLOR_GRAYTEXT)) > 20;
    look.labelsBlack &= CountColour(dialogPixels, label, RGB(0, 0, 0)) > 20;
  }
  return look;
}

// The dialog goes from off to on and back to off. Each look is read in the step after the click
// that changes it, not in the same step. Both closed states must look alike, so switching back has
// to undo all that switching on did.
TEST_F(ProxyDialogTest, WithoutAuthorisationUserAndPasswordAreGreyedButKept) {
  P dialog(Settings("proxy.lan", 3128, false, "me", "secret"));
  Look closed{}, opened{}, closedAgain{};
  std::string typedWhileClosed;
  ScriptIdle({[&] {
                closed = LookOf(dialog);
                SavePicture(dialog.m_hWnd, "proxy_dialog_no_authorisation.png");
                // The click would give the box the focus if it took input, so the typed x has its
                // best chance to arrive.
                ClickControl(dialog.m_hWnd, P::kUserId);
                headless::TypeText("x");
              },
              [&] {
                typedWhileClosed = TextOf(dialog.m_hWnd, P::kUserId);
                ClickControl(dialog.m_hWnd, P::kAuthorizationId);
              },
              [&] {
                opened = LookOf(dialog);
                ClickControl(dialog.m_hWnd, P::kAuthorizationId);
              },
              [&] {
                closedAgain = LookOf(dialog);
                ClickControl(dialog.m_hWnd, P::kAcceptId);
              }});
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(typedWhileClosed, "me") << "an unused box takes no typing";
  for (const Look& look : {closed, closedAgain}) {
    EXPECT_FALSE(look.boxesTakeInput);
    EXPECT_FALSE(look.boxesWhite);
    EXPECT_TRUE(look.labelsGrey);
    EXPECT_FALSE(look.labelsBlack);
  }
  EXPECT_TRUE(opened.boxesTakeInput);
  EXPECT_TRUE(opened.boxesWhite);
  EXPECT_FALSE(opened.labelsGrey);
  EXPECT_TRUE(opened.labelsBlack);
  // Greyed boxes still hand back their texts: the user and password given at the start return
  // although authorisation is false.
  ExpectSettings(dialog.GetParameters(), Settings("proxy.lan", 3128, false, "me", "secret"));
}

// "secret" and "WWWWWW" both have six characters but letters of very different width, so any drawn
// letter would make the pictures differ.
TEST_F(ProxyDialogTest, PasswordBoxShowsOnlyItsMask) {
  // Two passwords of one length look the same; the box shows something for them.
  auto picture = [&](const char* password) {
    P dialog(Settings("", 3128, true, "", password));
    Pixels box;
    ScriptIdle({[&] {
      // The picture is taken inside the script, while the box exists, and leaves the lambda after
      // DoModal has returned.
      box = ControlPixels(dialog.m_hWnd, P::kPasswordId);
      headless::KeyPress(VK_ESCAPE);
    }});
    dialog.DoModal();
    return box;
  };
  Pixels secret = picture("secret"), other = picture("WWWWWW"), empty = picture("");
  EXPECT_EQ(secret, other);
  // Without this check a box that draws nothing at all would pass the comparison above.
  EXPECT_NE(secret, empty);
}

}  // namespace
