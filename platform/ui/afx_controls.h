// The embedded dialog controls of the window-class library: how a window reaches a
// control's properties and methods (CWnd::InvokeHelper with dispatch ids), how a
// control's events reach the handlers of its parent (event-sink maps), and the thin
// wrapper classes of the seven control kinds.
//
// The controls are native widgets of the layer, made for the class identifiers of
// ui/dialog_template.h, either by a dialog template or by CWnd::CreateControl:
//
//   push button   {3DFEC5B1-...}  CfpBtn          Click event; caption, font, back colour;
//                                                 as an on-screen key it never takes the
//                                                 keyboard focus
//   text box      {5F3EEC30-...}  CfpText         one line of text, caret and selection,
//                                                 typing, read-only, back colour, password
//                                                 character (design-time)
//   number box    {DD55D13F-...}  CfpLongInteger  a text box that takes digits only and
//                                                 gives the typed number
//   memo          {10FEBB11-...}  CFpmemo1        lines of text, rewritten whole or row by
//                                                 row, scrolled to show the caret
//   caption       {62538F63-...}  CTHBCoolCaption paints the title bar of the dialog it is
//                                                 given (while hidden or 0 x 0 itself too)
//   link label    {7A277A20-...}  CTHBRotatedLabel a text that opens its address through
//                                                 ShellExecuteA when clicked
//   page view     {8856F961-...}  CBrowser        a bordered area that remembers the
//                                                 address it was sent to
//
// Strings pass as ArmSCII-8 bytes: string arguments (VT_BSTR) are `const char*`, string
// results are written to a CString. Other arguments: VT_I4 `long`, VT_I2 `int` (a short,
// promoted), VT_R4 `double` (a float, promoted), VT_BOOL `BOOL`, VTS_PVARIANT `VARIANT*`.
// Results: VT_I4 `long*`, VT_I2 `short*`, VT_R4 `float*`, VT_BOOL `BOOL*`, VT_BSTR
// `CString*`. A property a control does not have, or a put of the wrong type, changes
// nothing and leaves the result untouched.
//
// Event-sink maps: a class that handles control events declares DECLARE_EVENTSINK_MAP()
// and lists its handlers in its .cpp,
//
//   BEGIN_EVENTSINK_MAP(CWhatDialog, CDialog)
//     ON_EVENT(CWhatDialog, 1084, DISPID_CLICK, OnClickSorry, VTS_NONE)
//   END_EVENTSINK_MAP()
//
// A control fires an event to its parent window's object: the command goes through the
// parent's OnCmdMsg (code CN_EVENT), which looks the (control id, dispatch id) pair up in
// the object's sink map, then in its base classes' maps; the first entry that covers the
// id wins. Handlers take no arguments, except those of a range of controls (controls made
// at run time with consecutive ids), which take the id of the control that fired:
//
//     ON_EVENT_RANGE(CYourNameDialog, 3500, 3538, DISPID_CLICK, OnClickLetter, VTS_NONE)
//     void CYourNameDialog::OnClickLetter(UINT id);
#pragma once
#include <cstdint>

#include "afx_wnd.h"
#include "cstring.h"

// ---------------------------------------------------------------------------------------
// Value types, dispatch flags, parameter strings

constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R4 = 4;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;
constexpr VARTYPE VT_BYREF = 0x4000;

constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;
constexpr WORD DISPATCH_PROPERTYPUT = 4;

// Dispatch id of the Click event of every control that reports clicks.
constexpr DISPID DISPID_CLICK = -600;

// Argument type lists: one byte per argument (VT_BYREF appears as 0x40 in a byte).
#define VTS_NONE ""
#define VTS_I2 "\x02"
#define VTS_I4 "\x03"
#define VTS_R4 "\x04"
#define VTS_BSTR "\x08"
#define VTS_BOOL "\x0B"
#define VTS_COLOR "\x03"
#define VTS_HANDLE "\x03"
#define VTS_PVARIANT "\x4C"

// A value of one of the types above; only optional arguments are passed this way (an
// empty VARIANT is an argument left out).
struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  long lVal = 0;
  short iVal = 0;
  float fltVal = 0;
  BOOL boolVal = FALSE;
  const char* bstrVal = nullptr;
};
inline void VariantInit(VARIANT* v) { *v = VARIANT{}; }

