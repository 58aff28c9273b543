// The program's main window as the program opens it: its place, size and styles, the
// table window and the status bar with its best-bid pane; the end of the process when
// the window is closed; a second start of the program.
#include <atomic>
#include <cstdint>
#include <iterator>
#include <thread>

#include "armscii.h"
#include "support/app_messages.h"
#include "support/thread_registry.h"
#include "tests/common/child_process.h"
#include "tests/common/main_window_fixture.h"

namespace {

using child_process::ExitCodeOf;
using child_process::ReadAll;

class MainWindowTest : public mainwindow::MainWindowTest {};

CRect RectInParent(const CWnd& child) {
  CRect r;
  child.GetWindowRect(&r);
  child.GetParent()->ScreenToClient(&r);
  return r;
}

// The close box of a framed window, in its client coordinates (above the client area).
POINT CloseBox(HWND hwnd) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  POINT p{client.right - 8, -10};
  POINT screen = p;
  ::ClientToScreen(hwnd, &screen);
  EXPECT_EQ(::SendMessageA(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)), HTCLOSE);
  return p;
}

TEST_F(MainWindowTest, OpensAtItsPlaceWithCaptionAndMinimiseBoxOnly) {
  CMainFrame& frame = Open();
  CRect r;
  frame.GetWindowRect(&r);
  EXPECT_EQ(r, CRect(120, 10, 670, 560));
  EXPECT_EQ(frame.GetStyle() & ~(WS_VISIBLE | WS_CLIPSIBLINGS), 0x00CA8000u);
  EXPECT_FALSE(frame.GetStyle() & (WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_FALSE(frame.GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_TRUE(frame.IsWindowVisible());
  char cls[64] = {};
  ::GetClassNameA(frame.m_hWnd, cls, sizeof cls);
  EXPECT_STREQ(cls, "tata tata mot matuty gy");
  CString title;
  frame.GetWindowText(title);
  EXPECT_EQ(title, CString("Kemo"));
  EXPECT_EQ(AfxGetMainWnd(), &frame);

  CChildView& table = frame.m_wndView;
  EXPECT_EQ(frame.GetViewWindow(), &table);
  EXPECT_EQ(RectInParent(table), CRect(0, 0, 544, 505));
  EXPECT_TRUE(table.GetExStyle() & WS_EX_CLIENTEDGE);
  EXPECT_FALSE(table.GetStyle() & WS_BORDER);
  table.GetClientRect(&r);
  EXPECT_EQ(r, CRect(0, 0, 540, 501));
  EXPECT_EQ(RectInParent(frame.m_wndStatusBar), CRect(0, 505, 544, 525));
  EXPECT_EQ(CWnd::GetFocus(), &table);  // keys reach the table window

  // The hidden windows of the seat players and the modeless dialogs, served by the
  // message step.
  const int seatIds[] = {26501, 26502, 26503};
  for (int id : seatIds) {
    HWND seat = ::GetDlgItem(table.m_hWnd, id);
    ASSERT_NE(seat, nullptr) << id;
    EXPECT_FALSE(::IsWindowVisible(seat));
  }
  EXPECT_EQ(::GetDlgItem(table.m_hWnd, 26501), table.m_opponent1Player.m_hWnd);
  // The modeless dialogs, created once in this order (the layer hands out window
  // handles in rising order), each served by the message step and hidden; the score
  // details belong to the score sheet.
  const HWND modeless[] = {table.m_aboutBox.m_hWnd,
                           table.m_scoreDialog.m_hWnd,
                           table.m_scoreDialog.m_detailsDialog.m_hWnd,
                           table.m_lastTrickDialog.m_hWnd,
                           table.m_askNewGameDialog.m_hWnd,
                           table.m_chooseDeckDialog.m_hWnd,
                           table.m_playersNamesDialog.m_hWnd,
                           table.m_animSpeedDialog.m_hWnd};
  for (size_t i = 0; i < std::size(modeless); ++i) {
    SCOPED_TRACE(testing::Message() << "dialog " << i);
    ASSERT_NE(modeless[i], nullptr);
    if (i > 0) {
      EXPECT_LT(reinterpret_cast<uintptr_t>(modeless[i - 1]), reinterpret_cast<uintptr_t>(modeless[i]));
    }
    EXPECT_EQ(g_ModelessDialogs.count(modeless[i]), 1u);
    EXPECT_FALSE(::IsWindowVisible(modeless[i]));
  }
  EXPECT_EQ(g_ModelessDialogs.size(), std::size(modeless));
  EXPECT_EQ(::GetParent(table.m_scoreDialog.m_detailsDialog.m_hWnd), table.m_scoreDialog.m_hWnd);
  mainwindow::SavePicture(frame.m_hWnd, "main_window_idle.png");
}

// Pane 1 draws the table window's status line and is blank while there is none.
TEST_F(MainWindowTest, BestBidPaneShowsTheStatusLine) {
  CMainFrame& frame = Open();
  CKemoStatusBar& bar = frame.m_wndStatusBar;
  ASSERT_EQ(bar.GetCount(), 2);
  EXPECT_EQ(bar.GetItemID(1), CKemoStatusBar::kBestBidPane);
  EXPECT_TRUE(bar.GetPaneStyle(1) & SBPS_OWNERDRAW);
  CRect pane;
  bar.GetItemRect(1, &pane);

  // The bounding box of the pixels in the pane that are not the face colour.
  auto ink = [&] {
    RunLoop();  // paints what was invalidated
    CRect box;
    for (int y = pane.top; y < pane.bottom; ++y) {
      for (int x = pane.left; x < pane.right; ++x) {
        if (platform::headless::ReadWindowPixel(bar.m_hWnd, x, y) == ::GetSysColor(COLOR_BTNFACE))
          continue;
        box = box.IsRectEmpty() ? CRect(x, y, x + 1, y + 1)
                                : CRect(std::min<int>(box.left, x), std::min<int>(box.top, y),
                                        std::max<int>(box.right, x + 1), std::max<int>(box.bottom, y + 1));
      }
    }
    return box;
  };
  EXPECT_TRUE(ink().IsRectEmpty()) << "idle table";

  RunLoop({[&] { frame.m_wndView.PostMessage(WM_APP_NEW_GAME); },
           [] { platform::headless::KeyPress(VK_RETURN); }});  // the greeting
  ASSERT_EQ(frame.m_wndView.m_statusText, CString("Դեռ ոչ ոք ոչինչ չի ասել"_arm));
  CRect text = ink();
  EXPECT_FALSE(text.IsRectEmpty()) << "the auction's status line";
  EXPECT_GE(text.left, pane.left + 2);
  EXPECT_LE(text.left, pane.left + 4);
  mainwindow::SavePicture(frame.m_hWnd, "main_window_deal_status.png");

  frame.m_wndView.ResetBoard();
  EXPECT_TRUE(ink().IsRectEmpty()) << "after the board reset";
}

// Closing the main window while the main loop runs writes the settings and ends the
// process with status 0, also while worker threads still run: a registered one and one
// that nobody ever stops.
TEST_F(MainWindowTest, ClosingTheWindowWritesTheSettingsAndEndsTheProcess) {
  child_process::Child child = child_process::StartSelf(
      "ProgramChild.ClosesByTheCloseBox", {.set = {"KEMO_PROGRAM_CHILD=" + folder_.string()}});
  ASSERT_GT(child.pid, 0);
  EXPECT_EQ(ExitCodeOf(child.pid), 0) << ReadAll(child.errPath);
  EXPECT_EQ(ReadAll((folder_ / "settings.dat").string()).rfind("Child\r\n", 0), 0u)
      << "settings.dat does not hold the name of this run";
  std::remove(child.errPath.c_str());
}

class ProgramChild : public mainwindow::MainWindowTest {};

TEST_F(ProgramChild, ClosesByTheCloseBox) {
  const char* folder = std::getenv("KEMO_PROGRAM_CHILD");
  if (!folder) GTEST_SKIP() << "run by MainWindowTest only";
  std::filesystem::current_path(folder);
  CMainFrame& frame = Open();
  frame.m_wndView.m_storedName[Seat::You] = "Child";
  HWND hwnd = frame.m_hWnd;
  auto worker = [](LPVOID) -> UINT {
    while (platform::thread::Sleep(10)) {
    }
    return 0;
  };
  ASSERT_NE(ThreadRegistry::Instance().Start(worker, nullptr), nullptr);
  ASSERT_NE(AfxBeginThread(worker, nullptr), nullptr);
  bool clicked = false;
  platform::headless::SetIdleHook([&] {
    if (clicked) {
      ADD_FAILURE() << "the program still runs after its window was closed";
      std::_Exit(3);
    }
    clicked = true;
    POINT p = CloseBox(hwnd);
    platform::headless::Click(hwnd, p.x, p.y);
  });
  frame.m_wndView.RunMainLoop();
  ADD_FAILURE() << "the main loop ended without ending the process";
  std::_Exit(4);
}

// A second start of the program finds the first one's window, shows it, brings it to the
// front and ends with status 0.
TEST_F(MainWindowTest, SecondStartBringsTheFirstWindowToTheFront) {
  const std::string scope = "kemo-app-test-" + std::to_string(getpid());
  setenv("KEMO_INSTANCE_SCOPE", scope.c_str(), 1);
  CMainFrame& frame = Open();
  frame.ShowWindow(SW_HIDE);
  CWnd other;
  ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0,
                             300, 200, nullptr, nullptr));
  ASSERT_EQ(CWnd::GetActiveWindow(), &other);

  child_process::Child second = child_process::Start(
      KEMO_PROGRAM, {.set = {"KEMO_BACKEND=headless", "KEMO_INSTANCE_SCOPE=" + scope},
                     .folder = folder_.string()});
  ASSERT_GT(second.pid, 0);
  constexpr UINT kEnded = WM_APP + 300;
  std::atomic<int> exitCode{-1};
  std::thread waiter([&] {
    exitCode = ExitCodeOf(second.pid);
    ::PostMessageA(other.m_hWnd, kEnded, 0, 0);
  });
  // The first instance carries out the second one's requests while it waits.
  MSG msg;
  do {
    ::GetMessageA(&msg, nullptr, 0, 0);
    ::DispatchMessageA(&msg);
  } while (msg.message != kEnded);
  waiter.join();
  unsetenv("KEMO_INSTANCE_SCOPE");

  EXPECT_EQ(exitCode.load(), 0) << ReadAll(second.errPath);
  EXPECT_TRUE(frame.IsWindowVisible());
  EXPECT_EQ(CWnd::GetActiveWindow(), &frame);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.dat"))
      << "the second start must not touch the settings";
  std::remove(second.errPath.c_str());
  other.DestroyWindow();
}

}  // namespace
