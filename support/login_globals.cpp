#include "support/login_globals.h"

CString g_UserName;
CString g_Password;
