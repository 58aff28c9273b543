// The user's login on the game server: the name, kept in settings.dat between runs, and
// the password, held in memory for this run only. The password is never written to a
// file, a log or the screen.
#pragma once
#include "cstring.h"

extern CString g_UserName;
extern CString g_Password;
