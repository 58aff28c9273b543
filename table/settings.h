// The program's settings across runs: read from settings.dat in the current directory
// into the table window and the globals at start-up, written back from them when the
// main window is destroyed (format: table/settings_file.h).
//
// The proxy password goes between runs through the credential store
// (support/proxy_password.h), never through the file. A password that an older file
// holds in clear text is read and moved into the store at once; whenever the file gives
// none (no file, a short file, an empty line), the saved one is taken from the store, so
// that a start from another folder keeps it. When no store can be reached, the password
// lives for this run only; the player is told so once, in Armenian, if the table window
// has a window to show it over.
#pragma once

class CChildView;

inline constexpr const char* kSettingsFileName = "settings.dat";

// At start-up, before the table is first painted: the defaults, then what the file
// holds, into the table window's stored names, card back, animation speed and sound
// switch, and into g_UserName, g_UseProxy and g_ProxySettings.
void ReadSettings(CChildView& view);

// At shutdown: the same settings into the file, replacing it whole, and the proxy
// password into the store. When the file cannot be written the old one stays as it was,
// and this run's settings are lost without a message.
void WriteSettings(const CChildView& view);
