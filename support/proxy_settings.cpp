#include "support/proxy_settings.h"

ProxySettings g_ProxySettings;
BYTE g_UseProxy = 0;

void SetProxySettings(const ProxySettings& settings) {
  g_ProxySettings.address = settings.address;
  g_ProxySettings.port = settings.port;
  g_ProxySettings.authorisation = settings.authorisation;
  g_ProxySettings.user = settings.user;
  g_ProxySettings.password = settings.password;
}
