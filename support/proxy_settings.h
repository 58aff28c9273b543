// The HTTP proxy that the online client's requests may go through.
//
// g_ProxySettings holds the proxy in force and g_UseProxy whether requests go through it
// at all; the HTTP transport reads both for every request. Both are set on the
// user-interface thread: from settings.dat at start-up, and by the login and proxy
// dialogs. The proxy password lives in the desktop's credential store between runs
// (support/proxy_password.h), never in settings.dat.
//
// Requests run on worker threads and never read the two globals: they take a copy of the
// settings in force, which the user-interface thread replaces as a whole after changing
// either global (SetProxySettings does so itself). So a request sees the old settings or
// the new ones, never half of each.
#pragma once
#include "cstring.h"
#include "win_types.h"

// A value record: copied, never shared. Built with the defaults below.
struct ProxySettings {
  CString address;             // host name or address of the proxy; empty by default
  int port = 3128;
  bool authorisation = false;  // the proxy wants a user name and password
  CString user;
  CString password;
};

extern ProxySettings g_ProxySettings;
extern BYTE g_UseProxy;  // nonzero: requests go through the proxy; 0 at start

// Copies the five fields of `settings` into g_ProxySettings and puts g_UseProxy and them
// in force.
void SetProxySettings(const ProxySettings& settings);

// The settings that requests use.
struct ProxyInForce {
  bool use = false;
  ProxySettings settings;
};
// Puts the current g_UseProxy and g_ProxySettings in force. User-interface thread.
void PublishProxySettings();
// A copy of the settings in force; any thread.
ProxyInForce ProxySettingsInForce();
