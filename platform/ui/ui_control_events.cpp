// Control events: a control fires an event to the object of its parent window, whose
// event-sink map (and its base classes' maps) names the handler for the control's id.
#include "afx_controls.h"

namespace platform::afx {
namespace {

BOOL DispatchToSinkMap(CCmdTarget* target, UINT controlId, void* event) {
  const auto* e = static_cast<const ControlEvent*>(event);
  if (!target || !e) return FALSE;
  const EventSinkEntry* entry = FindEventEntry(target->GetEventSinkMap(), controlId, e->dispid);
  if (!entry) return FALSE;
  entry->call(target, controlId);
  return TRUE;
}

}  // namespace

const EventSinkEntry* FindEventEntry(const EventSinkMap* map, UINT controlId, DISPID dispid) {
  for (; map != nullptr; map = map->base ? map->base() : nullptr) {
    for (const EventSinkEntry* e = map->entries; e->call != nullptr; ++e)
      if (e->controlId <= controlId && controlId <= e->lastControlId && e->dispid == dispid)
        return e;
  }
  return nullptr;
}

BOOL FireControlEvent(HWND control, DISPID dispid) {
  static const bool installed = [] {
    SetEventDispatcher(DispatchToSinkMap);
    return true;
  }();
  (void)installed;
  if (!::IsWindow(control)) return FALSE;
  CWnd* parent = CWnd::FromHandlePermanent(::GetParent(control));
  if (!parent) return FALSE;
  ControlEvent event{dispid, control};
  UINT id = static_cast<UINT>(::GetDlgCtrlID(control));
  return parent->OnCmdMsg(id, CN_EVENT, &event, nullptr);
}

}  // namespace platform::afx
