/*
 * Holds the editable proxy globals and a separate snapshot for requests. Publishing replaces the
 * snapshot under a mutex, and readers copy it under the same mutex.
 */
#include "support/proxy_settings.h"

#include <mutex>

ProxySettings g_ProxySettings;
BYTE g_UseProxy = 0;

void SetProxySettings(const ProxySettings& settings) {
  g_ProxySettings.address = settings.address;
  g_ProxySettings.port = settings.port;
  g_ProxySettings.authorisation = settings.authorisation;
  g_ProxySettings.user = settings.user;
  g_ProxySettings.password = settings.password;
  PublishProxySettings();
}

namespace {
std::mutex g_inForceLock;
ProxyInForce g_inForce;
}  // namespace

void PublishProxySettings() {
  ProxyInForce next;
  next.use = g_UseProxy != 0;
  next.settings = g_ProxySettings;
  std::lock_guard<std::mutex> hold(g_inForceLock);
  g_inForce = next;
}

ProxyInForce ProxySettingsInForce() {
  std::lock_guard<std::mutex> hold(g_inForceLock);
  // The returned copy is made before the lock is released, so a concurrent publish cannot change
  // it midway.
  return g_inForce;
}
