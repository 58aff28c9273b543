// The modeless dialogs (about box, animation speed, new-game question) as the table
// window uses them: created once, shown, closed by the player in every way he can, shown
// again; and the choices they report to the table window.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/about_box.h"
#include "dialogs/anim_speed_dialog.h"
#include "dialogs/ask_new_game_dialog.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;

using Action = std::function<void(HWND dialog)>;

// The action keeps its own copy of the list because it is run long after this call. It ignores the
// window: the keys go to whatever has the focus.
Action Keys(std::vector<UINT> keys) {
  return [keys](HWND) {
    for (UINT vk : keys) headless::KeyPress(vk);
  };
}
Action ClickOn(int id) {
  return [id](HWND dialog) { ClickControl(dialog, id); };
}
const Action kCloseBox = [](HWND dialog) { ClickCloseBox(dialog); };
const Action kEsc = Keys({VK_ESCAPE});

// Shows a modeless dialog as the table window does and lets the player click into it.
void ShowAndActivate(CDialog& dialog) {
  dialog.ShowWindow(SW_SHOW);
  Pump();
  ClickEmptySpot(dialog.m_hWnd);
  Pump();
}

// --- Closing only hides ---------------------------------------------------------------

struct HideCase {
  const char* name;
  // Returns the base class so that one test body can drive three dialog classes. The template id
  // travels beside it, as IDD is a constant of each concrete class and cannot be reached through
  // CDialog.
  std::function<std::unique_ptr<CDialog>()> make;
  UINT templateId;
  Action close;
};
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

class ModelessHideTest : public DialogTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(ModelessHideTest, ClosingHidesAndShowingAgainShowsTheSameDialog) {
  const HideCase& c = GetParam();
  std::unique_ptr<CDialog> dialog = c.make();
  ASSERT_TRUE(dialog->Create(c.templateId, &table_));
  // Entered once for both showings: closing must not destroy the window, so the handle stays
  // valid.
  g_ModelessDialogs.insert(dialog->m_hWnd);
  // A copy, because MFC clears m_hWnd when a window is destroyed; the checks after closing need
  // the old value to compare with.
  const HWND hwnd = dialog->m_hWnd;
  EXPECT_FALSE(::IsWindowVisible(hwnd)) << "created hidden";

  // The second round shows that a hidden dialog can be shown and closed again without another
  // Create.
  for (int showing = 0; showing < 2; ++showing) {
    ShowAndActivate(*dialog);
    ASSERT_TRUE(::IsWindowVisible(hwnd));
    c.close(hwnd);
    Pump();
    EXPECT_FALSE(::IsWindowVisible(hwnd)) << "showing " << showing;
    ASSERT_TRUE(::IsWindow(hwnd)) << "the window must survive closing";
    EXPECT_EQ(dialog->m_hWnd, hwnd);
    // FromHandlePermanent only looks the handle up and never makes a temporary wrapper, so a match
    // proves that the same C++ object is still attached.
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), dialog.get());
  }
  EXPECT_TRUE(table_.received.empty()) << "closing reports nothing to the table";
}

// The table of cases stores this function and not a dialog, so the dialog is constructed inside
// the running test, once the fixture exists.
template <class Dialog>
std::unique_ptr<CDialog> Make() {
  return std::make_unique<Dialog>();
}

