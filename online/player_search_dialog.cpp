/*
 * Waits for a full table by chaining short-lived workers to window messages: Run starts a login or
 * names worker, then pumps messages until a handler changes m_result. The messages carry no data;
 * results cross threads in g_LoginOk, g_NamesOk and g_FoundNames under g_resultLock, and the
 * handler reads them there before it chooses the next step. A good login leads to the names poll,
 * and a failed poll leads through the retry timer to another one. Run also keeps g_NoExitPending
 * in step with how the search ends.
 */
#include "online/player_search_dialog.h"

#include <mutex>

#include "armscii.h"
#include "dialogs/armenian_dialog.h"
#include "dialogs/show_armenian_message.h"
#include "online/chat_dialog.h"
#include "online/connection.h"
#include "support/app_messages.h"
#include "support/flash.h"
#include "support/login_globals.h"
#include "support/poll_interval.h"
#include "support/process_message.h"
#include "support/thread_registry.h"
#include "window_api.h"

std::atomic<int> g_NoExitPending{1};
CString g_FoundNames[4];
BYTE g_NamesOk = 0;

BEGIN_MESSAGE_MAP(CPlayerSearchDialog, CDialog)
  ON_WM_PAINT()
  ON_WM_TIMER()
  ON_MESSAGE(WM_APP_SEARCH_LOGIN_DONE, OnLoginResult)
  ON_MESSAGE(WM_APP_NAMES_RECEIVED, OnNamesResult)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CPlayerSearchDialog, CDialog)
  ON_EVENT(CPlayerSearchDialog, kStopId, DISPID_CLICK, OnClickStop, VTS_NONE)
END_EVENTSINK_MAP()

namespace {

// Guards the workers' results: a worker stores them and checks its stop flag under it,
// so a stopped worker never writes over what a later one stored.
std::mutex g_resultLock;

// Where the chat window stands from the panel's window: right of it, and above its top.
constexpr int kChatRightOfPanel = 30;
constexpr int kChatAbovePanel = 110;
constexpr int kTextTop = 20;
constexpr int kTextPixels = 17;

}  // namespace

