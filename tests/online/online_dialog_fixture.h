// Helpers of the online dialogs' tests beside the dialog fixture: the text boxes'
// contents, typing over them, and where a colour lies on a dialog.
#pragma once
#include <string>

#include "afx_controls.h"
#include "tests/dialogs/dialog_fixture.h"

namespace onlinetest {

namespace headless = platform::headless;

// The text of a control of the dialog (text box, number box or memo).
inline std::string TextOf(HWND dialog, int id) {
  CString text;
  CWnd::FromHandle(::GetDlgItem(dialog, id))->GetProperty(platform::controls::dispid::kText, VT_BSTR, &text);
  return text.str();
}

// Clicks into a box and types `text` over all it holds.
inline void TypeOver(HWND dialog, int id, const std::string& text) {
  dialogtest::ClickControl(dialog, id);
  headless::KeyPress(VK_HOME);
  headless::KeyDown(VK_SHIFT);
  headless::KeyPress(VK_END);
  headless::KeyUp(VK_SHIFT);
  headless::KeyPress(VK_DELETE);
  headless::TypeText(text);
}

// A control's rectangle in the dialog's client coordinates.
inline RECT ControlRect(HWND dialog, int id) {
  RECT r{};
  ::GetWindowRect(::GetDlgItem(dialog, id), &r);
  ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Pixels of `colour` in a rectangle of the dialog's client area.
inline int CountColour(const dialogtest::Pixels& p, RECT r, COLORREF colour) {
  int n = 0;
  for (int y = std::max(0L, static_cast<long>(r.top)); y < r.bottom && y < p.height; ++y)
    for (int x = std::max(0L, static_cast<long>(r.left)); x < r.right && x < p.width; ++x)
      if (p.At(x, y) == colour) ++n;
  return n;
}

// The pixels of one control of a dialog.
inline dialogtest::Pixels ControlPixels(HWND dialog, int id) { return dialogtest::ReadClient(::GetDlgItem(dialog, id)); }

}  // namespace onlinetest
