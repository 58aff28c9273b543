// Message maps: which handler a message reaches, how its parameters arrive, commands and
// update handlers, Default(), and exceptions passing through the dispatch.
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/afx_fixture.h"

namespace {

constexpr UINT kBaseOnly = WM_APP + 1;
constexpr UINT kDerivedOnly = WM_APP + 2;
constexpr UINT kUnmapped = WM_APP + 3;
constexpr UINT kThrow = WM_APP + 4;
constexpr UINT kNested = WM_APP + 5;
constexpr UINT kCommandId = 40;
constexpr UINT kClickId = 41;
constexpr UINT kUpdateId = 101;

// A type of its own, so that the tests catch exactly the exception thrown by the handler and not
// some other runtime_error.
struct HandlerFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class CBaseWnd : public CWnd {
 public:
  std::vector<std::string> log;

 protected:
  afx_msg void OnTimer(UINT_PTR id) { log.push_back("base timer " + std::to_string(id)); }
  afx_msg LRESULT OnBaseOnly(WPARAM w, LPARAM l) {
    log.push_back("base only");
    // The sum shows that both parameters arrived: 3 and 4 must give 7.
    return static_cast<LRESULT>(w + static_cast<WPARAM>(l));
  }
  afx_msg void OnClick() { log.push_back("base click"); }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
  ON_WM_TIMER()
  ON_MESSAGE(kBaseOnly, OnBaseOnly)
  ON_BN_CLICKED(kClickId, OnClick)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
 public:
  int creates = 0;
  // What OnCreate answers once the base has agreed; -1 makes the creation fail.
  int createResult = 0;
  CPoint lastPoint;
  UINT lastFlags = 0;
  std::vector<UINT> keyArgs;
  std::vector<int> sizeArgs;
  std::vector<UINT> cursorArgs;
  HWND cursorWindow = nullptr;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs) {
    ++creates;
    // Logged before the base call, so that a refused creation leaves a trace too. The window name
    // may be null.
    log.push_back(std::string("create ") + (cs->lpszName ? cs->lpszName : ""));
    if (CBaseWnd::OnCreate(cs) == -1) return -1;
    return createResult;
  }
  afx_msg void OnTimer(UINT_PTR id) { log.push_back("derived timer " + std::to_string(id)); }
  afx_msg LRESULT OnDerivedOnly(WPARAM, LPARAM) {
    log.push_back("derived only");
    return 7;
  }
  afx_msg LRESULT OnThrow(WPARAM, LPARAM) { throw HandlerFailure("from a handler"); }
  afx_msg LRESULT OnNested(WPARAM, LPARAM) { return 0; }
  // Handles WM_SETTEXT by first sending another message, then passing the original on.
  afx_msg LRESULT OnSetText(WPARAM, LPARAM) {
    // The nested send makes kNested the message in progress. Default() must go back to WM_SETTEXT
    // with its own parameters afterwards, or the new text would never be stored.
    SendMessage(kNested, 1, 2);
    return Default();
  }
  afx_msg void OnLButtonDown(UINT flags, CPoint p) {
    lastFlags = flags;
    lastPoint = p;
  }
  afx_msg void OnKeyDown(UINT c, UINT rep, UINT flags) { keyArgs = {c, rep, flags}; }
  afx_msg void OnSize(UINT type, int cx, int cy) {
    sizeArgs = {static_cast<int>(type), cx, cy};
  }
  afx_msg BOOL OnSetCursor(CWnd* w, UINT hit, UINT msg) {
    cursorWindow = w ? w->m_hWnd : nullptr;
    cursorArgs = {hit, msg};
    return TRUE;
  }
  afx_msg void OnCommandId() { log.push_back("command"); }
  // Has the name of the base handler but no entry in this class's map. The entry in the base map
  // refers to CBaseWnd::OnClick, which is not virtual, so a click still logs "base click".
  afx_msg void OnClick() { log.push_back("derived click"); }
  afx_msg void OnUpdatePane(CCmdUI* ui) {
    log.push_back("update " + std::to_string(ui->m_nID));
    ui->Enable(FALSE);
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
  ON_WM_CREATE()
  ON_WM_TIMER()
  ON_WM_LBUTTONDOWN()
  ON_WM_KEYDOWN()
  ON_WM_SIZE()
  ON_WM_SETCURSOR()
  ON_MESSAGE(kDerivedOnly, OnDerivedOnly)
  ON_MESSAGE(kThrow, OnThrow)
  ON_MESSAGE(kNested, OnNested)
  ON_MESSAGE(WM_SETTEXT, OnSetText)
  ON_COMMAND(kCommandId, OnCommandId)
  ON_UPDATE_COMMAND_UI(kUpdateId, OnUpdatePane)
END_MESSAGE_MAP()

class AfxMessageMapTest : public AfxTest {
 protected:
  void SetUp() override {
    AfxTest::SetUp();
    ASSERT_TRUE(parent_.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_POPUP | WS_VISIBLE,
                                 10, 10, 300, 200, nullptr, nullptr));
    ASSERT_TRUE(wnd_.Create(nullptr, "child", WS_VISIBLE, CRect(0, 0, 100, 80), &parent_, 5));
  }
  // The parent is declared first, so it is destroyed last, after the child object.
  CWnd parent_;
  CDerivedWnd wnd_;
};

TEST_F(AfxMessageMapTest, CreationMessagesAlreadyReachTheObject) {
  EXPECT_EQ(wnd_.creates, 1);
  ASSERT_FALSE(wnd_.log.empty());
  // WM_CREATE is sent while Create is still running, so the object must be tied to its handle
  // before Create returns.
  EXPECT_EQ(wnd_.log.front(), "create child");
  EXPECT_EQ(CWnd::FromHandlePermanent(wnd_.m_hWnd), &wnd_);
}

TEST_F(AfxMessageMapTest, MessagesFindTheNearestHandlerInTheMapChain) {
  struct Case {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* handler;  // nullptr: no handler, the default procedure answers
    LRESULT result;
  };
  const Case cases[] = {
      {WM_TIMER, 22, 0, "derived timer 22", 0},  // the derived handler hides the base's
      {kBaseOnly, 3, 4, "base only", 7},         // found in the base class's map
      {kDerivedOnly, 0, 0, "derived only", 7},
      {kUnmapped, 5, 6, nullptr, 0},
  };
  for (const Case& c : cases) {
    // Each row must see only its own entry; the log already holds the creation.
    wnd_.log.clear();
    LRESULT r = wnd_.SendMessage(c.message, c.wParam, c.lParam);
    SCOPED_TRACE(c.message);
    if (c.handler) {
      ASSERT_EQ(wnd_.log.size(), 1u);
      EXPECT_EQ(wnd_.log[0], c.handler);
    } else {
      EXPECT_TRUE(wnd_.log.empty());
    }
    EXPECT_EQ(r, c.result);
  }
}

TEST_F(AfxMessageMapTest, UnmappedMessagesReachTheDefaultProcedure) {
  // WM_GETTEXT is in no map: the default procedure answers it with the window text.
  char text[16] = {};
  // The result is the length copied without the terminating zero: 5 for "child".
  EXPECT_EQ(wnd_.SendMessage(WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 5);
  EXPECT_STREQ(text, "child");
}

TEST_F(AfxMessageMapTest, DefaultUsesTheMessageBeingHandledAfterANestedSend) {
  // SetWindowText sends WM_SETTEXT, whose handler does a nested send before Default(). If
  // Default() used the nested message, the text would still be "child".
  wnd_.SetWindowText("renamed");
  CString text;
  wnd_.GetWindowText(text);
  EXPECT_EQ(text, "renamed");
}

TEST_F(AfxMessageMapTest, HandlersGetUnpackedParameters) {
  // A negative coordinate checks the sign extension: -5 travels as the 16-bit word 0xFFFB and must
  // not arrive as 65531.
  wnd_.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, 37));
  EXPECT_EQ(wnd_.lastFlags, MK_LBUTTON | MK_SHIFT);
  EXPECT_EQ(wnd_.lastPoint, CPoint(-5, 37));

