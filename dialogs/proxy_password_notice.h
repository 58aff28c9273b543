// Keeping a proxy password that the player has just given (in settings.dat of an older
// version, or in the proxy settings dialog): it goes into the credential store, and when
// the store cannot take it the player is told, once a run, that it is kept until he
// leaves the program. The password itself is never shown.
#pragma once
#include "cstring.h"

// Brings the credential store in line with `password` (g_ProxyPasswordStore) and tells
// the player when it is kept for this run only. `canTell` false: nothing is shown (no
// window to own the message yet) and the player stays to be told later.
void KeepProxyPassword(const CString& password, bool canTell = true);
