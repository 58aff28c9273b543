// The wait for partners before an online game: a small panel inside the table window with
// "Փնտրում ենք խաղընկերներ . . ." that runs its own message loop (Run) until the game
// server has put three other players into the user's game.
//
// Run logs the user in again on a worker (except on the search right after the login
// dialog, whose login it uses), opens the chat window beside the panel, keeps the user's
// place on the server alive every 120 s, and reads the game's names file on a worker
// until it lists four players, the user among them; each incomplete or unreadable answer
// is asked for again g_PollInterval ms later, without limit. Run ends with Found (the four
// names in m_names, by relative seat: the user, left, partner, right), LoginFailed (the
// reason shown in the Armenian message box; no chat window opened) or Cancelled (the
// IDCANCEL command or a click of the stop button, which the panel keeps hidden). A
// new-game request leaves Run through NewGameStarted instead. Run does not hide or
// destroy the panel: its caller does.
//
// The exit notice: while the server holds the user in an unfinished search,
// g_NoExitPending is 0, and leaving must first send "/exit.php". A cancelled search sends
// it at once on a worker of its own (g_NoExitPending becomes 1 after it went out); a
// search abandoned by a new game leaves it for the main window's end
// (ExitNotifyThreadProc with true).
//
// Threads: the handlers run on the user-interface thread inside Run's loop. A worker
// stores its result under a lock before it posts its message, and a stopped worker
// stores and posts nothing; the panel reads a result only in that message's handler. At
// most one login or names worker is outstanding; keep-alive workers are independent.
#pragma once
#include <atomic>

#include "afx_controls.h"
#include "afx_dialog.h"
#include "cstring.h"

class CChatDialog;

enum class SearchResult : int { Running = 0, Found = 1, LoginFailed = 2, Cancelled = 3 };

constexpr UINT_PTR TIMER_NAMES_RETRY = 22;
constexpr UINT_PTR TIMER_KEEP_ALIVE = 1290;
constexpr UINT kKeepAliveMs = 120000;

// 1 while no exit notice is owed to the server; 0 from the start of a search until it
// is found, refused, or its exit notice has gone out.
extern std::atomic<int> g_NoExitPending;  // written by the exit-notice worker
// The last names read by a names worker, by relative seat, and whether they were a
// complete list (1) or not (0). Read on the user-interface thread only through
// TakeFoundNames, after WM_APP_NAMES_RECEIVED.
extern CString g_FoundNames[4];
extern BYTE g_NamesOk;

class CPlayerSearchDialog : public CDialog {
 public:
  enum { IDD = 181 };
  static constexpr int kStopId = 1123;

  explicit CPlayerSearchDialog(bool loggedIn, CWnd* pParent = nullptr);

  // The search itself, on a panel whose window the caller has created from IDD as a
  // child of the table window and shown. `chat` is the table window's chat window object;
  // its window is made here. Returns Found, LoginFailed or Cancelled.
  SearchResult Run(CChatDialog* chat);

  void OnCancel() override;
  void OnClickStop();  // OnCancel

  CString m_names[4];
  bool m_retryTimerSet = false;
  bool m_loggedIn;
  HANDLE m_worker = nullptr;
  CChatDialog* m_chat = nullptr;
  SearchResult m_result = SearchResult::Running;

 protected:
  afx_msg void OnPaint();
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg LRESULT OnLoginResult(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnNamesResult(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  void ShowChat();
  void CopyFoundNames();
  void StartLogin();
  void StartNamesPoll();
  void ArmRetryTimer();
  void LoginRefused();
};

// Worker procedures; each takes one pointer-sized parameter and returns 0.
UINT SearchLoginThreadProc(LPVOID panelWindow);  // registered; WM_APP_SEARCH_LOGIN_DONE
UINT PollNamesThreadProc(LPVOID panelWindow);    // registered; WM_APP_NAMES_RECEIVED
UINT KeepAliveThreadProc(LPVOID ignored);        // registered; posts nothing
// Sends the exit notice and sets g_NoExitPending; then ends the process at once when
// *exitAfterwards. Takes over the heap bool. Not registered: nothing stops it.
UINT ExitNotifyThreadProc(LPVOID exitAfterwards);
