// The user's login on the game server: the name, kept in settings.dat between runs, and
// the password, held in memory for this run only. The password is never written to a
// file, a log or the screen.
//
// The login request (online/connection.h) reads the two inputs and writes the outputs
// below; a login worker stores g_LoginOk before it posts its message, and the login
// dialog and the partner search read the outputs only after that message has arrived.
#pragma once
#include "cstring.h"
#include "win_types.h"

extern CString g_UserName;
extern CString g_Password;

// What the last login gave: accepted (1) or not (0), the text shown when it failed, and
// the advertisement window the server asks for (its address without the scheme, its
// size in pixels).
extern BYTE g_LoginOk;
extern CString g_LastError;
extern BYTE g_ShowAd;
extern CString g_AdAddress;
extern int g_AdWidth;
extern int g_AdHeight;
