// The user's login on the game server: the name, kept in settings.dat between runs, and
// the password, held in memory for this run only. The password is never written to a
// file, a log or the screen.
//
// A login worker sets g_LoginOk (and, failing, g_LastError) before it posts its message;
// the window that started it reads them only when that message has arrived.
#pragma once
#include "cstring.h"
#include "win_types.h"

extern CString g_UserName;
extern CString g_Password;
extern BYTE g_LoginOk;      // the last login: 1 accepted, 0 not
extern CString g_LastError;  // why the last login failed, as the player is told