  // lParam is split into words: the low one, 3, is the repeat count and the high one, 0x3C, holds
  // the flags.
  wnd_.SendMessage(WM_KEYDOWN, VK_F2, MAKELPARAM(3, 0x3C));
  EXPECT_EQ(wnd_.keyArgs, (std::vector<UINT>{VK_F2, 3, 0x3C}));

  wnd_.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(540, 501));
  EXPECT_EQ(wnd_.sizeArgs, (std::vector<int>{0, 540, 501}));

  // The low word of lParam is the hit code and the high word the mouse message; the TRUE of the
  // handler must come back as the result.
  EXPECT_EQ(wnd_.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(wnd_.m_hWnd),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
            TRUE);
  EXPECT_EQ(wnd_.cursorWindow, wnd_.m_hWnd);
  EXPECT_EQ(wnd_.cursorArgs, (std::vector<UINT>{HTCLIENT, WM_MOUSEMOVE}));
}

TEST_F(AfxMessageMapTest, ScriptedInputArrivesInClientCoordinates) {
  platform::headless::Click(wnd_.m_hWnd, 12, 34);
  // Scripted input only goes into the queue; without the drain no handler would have run yet.
  DrainQueue();
  EXPECT_EQ(wnd_.lastPoint, CPoint(12, 34));
  EXPECT_TRUE(wnd_.lastFlags & MK_LBUTTON);
}

