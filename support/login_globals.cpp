#include "support/login_globals.h"

CString g_UserName;
CString g_Password;
BYTE g_LoginOk = 0;
CString g_LastError;