UINT SearchLoginThreadProc(LPVOID panelWindow) {
  if (platform::thread::StopRequested()) return 0;
  const bool ok = g_Connection.Login();
  {
    std::lock_guard<std::mutex> hold(g_resultLock);
    if (platform::thread::StopRequested()) return 0;
    g_LoginOk = ok ? 1 : 0;
  }
  ::PostMessageA(static_cast<HWND>(panelWindow), WM_APP_SEARCH_LOGIN_DONE, 0, 0);
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

UINT PollNamesThreadProc(LPVOID panelWindow) {
  if (platform::thread::StopRequested()) return 0;
  CString names[4];
  const bool ok = g_Connection.PollNames(names[0], names[1], names[2], names[3]);
  {
    std::lock_guard<std::mutex> hold(g_resultLock);
    if (platform::thread::StopRequested()) return 0;
    g_NamesOk = ok ? 1 : 0;
    // After a failed poll g_FoundNames keeps its earlier contents; g_NamesOk alone tells the
    // handler not to use them.
    if (ok)
      for (int i = 0; i < 4; ++i) g_FoundNames[i] = names[i];
  }
  ::PostMessageA(static_cast<HWND>(panelWindow), WM_APP_NAMES_RECEIVED, 0, 0);
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

UINT KeepAliveThreadProc(LPVOID) {
  g_Connection.StillAlive();
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

UINT ExitNotifyThreadProc(LPVOID exitAfterwards) {
  auto* exit = static_cast<bool*>(exitAfterwards);
  g_Connection.Exit();
  // Set only after Exit has returned, so the flag stays 0 while the notice is still on its way.
  g_NoExitPending = 1;
  // ExitProcess does not return, so the heap bool is freed only where the program goes on.
  if (*exit) ExitProcess(0);
  delete exit;
  return 0;
}

CPlayerSearchDialog::CPlayerSearchDialog(bool loggedIn, CWnd* pParent)
    : CDialog(IDD, pParent), m_loggedIn(loggedIn) {}

SearchResult CPlayerSearchDialog::Run(CChatDialog* chat) {
  m_chat = chat;
  if (m_loggedIn) ShowChat();
  // Set before a worker can reach the server, and left at 0 when an exception from ProcessMessage
  // abandons Run.
  g_NoExitPending = 0;
  // Must come before the start calls: StartLogin sets LoginFailed itself when it gets no thread,
  // and the loop below is then never entered.
  m_result = SearchResult::Running;
  if (m_loggedIn)
    StartNamesPoll();
  else
    StartLogin();
  while (m_result == SearchResult::Running) {
    MSG msg;
    if (::GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      // The program is quitting: the search ends as cancelled, and the outer loops get
      // their quit message too.
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      OnCancel();
      break;
    }
    ProcessMessage(&msg);  // may throw NewGameStarted: the search is abandoned
  }
  if (m_result == SearchResult::Cancelled) {
    // Without a thread the notice stays owed, and the main window's end sends it.
    auto* exitAfterwards = new bool(false);
    // A started thread owns the bool and frees it; without one it must be freed here.
    if (!AfxBeginThread(ExitNotifyThreadProc, exitAfterwards)) delete exitAfterwards;
  } else {
    g_NoExitPending = 1;
  }
  // The timer may not have been set, as after a refused login; KillTimer then only returns FALSE.
  KillTimer(TIMER_KEEP_ALIVE);
  return m_result;
}

void CPlayerSearchDialog::StartLogin() {
  m_worker = ThreadRegistry::Instance().Start(SearchLoginThreadProc, m_hWnd);
  if (m_worker) return;
  // No thread for the login: the same as a server that cannot be reached.
  g_LoginOk = 0;
  g_LastError = "Չի հաջողվում կապ հաստատել սերվերի հետ"_arm;
  LoginRefused();
}

void CPlayerSearchDialog::StartNamesPoll() {
  m_worker = ThreadRegistry::Instance().Start(PollNamesThreadProc, m_hWnd);
  // No thread for the names: asked for again later, as after an incomplete list.
  if (!m_worker) ArmRetryTimer();
}

void CPlayerSearchDialog::ArmRetryTimer() {
  // A Windows timer repeats until it is killed. OnTimer kills this one on its first tick, so each
  // call here leads to one more poll.
  SetTimer(TIMER_NAMES_RETRY, static_cast<UINT>(g_PollInterval), nullptr);
  m_retryTimerSet = true;
}

void CPlayerSearchDialog::ShowChat() {
  // An existing chat window is kept and only placed and shown again; Create runs just when there
  // is none.
  if (m_chat->m_hWnd == nullptr && !m_chat->Create(CChatDialog::IDD, GetParent())) return;
  g_ModelessDialogs.insert(m_chat->m_hWnd);
  g_Connection.m_pChatDialog = m_chat;
  SetTimer(TIMER_KEEP_ALIVE, kKeepAliveMs, nullptr);
  CRect panel;
  GetWindowRect(&panel);
  // With the panel's right edge at 700 and its top at 300 on the screen, the chat window goes to
  // 730, 190.
  m_chat->SetWindowPos(nullptr, panel.right + kChatRightOfPanel, panel.top - kChatAbovePanel, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  m_chat->ShowWindow(SW_SHOW);
}

void CPlayerSearchDialog::LoginRefused() {
  FlashIfNotForeground(this);
  CString reason = g_LastError;
  ShowArmenianMessage(reason);
  m_result = SearchResult::LoginFailed;
}

LRESULT CPlayerSearchDialog::OnLoginResult(WPARAM, LPARAM) {
  // A message posted just before the search ended can still be in the queue; it must not start a
  // new step.
  if (m_result != SearchResult::Running) return 0;
  BYTE ok;
  {
    std::lock_guard<std::mutex> hold(g_resultLock);
    ok = g_LoginOk;
  }
  // This worker is done, so OnCancel must no longer find its handle; StartNamesPoll below stores
  // the next one.
  m_worker = nullptr;
  if (!ok) {
    LoginRefused();
    return 0;
  }
  ShowChat();
  StartNamesPoll();
  return 0;
}

LRESULT CPlayerSearchDialog::OnNamesResult(WPARAM, LPARAM) {
  if (m_result != SearchResult::Running) return 0;
  BYTE ok;
  {
    std::lock_guard<std::mutex> hold(g_resultLock);
    ok = g_NamesOk;
  }
  m_worker = nullptr;
  if (!ok) {
    ArmRetryTimer();
    return 0;
  }
  CopyFoundNames();
  // Set last, because it ends Run's loop and the caller may then read m_names.
  m_result = SearchResult::Found;
  return 0;
}

void CPlayerSearchDialog::CopyFoundNames() {
  std::lock_guard<std::mutex> hold(g_resultLock);
  for (int i = 0; i < 4; ++i) m_names[i] = g_FoundNames[i];
}

void CPlayerSearchDialog::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == TIMER_NAMES_RETRY) {
    KillTimer(TIMER_NAMES_RETRY);
    m_retryTimerSet = false;
    if (m_result == SearchResult::Running) StartNamesPoll();
  } else if (nIDEvent == TIMER_KEEP_ALIVE) {
    // The handle is not kept in m_worker, so cancelling the search does not stop a keep-alive
    // request.
    ThreadRegistry::Instance().Start(KeepAliveThreadProc, nullptr);
  }
}

// Stops whichever step is pending, the worker or the retry timer, and then sets the result that
// ends Run's loop. The exit notice is left to Run, which sends it after the loop.
void CPlayerSearchDialog::OnCancel() {
  ThreadRegistry::Instance().Kill(m_worker);
  m_worker = nullptr;
  if (m_retryTimerSet) {
    KillTimer(TIMER_NAMES_RETRY);
    m_retryTimerSet = false;
  }
  m_result = SearchResult::Cancelled;
}

void CPlayerSearchDialog::OnClickStop() { OnCancel(); }

void CPlayerSearchDialog::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // Without DT_VCENTER a single line starts at the top of its rectangle, so this puts the text 20
  // pixels below the panel's upper edge.
  client.top = kTextTop;
  ArmenianTextPainter text(dc, kTextPixels);
  text.DrawText("Փնտրում ենք խաղընկերներ . . ."_arm, client, DT_CENTER | DT_SINGLELINE);
}
