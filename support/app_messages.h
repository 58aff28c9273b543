// The game's own window messages (numbers from WM_APP).
//
// Worker threads post their results to the window that started them; the dialogs tell
// the table window of a choice after hiding themselves (the new-game question posts, the
// others send). Both parameters are 0 unless a message says otherwise.
#pragma once
#include "win_types.h"

constexpr UINT WM_APP_LOGIN_DONE = WM_APP + 1;          // login thread -> login dialog
constexpr UINT WM_APP_BID_SENT = WM_APP + 3;            // sending threads -> table window
constexpr UINT WM_APP_BID_CHOSEN = WM_APP + 5;          // auction panel -> table (sent)
constexpr UINT WM_APP_MOVE_SENT = WM_APP + 7;
constexpr UINT WM_APP_ANNOUNCEMENT_SENT = WM_APP + 8;
constexpr UINT WM_APP_BOY_SENT = WM_APP + 9;
constexpr UINT WM_APP_SHOW_SENT = WM_APP + 12;
constexpr UINT WM_APP_MY_CARDS_RECEIVED = WM_APP + 14;  // card fetch -> table window
constexpr UINT WM_APP_NAMES_RECEIVED = WM_APP + 15;     // partner search's threads
constexpr UINT WM_APP_SEARCH_LOGIN_DONE = WM_APP + 16;
// To the chat window; lParam is a heap CString* that the receiver frees (chat text: null
// when nothing new came).
constexpr UINT WM_APP_CHAT_RECEIVED = WM_APP + 20;
constexpr UINT WM_APP_PLAYERS_LIST = WM_APP + 21;
// Choices of the modeless dialogs, to the table window.
constexpr UINT WM_APP_CARD_BACK_CHOSEN = WM_APP + 101;   // sent
constexpr UINT WM_APP_NAMES_CHANGED = WM_APP + 102;      // sent
constexpr UINT WM_APP_NEW_GAME = WM_APP + 103;           // posted
constexpr UINT WM_APP_ANIM_SPEED_CHOSEN = WM_APP + 104;  // sent
