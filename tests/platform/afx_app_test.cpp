// The application object: AfxWinMain's start and loop, the end through the main window,
// the application's name and message boxes.
#include <string>

#include "tests/platform/afx_fixture.h"

namespace {

constexpr UINT kCloseLater = WM_APP + 1;

class CClosingWnd : public CWnd {
 public:
  int closings = 0;

 protected:
  afx_msg LRESULT OnCloseLater(WPARAM, LPARAM) {
    ++closings;
    // Destroying the main window is what ends the loop in AfxWinMain; the handler itself posts no
    // quit message.
    DestroyWindow();
    return 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClosingWnd, CWnd)
  ON_MESSAGE(kCloseLater, OnCloseLater)
END_MESSAGE_MAP()

class CLoopApp : public CWinApp {
 public:
  explicit CLoopApp(bool start) : start_(start) {}
  CClosingWnd window;
  int exits = 0;

  BOOL InitInstance() override {
    if (!start_) return FALSE;
    if (!window.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                         nullptr)) {
      return FALSE;
    }
    m_pMainWnd = &window;
    // Posted, not sent: the message waits in the queue until the loop runs, so a counted closing
    // shows that the loop dispatched it.
    window.PostMessage(kCloseLater);
    return TRUE;
  }
  int ExitInstance() override {
    ++exits;
    // The 40 marks the result, so the tests can tell that AfxWinMain returns what ExitInstance
    // returned: 0 from the base plus 40.
    return CWinApp::ExitInstance() + 40;
  }

 private:
  bool start_;
};

TEST_F(AfxTest, RunLoopsUntilTheMainWindowIsDestroyed) {
  CLoopApp app(true);
  EXPECT_EQ(AfxGetApp(), &app);
  EXPECT_EQ(AfxWinMain(), 40);
  EXPECT_EQ(app.window.closings, 1);
  EXPECT_EQ(app.exits, 1);
  // The pointer set in InitInstance must be cleared when the window goes, or it would name a
  // window without a handle.
  EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST_F(AfxTest, RefusedInitInstanceEndsWithoutALoop) {
  CLoopApp app(false);
  // A probe for the loop: a thread message that any running loop would take out. Finding it still
  // queued after AfxWinMain shows that none ran.
  ASSERT_TRUE(::PostMessageA(nullptr, WM_APP + 9, 0, 0));
  EXPECT_EQ(AfxWinMain(), 40);
  EXPECT_EQ(app.exits, 1);
  MSG msg;
  EXPECT_TRUE(::PeekMessageA(&msg, nullptr, WM_APP + 9, WM_APP + 9, PM_REMOVE));
}

TEST_F(AfxTest, AppNameComesFromTheConstructorOrTheStringResource) {
  platform::afx::SetResourceString(AFX_IDS_APP_TITLE, "Kemo");
  {
    CWinApp named("Named");
    EXPECT_STREQ(AfxGetAppName(), "Named");
  }
  CWinApp unnamed;
  EXPECT_STREQ(AfxGetAppName(), "Kemo");
}

const char* LookUp(unsigned id) { return id == 7001 ? "from the table" : nullptr; }

TEST_F(AfxTest, StringsComeFromSetTextsThenTheProgramsTable) {
  platform::afx::SetStringLookup(LookUp);
  CString text("unchanged");
  EXPECT_FALSE(platform::afx::LoadResourceString(7002, &text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(platform::afx::LoadResourceString(7001, &text));
  EXPECT_EQ(text, "from the table");
  // The same id now has two sources, and the set text must win over the table.
  platform::afx::SetResourceString(7001, "set");
  EXPECT_TRUE(platform::afx::LoadResourceString(7001, &text));
  EXPECT_EQ(text, "set");
  platform::afx::SetStringLookup(nullptr);
}

TEST_F(AfxTest, MessageBoxIsOwnedByTheMainWindowAndCaptionedWithTheAppName) {
  CWinApp app("Kemo");
  CWnd main;
  ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200,
                            nullptr, nullptr));
  app.m_pMainWnd = &main;
  std::string caption;
  bool ownerDisabled = false;
  // AfxMessageBox returns only when the box is closed, so the box has to be examined and answered
  // from the idle hook, while its own loop waits.
  platform::headless::SetIdleHook([&] {
    HWND box = ::GetActiveWindow();
    // The hook may run before the box is active; then there is nothing to read yet.
    if (box == nullptr || box == main.m_hWnd) return;
    char text[64] = {};
    ::GetWindowTextA(box, text, sizeof text);
    caption = text;
    ownerDisabled = !main.IsWindowEnabled();
    platform::headless::KeyPress(VK_RETURN);
  });
  EXPECT_EQ(AfxMessageBox("An error occurred!"), IDOK);
  // The hook holds references to locals of this test, so it must go before they do.
  platform::headless::SetIdleHook({});
  EXPECT_EQ(caption, "Kemo");
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(main.IsWindowEnabled());
  // main is destroyed before app, being declared later; the pointer must not outlive it.
  app.m_pMainWnd = nullptr;
}

}  // namespace
