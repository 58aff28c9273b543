// InvokeHelper and its property helpers: arguments of every type reach the control,
// results come back in the caller's type, and a put of the wrong type, an unknown id or a
// window that is no control change nothing.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

class ControlInvokeTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(number_.CreateControl(pd::kClsidLongIntegerBox, "", WS_CHILD | WS_VISIBLE,
                                      CRect(10, 10, 100, 30), &owner_, 1));
    ASSERT_TRUE(button_.CreateControl(pd::kClsidPushButton, "Սուր"_arm, WS_CHILD | WS_VISIBLE,
                                      CRect(10, 40, 100, 60), &owner_, 2));
  }
  CfpLongInteger number_;
  CfpBtn button_;
};

TEST_F(ControlInvokeTest, ArgumentsAndResultsOfEveryType) {
  static const BYTE kShort[] = VTS_I2;
  number_.InvokeHelper(25, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kShort, 300);
  CString text;
  number_.GetProperty(0, VT_BSTR, &text);
  EXPECT_EQ(text, "300");
  short value = 0;
  number_.GetProperty(25, VT_I2, &value);
  EXPECT_EQ(value, 300);
  long asLong = 0;
  number_.GetProperty(0, VT_I4, &asLong);
  EXPECT_EQ(asLong, 300) << "a decimal text read as a number";

  number_.SetProperty(0, VT_BSTR, "77");
  long typed = 0;
  number_.InvokeHelper(106, DISPATCH_METHOD, VT_I4, &typed, nullptr);
  EXPECT_EQ(typed, 77);

  button_.SetProperty(117, VT_R4, 9.75);
  float size = 0;
  button_.GetProperty(117, VT_R4, &size);
  EXPECT_FLOAT_EQ(size, 9.75f);
  button_.SetProperty(50, VT_BOOL, TRUE);
  BOOL key = FALSE;
  button_.GetProperty(50, VT_BOOL, &key);
  EXPECT_TRUE(key);
}

TEST_F(ControlInvokeTest, WrongTypesUnknownIdsAndOtherWindowsChangeNothing) {
  number_.SetText("12");
  number_.SetProperty(25, VT_BSTR, "many");  // not a number
  EXPECT_EQ(number_.GetText(), "12");
  long untouched = 42;
  number_.GetProperty(999, VT_I4, &untouched);
  EXPECT_EQ(untouched, 42);
  button_.InvokeHelper(106, DISPATCH_METHOD, VT_I4, &untouched, nullptr);
  EXPECT_EQ(untouched, 42) << "a method of another kind";
  owner_.GetProperty(0, VT_I4, &untouched);
  owner_.SetProperty(0, VT_BSTR, "text");
  EXPECT_EQ(untouched, 42);
  EXPECT_EQ(owner_.GetWindowTextLength(), 5) << "\"owner\" stays";
}

}  // namespace
}  // namespace dlgtest
