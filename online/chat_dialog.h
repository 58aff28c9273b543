// The chat window of an online game: the history of the game's chat, the list of the
// players in the game, the line to send and the button "Ասել" (say).
//
// A resizable modeless popup of the table window. The object lives as long as the table
// window; its window is made for each partner search and destroyed at the next game's
// start, a cancelled search or a board reset. While the window exists it polls the
// game's chat every g_PollInterval ms on a worker thread, one poll at a time, and adds
// every new line to the history with the local time and the sender (online/chat_line.h).
// The button and Enter show the typed line at once under the user's name, empty the
// input and send the line on a worker thread of its own. Esc and the close box only
// minimise the window; it keeps polling. Growing the window widens the history and the
// input, and keeps the players list and the button at their distance from the right and
// bottom edges.
//
// The controls are touched on the user-interface thread only: the poll thread and the
// connection's names poll hand their text over as a heap CString in WM_APP_CHAT_RECEIVED
// and WM_APP_PLAYERS_LIST, whose handlers take it over and free it.
#pragma once
#include "cstring.h"
#include "dialogs/armenian_dialog.h"

constexpr UINT_PTR TIMER_CHAT_POLL = 1626;

class CChatDialog : public CArmenianDialog {
 public:
  enum { IDD = 185 };
  static constexpr int kCaptionId = 1075;
  static constexpr int kHistoryId = 1129;
  static constexpr int kPlayersId = 1130;
  static constexpr int kInputId = 1131;
  static constexpr int kSayId = 1106;

  explicit CChatDialog(CWnd* pParent = nullptr);

  // Adds every line of received chat text (lines ending in "\n") to the history.
  void AppendLines(const CString& text);
  // Shows a players list: names each ended by ":". Nothing when it equals the last list
  // shown by this object (also in an earlier window).
  void SetPlayersList(const CString& list);
  // Starts one poll of the chat, unless one is under way.
  void StartChatPoll();

  BOOL OnInitDialog() override;
  void OnOK() override;      // sends the typed line
  void OnCancel() override;  // minimises the window

  void OnClickSay();  // OnOK

  CFpmemo1 m_history;
  CFpmemo1 m_players;
  CfpText m_input;

  CString m_lastPlayersList;
  // Distances of the controls from the client area's edges, in pixels, as the template
  // places them; measured when the window is made.
  int m_leftMargin = 0;
  int m_topMargin = 0;
  int m_bottomMargin = 0;
  int m_rightMargin = 0;
  int m_inputBottomMargin = 0;
  int m_inputHeight = 0;
  int m_playersRightMargin = 0;
  int m_playersWidth = 0;
  int m_buttonBottomMargin = 0;
  int m_buttonHeight = 0;
  int m_buttonWidth = 0;
  bool m_pollRunning = false;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnChatReceived(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPlayersList(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()
  DECLARE_EVENTSINK_MAP()

 private:
  void StoreLayoutMargins();
  // Adds one formatted line to the history and scrolls it into view.
  void AddToHistory(const CString& shown);

  bool laidOut_ = false;  // the margins are measured: OnSize may move the controls
};

// Worker threads of the chat window, started through the thread registry. The poll takes
// the chat window; the send takes a heap CString with the phrase, which it frees.
UINT ChatPollThreadProc(LPVOID chatWindow);
UINT ChatSendThreadProc(LPVOID line);
