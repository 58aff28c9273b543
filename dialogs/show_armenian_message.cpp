/*
 * Builds the message box on the stack and runs it modally.
 */
#include "dialogs/show_armenian_message.h"

#include "dialogs/armenian_message_box.h"

void ShowArmenianMessage(CString& text) {
  ArmenianMessageBoxDialog dialog(text, nullptr);
  dialog.DoModal();
}
