/*
 * Defines the login's shared state; everything starts empty or zero.
 */
#include "support/login_globals.h"

CString g_UserName;
CString g_Password;
BYTE g_LoginOk = 0;
CString g_LastError;
BYTE g_ShowAd = 0;
CString g_AdAddress;
int g_AdWidth = 0;
int g_AdHeight = 0;
