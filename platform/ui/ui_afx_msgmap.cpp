// Message-map lookup and command routing of CCmdTarget.
#include "afx_msgmap.h"

#include <atomic>

// Finds handlers by walking a class's message map and then the maps of its bases, so an entry in a
// derived class hides the same entry in a base. OnCmdMsg looks up commands and update requests
// this way and calls the entry or merely reports it. Events bypass the maps and go to the one
// dispatcher set through SetEventDispatcher.
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace platform::afx {
namespace {

// Atomic, so one thread may store a dispatcher while another reads it; null means that events are
// not handled.
std::atomic<EventDispatcher> g_eventDispatcher{nullptr};

}  // namespace

const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message) {
  for (; map != nullptr; map = map->base ? map->base() : nullptr) {
    // A null call pointer ends the table, so each real entry needs a handler.
    for (const MessageMapEntry* e = map->entries; e->call != nullptr; ++e) {
      if (e->kind == MessageMapEntry::kMessage && e->message == message) return e;
    }
  }
  return nullptr;
}

const MessageMapEntry* FindCommandEntry(const MessageMap* map, MessageMapEntry::Kind kind,
                                        UINT code, UINT id) {
  for (; map != nullptr; map = map->base ? map->base() : nullptr) {
    for (const MessageMapEntry* e = map->entries; e->call != nullptr; ++e) {
      if (e->kind == kind && e->id == id && e->code == code) return e;
    }
  }
  return nullptr;
}

void SetEventDispatcher(EventDispatcher dispatcher) { g_eventDispatcher.store(dispatcher); }

}  // namespace platform::afx

using platform::afx::MessageMap;
using platform::afx::MessageMapEntry;

const MessageMap* CCmdTarget::GetThisMessageMap() {
  // This is the root of the chain: it has no entries and no base, which stops the walk.
  static const MessageMapEntry kEntries[] = {{MessageMapEntry::kEnd, 0, 0, 0, nullptr}};
  static const MessageMap kMap{nullptr, kEntries};
  return &kMap;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                          AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (nCode == CN_EVENT) {
    platform::afx::EventDispatcher dispatch = platform::afx::g_eventDispatcher.load();
    // A caller passing pHandlerInfo wants an entry reported, and events have none.
    if (dispatch == nullptr || pHandlerInfo != nullptr) return FALSE;
    return dispatch(this, nID, pExtra);
  }
  const MessageMapEntry* entry =
      nCode == CN_UPDATE_COMMAND_UI
          ? platform::afx::FindCommandEntry(GetMessageMap(), MessageMapEntry::kUpdateCommandUI,
                                            static_cast<UINT>(CN_UPDATE_COMMAND_UI), nID)
          : platform::afx::FindCommandEntry(GetMessageMap(), MessageMapEntry::kCommand,
                                            static_cast<UINT>(nCode), nID);
  if (entry == nullptr) return FALSE;
  // Query only: the target and entry are filled in and the handler does not run.
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pEntry = entry;
    return TRUE;
  }
  // pExtra travels in the lParam position. The command counts as handled whatever the handler
  // returns.
  entry->call(this, 0, reinterpret_cast<LPARAM>(pExtra));
  return TRUE;
}
