/*
 * Runs the chat window by passing work between the user-interface thread and short-lived workers.
 * OnInitDialog measures the controls and starts the first poll; timer ticks ask for further ones,
 * and the worker posts its result, text or null, to OnChatReceived, which clears m_pollRunning and
 * appends the text. The windows are recreated while the object stays, so the state tied to a
 * window is reset when one is made. A heap string changes owner with a successful post or thread
 * start; when that fails, the sender still owns it and frees it.
 */
#include "online/chat_dialog.h"

#include <memory>

#include "online/chat_line.h"
#include "online/connection.h"
#include "support/poll_interval.h"
#include "support/app_messages.h"
#include "support/thread_registry.h"

BEGIN_MESSAGE_MAP(CChatDialog, CArmenianDialog)
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_APP_CHAT_RECEIVED, OnChatReceived)
  ON_MESSAGE(WM_APP_PLAYERS_LIST, OnPlayersList)
END_MESSAGE_MAP()

BEGIN_EVENTSINK_MAP(CChatDialog, CArmenianDialog)
  ON_EVENT(CChatDialog, kSayId, DISPID_CLICK, OnClickSay, VTS_NONE)
END_EVENTSINK_MAP()

namespace {

// The memo's write modes.
constexpr long kWholeText = 0;
constexpr long kOneRow = 3;

}  // namespace

CChatDialog::CChatDialog(CWnd* pParent) : CArmenianDialog(IDD, kCaptionId, pParent) {}

void CChatDialog::DoDataExchange(CDataExchange* pDX) {
  CArmenianDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kHistoryId, m_history);
  DDX_Control(pDX, kPlayersId, m_players);
  DDX_Control(pDX, kInputId, m_input);
}

BOOL CChatDialog::OnInitDialog() {
  m_pollRunning = false;  // the object outlives its windows
  laidOut_ = false;
  if (!CArmenianDialog::OnInitDialog()) return FALSE;
  m_caption.MoveWindow(0, 0, 0, 0);
  StoreLayoutMargins();
  // Polls at once, because the timer first fires only after a whole interval.
  StartChatPoll();
  SetTimer(TIMER_CHAT_POLL, static_cast<UINT>(g_PollInterval), nullptr);
  return TRUE;
}

void CChatDialog::StoreLayoutMargins() {
  // Distances are taken from the client area, so that the first WM_SIZE leaves every
  // control where the template put it.
  CRect client;
  GetClientRect(&client);
  ClientToScreen(&client);
  auto place = [](const CWnd& control) {
    CRect r;
    control.GetWindowRect(&r);
    return r;
  };
  const CRect history = place(m_history);
  const CRect input = place(m_input);
  const CRect button = place(*GetDlgItem(kSayId));
  const CRect players = place(m_players);
  m_leftMargin = history.left - client.left;
  m_topMargin = history.top - client.top;
  m_rightMargin = client.right - history.right;
  m_bottomMargin = client.bottom - history.bottom;
  m_inputHeight = input.Height();
  m_inputBottomMargin = client.bottom - input.bottom;
  m_playersWidth = players.Width();
  m_playersRightMargin = client.right - players.right;
  m_buttonHeight = button.Height();
  m_buttonWidth = button.Width();
  m_buttonBottomMargin = client.bottom - button.bottom;
  laidOut_ = true;
}

void CChatDialog::OnDestroy() {
  laidOut_ = false;  // the next window measures its own controls
  CArmenianDialog::OnDestroy();
}

void CChatDialog::OnSize(UINT nType, int cx, int cy) {
  CArmenianDialog::OnSize(nType, cx, cy);
  CWnd* say = GetDlgItem(kSayId);
  // WM_SIZE can arrive while the window is still being created, before there are margins to work
  // with. A minimised window has no useful client size, and the subtractions below would give
  // negative widths.
  if (!laidOut_ || !say || nType == SIZE_MINIMIZED) return;
  CRect client;
  GetClientRect(&client);
  const int w = client.Width();
  const int h = client.Height();
  m_history.MoveWindow(m_leftMargin, m_topMargin, w - m_rightMargin - m_leftMargin,
                       h - m_bottomMargin - m_topMargin, FALSE);
  m_input.MoveWindow(m_leftMargin, h - m_inputBottomMargin - m_inputHeight,
                     w - m_rightMargin - m_leftMargin, m_inputHeight);
  // The list keeps its measured width and follows the right edge: in a client area 500 wide, a
  // list of 100 with a right margin of 10 starts at 390.
  m_players.MoveWindow(w - m_playersRightMargin - m_playersWidth, m_topMargin, m_playersWidth,
                       h - m_bottomMargin - m_topMargin);
  say->MoveWindow(w - m_playersWidth - m_playersRightMargin,
                  h - m_buttonBottomMargin - m_buttonHeight, m_buttonWidth, m_buttonHeight);
  Invalidate();
}

