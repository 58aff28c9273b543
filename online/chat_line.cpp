/*
 * Builds the text of a history line from the local time, a name and a message, and cleans phrases
 * before they are sent.
 */
#include "online/chat_line.h"

#include <ctime>

#include "support/login_globals.h"

namespace {

bool IsControlByte(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the "below 0x20" test,
  // blanking letters outside ASCII.
  unsigned char b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

CString ControlBytesAsSpaces(const CString& text) {
  CString shown = text;
  for (char& c : shown.str())
    if (IsControlByte(c)) c = ' ';
  return shown;
}

CString LocalTimeOfDay() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16] = {};
  std::strftime(text, sizeof text, "%H:%M", &local);
  return CString(text);
}

}  // namespace

bool FormatChatLine(const CString& line, CString& out, bool own) {
  out = LocalTimeOfDay() + " [";
  if (own) {
    out += g_UserName + "] " + ControlBytesAsSpaces(line);
    return true;
  }
  // Only the first colon separates the name, so "A:at 10:30" keeps "at 10:30" as its message.
  const int colon = line.Find(':');
  CString name = colon < 0 ? CString() : line.Left(colon);
  CString message = colon < 0 ? line : line.Mid(colon + 1);
  if (name.CompareNoCase(g_UserName) == 0) return false;
  out += ControlBytesAsSpaces(name) + "] " + ControlBytesAsSpaces(message);
  return true;
}

CString ChatPhraseToSend(const CString& typed) { return ControlBytesAsSpaces(typed); }
