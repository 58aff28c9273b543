/*
 * Copies the settings field by field between a StoredSettings record and the table window and
 * globals. Reading settles the proxy password first, from the record or the store, and only then
 * hands the complete proxy record to SetProxySettings.
 */
#include "table/settings.h"

#include "dialogs/proxy_password_notice.h"
#include "support/login_globals.h"
#include "support/proxy_password.h"
#include "support/proxy_settings.h"
#include "table/child_view.h"
#include "table/settings_file.h"
#include "window_api.h"

void ReadSettings(CChildView& view) {
  StoredSettings settings = ReadSettingsFile(kSettingsFileName);
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) view.m_storedName[seat] = settings.storedName[seat];
  view.m_cardBack = settings.cardBack;
  view.m_fastAnimation = settings.fastAnimation != 0;
  view.m_soundOn = settings.soundOn;
  g_UserName = settings.userName;
  g_UseProxy = settings.useProxy;

  ProxySettings& proxy = settings.proxy;
  if (proxy.password.IsEmpty()) {
    proxy.password = g_ProxyPasswordStore.Fetch();
  } else {
    KeepProxyPassword(proxy.password, ::IsWindow(view.GetSafeHwnd()) != FALSE);
  }
  SetProxySettings(proxy);
}

void WriteSettings(const CChildView& view) {
  StoredSettings settings;
  for (int seat = Seat::You; seat <= Seat::Opponent2; ++seat) settings.storedName[seat] = view.m_storedName[seat];
  settings.cardBack = view.m_cardBack;
  settings.fastAnimation = view.m_fastAnimation ? 1 : 0;
  settings.soundOn = view.m_soundOn;
  settings.userName = g_UserName;
  settings.useProxy = g_UseProxy;
  settings.proxy = g_ProxySettings;
  WriteSettingsFile(kSettingsFileName, settings);
  // Runs whatever WriteSettingsFile returned, so the password reaches the store even when the file
  // could not be replaced. FormatSettings leaves it out of the file.
  g_ProxyPasswordStore.Keep(g_ProxySettings.password);
}
