// The login and proxy globals as a new process has them, for tests that play several runs
// of the program in one test process.
#pragma once
#include "support/login_globals.h"
#include "support/proxy_settings.h"
#include "support/proxy_password.h"

inline void StartProcess() {
  g_UserName = "";
  g_Password = "";
  g_UseProxy = 0;
  g_ProxySettings = ProxySettings();
  g_ProxyPasswordStore = ProxyPasswordStore();
}
