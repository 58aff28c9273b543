// The text box and the number box: typing (Armenian letters as ArmSCII-8 bytes), the
// editing keys against caret and selection, the caret and selection properties, a click
// placing the caret, read-only and back colour, the password character; the number box's
// digits, value and typed number.
#include "resources/dialog_templates.h"
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::ReadWindowPixel;
using platform::headless::TypeText;

class ControlTextTest : public FormTest<> {
 protected:
  // TypeText is given no window and its input goes to the focus, so every test here relies on the
  // name box having it from the start.
  void SetUp() override {
    FormTest::SetUp();
    ASSERT_EQ(::GetFocus(), box().m_hWnd);
  }
  CfpText& box() { return dialog_.nameBox; }
  // Pumps after typing so that the box has handled the characters before a test reads its text.
  void Type(const char* utf8) {
    TypeText(utf8);
    Pump(d_);
  }

};

TEST_F(ControlTextTest, TypedArmenianLettersAreStoredAsArmSciiBytes) {
  Type("Բարև Ձեզ, €!");  // the euro sign has no ArmSCII-8 byte
  EXPECT_EQ(box().GetText(), "Բարև Ձեզ, !"_arm);
  // Caret positions count stored bytes, one for each Armenian letter, not the two that each takes
  // in the UTF-8 source.
  EXPECT_EQ(box().GetSelStart(), box().GetText().GetLength());
}