TEST_F(AfxMessageMapTest, CommandsAndClicksRouteByIdAndCode) {
  wnd_.log.clear();
  // The low word of wParam is the id and the high word the notification code. A plain id therefore
  // has code 0, which a command entry expects; BN_CLICKED is 0 as well.
  wnd_.SendMessage(WM_COMMAND, kCommandId, 0);
  // A button's click notification from its control.
  wnd_.SendMessage(WM_COMMAND, MAKELPARAM(kClickId, BN_CLICKED),
                   reinterpret_cast<LPARAM>(parent_.m_hWnd));
  // Another notification code from the same id has no handler.
  wnd_.SendMessage(WM_COMMAND, MAKELPARAM(kClickId, 5), 0);
  EXPECT_EQ(wnd_.log, (std::vector<std::string>{"command", "base click"}));
}

TEST_F(AfxMessageMapTest, UpdateHandlersAreCalledOrOnlyFound) {
  CCmdUI ui;
  ui.m_nID = kUpdateId;
  wnd_.log.clear();
  // Without an info structure the handler is called, and its Enable(FALSE) shows in ui.
  EXPECT_TRUE(wnd_.OnCmdMsg(kUpdateId, CN_UPDATE_COMMAND_UI, &ui, nullptr));
  EXPECT_EQ(wnd_.log, (std::vector<std::string>{"update 101"}));
  EXPECT_FALSE(ui.m_bEnabled);

  wnd_.log.clear();
  AFX_CMDHANDLERINFO info;
  // With an info structure OnCmdMsg only reports who would handle the command: the target is
  // filled in and the log stays empty.
  EXPECT_TRUE(wnd_.OnCmdMsg(kUpdateId, CN_UPDATE_COMMAND_UI, &ui, &info));
  EXPECT_EQ(info.pTarget, &wnd_);
  EXPECT_TRUE(wnd_.log.empty());
  // An update request is not a command: the command map has nothing for it.
  EXPECT_FALSE(wnd_.OnCmdMsg(kUpdateId, CN_COMMAND, nullptr, nullptr));
  // The code has to match as well as the id, so a command entry does not answer an update request.
  EXPECT_FALSE(wnd_.OnCmdMsg(kCommandId, CN_UPDATE_COMMAND_UI, &ui, nullptr));
}