// These rows all report nothing to the table. Enter is missing for the speed dialog and the
// question because there it presses a button that does report; the suites below cover it.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ModelessHideTest,
    ::testing::Values(
        HideCase{"AboutCloseBox", Make<CAboutBox>, CAboutBox::IDD, kCloseBox},
        HideCase{"AboutEsc", Make<CAboutBox>, CAboutBox::IDD, kEsc},
        HideCase{"AboutEnter", Make<CAboutBox>, CAboutBox::IDD, Keys({VK_RETURN})},
        HideCase{"AnimSpeedCloseBox", Make<CAnimSpeedDialog>, CAnimSpeedDialog::IDD, kCloseBox},
        HideCase{"AnimSpeedEsc", Make<CAnimSpeedDialog>, CAnimSpeedDialog::IDD, kEsc},
        HideCase{"NewGameCloseBox", Make<CAskNewGameDialog>, CAskNewGameDialog::IDD, kCloseBox},
        HideCase{"NewGameEsc", Make<CAskNewGameDialog>, CAskNewGameDialog::IDD, kEsc},
        HideCase{"NewGameNo", Make<CAskNewGameDialog>, CAskNewGameDialog::IDD,
                 ClickOn(CAskNewGameDialog::kNoId)}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The new-game question ------------------------------------------------------------

struct AnswerCase {
  const char* name;
  Action answer;
  // How many WM_APP_NEW_GAME messages must arrive: 1 for a yes, 0 for a no or a dismissal.
  int newGameRequests;
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class NewGameAnswerTest : public DialogTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(NewGameAnswerTest, OnlyYesAsksTheTableForANewGame) {
  const AnswerCase& c = GetParam();
  CAskNewGameDialog dialog;
  CreateModeless(dialog);
  EXPECT_EQ(dialog.m_owner, &table_);
  ShowAndActivate(dialog);

  c.answer(dialog.m_hWnd);
  // The request is posted, so it reaches the table only when the queue is pumped; counting before
  // this would miss it.
  Pump();
  EXPECT_FALSE(dialog.IsWindowVisible());
  ASSERT_EQ(static_cast<int>(table_.received.size()), c.newGameRequests);
  for (const Received& r : table_.received) {
    EXPECT_EQ(r.message, WM_APP_NEW_GAME);
    EXPECT_TRUE(r.posted) << "the request is posted, not sent";
    EXPECT_FALSE(r.dialogVisible) << "the question hides before the table acts";
  }
}

// With two buttons the focus wraps round: one Tab goes from yes to no (0 requests), two Tabs come
// back to yes (1 request).
INSTANTIATE_TEST_SUITE_P(
    Answers, NewGameAnswerTest,
    ::testing::Values(
        AnswerCase{"ClickYes", ClickOn(CAskNewGameDialog::kYesId), 1},
        AnswerCase{"ClickNo", ClickOn(CAskNewGameDialog::kNoId), 0},
        // The focus starts on the first button; Tab moves it along the template order.
        AnswerCase{"Enter", Keys({VK_RETURN}), 1},
        AnswerCase{"TabEnter", Keys({VK_TAB, VK_RETURN}), 0},
        AnswerCase{"TabTabEnter", Keys({VK_TAB, VK_TAB, VK_RETURN}), 1},
        AnswerCase{"Esc", kEsc, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The animation speed --------------------------------------------------------------

struct SpeedCase {
  const char* name;
  // Mostly the opposite of the expected speed, so that a button without effect is noticed.
  // ClickSlowAgain starts at 0 and ends at 0: the table must be told even when the speed stays the
  // same.
  BYTE before;
  Action choose;
  int after;  // the speed the table reads; -1: the table is told nothing
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class AnimSpeedTest : public DialogTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimSpeedTest, ButtonsSetTheSpeedAndTellTheTable) {
  const SpeedCase& c = GetParam();
  CAnimSpeedDialog dialog;
  CreateModeless(dialog);
  EXPECT_EQ(dialog.m_parent, &table_);
  // Lets the table read the speed while it handles the message, so the recorded value shows that
  // the choice was stored before the message went out.
  table_.speed = [&dialog] { return static_cast<int>(dialog.m_normalSpeed); };
  dialog.m_normalSpeed = c.before;
  ShowAndActivate(dialog);

  c.choose(dialog.m_hWnd);
  Pump();
  EXPECT_FALSE(dialog.IsWindowVisible());
  // Dismissal: no message may exist, so there is none to look at, and the speed must be the one
  // set before showing.
  if (c.after < 0) {
    EXPECT_TRUE(table_.received.empty());
    EXPECT_EQ(dialog.m_normalSpeed, c.before);
    return;
  }
  ASSERT_EQ(table_.received.size(), 1u);
  const Received& r = table_.received[0];
  EXPECT_EQ(r.message, WM_APP_ANIM_SPEED_CHOSEN);
  // Sending makes the table act before the dialog's handler goes on, so hiding and storing both
  // have to come first. The new-game request differs: it is posted.
  EXPECT_FALSE(r.posted) << "the choice is sent";
  EXPECT_FALSE(r.dialogVisible) << "the dialog hides before the table reads the choice";
  EXPECT_EQ(r.speed, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, AnimSpeedTest,
    ::testing::Values(
        SpeedCase{"ClickNormal", 0, ClickOn(CAnimSpeedDialog::kNormalId), 1},
        SpeedCase{"ClickSlow", 1, ClickOn(CAnimSpeedDialog::kSlowId), 0},
        SpeedCase{"ClickSlowAgain", 0, ClickOn(CAnimSpeedDialog::kSlowId), 0},
        // Enter presses the focused button: first "Նորմալ", after Tab "Դանդաղ".
        SpeedCase{"Enter", 0, Keys({VK_RETURN}), 1},
        SpeedCase{"TabEnter", 1, Keys({VK_TAB, VK_RETURN}), 0},
        SpeedCase{"Esc", 0, kEsc, -1},
        SpeedCase{"CloseBox", 1, kCloseBox, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
