// The program's string resources: texts registered by id.
#include <mutex>
#include <string>
#include <unordered_map>

#include "afx_wnd.h"

namespace platform::afx {
namespace {

// Maps ids to texts in one process-wide table guarded by a mutex. Registered texts win, and an
// optional lookup function is asked only for ids the table lacks.
struct StringTable {
  std::mutex mutex;
  std::unordered_map<UINT, std::string> texts;
  StringLookup lookup = nullptr;
};

StringTable& Table() {
  static StringTable* table = new StringTable;  // usable from any static initialiser
  return *table;
}

}  // namespace

void SetResourceString(UINT id, const char* text) {
  StringTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  // A null text registers an empty string, so the id counts as found.
  t.texts[id] = text ? text : "";
}

void SetStringLookup(StringLookup lookup) {
  StringTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  t.lookup = lookup;
}

BOOL LoadResourceString(UINT id, CString* text) {
  StringTable& t = Table();
  std::lock_guard<std::mutex> lock(t.mutex);
  const char* found = nullptr;
  if (auto it = t.texts.find(id); it != t.texts.end()) {
    found = it->second.c_str();
  } else if (t.lookup != nullptr) {
    // The lookup runs with the mutex held, so it must not call back into these functions.
    found = t.lookup(id);
  }
  if (found == nullptr) return FALSE;
  // Copying happens under the lock, because a later SetResourceString may replace the stored
  // characters. A null text only tests whether the id exists.
  if (text != nullptr) *text = found;
  return TRUE;
}

}  // namespace platform::afx
