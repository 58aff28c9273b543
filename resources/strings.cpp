#include "resources/strings.h"

namespace {

struct Entry {
  unsigned id;
  const char* text;
};

constexpr Entry kStrings[] = {
    {101, "Vekam iz in progress...                               "},  // best-bid pane width
    {128, "Kemo"},                                                      // frame title
    {57344, "Kemo"},   // application name, caption of plain message boxes
    {57345, " "},      // idle text of the status bar's message pane
};

}  // namespace

const char* FindResourceString(unsigned id) {
  for (const Entry& e : kStrings)
    if (e.id == id) return e.text;
  return nullptr;
}