// ---------------------------------------------------------------------------------------
// Event-sink maps

namespace platform::afx {

struct EventSinkEntry {
  UINT controlId;      // the first control of the entry
  UINT lastControlId;  // its last control: controlId for an entry of one control
  DISPID dispid;
  void (*call)(CCmdTarget* target, UINT controlId);  // null ends a table
};

struct EventSinkMap {
  const EventSinkMap* (*base)();  // the base class's map; may return null
  const EventSinkEntry* entries;
};

// The event a control passes to OnCmdMsg (as pExtra with CN_EVENT).
struct ControlEvent {
  DISPID dispid = 0;
  HWND control = nullptr;
};

// The entry for an event of a control in a map chain, or null.
const EventSinkEntry* FindEventEntry(const EventSinkMap* map, UINT controlId, DISPID dispid);
// Fires an event of a control window: offers it to the object of the control's parent
// window. TRUE when a handler ran. The handler may destroy the control's window.
BOOL FireControlEvent(HWND control, DISPID dispid);

// The base map of a class: its own (or inherited) sink map, or none.
template <class T>
const EventSinkMap* BaseEventSinkMap() {
  if constexpr (requires { T::GetThisEventSinkMap(); }) {
    return T::GetThisEventSinkMap();
  } else {
    return nullptr;
  }
}

}  // namespace platform::afx

#define DECLARE_EVENTSINK_MAP()                                            \
 public:                                                                   \
  static const ::platform::afx::EventSinkMap* GetThisEventSinkMap();       \
  const ::platform::afx::EventSinkMap* GetEventSinkMap() const override;   \
                                                                           \
 private:

#define BEGIN_EVENTSINK_MAP(theClass, baseClass)                                       \
  const ::platform::afx::EventSinkMap* theClass::GetEventSinkMap() const {             \
    return GetThisEventSinkMap();                                                      \
  }                                                                                    \
  const ::platform::afx::EventSinkMap* theClass::GetThisEventSinkMap() {               \
    using TheSinkBaseClass = baseClass;                                                \
    static const ::platform::afx::EventSinkEntry kSinkEntries[] = {

// void-or-BOOL theClass::memberFn() for the event `dispid` of control `id`. vtsParams
// must be VTS_NONE: the controls' events have no arguments.
#define ON_EVENT(theClass, id, dispid, memberFn, vtsParams)                             \
  {static_cast<UINT>(id), static_cast<UINT>(id), static_cast<DISPID>(dispid),          \
   [](CCmdTarget* afxTarget, UINT) {                                                   \
     static_assert(sizeof(vtsParams) == 1, "control events have no arguments");        \
     static_cast<theClass*>(afxTarget)->memberFn();                                    \
   }},

// void-or-BOOL theClass::memberFn(UINT id) for the event `dispid` of the controls idFirst
// to idLast (both included); id is the control that fired.
#define ON_EVENT_RANGE(theClass, idFirst, idLast, dispid, memberFn, vtsParams)          \
  {static_cast<UINT>(idFirst), static_cast<UINT>(idLast), static_cast<DISPID>(dispid), \
   [](CCmdTarget* afxTarget, UINT afxId) {                                             \
     static_assert(sizeof(vtsParams) == 1, "control events have no arguments");        \
     static_cast<theClass*>(afxTarget)->memberFn(afxId);                               \
   }},

#define END_EVENTSINK_MAP()                                                            \
      {0, 0, 0, nullptr}};                                                             \
    static const ::platform::afx::EventSinkMap kSinkMap{                               \
        &::platform::afx::BaseEventSinkMap<TheSinkBaseClass>, kSinkEntries};           \
    return &kSinkMap;                                                                  \
  }

// ---------------------------------------------------------------------------------------
// Dispatch ids of the controls' properties and methods

