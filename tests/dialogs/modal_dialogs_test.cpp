// The modal dialogs: the Armenian message box (and ShowArmenianMessage) and the "What???"
// retort, run as their callers run them and closed by scripted input.
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "dialogs/armenian_message_box.h"
#include "dialogs/what_dialog.h"
#include "armscii.h"
#include "dialogs/show_armenian_message.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

using namespace dialogtest;
namespace headless = platform::headless;

using Close = std::function<void(HWND dialog)>;

// One row serves both suites in this file. The close action gets the window that ModalInFront
// found; rows that work by the keyboard ignore it and rely on the dialog having the focus.
struct CloseCase {
  const char* name;
  Close close;
  INT_PTR result;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of the struct's raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// The result becomes the tail of the test's name, so names must be unique within a suite and hold
// only letters, digits or underscores.
std::string CaseName(const ::testing::TestParamInfo<CloseCase>& info) {
  return info.param.name;
}

// --- The Armenian message box ---------------------------------------------------------

class MessageBoxCloseTest : public DialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(MessageBoxCloseTest, EndsOnItsButtonEscAndTheCloseBox) {
  ArmenianMessageBoxDialog dialog("Սխալ է"_arm);
  HWND seen = nullptr;
  // The script has to be set before DoModal, which does not return until something inside its own
  // loop closes the box.
  ScriptIdle({[&] {
    seen = ModalInFront();
    GetParam().close(seen);
  }});
  EXPECT_EQ(dialog.DoModal(), GetParam().result);
  EXPECT_TRUE(seen != nullptr && seen != main_.m_hWnd) << "the box was in front";
  EXPECT_FALSE(::IsWindow(seen));
}

// All four ways give IDCANCEL, Enter and the button included, so a caller learns nothing from the
// result about how the box was closed.
INSTANTIATE_TEST_SUITE_P(
    Closes, MessageBoxCloseTest,
    ::testing::Values(
        CloseCase{"Button",
                  [](HWND d) { ClickControl(d, ArmenianMessageBoxDialog::kCloseId); }, IDCANCEL},
        CloseCase{"Enter", [](HWND) { headless::KeyPress(VK_RETURN); }, IDCANCEL},
        CloseCase{"Esc", [](HWND) { headless::KeyPress(VK_ESCAPE); }, IDCANCEL},
        CloseCase{"CloseBox", [](HWND d) { ClickCloseBox(d); }, IDCANCEL}),
    CaseName);

TEST_F(DialogTest, ShowArmenianMessageReturnsWhenTheUserHasClosedTheBox) {
  CString text = "Կապը կորավ"_arm;
  HWND box = nullptr;
  // Starts as true so that the check below fails if the script step never ran.
  bool mainEnabledMeanwhile = true;
  ScriptIdle({[&] {
    box = ModalInFront();
    mainEnabledMeanwhile = main_.IsWindowEnabled();
    // A fatal assertion in a lambda leaves only the lambda, so the test body checks the box again
    // after the call.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(::GetAncestor(box, GA_ROOTOWNER), main_.m_hWnd) << "owned by the main window";
    ClickControl(box, ArmenianMessageBoxDialog::kCloseId);
  }});
  ShowArmenianMessage(text);
  EXPECT_NE(box, nullptr);
  EXPECT_NE(box, main_.m_hWnd);
  EXPECT_FALSE(mainEnabledMeanwhile) << "the main window waits for the box";
  EXPECT_TRUE(main_.IsWindowEnabled());
  EXPECT_FALSE(::IsWindow(box));
  EXPECT_EQ(text, CString("Կապը կորավ"_arm)) << "the caller's text stays";
}

TEST_F(DialogTest, MessageBoxOverTheRetortWaitsForTheRetortToBeFreeAgain) {
  CWhatDialog what;
  HWND whatWindow = nullptr, box = nullptr;
  bool whatEnabledUnderBox = true;
  // Order of events: step one posts kRunHandler, the retort's loop runs the handler, the handler
  // opens the box, step two runs in the box's loop and presses Esc, the handler goes on and clicks
  // Sorry, and the outer DoModal returns.
  CString text = "Նախ ընտրեք"_arm;
  // A handler dispatched by the retort's loop shows the box: a second loop inside the first.
  table_.handler = [&] {
    ShowArmenianMessage(text);
    EXPECT_TRUE(::IsWindowEnabled(whatWindow)) << "enabled again after the box";
    ClickControl(whatWindow, CWhatDialog::kSorryId);
  };
  ScriptIdle({
      [&] {
        whatWindow = ModalInFront();
        // Posted rather than sent, so this step returns before the handler opens the box and
        // blocks in its loop.
        table_.PostMessage(kRunHandler);
      },
      [&] {
        box = ModalInFront();
        whatEnabledUnderBox = ::IsWindowEnabled(whatWindow) != FALSE;
        headless::KeyPress(VK_ESCAPE);
      },
  });
  // IDOK also shows that Esc reached only the box: on the retort it would have given IDCANCEL.
  EXPECT_EQ(what.DoModal(), IDOK);
  EXPECT_NE(box, whatWindow);
  EXPECT_FALSE(whatEnabledUnderBox);
  EXPECT_TRUE(main_.IsWindowEnabled());
}

// --- The retort -----------------------------------------------------------------------

class WhatCloseTest : public DialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(WhatCloseTest, SorryEndsWithOkEscAndCloseBoxWithCancel) {
  CWhatDialog dialog;
  ScriptIdle({[&] { GetParam().close(ModalInFront()); }});
  EXPECT_EQ(dialog.DoModal(), GetParam().result);
  EXPECT_TRUE(main_.IsWindowEnabled());
}

// Unlike in the message box, Enter and Esc differ here: Enter counts as the Sorry button.
INSTANTIATE_TEST_SUITE_P(
    Closes, WhatCloseTest,
    ::testing::Values(
        CloseCase{"Sorry", [](HWND d) { ClickControl(d, CWhatDialog::kSorryId); }, IDOK},
        CloseCase{"Enter", [](HWND) { headless::KeyPress(VK_RETURN); }, IDOK},
        CloseCase{"Esc", [](HWND) { headless::KeyPress(VK_ESCAPE); }, IDCANCEL},
        CloseCase{"CloseBox", [](HWND d) { ClickCloseBox(d); }, IDCANCEL}),
    CaseName);

// A seed after which rand() % 6 gives `reply`.
unsigned SeedFor(int reply) {
  // Ends only for replies 0 to 5; rand() % 6 can never equal anything else. The search itself uses
  // up the matching number, so the caller must seed again with the result.
  for (unsigned seed = 1;; ++seed) {
    std::srand(seed);
    if (std::rand() % 6 == reply) return seed;
  }
}

TEST_F(DialogTest, RetortPicksItsReplyAtEveryPaint) {
  CWhatDialog dialog;
  // Each reply in turn, then the first one again: the window is exposed (its client area
  // invalidated, as uncovering it does) after seeding the generator for that reply.
  const int order[] = {0, 1, 2, 3, 4, 5, 0};
  std::vector<Pixels> shown;
  std::vector<std::function<void()>> steps;
  for (int reply : order) {
    // Takes reply by value because the step runs long after this loop has moved on. Invalidate
    // only marks the area; the painting comes from the loop, so the pixels are read in a separate
    // step.
    steps.push_back([&dialog, reply] {
      std::srand(SeedFor(reply));
      dialog.Invalidate();
    });
    steps.push_back([&] {
      shown.push_back(ReadClient(dialog.m_hWnd));
      if (shown.size() == std::size(order)) ClickControl(dialog.m_hWnd, CWhatDialog::kSorryId);
      else ::PostMessageA(dialog.m_hWnd, WM_NULL, 0, 0);  // wakes the loop for the next step
    });
  }
  ScriptIdle(std::move(steps));
  EXPECT_EQ(dialog.DoModal(), IDOK);

  // Must be fatal, since the checks below index up to shown[6].
  ASSERT_EQ(shown.size(), std::size(order));
  for (size_t a = 0; a < 6; ++a)
    for (size_t b = a + 1; b < 6; ++b)
      EXPECT_NE(shown[a], shown[b]) << "replies " << a << " and " << b << " look the same";
  EXPECT_EQ(shown[6], shown[0]) << "the same reply paints the same";
}

}  // namespace
