// A dialog made from a template with ten controls (buttons, text and number boxes, radio
// buttons, a check box, a drop-down list), shown and painted for the first time, then
// destroyed: the cost of opening a dialog. Headless, as the tests run.
#include <benchmark/benchmark.h>

#include "afx_dialog.h"
#include "armscii.h"
#include "dialog_template.h"
#include "headless.h"

namespace {

namespace pd = platform::dialogs;

constexpr int kTemplateId = 9500;
constexpr const char* kItems[] = {"A", "K", "Q", "J"};
constexpr pd::ControlTemplate kControls[] = {
    pd::TextBox(1, {10, 10, 120, 14}).WithFont({"Arial LatArm", 9.75}),
    pd::TextBox(2, {10, 30, 120, 14}).WithPasswordChar('*'),
    pd::LongIntegerBox(3, {10, 50, 40, 13}),
    pd::AutoRadioButton(4, {60, 50, 9, 12}).Group().TabStop(),
    pd::AutoRadioButton(5, {80, 50, 9, 12}),
    pd::AutoCheckBox(6, {100, 50, 9, 10}).Group(),
    pd::DropDownList(7, {140, 10, 40, 60}, kItems),
    pd::PushButton(8, {10, 80, 60, 17}, "Ընդունել"_arm).WithFont({"Arial LatArm", 8.25}),
    pd::PushButton(9, {80, 80, 60, 17}, "Հրաժարվել"_arm).WithFont({"Arial LatArm", 8.25}),
    pd::PushButton(10, {150, 80, 40, 17}, "Մեծատառ"_arm).WithFont({"Arial LatArm", 8.25}),
};
constexpr pd::DialogTemplate kTemplate{
    .id = kTemplateId,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    .cx = 200,
    .cy = 110,
    .title = "Քեմո",
    .font = {"MS Sans Serif", 8},
    .controls = kControls};

void BM_CreateAndFirstPaintOfATenControlDialog(benchmark::State& state) {
  platform::headless::Enable();
  platform::headless::Reset();
  pd::RegisterTemplate(&kTemplate);
  CWnd owner;
  owner.CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400,
                 nullptr, nullptr);
  for (auto _ : state) {
    CDialog dialog(kTemplateId);
    dialog.Create(kTemplateId, &owner);
    dialog.ShowWindow(SW_SHOW);
    // The first paint: the frame with its caption, then the dialog and every control.
    dialog.SendMessage(WM_NCPAINT, 1, 0);
    dialog.UpdateWindow();
    dialog.DestroyWindow();
  }
  state.SetItemsProcessed(state.iterations());
  platform::headless::Reset();
}
BENCHMARK(BM_CreateAndFirstPaintOfATenControlDialog)->Unit(benchmark::kMicrosecond);

}  // namespace
