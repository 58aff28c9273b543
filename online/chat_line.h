// The lines of the game's chat as the chat window shows them.
//
// A shown line is the local time as "%H:%M", " [", the sender's name, "] " and the
// message. A received line is a name, ":" and a message; a line without ":" has an empty
// name and is all message. The server writes the received lines, so a line whose name is
// the user's own (in any letter case) is the user's own phrase, already shown when it was
// sent, and is not shown again. Control bytes (below 0x20, and 0x7F) never reach the
// history nor the server: they become blanks, so that a pasted line break cannot start
// a second line under another sender's name.
#pragma once
#include "cstring.h"

// Formats one line of chat for the history into `out`. own: `line` is the user's own
// phrase, shown under g_UserName. False when the line is not to be shown.
bool FormatChatLine(const CString& line, CString& out, bool own);

// The phrase as it is sent and shown: `typed` with blanks for its control bytes.
CString ChatPhraseToSend(const CString& typed);
