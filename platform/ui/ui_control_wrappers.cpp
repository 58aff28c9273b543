// The wrapper classes of the embedded controls: each method is one InvokeHelper call with
// the control's dispatch id.
#include "afx_controls.h"

namespace d = platform::controls::dispid;

namespace {

// Turns typed C++ calls into Automation property gets, property puts and method calls on the
// embedded controls. InvokeHelper takes its arguments through an ellipsis and reads them by the
// type tags declared here, so the tag, the C++ type passed and the property's own type have to
// agree. Shared helpers cover the string, long, BOOL and colour cases, while float, short and
// multi-argument calls go to InvokeHelper directly. The wrappers cache nothing, so each getter
// asks the control again.
constexpr BYTE kString[] = VTS_BSTR;
constexpr BYTE kLong[] = VTS_I4;
constexpr BYTE kShort[] = VTS_I2;
constexpr BYTE kFloat[] = VTS_R4;
constexpr BYTE kBool[] = VTS_BOOL;
constexpr BYTE kColour[] = VTS_COLOR;
// The VTS_ macros are string literals, so writing them side by side joins them into one list: the
// URL first, then four VARIANT pointers, in the argument order of CBrowser::Navigate.
constexpr BYTE kNavigate[] = VTS_BSTR VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT VTS_PVARIANT;

CString GetString(const CWnd* w, DISPID id) {
  CString result;
  // The cast is needed because InvokeHelper is not const while the getters are. The result goes
  // through an untyped pointer, so VT_BSTR must stay paired with a CString, as VT_I4 is with a
  // long.
  const_cast<CWnd*>(w)->InvokeHelper(id, DISPATCH_PROPERTYGET, VT_BSTR, &result, nullptr);
  return result;
}

long GetLong(const CWnd* w, DISPID id) {
  // Starting at 0 gives a defined answer if the call writes no result.
  long result = 0;
  const_cast<CWnd*>(w)->InvokeHelper(id, DISPATCH_PROPERTYGET, VT_I4, &result, nullptr);
  return result;
}

void PutString(CWnd* w, DISPID id, LPCSTR value) {
  w->InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kString, value);
}
void PutLong(CWnd* w, DISPID id, long value) {
  w->InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kLong, value);
}
void PutBool(CWnd* w, DISPID id, BOOL value) {
  w->InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kBool, value);
}
void PutColour(CWnd* w, DISPID id, COLORREF value) {
  // COLORREF is unsigned; the cast passes the same 32 bits as a signed long, so RGB(255, 0, 0)
  // travels as 255.
  w->InvokeHelper(id, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kColour,
                  static_cast<long>(value));
}

}  // namespace

void CfpBtn::SetFontName(LPCSTR name) { PutString(this, d::kButtonFontName, name); }
void CfpBtn::SetFontSize(float size) {
  // A float is promoted to double in a variable argument list, and the cast spells that out
  // although the tag says VTS_R4.
  InvokeHelper(d::kButtonFontSize, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kFloat,
               static_cast<double>(size));
}
void CfpBtn::SetBackColor(COLORREF colour) { PutColour(this, d::kButtonBackColor, colour); }
void CfpBtn::SetOnScreenKey(BOOL key) { PutBool(this, d::kButtonOnScreenKey, key); }

CString CfpText::GetText() const { return GetString(this, d::kText); }
void CfpText::SetText(LPCSTR text) { PutString(this, d::kText, text); }
long CfpText::GetSelStart() const { return GetLong(this, d::kTextSelStart); }
void CfpText::SetSelStart(long position) { PutLong(this, d::kTextSelStart, position); }
long CfpText::GetSelLength() const { return GetLong(this, d::kTextSelLength); }
void CfpText::SetSelLength(long length) { PutLong(this, d::kTextSelLength, length); }
void CfpText::SetReadOnly(long readOnly) { PutLong(this, d::kTextReadOnly, readOnly); }
void CfpText::SetBackColor(COLORREF colour) { PutColour(this, d::kTextBackColor, colour); }

CString CfpLongInteger::GetText() const { return GetString(this, d::kText); }
void CfpLongInteger::SetText(LPCSTR text) { PutString(this, d::kText, text); }
void CfpLongInteger::SetValueText(LPCSTR text) { PutString(this, d::kNumberValueText, text); }
void CfpLongInteger::SetValue(short value) {
  // The short is promoted to int on the way, but the tag keeps the property at 16 bits: -32768 to
  // 32767.
  InvokeHelper(d::kNumberValue, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, kShort,
               static_cast<int>(value));
}
long CfpLongInteger::GetTypedValue() const {
  long result = 0;
  // Invoked as a method without arguments, not as a property get, so GetLong cannot be used here.
  const_cast<CfpLongInteger*>(this)->InvokeHelper(d::kNumberTyped, DISPATCH_METHOD, VT_I4,
                                                  &result, nullptr);
  return result;
}

CString CFpmemo1::GetText() const { return GetString(this, d::kText); }
void CFpmemo1::SetText(LPCSTR text) { PutString(this, d::kText, text); }
void CFpmemo1::SetWriteMode(long mode) { PutLong(this, d::kMemoWriteMode, mode); }
void CFpmemo1::SetRow(long row) { PutLong(this, d::kMemoRow, row); }
long CFpmemo1::GetTextLength() const { return GetLong(this, d::kMemoTextLength); }
// Shares its dispatch id with CfpText::SetSelStart, so changing that constant affects both
// controls.
void CFpmemo1::SetSelStart(long position) { PutLong(this, d::kTextSelStart, position); }

void CTHBCoolCaption::SetHWnd(long window) { PutLong(this, d::kCaptionHWnd, window); }
CString CTHBCoolCaption::GetText() const { return GetString(this, d::kCaptionText); }
void CTHBCoolCaption::SetText(LPCSTR text) { PutString(this, d::kCaptionText, text); }

void CTHBRotatedLabel::SetBackColor(COLORREF colour) {
  PutColour(this, d::kLinkBackColor, colour);
}
void CTHBRotatedLabel::SetMousePointerHand(BOOL hand) {
  PutBool(this, d::kLinkMousePointerHand, hand);
}
void CTHBRotatedLabel::SetPositionText(long position) {
  PutLong(this, d::kLinkPositionText, position);
}
CString CTHBRotatedLabel::GetHyperlinkURL() const {
  return GetString(this, d::kLinkHyperlinkUrl);
}
void CTHBRotatedLabel::SetHyperlinkURL(LPCSTR url) {
  PutString(this, d::kLinkHyperlinkUrl, url);
}

void CBrowser::Navigate(LPCSTR url, VARIANT* flags, VARIANT* targetFrameName,
                        VARIANT* postData, VARIANT* headers) {
  // VT_EMPTY with a null result means the caller gets no status back from the navigation.
  InvokeHelper(d::kPageNavigate, DISPATCH_METHOD, VT_EMPTY, nullptr, kNavigate, url, flags,
               targetFrameName, postData, headers);
}