TEST_F(AfxMessageMapTest, ExceptionFromAHandlerReachesTheCallerOfDispatch) {
  ASSERT_TRUE(wnd_.PostMessage(kThrow));
  // Queued behind the throwing message before anything is dispatched, to show later that the
  // exception did not cost the queue a message.
  ASSERT_TRUE(wnd_.PostMessage(kDerivedOnly));
  MSG msg;
  // The filter takes kThrow alone and leaves kDerivedOnly in the queue.
  ASSERT_TRUE(::GetMessageA(&msg, nullptr, kThrow, kThrow));
  EXPECT_THROW(::DispatchMessageA(&msg), HandlerFailure);
  // Nothing was lost: the next message is there and the window still works, Default()
  // included.
  ASSERT_TRUE(::GetMessageA(&msg, nullptr, kDerivedOnly, kDerivedOnly));
  wnd_.log.clear();
  EXPECT_EQ(::DispatchMessageA(&msg), 7);
  EXPECT_EQ(wnd_.log, (std::vector<std::string>{"derived only"}));
  // WM_SETTEXT goes through Default(), so this also checks that the exception left no stale
  // message in progress behind.
  wnd_.SetWindowText("after");
  CString text;
  wnd_.GetWindowText(text);
  EXPECT_EQ(text, "after");
}

TEST_F(AfxMessageMapTest, ExceptionFromAHandlerPassesThroughSendMessage) {
  EXPECT_THROW(wnd_.SendMessage(kThrow), HandlerFailure);
  EXPECT_EQ(wnd_.SendMessage(kDerivedOnly), 7);
}

TEST_F(AfxMessageMapTest, TimersArriveAsTimerMessages) {
  ASSERT_EQ(wnd_.SetTimer(211, 580, nullptr), 211u);
  wnd_.log.clear();
  MSG msg;
  // The filter accepts timer messages only, so the call waits until the timer is due.
  ASSERT_TRUE(::GetMessageA(&msg, nullptr, WM_TIMER, WM_TIMER));
  ::DispatchMessageA(&msg);
  // The timer repeats, so it still exists after its first message and KillTimer finds it.
  EXPECT_TRUE(wnd_.KillTimer(211));
  EXPECT_EQ(wnd_.log, (std::vector<std::string>{"derived timer 211"}));
}

// A window whose creation is refused by its OnCreate.
TEST_F(AfxTest, OnCreateMinusOneAbortsCreationAndKeepsTheObject) {
  CDerivedWnd wnd;
  wnd.createResult = -1;
  EXPECT_FALSE(wnd.CreateEx(0, nullptr, "refused", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  // OnCreate did run once; it was its answer of -1 that stopped the creation, and the handle must
  // be cleared so that a second attempt can start afresh.
  EXPECT_EQ(wnd.creates, 1);
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  // The object can try again.
  wnd.createResult = 0;
  EXPECT_TRUE(wnd.CreateEx(0, nullptr, "accepted", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  EXPECT_TRUE(::IsWindow(wnd.m_hWnd));
}

}  // namespace

// A window that looks at some messages before its map does, as the main frame does with
// non-client clicks.
class CPeekingWnd : public CDerivedWnd {
 public:
  std::vector<UINT> peeked;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Recorded before the base call and then passed on unchanged. The map is searched inside the
    // base WindowProc, so returning without calling it would keep the message from its handler.
    if (message == WM_NCLBUTTONDOWN || message == kDerivedOnly) peeked.push_back(message);
    return CDerivedWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(AfxTest, AnOverriddenWindowProcSeesMessagesBeforeTheMap) {
  CPeekingWnd wnd;
  ASSERT_TRUE(wnd.CreateEx(0, nullptr, "caption", WS_POPUP | WS_CAPTION | WS_VISIBLE, 50, 50,
                           200, 100, nullptr, nullptr));
  // Drops the "create caption" entry, so that the comparison below sees only what the sent message
  // logged.
  wnd.log.clear();
  EXPECT_EQ(wnd.SendMessage(kDerivedOnly), 7);
  EXPECT_EQ(wnd.log, (std::vector<std::string>{"derived only"}));
  // A click on the caption (above the client area) arrives as a non-client message.
  platform::headless::MouseDown(wnd.m_hWnd, 20, -8);
  platform::headless::MouseUp(wnd.m_hWnd, 20, -8);
  DrainQueue();
  // The order is that of arrival: the sent message first, then the caption press. The release adds
  // nothing because WindowProc does not record it.
  EXPECT_EQ(wnd.peeked, (std::vector<UINT>{kDerivedOnly, WM_NCLBUTTONDOWN}));
}
