/*
 * Offers a message to the modeless dialogs before dispatching it normally.
 */
#include "support/process_message.h"

#include "dialog_message.h"
#include "window_api.h"

int g_NewGameRequested = 0;
std::set<HWND> g_ModelessDialogs;

void ProcessMessage(MSG* msg) {
  g_NewGameRequested = 0;
  bool handled = false;
  for (HWND dialog : g_ModelessDialogs) {
    if (IsDialogMessageA(dialog, msg)) {
      handled = true;
      break;
    }
  }
  if (!handled) {
    TranslateMessage(msg);
    DispatchMessageA(msg);
  }
  // Tested on both paths: IsDialogMessageA dispatches messages itself, so a dialog's handler may
  // set the flag.
  if (g_NewGameRequested == 1) throw NewGameStarted();
}