namespace platform::controls::dispid {
// Push button.
constexpr DISPID kButtonBackColor = 38;
constexpr DISPID kButtonOnScreenKey = 50;  // TRUE: clicks never take the keyboard focus
constexpr DISPID kButtonFontName = 116;
constexpr DISPID kButtonFontSize = 117;
// Text box (and number box, memo: 0 and 66).
constexpr DISPID kText = 0;
constexpr DISPID kTextBackColor = 7;
constexpr DISPID kTextSelLength = 65;
constexpr DISPID kTextSelStart = 66;  // the caret position
constexpr DISPID kTextReadOnly = 68;
// Number box.
constexpr DISPID kNumberValue = 25;     // short
constexpr DISPID kNumberValueText = 71;
constexpr DISPID kNumberTyped = 106;    // method: the typed number (long)
// Memo.
constexpr DISPID kMemoWriteMode = 42;  // 0: Text is the whole text; 3: Text is row `Row`
constexpr DISPID kMemoRow = 44;
constexpr DISPID kMemoTextLength = 45;
// Caption painter.
constexpr DISPID kCaptionHWnd = 1;
constexpr DISPID kCaptionText = 6;
// Link label.
constexpr DISPID kLinkBackColor = 0x12;
constexpr DISPID kLinkPositionText = 0x15;  // 4: centred; otherwise left-aligned
constexpr DISPID kLinkHyperlinkUrl = 0x73;
constexpr DISPID kLinkMousePointerHand = 0x74;
// Page view.
constexpr DISPID kPageNavigate = 104;
}  // namespace platform::controls::dispid

namespace platform::controls {
// The address a page view was last sent to ("" if none, or for another window).
CString PageViewAddress(HWND pageView);
}  // namespace platform::controls

// ---------------------------------------------------------------------------------------
// Wrapper classes. Each is a CWnd attached to a control (DDX_Control in a dialog's
// DoDataExchange, or CreateControl); every method is one InvokeHelper call.

// Push button.
class CfpBtn : public CWnd {
 public:
  void SetFontName(LPCSTR name);
  void SetFontSize(float size);  // points
  void SetBackColor(COLORREF colour);
  // TRUE: an on-screen key; a click leaves the keyboard focus where it was.
  void SetOnScreenKey(BOOL key);
};

// One-line text box.
class CfpText : public CWnd {
 public:
  CString GetText() const;
  void SetText(LPCSTR text);  // the caret goes to the end, the selection is dropped
  long GetSelStart() const;   // the caret position (0-based, in bytes)
  void SetSelStart(long position);  // also drops the selection
  long GetSelLength() const;
  void SetSelLength(long length);   // selects from the caret position onwards
  void SetReadOnly(long readOnly);  // nonzero: the box takes no typing
  void SetBackColor(COLORREF colour);
};

// Number box.
class CfpLongInteger : public CWnd {
 public:
  CString GetText() const;
  void SetText(LPCSTR text);
  void SetValueText(LPCSTR text);  // as SetText
  void SetValue(short value);      // the text becomes the decimal number
  long GetTypedValue() const;      // the number the box shows (0 if none)
};

// Multi-line box.
class CFpmemo1 : public CWnd {
 public:
  CString GetText() const;
  void SetText(LPCSTR text);
  void SetWriteMode(long mode);  // 0: whole text, 3: one row
  void SetRow(long row);
  long GetTextLength() const;
  void SetSelStart(long position);  // moves the caret there and scrolls it into view
};

// Caption painter.
class CTHBCoolCaption : public CWnd {
 public:
  void SetHWnd(long window);  // a window handle as a number
  void SetHWnd(HWND window) { SetHWnd(static_cast<long>(reinterpret_cast<std::intptr_t>(window))); }
  CString GetText() const;
  void SetText(LPCSTR text);
};

// Link label.
class CTHBRotatedLabel : public CWnd {
 public:
  void SetBackColor(COLORREF colour);
  void SetMousePointerHand(BOOL hand);
  void SetPositionText(long position);
  CString GetHyperlinkURL() const;
  void SetHyperlinkURL(LPCSTR url);
};

// Page view.
class CBrowser : public CWnd {
 public:
  // The optional arguments may be null or empty VARIANTs; they are not used.
  void Navigate(LPCSTR url, VARIANT* flags, VARIANT* targetFrameName, VARIANT* postData,
                VARIANT* headers);
};
