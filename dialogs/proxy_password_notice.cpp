/*
 * Stores the password first, whether or not a message may be shown.
 */
#include "dialogs/proxy_password_notice.h"

#include "armscii.h"
#include "dialogs/show_armenian_message.h"
#include "support/proxy_password.h"

void KeepProxyPassword(const CString& password, bool canTell) {
  bool kept = g_ProxyPasswordStore.Keep(password);
  // canTell is tested first, so when it is false TellKeptForRun is not even called.
  if (!canTell || !g_ProxyPasswordStore.TellKeptForRun(password, kept)) return;
  CString text = "Գաղտնաբառերի պահոցը հասանելի չէ։\nՊրոքսիի գաղտնաբառը կհիշվի մինչև ելքը։"_arm;
  ShowArmenianMessage(text);
}
