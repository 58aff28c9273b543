// The one message step that every message loop of the game runs, and the new-game
// unwinding: a request for a new game abandons every nested loop of the running game at
// once by the exception NewGameStarted, thrown from the step that dispatched the request.
#pragma once
#include <set>

#include "win_types.h"

// Thrown by ProcessMessage when g_NewGameRequested is set after a dispatch; caught by
// reference.
class NewGameStarted {};

// 0 or 1; set to 1 by the new-game request (and by the handlers that catch
// NewGameStarted to pass it on), cleared at the start of every step. User-interface
// thread only.
extern int g_NewGameRequested;

// The modeless dialogs whose keyboard handling (Tab, Enter, Esc) the step serves, in
// ascending handle order. Entries stay after their window is destroyed.
extern std::set<HWND> g_ModelessDialogs;

// One step of a message loop for a message the caller has just retrieved (all windows,
// no filter): the dialogs of g_ModelessDialogs get the first look; otherwise the message
// is translated and dispatched. Throws NewGameStarted when the dispatch requested a new
// game.
void ProcessMessage(MSG* msg);