void CChatDialog::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == TIMER_CHAT_POLL) StartChatPoll();
}

void CChatDialog::StartChatPoll() {
  // PollChat works from a copy of the chat position and stores it back at the end, so two polls at
  // once could both deliver the same lines.
  if (m_pollRunning) return;
  m_pollRunning = true;
  // Without a thread no WM_APP_CHAT_RECEIVED will come to lower the flag, and a flag left raised
  // would block the later polls.
  if (!ThreadRegistry::Instance().Start(ChatPollThreadProc, m_hWnd)) m_pollRunning = false;
}

LRESULT CChatDialog::OnChatReceived(WPARAM, LPARAM lParam) {
  // The worker posts this message for a poll without news too, with a null pointer, so the flag is
  // lowered either way.
  m_pollRunning = false;
  std::unique_ptr<CString> text(reinterpret_cast<CString*>(lParam));
  if (text) AppendLines(*text);
  return 0;
}

LRESULT CChatDialog::OnPlayersList(WPARAM, LPARAM lParam) {
  std::unique_ptr<CString> list(reinterpret_cast<CString*>(lParam));
  if (list) SetPlayersList(*list);
  return 0;
}

void CChatDialog::AddToHistory(const CString& shown) {
  m_history.SetWriteMode(kWholeText);
  m_history.SetText(m_history.GetText() + "\n" + shown);
}

void CChatDialog::AppendLines(const CString& text) {
  m_history.SetWriteMode(kWholeText);
  int start = 0;
  while (start < text.GetLength()) {
    int end = text.Find('\n', start);
    // A last piece without a line feed is still taken as a line, up to the end of the text.
    if (end < 0) end = text.GetLength();
    CString shown;
    if (FormatChatLine(text.Mid(start, end - start), shown, false)) AddToHistory(shown);
    start = end + 1;
  }
  m_history.SetSelStart(m_history.GetTextLength());
}

void CChatDialog::SetPlayersList(const CString& list) {
  if (list == m_lastPlayersList) return;
  m_players.SetWriteMode(kWholeText);
  m_players.SetText("");
  m_players.SetWriteMode(kOneRow);
  long row = 0;
  int start = 0;
  // A name is shown only once its ":" is found: "A:B:" fills rows 0 and 1, and text behind the
  // last colon is left out.
  for (int end = list.Find(':'); end >= 0; end = list.Find(':', start)) {
    m_players.SetRow(row++);
    m_players.SetText(list.Mid(start, end - start));
    start = end + 1;
  }
  m_lastPlayersList = list;
}

void CChatDialog::OnOK() {
  // The control bytes are replaced before both showing and sending, so the history holds the same
  // phrase the server gets.
  auto line = std::make_unique<CString>(ChatPhraseToSend(m_input.GetText()));
  CString shown;
  FormatChatLine(*line, shown, true);
  AddToHistory(shown);
  m_history.SetSelStart(m_history.GetTextLength());
  m_input.SetText("");
  // The thread owns the phrase only once it has started; if the start fails, the unique_ptr keeps
  // it and frees it here.
  if (ThreadRegistry::Instance().Start(ChatSendThreadProc, line.get())) line.release();
}

void CChatDialog::OnCancel() { ShowWindow(SW_MINIMIZE); }

void CChatDialog::OnClickSay() { OnOK(); }

UINT ChatPollThreadProc(LPVOID chatWindow) {
  // The worker is given the window handle rather than the dialog object, so it touches no member
  // or control from its own thread.
  HWND window = static_cast<HWND>(chatWindow);
  CString text;
  const bool found = g_Connection.PollChat(text);
  CString* heap = found ? new CString(std::move(text)) : nullptr;
  // When the post fails, for instance because the window is gone, no handler will take the string
  // over, so it is freed here.
  if (!::PostMessageA(window, WM_APP_CHAT_RECEIVED, 0, reinterpret_cast<LPARAM>(heap))) delete heap;
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}

UINT ChatSendThreadProc(LPVOID line) {
  std::unique_ptr<CString> phrase(static_cast<CString*>(line));
  g_Connection.ChatSay(*phrase);
  phrase.reset();
  ThreadRegistry::Instance().Remove(AfxGetThread());
  return 0;
}