TEST_F(ControlTextTest, EditingKeysWorkOnCaretAndSelection) {
  struct Key {
    UINT vk;
    bool shift;
  };
  // One run on the text "abc": `start` and `length` set the selection, then come the keys, then
  // `typed`; the last three fields are the state expected afterwards.
  struct Case {
    const char* what;
    long start, length;
    std::vector<Key> keys;
    const char* typed;  // typed after the keys, or null
    const char* text;
    long caret, selection;
  };
  // The reported start is the lower end of the selection, whichever way it grew: Shift+Left from 3
  // gives start 2 and length 1, while Shift+Right twice from 1 gives start 1 and length 2.
  const Case cases[] = {
      {"Backspace", 3, 0, {{VK_BACK, false}}, nullptr, "ab", 2, 0},
      {"Backspace at the start", 0, 0, {{VK_BACK, false}}, nullptr, "abc", 0, 0},
      {"Delete", 0, 0, {{VK_DELETE, false}}, nullptr, "bc", 0, 0},
      {"Delete at the end", 3, 0, {{VK_DELETE, false}}, nullptr, "abc", 3, 0},
      {"typing replaces the selection", 1, 1, {}, "xy", "axyc", 3, 0},
      {"Backspace removes the selection", 0, 2, {{VK_BACK, false}}, nullptr, "c", 0, 0},
      {"Home and End", 1, 0, {{VK_END, false}, {VK_HOME, false}}, nullptr, "abc", 0, 0},
      {"Left at the start stays", 0, 0, {{VK_LEFT, false}}, nullptr, "abc", 0, 0},
      {"Shift+Right selects", 1, 0, {{VK_RIGHT, true}, {VK_RIGHT, true}}, nullptr, "abc", 1, 2},
      {"Shift+Left selects backwards", 3, 0, {{VK_LEFT, true}}, nullptr, "abc", 2, 1},
      {"Left ends a selection at its start", 1, 2, {{VK_LEFT, false}}, nullptr, "abc", 1, 0},
      {"Right ends a selection at its end", 0, 2, {{VK_RIGHT, false}}, nullptr, "abc", 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box().SetText("abc");
    // The start must be set before the length, because setting the start drops any selection.
    box().SetSelStart(c.start);
    box().SetSelLength(c.length);
    for (const Key& k : c.keys) Press(k.vk, k.shift);
    if (c.typed) Type(c.typed);
    EXPECT_EQ(box().GetText(), c.text);
    EXPECT_EQ(box().GetSelStart(), c.caret);
    EXPECT_EQ(box().GetSelLength(), c.selection);
  }
}

TEST_F(ControlTextTest, CaretAndSelectionPropertiesStayInsideTheText) {
  box().SetText("abcd");
  EXPECT_EQ(box().GetSelStart(), 4) << "a new text puts the caret at its end";
  EXPECT_EQ(box().GetSelLength(), 0);
  box().SetSelStart(99);
  EXPECT_EQ(box().GetSelStart(), 4);
  box().SetSelStart(-3);
  EXPECT_EQ(box().GetSelStart(), 0);
  box().SetSelStart(1);
  // The length is cut to what follows the caret: from 1 in a text of 4 characters, 99 becomes 3.
  box().SetSelLength(99);
  EXPECT_EQ(box().GetSelStart(), 1);
  EXPECT_EQ(box().GetSelLength(), 3);
  box().SetSelStart(2);
  EXPECT_EQ(box().GetSelLength(), 0) << "moving the caret drops the selection";
}

TEST_F(ControlTextTest, ClickPlacesTheCaret) {
  box().SetText("WWWW");
  RECT r = ClientOf(box().m_hWnd);
  ::SetFocus(Item(d_, kMore));
  platform::headless::Click(box().m_hWnd, 1, r.bottom / 2);
  Pump(d_);
  EXPECT_EQ(::GetFocus(), box().m_hWnd);
  EXPECT_EQ(box().GetSelStart(), 0);
  // A click to the right of the last letter puts the caret after it, at 4, just as one at the left
  // edge gives 0.
  platform::headless::Click(box().m_hWnd, r.right - 2, r.bottom / 2);
  Pump(d_);
  EXPECT_EQ(box().GetSelStart(), 4);
}

TEST_F(ControlTextTest, ReadOnlyBoxTakesNoTypingAndShowsItsBackColour) {
  box().SetText("ab");
  box().SetReadOnly(1);
  box().SetBackColor(::GetSysColor(COLOR_BTNFACE));
  Type("x");
  Press(VK_BACK);
  EXPECT_EQ(box().GetText(), "ab");
  RECT r = ClientOf(box().m_hWnd);
  // Four pixels from the right edge lies beyond the short text, so the pixel shows the background
  // and not a letter.
  EXPECT_EQ(ReadWindowPixel(box().m_hWnd, r.right - 4, r.bottom / 2), ::GetSysColor(COLOR_BTNFACE));
  box().SetReadOnly(0);
  box().SetBackColor(RGB(255, 255, 255));
  Type("x");
  EXPECT_EQ(box().GetText(), "abx");
  EXPECT_EQ(ReadWindowPixel(box().m_hWnd, r.right - 4, r.bottom / 2), RGB(255, 255, 255));
}

TEST_F(ControlTextTest, PasswordBoxShowsItsCharacterForEveryByte) {
  RegisterDialogTemplates();
  CDialog proxy(180, &owner_);
  ASSERT_TRUE(proxy.Create(180, &owner_));
  HWND p = proxy.m_hWnd;
  proxy.ShowWindow(SW_SHOW);
  HWND plain = Item(p, 1104), hidden = Item(p, 1105);
  ::SetWindowTextA(plain, "***");
  ::SetWindowTextA(hidden, "abc");
  Pump(p);
  // Neither box may have the focus, since a caret drawn in one of them would count as a
  // difference.
  ASSERT_NE(::GetFocus(), plain);
  ASSERT_NE(::GetFocus(), hidden);
  RECT r = ClientOf(plain);
  int differences = 0, ink = 0;
  for (int y = 0; y < r.bottom; ++y)
    for (int x = 0; x < r.right; ++x) {
      COLORREF a = ReadWindowPixel(plain, x, y);
      differences += a != ReadWindowPixel(hidden, x, y);
      // Leaves out a margin of 3 pixels, so that a dark frame isn't counted as ink. The ink count
      // proves that text was painted; two blank boxes would also show no differences.
      bool inside = x >= 3 && x < r.right - 3 && y >= 3 && y < r.bottom - 3;
      ink += inside && GetRValue(a) < 128 && GetGValue(a) < 128;
    }
  EXPECT_EQ(differences, 0) << "\"abc\" behind '*' looks like \"***\"";
  EXPECT_GT(ink, 0);
  CString text;
  ::GetWindowTextA(hidden, text.GetBuffer(16), 16);
  // Sets the length again from the terminating zero, after the API has written straight into the
  // 16-byte buffer.
  text.ReleaseBuffer();
  // The password character affects the painting only; the window text stays as it was set.
  EXPECT_EQ(text, "abc");
}

TEST_F(ControlTextTest, NumberBoxTakesDigitsAndGivesItsNumber) {
  RegisterDialogTemplates();
  CDialog panel(130);
  ASSERT_TRUE(panel.Create(130, &owner_));
  panel.ShowWindow(SW_SHOW);
  CfpLongInteger value;
  value.SubclassWindow(Item(panel.m_hWnd, 1096));
  value.SetFocus();
  // The letter and the minus sign are dropped one by one as they are typed, and the digits around
  // them join up to 123.
  TypeText("1a2-3");
  Pump();
  EXPECT_EQ(value.GetText(), "123");
  EXPECT_EQ(value.GetTypedValue(), 123);
  struct Case {
    std::function<void()> put;
    const char* text;
    long number;
  };
  // An empty text counts as 0. A number too big for 32 bits stops at 2147483647, while the text
  // keeps all eleven digits.
  const Case cases[] = {
      {[&] { value.SetValue(9); }, "9", 9},
      {[&] { value.SetValueText("15"); }, "15", 15},
      {[&] { value.SetText(""); }, "", 0},
      {[&] { value.SetText("99999999999"); }, "99999999999", 2147483647},
  };
  for (const Case& c : cases) {
    c.put();
    EXPECT_EQ(value.GetText(), c.text);
    EXPECT_EQ(value.GetTypedValue(), c.number);
  }
}

}  // namespace
}  // namespace dlgtest
