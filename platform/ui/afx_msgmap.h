// Message maps and command routing of the window-class library: CCmdTarget, the map
// tables and the macros that build them.
//
// A class that handles messages declares DECLARE_MESSAGE_MAP() and lists its handlers in
// its .cpp:
//
//   BEGIN_MESSAGE_MAP(CChildView, CWnd)
//     ON_WM_PAINT()
//     ON_WM_TIMER()
//     ON_MESSAGE(WM_APP_BID_SENT, OnBidSent)
//     ON_UPDATE_COMMAND_UI(101, UpdateStatusPane)
//   END_MESSAGE_MAP()
//
// Each entry is a small function that casts the target to the class whose map holds the
// entry and calls the handler with the unpacked message parameters, so a handler with the
// wrong signature does not compile. Handlers are named without class and without '&'
// (ON_MESSAGE(WM_X, OnX)), as for the ON_WM_* entries; they are looked up in the class of
// the map, so a derived class's handler hides its base's.
//
// Lookup: the class's own map first, then its base class's map and so on up to CCmdTarget;
// a window message found nowhere goes to the window's default procedure (CWnd::WindowProc).
#pragma once
#include "afx_object.h"
#include "win_types.h"

class CCmdTarget;
class CCmdUI;
class CWnd;

namespace platform::afx {

// One entry of a message map. A table ends with an entry whose call is null.
struct MessageMapEntry {
  enum Kind : UINT {
    kEnd = 0,
    kMessage,          // a window message: `message`
    kCommand,          // WM_COMMAND with notification `code` from control or command `id`
    kUpdateCommandUI,  // the update request of command `id` (lParam carries the CCmdUI*)
  };
  Kind kind;
  UINT message;
  UINT code;
  UINT id;
  // Calls the handler on the target, which is an object of the map's class; returns the
  // message result.
  LRESULT (*call)(CCmdTarget* target, WPARAM wParam, LPARAM lParam);
};

struct MessageMap {
  const MessageMap* (*base)();  // the base class's map; null for CCmdTarget's
  const MessageMapEntry* entries;
};

// Finds the first entry for a window message in a map chain (null if none).
const MessageMapEntry* FindMessageEntry(const MessageMap* map, UINT message);
// Finds the first command entry of a kind, notification code and id in a map chain.
const MessageMapEntry* FindCommandEntry(const MessageMap* map, MessageMapEntry::Kind kind,
                                        UINT code, UINT id);

// Event-sink maps of hosted controls are defined with the controls; windows only carry the
// virtual CCmdTarget::GetEventSinkMap() and route CN_EVENT commands to the dispatcher that
// the control host installs.
struct EventSinkMap;
using EventDispatcher = BOOL (*)(CCmdTarget* target, UINT controlId, void* event);
void SetEventDispatcher(EventDispatcher dispatcher);

}  // namespace platform::afx

// Notification codes of OnCmdMsg besides the WM_COMMAND codes (CN_COMMAND, BN_CLICKED).
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
constexpr int CN_EVENT = -100;  // a control event; pExtra is the event
constexpr UINT BN_CLICKED = 0;

// Filled by OnCmdMsg instead of calling the handler, when the caller only asks whether a
// handler exists.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
  const platform::afx::MessageMapEntry* pEntry = nullptr;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;
  ~CCmdTarget() override = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // Offers a command to this object's map: nCode is the notification code (CN_COMMAND /
  // BN_CLICKED = 0 for commands and clicks), CN_UPDATE_COMMAND_UI (pExtra = CCmdUI*) or
  // CN_EVENT (pExtra = the control event). TRUE when a handler took it; with
  // pHandlerInfo the handler is only looked up and reported, not called.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  virtual const platform::afx::MessageMap* GetMessageMap() const;
  virtual const platform::afx::EventSinkMap* GetEventSinkMap() const { return nullptr; }

 protected:
  static const platform::afx::MessageMap* GetThisMessageMap();
};

// The object an update handler (ON_UPDATE_COMMAND_UI) receives. Nothing in the layer sends
// update requests; a caller that wants them derives from this class and routes it through
// OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &cmdUI, nullptr).
class CCmdUI {
 public:
  virtual ~CCmdUI() = default;
  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CWnd* m_pOther = nullptr;
  virtual void Enable(BOOL bOn = TRUE) { m_bEnabled = bOn; }
  virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }
  virtual void SetText(LPCSTR lpszText) { m_text = lpszText; }

  BOOL m_bEnabled = TRUE;
  int m_nCheck = 0;
  LPCSTR m_text = nullptr;
};

// Handlers are marked afx_msg in class declarations; it has no meaning for the compiler.
#define afx_msg

// --- Building maps --------------------------------------------------------------------

#define DECLARE_MESSAGE_MAP()                                              \
 protected:                                                                \
  static const ::platform::afx::MessageMap* GetThisMessageMap();           \
  const ::platform::afx::MessageMap* GetMessageMap() const override;       \
                                                                           \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
  const ::platform::afx::MessageMap* theClass::GetMessageMap() const {               \
    return GetThisMessageMap();                                                      \
  }                                                                                  \
  const ::platform::afx::MessageMap* theClass::GetThisMessageMap() {                 \
    using ThisClass [[maybe_unused]] = theClass;                                     \
    using TheBaseClass = baseClass;                                                  \
    static const ::platform::afx::MessageMapEntry kEntries[] = {

#define END_MESSAGE_MAP()                                                            \
      {::platform::afx::MessageMapEntry::kEnd, 0, 0, 0, nullptr}};                   \
    static const ::platform::afx::MessageMap kMap{&TheBaseClass::GetThisMessageMap,  \
                                                  kEntries};                         \
    return &kMap;                                                                    \
  }

// An entry whose handler body sees `self` (ThisClass*), `wParam` and `lParam` and returns
// the message result. Other headers use it to add entry macros of their own.
#define AFX_MAP_ENTRY(kind, message, code, id, body)                                   \
  {::platform::afx::MessageMapEntry::kind, static_cast<UINT>(message),                 \
   static_cast<UINT>(code), static_cast<UINT>(id),                                     \
   [](CCmdTarget* afxTarget, [[maybe_unused]] WPARAM wParam,                           \
      [[maybe_unused]] LPARAM lParam) -> LRESULT {                                     \
     [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(afxTarget);            \
     body                                                                              \
   }},
#define AFX_MSG_ENTRY(message, body) AFX_MAP_ENTRY(kMessage, message, 0, 0, body)

// LRESULT memberFn(WPARAM, LPARAM)
#define ON_MESSAGE(message, memberFn) \
  AFX_MSG_ENTRY(message, return self->memberFn(wParam, lParam);)
// void memberFn()
#define ON_COMMAND(id, memberFn) \
  AFX_MAP_ENTRY(kCommand, WM_COMMAND, CN_COMMAND, id, self->memberFn(); return 0;)
#define ON_BN_CLICKED(id, memberFn) \
  AFX_MAP_ENTRY(kCommand, WM_COMMAND, BN_CLICKED, id, self->memberFn(); return 0;)
// void memberFn(CCmdUI*)
#define ON_UPDATE_COMMAND_UI(id, memberFn)                                   \
  AFX_MAP_ENTRY(kUpdateCommandUI, WM_COMMAND, CN_UPDATE_COMMAND_UI, id,      \
                self->memberFn(reinterpret_cast<CCmdUI*>(lParam)); return 0;)
