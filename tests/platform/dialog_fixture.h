// Fixture of the dialog and control tests: the headless layer reset around each test, a
// visible owner window, a few small templates of the tests' own, a scripted player for
// modal loops, and helpers that click controls and read pixels; FormTest adds the form
// shown over the owner.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "afx_controls.h"
#include "afx_dialog.h"
#include "armscii.h"
#include "dialog_message.h"
#include "dialog_template.h"
#include "headless.h"

namespace dlgtest {

namespace pd = platform::dialogs;

// --- Templates ---------------------------------------------------------------------------

// 9001, a form: a text box, a radio group, a check box, three buttons (one hidden), a
// drop-down list and a hidden caption painter, in this template order.
constexpr pd::FontSpec kButtonFont{"Arial LatArm", 8.25};
constexpr int kForm = 9001;
constexpr int kNameBox = 101;
constexpr int kRadio0 = 201, kRadio1 = 202, kRadio2 = 203;
constexpr int kCheck = 301;
constexpr int kAccept = 401, kRefuse = 402, kMore = 403, kHiddenButton = 404;
constexpr int kRanks = 501;
constexpr int kCaption = 601;
inline constexpr const char* kRankItems[] = {"A", "K", "Q", "J"};
inline constexpr pd::ControlTemplate kFormControls[] = {
    pd::TextBox(kNameBox, {10, 10, 100, 14}).WithFont({"Arial LatArm", 9.75}),
    pd::AutoRadioButton(kRadio0, {10, 30, 9, 10}).Group().TabStop(),
    pd::AutoRadioButton(kRadio1, {30, 30, 9, 10}),
    pd::AutoRadioButton(kRadio2, {50, 30, 9, 10}),
    pd::AutoCheckBox(kCheck, {10, 50, 10, 10}).Group(),
    pd::PushButton(kAccept, {10, 70, 50, 17}, "Լավ"_arm).WithFont(kButtonFont),
    pd::PushButton(kRefuse, {70, 70, 50, 17}, "Ոչ"_arm).WithFont(kButtonFont),
    pd::PushButton(kMore, {130, 70, 50, 17}, "Էլի"_arm).WithFont(kButtonFont),
    pd::PushButton(kHiddenButton, {130, 95, 50, 17}, "?").Hidden(),
    pd::DropDownList(kRanks, {120, 10, 40, 60}, kRankItems),
    pd::CaptionPainter(kCaption, {190, 2, 8, 8}, "Փորձ"_arm)
        .WithFont({"Arial LatArm", 12, true})
        .Hidden(),
};
inline constexpr pd::DialogTemplate kFormTemplate{
    .id = kForm,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    .cx = 200,
    .cy = 120,
    .title = "form",
    .font = {"MS Sans Serif", 8},
    .controls = kFormControls};

// 9002, a question with one button, caption but no close box.
constexpr int kQuestion = 9002;
constexpr int kAnswer = 410;
inline constexpr pd::ControlTemplate kQuestionControls[] = {
    pd::PushButton(kAnswer, {10, 10, 60, 17}, "Պարզ է"_arm).WithFont(kButtonFont),
};
inline constexpr pd::DialogTemplate kQuestionTemplate{
    .id = kQuestion,
    .style = WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    .cx = 120,
    .cy = 40,
    .title = "question",
    .font = {"MS Sans Serif", 8},
    .controls = kQuestionControls};

// 9003, a child panel.
constexpr int kPanel = 9003;
constexpr int kPanelButton = 411;
inline constexpr pd::ControlTemplate kPanelControls[] = {
    pd::PushButton(kPanelButton, {10, 10, 60, 17}, "Ասել"_arm).WithFont(kButtonFont),
};
inline constexpr pd::DialogTemplate kPanelTemplate{
    .id = kPanel, .style = WS_CHILD, .cx = 100, .cy = 40, .controls = kPanelControls};

inline void RegisterTestTemplates() {
  pd::RegisterTemplate(&kFormTemplate);
  pd::RegisterTemplate(&kQuestionTemplate);
  pd::RegisterTemplate(&kPanelTemplate);
}

// --- The form's dialog class ----------------------------------------------------------

// The form with its buttons wired to OnOK / OnCancel / OnMore and its members exchanged
// with the controls.
class FormDialog : public CDialog {
 public:
  explicit FormDialog(CWnd* parent = nullptr) : CDialog(kForm, parent) {}

