// The push button: clicks reach the event sink only while enabled and only when released
// on the button; the pushed look while the mouse is down; on-screen keys that leave the
// focus, caret and selection of a text box alone; its look properties.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::MouseDown;
using platform::headless::MouseMove;
using platform::headless::MouseUp;
using platform::headless::ReadWindowPixel;

constexpr int kKeyId = 3500;

// The form with one on-screen key that records what it found at its click.
class KeyedForm : public FormDialog {
 public:
  using FormDialog::FormDialog;
  CfpBtn key;
  HWND focusAtClick = nullptr;
  long selStartAtClick = -1;
  long selLengthAtClick = -1;
  int keyClicks = 0;

  BOOL OnInitDialog() override {
    FormDialog::OnInitDialog();
    key.CreateControl(pd::kClsidPushButton, "Ա"_arm, WS_CHILD | WS_VISIBLE, CRect(250, 10, 277, 31),
                      this, kKeyId);
    key.SetFontName("Arial LatArm");
    key.SetFontSize(9.0f);
    key.SetOnScreenKey(TRUE);
    return TRUE;
  }
  void OnClickKey() {
    ++keyClicks;
    focusAtClick = ::GetFocus();
    selStartAtClick = nameBox.GetSelStart();
    selLengthAtClick = nameBox.GetSelLength();
  }
  DECLARE_EVENTSINK_MAP()
};

BEGIN_EVENTSINK_MAP(KeyedForm, FormDialog)
  ON_EVENT(KeyedForm, kKeyId, DISPID_CLICK, OnClickKey, VTS_NONE)
END_EVENTSINK_MAP()

class ControlButtonTest : public FormTest<KeyedForm> {
 protected:
};

TEST_F(ControlButtonTest, ClickReachesTheSinkOnlyWhenEnabledAndReleasedOnTheButton) {
  HWND more = Item(d_, kMore);
  RECT r = ClientOf(more);
  struct Case {
    const char* what;
    bool enabled;
    POINT releaseAt;
    int clicks;
  };
  const Case cases[] = {
      {"released on it", true, {r.right / 2, r.bottom / 2}, 1},
      {"released beside it", true, {r.right + 5, r.bottom / 2}, 0},
      {"disabled", false, {r.right / 2, r.bottom / 2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog_.moreClicks = 0;
    ::EnableWindow(more, c.enabled);
    MouseDown(more, r.right / 2, r.bottom / 2);
    MouseMove(more, c.releaseAt.x, c.releaseAt.y);
    MouseUp(more, c.releaseAt.x, c.releaseAt.y);
    Pump(d_);
    EXPECT_EQ(dialog_.moreClicks, c.clicks);
    // BM_CLICK acts like a click.
    ::SendMessageA(more, BM_CLICK, 0, 0);
    EXPECT_EQ(dialog_.moreClicks, c.clicks + (c.enabled ? 1 : 0));
  }
}

TEST_F(ControlButtonTest, LooksPushedWhileTheMouseIsDownOnIt) {
  HWND key = dialog_.key.m_hWnd;
  const COLORREF raised = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  EXPECT_EQ(ReadWindowPixel(key, 0, 0), raised);
  MouseDown(key, 10, 10);
  Pump(d_);
  EXPECT_EQ(ReadWindowPixel(key, 0, 0), RGB(0, 0, 0));
  MouseMove(key, 60, 10);
  Pump(d_);
  EXPECT_EQ(ReadWindowPixel(key, 0, 0), raised) << "off the button it springs back";
  MouseMove(key, 10, 10);
  MouseUp(key, 10, 10);
  Pump(d_);
  EXPECT_EQ(ReadWindowPixel(key, 0, 0), raised);
  EXPECT_EQ(dialog_.keyClicks, 1);
}

TEST_F(ControlButtonTest, OnScreenKeyLeavesTheTextBoxFocusCaretAndSelection) {
  HWND box = Item(d_, kNameBox);
  dialog_.nameBox.SetText("abcd");
  dialog_.nameBox.SetSelStart(1);
  dialog_.nameBox.SetSelLength(2);
  ::SetFocus(box);
  ClickMiddle(dialog_.key.m_hWnd);
  Pump(d_);
  ASSERT_EQ(dialog_.keyClicks, 1);
  EXPECT_EQ(dialog_.focusAtClick, box);
  EXPECT_EQ(dialog_.selStartAtClick, 1);
  EXPECT_EQ(dialog_.selLengthAtClick, 2);
  EXPECT_EQ(::GetFocus(), box);
  // An ordinary button takes the focus.
  ClickMiddle(Item(d_, kMore));
  Pump(d_);
  EXPECT_EQ(::GetFocus(), Item(d_, kMore));
}

TEST_F(ControlButtonTest, LookPropertiesAreKeptAndShown) {
  CfpBtn& key = dialog_.key;
  key.SetBackColor(RGB(0, 128, 64));
  Pump(d_);
  RECT r = ClientOf(key.m_hWnd);
  EXPECT_EQ(ReadWindowPixel(key.m_hWnd, 3, r.bottom / 2), RGB(0, 128, 64));
  float size = 0;
  key.GetProperty(117, VT_R4, &size);
  EXPECT_FLOAT_EQ(size, 9.0f);
  CString face;
  key.GetProperty(116, VT_BSTR, &face);
  EXPECT_EQ(face, "Arial LatArm");
  // Settings without effect here are accepted and kept.
  key.SetProperty(115, VT_BOOL, FALSE);
  key.SetProperty(72, VT_I4, 0L);
  long kept = -1;
  key.GetProperty(72, VT_I4, &kept);
  EXPECT_EQ(kept, 0);
}

}  // namespace
}  // namespace dlgtest
