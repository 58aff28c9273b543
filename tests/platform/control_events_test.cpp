// Event sinks: a control's click reaches the handler that its parent's sink map names for
// its id, on any window (not only dialogs), through the base classes' maps, and survives
// a handler that destroys the control's dialog.
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

constexpr int kShowButton = 1832;

// Each handler logs a line of its own, so a test can tell from `log` which map entry answered an
// event and in what order.
class BaseWindow : public CWnd {
 public:
  std::vector<std::string> log;
  void OnFirst() { log.push_back("base first"); }
  void OnSecond() { log.push_back("base second"); }
  DECLARE_EVENTSINK_MAP()
};
BEGIN_EVENTSINK_MAP(BaseWindow, CWnd)
  ON_EVENT(BaseWindow, 1, DISPID_CLICK, OnFirst, VTS_NONE)
  ON_EVENT(BaseWindow, 2, DISPID_CLICK, OnSecond, VTS_NONE)
END_EVENTSINK_MAP()

class TableWindow : public BaseWindow {
 public:
  // Returns BOOL where the other handlers return nothing: ON_EVENT is used with both kinds.
  BOOL OnShowButton() {
    log.push_back("show");
    return TRUE;
  }
  void OnDerivedSecond() { log.push_back("derived second"); }
  void OnKey(UINT id) { log.push_back("key " + std::to_string(id)); }
  DECLARE_EVENTSINK_MAP()
};
// Names BaseWindow as the map to go on with. Id 1 has no entry here and falls through to OnFirst,
// while id 2 is found here first and hides OnSecond.
BEGIN_EVENTSINK_MAP(TableWindow, BaseWindow)
  ON_EVENT(TableWindow, kShowButton, DISPID_CLICK, OnShowButton, VTS_NONE)
  ON_EVENT(TableWindow, 2, DISPID_CLICK, OnDerivedSecond, VTS_NONE)
  ON_EVENT_RANGE(TableWindow, 11, 13, DISPID_CLICK, OnKey, VTS_NONE)
END_EVENTSINK_MAP()

class ControlEventsTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(table_.Create(nullptr, "table", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 360),
                              &owner_, 59648));
  }
  // Stacks the buttons by `id % 5`, so ids used together need different remainders or they overlap
  // and clicks hit the wrong one: 11 takes y 40 to 70 and 13 takes y 100 to 130. It uses EXPECT
  // because ASSERT can't stand in a function that returns a value.
  HWND Button(CfpBtn& b, int id, DWORD style = WS_CHILD | WS_VISIBLE) {
    EXPECT_TRUE(b.CreateControl(pd::kClsidPushButton, "Ցույց տալ"_arm, style,
                                CRect(10, 10 + 30 * (id % 5), 160, 40 + 30 * (id % 5)), &table_, id));
    return b.m_hWnd;
  }
  TableWindow table_;
};

TEST_F(ControlEventsTest, ClickOfAControlOnAPlainWindowReachesItsHandler) {
  CfpBtn show;
  HWND button = Button(show, kShowButton, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  ClickMiddle(button);
  Pump();
  EXPECT_TRUE(table_.log.empty()) << "created disabled";
  show.EnableWindow(TRUE);
  ClickMiddle(button);
  Pump();
  EXPECT_EQ(table_.log, std::vector<std::string>{"show"});
}

TEST_F(ControlEventsTest, DerivedEntriesComeBeforeTheBaseClassMap) {
  CfpBtn first, second, unmapped;
  Button(first, 1);
  Button(second, 2);
  Button(unmapped, 3);
  // Fires the event directly, without mouse input, because the return value tells whether some map
  // had an entry for it.
  EXPECT_TRUE(platform::afx::FireControlEvent(first.m_hWnd, DISPID_CLICK));
  EXPECT_TRUE(platform::afx::FireControlEvent(second.m_hWnd, DISPID_CLICK));
  EXPECT_FALSE(platform::afx::FireControlEvent(unmapped.m_hWnd, DISPID_CLICK));
  EXPECT_FALSE(platform::afx::FireControlEvent(first.m_hWnd, -601)) << "another event";
  EXPECT_EQ(table_.log, (std::vector<std::string>{"base first", "derived second"}));
}

TEST_F(ControlEventsTest, RangeEntryPassesTheIdOfTheControlThatFired) {
  // Ids 10 and 14 lie just outside the range and 11 and 13 are its ends, so the log shows that
  // both ends are included and the neighbours are not.
  CfpBtn below, first, last, above;
  Button(below, 10);
  Button(first, 11);
  Button(last, 13);
  Button(above, 14);
  for (CfpBtn* b : {&below, &first, &last, &above}) {
    ClickMiddle(b->m_hWnd);
    Pump();
  }
  EXPECT_EQ(table_.log, (std::vector<std::string>{"key 11", "key 13"}));
}

TEST_F(ControlEventsTest, HandlerMayDestroyTheDialogOfTheClickedButton) {
  PlainDialog panel(kPanel);
  ASSERT_TRUE(panel.Create(kPanel, &table_));
  panel.ShowWindow(SW_SHOW);
  // The handle is copied because the dialog gives up its window inside the handler, and IsWindow
  // has to be asked about the old one.
  HWND window = panel.m_hWnd;
  // Runs while the click is still being dispatched, so both the button and its parent are gone
  // when the handler returns.
  panel.onClick = [&] { panel.DestroyWindow(); };
  ClickMiddle(Item(window, kPanelButton));
  Pump();
  EXPECT_EQ(panel.clicks, 1);
  EXPECT_FALSE(::IsWindow(window));
  // The object can make its window again, as the table does for every auction.
  panel.onClick = nullptr;
  ASSERT_TRUE(panel.Create(kPanel, &table_));
  panel.ShowWindow(SW_SHOW);
  ClickMiddle(Item(panel.m_hWnd, kPanelButton));
  Pump();
  // The count carries on from the first window because it lives in the dialog object, not in the
  // window.
  EXPECT_EQ(panel.clicks, 2);
}

}  // namespace
}  // namespace dlgtest