  int radio = -1;
  int check = 0;
  CString rank = "K";
  CString name;
  int moreClicks = 0;
  std::function<void(FormDialog&)> onMore;
  std::function<void(FormDialog&)> onInit;
  CfpText nameBox;
  CTHBCoolCaption caption;
  CComboBox ranks;
  CButton checkBox;

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    caption.SetHWnd(m_hWnd);
    if (onInit) onInit(*this);
    return TRUE;
  }
  void OnClickMore() {
    ++moreClicks;
    if (onMore) onMore(*this);
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    DDX_Control(pDX, kNameBox, nameBox);
    DDX_Control(pDX, kCaption, caption);
    DDX_Control(pDX, kRanks, ranks);
    DDX_Control(pDX, kCheck, checkBox);
    DDX_Radio(pDX, kRadio0, radio);
    DDX_Check(pDX, kCheck, check);
    DDX_CBString(pDX, kRanks, rank);
    DDX_Text(pDX, kNameBox, name);
  }
  void OnClickAccept() { OnOK(); }
  void OnClickRefuse() { OnCancel(); }

  DECLARE_EVENTSINK_MAP()
};

// A dialog of any template, with no behaviour of its own.
class PlainDialog : public CDialog {
 public:
  explicit PlainDialog(UINT id, CWnd* parent = nullptr) : CDialog(id, parent) {}
  int clicks = 0;
  std::function<void()> onClick;
  void OnClickAnswer() {
    ++clicks;
    if (onClick) onClick();
  }
  DECLARE_EVENTSINK_MAP()
};

// --- Fixture ------------------------------------------------------------------------

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    platform::headless::Reset();
    RegisterTestTemplates();
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)));
    ASSERT_TRUE(owner_.CreateEx(0, cls, "owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100,
                                500, 400, nullptr, nullptr));
    owner_.SetActiveWindow();
  }
  void TearDown() override {
    platform::headless::SetIdleHook({});
    platform::headless::Reset();
  }

  // Runs the steps one at a time whenever the program waits for input (the modal loop of
  // a dialog, say). A step that is left over when the loop ends fails the test; a loop
  // still running after the last step is ended with WM_QUIT and fails the test.
  void Script(std::vector<std::function<void()>> steps) {
    steps_.assign(steps.begin(), steps.end());
    platform::headless::SetIdleHook([this] {
      if (steps_.empty()) {
        ADD_FAILURE() << "the loop still waits after the last step";
        ::PostQuitMessage(0);
        return;
      }
      auto step = std::move(steps_.front());
      steps_.pop_front();
      step();
      ::PostMessageA(nullptr, WM_NULL, 0, 0);  // the loop goes on even if the step queued nothing
    });
  }
  void ExpectScriptDone() {
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps were not run";
    platform::headless::SetIdleHook({});
  }

  // Dispatches everything queued now, with the dialog keys of `dialog` as the program's
  // message step gives them to modeless dialogs.
  static void Pump(HWND dialog = nullptr) {
    MSG m;
    while (::PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) break;
      if (dialog && ::IsDialogMessageA(dialog, &m)) continue;
      ::TranslateMessage(&m);
      ::DispatchMessageA(&m);
    }
  }

  static HWND Item(HWND dialog, int id) { return ::GetDlgItem(dialog, id); }
  static RECT ClientOf(HWND h) {
    RECT r{};
    ::GetClientRect(h, &r);
    return r;
  }
  // A click in the middle of a control.
  static void ClickMiddle(HWND h) {
    RECT r = ClientOf(h);
    platform::headless::Click(h, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  static void Key(UINT vk) { platform::headless::KeyPress(vk); }
  static void ShiftKey(UINT vk) {
    platform::headless::KeyDown(VK_SHIFT);
    platform::headless::KeyPress(vk);
    platform::headless::KeyUp(VK_SHIFT);
  }

  CWnd owner_;
  std::deque<std::function<void()>> steps_;
};

// A test on the form (template kForm), shown over the owner: `dialog_` is a FormDialog or
// a class made from it, `d_` its window.
template <class Form = FormDialog>
class FormTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(dialog_.Create(kForm, &owner_));
    d_ = dialog_.m_hWnd;
    dialog_.ShowWindow(SW_SHOW);
    Pump(d_);
  }

  // A key pressed (with Shift held when asked) and what follows from it.
  void Press(UINT vk, bool shift = false) {
    if (shift) ShiftKey(vk);
    else Key(vk);
    Pump(d_);
  }
  bool Checked(int id) const {
    return ::SendMessageA(Item(d_, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  Form dialog_;
  HWND d_ = nullptr;
};

}  // namespace dlgtest
