// The controls' machinery: the window classes of the control kinds and the one window
// procedure that hands each message to the window's Control object, the objects'
// lifetime, values, InvokeHelper / GetProperty / SetProperty / CreateControl of CWnd, and
// the drawing helpers the controls share.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "control_core.h"
#include "gdi_surface.h"
#include "window_core.h"

namespace platform::controls {
namespace {

using dialogs::ControlKind;

// Holds the live control of each window, from WM_NCCREATE until WM_NCDESTROY. The map itself is
// never deleted, so lookups still work during static destruction.
std::unordered_map<HWND, Control*>& Registry() {
  static auto* registry = new std::unordered_map<HWND, Control*>();
  return *registry;
}

struct KindInfo {
  ControlKind kind;
  const char* className;
  std::unique_ptr<Control> (*make)(HWND, const CreateParams&);
  LPCSTR cursor;
};

// The two "Button" rows share a class name, so KindOfWindow returns the first for both. That does
// no harm because their maker is the same, and the object tells radio from check by the window
// style.
const KindInfo kKinds[] = {
    {ControlKind::kPushButton, "platform.PushButton", MakePushButton, IDC_ARROW},
    {ControlKind::kTextBox, "platform.TextBox", MakeTextBox, IDC_IBEAM},
    {ControlKind::kLongIntegerBox, "platform.NumberBox", MakeLongIntegerBox, IDC_IBEAM},
    {ControlKind::kMemo, "platform.Memo", MakeMemo, IDC_ARROW},
    {ControlKind::kCaptionPainter, "platform.CaptionPainter", MakeCaptionPainter, IDC_ARROW},
    {ControlKind::kLinkLabel, "platform.LinkLabel", MakeLinkLabel, IDC_ARROW},
    {ControlKind::kPageView, "platform.PageView", MakePageView, IDC_ARROW},
    {ControlKind::kAutoRadioButton, "Button", MakeButton, IDC_ARROW},
    {ControlKind::kAutoCheckBox, "Button", MakeButton, IDC_ARROW},
    {ControlKind::kDropDownList, "ComboBox", MakeComboBox, IDC_ARROW},
    {ControlKind::kStaticBitmap, "Static", MakeStaticBitmap, IDC_ARROW},
};

// Goes back from a window to its kind by class name, as the window procedure is shared and gets
// only the handle. A failed GetClassNameA leaves the name empty, which matches no row.
const KindInfo* KindOfWindow(HWND hwnd) {
  char name[64] = {};
  GetClassNameA(hwnd, name, sizeof name);
  for (const KindInfo& k : kKinds)
    if (std::string_view(name) == k.className) return &k;
  return nullptr;
}

void MarkBuiltin(const char* className) {
  for (auto& c : platform::ui::S().classes)
    if (c->name == className) c->builtin = true;
}

// Runs its loop once, on the first call of ClassNameOf, so a class is registered before its name
// is handed out for creating a window.
void RegisterKinds() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const KindInfo& k : kKinds) {
    WNDCLASSA wc;
    wc.style = 0;
    wc.lpfnWndProc = ControlProc;
    wc.hCursor = LoadCursorA(nullptr, k.cursor);
    wc.lpszClassName = k.className;
    RegisterClassA(&wc);  // "Button" appears twice: the second registration is refused
    MarkBuiltin(k.className);
  }
}

// Takes the va_list by pointer so that the caller's position moves on with each argument. The type
// read must be the promoted one: a short arrives as int and a float as double.
Value ReadArg(BYTE type, va_list* ap) {
  Value v;
  switch (type) {
    case VT_I2:
      v.vt = VT_I2;
      v.number = static_cast<short>(va_arg(*ap, int));
      break;
    case VT_I4:
      v.vt = VT_I4;
      v.number = va_arg(*ap, long);
      break;
    case VT_R4:
      v.vt = VT_R4;
      v.real = va_arg(*ap, double);
      break;
    case VT_BSTR: {
      const char* s = va_arg(*ap, const char*);
      v.vt = VT_BSTR;
      v.text = s ? s : "";
      break;
    }
    case VT_BOOL:
      v.vt = VT_BOOL;
      v.number = va_arg(*ap, int) != 0 ? 1 : 0;
      break;
    // VT_BYREF does not fit in a byte, so parameter lists mark a reference with 0x40 instead; the
    // full flag is put back in the value here.
    case VT_VARIANT | 0x40:  // by reference, as a parameter byte
      v.vt = VT_VARIANT | VT_BYREF;
      v.variant = va_arg(*ap, const VARIANT*);
      break;
    default:
      // The size of an unknown argument is not known, so nothing is taken from the list and the
      // empty type tells the caller to stop.
      v.vt = VT_EMPTY;
      break;
  }
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Values

bool Value::AsLong(long* out) const {
  switch (vt) {
    case VT_I2:
    case VT_I4:
    case VT_BOOL:
      *out = number;
      return true;
    case VT_R4:
      *out = static_cast<long>(std::lround(real));
      return true;
    case VT_BSTR: {
      char* end = nullptr;
      long v = std::strtol(text.c_str(), &end, 10);
      // The whole text has to be a decimal number: "12" gives 12, while "12a" and an empty text
      // are refused and leave *out untouched.
      if (text.empty() || *end != '\0') return false;
      *out = v;
      return true;
    }
    default:
      return false;
  }
}

bool Value::AsReal(double* out) const {
  if (vt == VT_R4) {
    *out = real;
    return true;
  }
  long v = 0;
  // Everything but a real goes through AsLong, so the text "12" gives 12.0 but the text "2.5" is
  // refused.
  if (!AsLong(&v)) return false;
  *out = static_cast<double>(v);
  return true;
}

bool Value::AsText(std::string* out) const {
  if (vt == VT_BSTR) {
    *out = text;
    return true;
  }
  long v = 0;
  // A real is refused before AsLong could round it, since the text would then silently lose its
  // fraction.
  if (vt == VT_R4 || !AsLong(&v)) return false;
  *out = std::to_string(v);
  return true;
}

// ---------------------------------------------------------------------------------------
// Control objects

Control::Control(HWND hwnd, const CreateParams& params) : hwnd_(hwnd), tmpl_(params.tmpl) {
  // The template's font wins over the dialog's, and the fixed default serves when neither names a
  // face. Only the pointer to the face is copied here, so the string behind it must outlive its
  // use by this control.
  font_ = params.dialogFont;
  if (tmpl_ && tmpl_->font.face) font_ = tmpl_->font;
  if (!font_.face) font_ = {"MS Sans Serif", 8, false};
}

Control::~Control() {
  if (hfont_) DeleteObject(hfont_);
}

LRESULT Control::Proc(UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd_, msg, wParam, lParam);
}
// The base object knows no properties or methods; false makes Invoke fail, and the caller's result
// variable keeps its value.
bool Control::Get(DISPID, Value*) { return false; }
bool Control::Put(DISPID, const Value&) { return false; }
bool Control::Call(DISPID, const std::vector<Value>&, Value*) { return false; }

HFONT Control::Font() {
  // The font is made at first use and kept; the setters below delete it and clear the handle so
  // that the next call builds a new one.
  if (!hfont_) hfont_ = MakeFont(font_);
  return hfont_;
}

void Control::SetFontSpec(const dialogs::FontSpec& spec) {
  fontFace_ = spec.face ? spec.face : "MS Sans Serif";
  font_ = spec;
  // The assignment above copied the caller's pointer, so the face is pointed at the control's own
  // string again. Unlike the two setters below, this one asks for no repaint, which suits a call
  // from a constructor.
  font_.face = fontFace_.c_str();
  if (hfont_) DeleteObject(hfont_);
  hfont_ = nullptr;
}

void Control::SetFontFace(const std::string& face) {
  fontFace_ = face;
  font_.face = fontFace_.c_str();
  if (hfont_) DeleteObject(hfont_);
  hfont_ = nullptr;
  Redraw();
}

void Control::SetFontPoints(double points) {
  // Written as a negated range so that NaN is refused as well; a size outside the range leaves the
  // font unchanged.
  if (!(points > 0 && points < 200)) return;
  font_.points = points;
  if (hfont_) DeleteObject(hfont_);
  hfont_ = nullptr;
  Redraw();
}

// SendMessage returns only after the parent has handled the notice, and the handler may destroy
// this control. Code that goes on afterwards has to check alive() first.
void Control::Notify(UINT code) {
  HWND parent = GetParent(hwnd_);
  if (parent)
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(Id(), static_cast<int>(code)),
                 reinterpret_cast<LPARAM>(hwnd_));
}

RECT Control::ClientRect() const {
  RECT r{};
  GetClientRect(hwnd_, &r);
  return r;
}

// ---------------------------------------------------------------------------------------
// Presses of button-like controls

void ButtonPress::SetPushed(bool pushed) {
  if (pushed_ == pushed) return;
  pushed_ = pushed;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void ButtonPress::Begin() {
  // The capture makes the release arrive here even if the pointer has left the control by then.
  SetCapture(hwnd_);
  tracking_ = true;
  SetPushed(true);
}

// Returns true just once per completed press, on the release of the mouse button or of Space; the
// control then performs its action.
bool ButtonPress::Follow(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_MOUSEMOVE:
      if (tracking_) {
        RECT r{};
        GetClientRect(hwnd_, &r);
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // Sliding off the control lifts the button and sliding back pushes it again, so pushed_ at
        // the release decides whether the click counts.
        SetPushed(p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom);
      }
      return false;
    case WM_LBUTTONUP: {
      if (!tracking_) return false;
      // Saved before SetPushed clears it. tracking_ is also cleared before the capture is
      // released, so the resulting WM_CAPTURECHANGED finds no press to drop.
      bool act = pushed_;
      tracking_ = false;
      SetPushed(false);
      if (GetCapture() == hwnd_) ReleaseCapture();
      return act;
    }
    case WM_CAPTURECHANGED:
      // Another window took the capture: the press ends without an action.
      if (tracking_ && GetCapture() != hwnd_) {
        tracking_ = false;
        SetPushed(false);
      }
      return false;
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) {
        spaceDown_ = true;
        SetPushed(true);
      }
      return false;
    case WM_KEYUP:
      // A Space that went down elsewhere, or before the focus changed, has no matching press here
      // and is ignored.
      if (wParam != VK_SPACE || !spaceDown_) return false;
      spaceDown_ = false;
      SetPushed(false);
      return true;
    default:
      return false;
  }
}

void ButtonPress::DropKeys() {
  spaceDown_ = false;
  // A mouse press in progress keeps its pushed look, because only the keyboard part is dropped.
  if (!tracking_) SetPushed(false);
}

// Abandons any press without acting: a later release finds neither flag set, and Follow returns
// false.
void ButtonPress::Cancel() {
  spaceDown_ = false;
  if (tracking_ && GetCapture() == hwnd_) ReleaseCapture();
  tracking_ = false;
  pushed_ = false;
}

Control* ControlOf(HWND hwnd) {
  auto& registry = Registry();
  auto it = registry.find(hwnd);
  return it == registry.end() ? nullptr : it->second;
}

LRESULT ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    const KindInfo* kind = KindOfWindow(hwnd);
    // Refusing WM_NCCREATE makes the creation of the window fail.
    if (!kind) return FALSE;
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
    CreateParams params;
    // The parameters lie on the creator's stack and are copied while CreateWindowExA is still
    // running. A creation parameter passed to these classes must therefore be null or point to a
    // CreateParams.
    if (cs && cs->lpCreateParams) params = *static_cast<const CreateParams*>(cs->lpCreateParams);
    Registry()[hwnd] = kind->make(hwnd, params).release();
  }
  Control* c = ControlOf(hwnd);
  if (!c) return DefWindowProcA(hwnd, msg, wParam, lParam);
  // Handling a message can destroy the window, and with it the control; the hold keeps the object
  // usable until Proc has returned.
  ControlHold hold(c);
  if (msg == WM_NCDESTROY) {
    // WM_NCDESTROY is the last message: the handle is forgotten before Proc runs, and alive_ tells
    // calls still on the stack that the window is gone.
    Registry().erase(hwnd);
    c->alive_ = false;
  }
  return c->Proc(msg, wParam, lParam);
}

LPCSTR ClassNameOf(ControlKind kind) {
  RegisterKinds();
  for (const KindInfo& k : kKinds)
    if (k.kind == kind) return k.className;
  return nullptr;
}

HWND CreateTemplateControl(HWND dialog, const dialogs::ControlTemplate& c,
                           const dialogs::FontSpec& dialogFont) {
  LPCSTR cls = ClassNameOf(c.kind);
  if (!cls) return nullptr;
  RECT r = dialogs::ControlRectPixels(c.rect);
  // A local is enough here, since WM_NCCREATE is handled before CreateWindowExA returns.
  CreateParams params{&c, dialogFont};
  return CreateWindowExA(0, cls, c.text ? c.text : "", c.style | WS_CHILD, r.left, r.top,
                         r.right - r.left, r.bottom - r.top, dialog,
                         reinterpret_cast<HMENU>(static_cast<std::intptr_t>(c.id)), nullptr,
                         &params);
}

bool Invoke(HWND hwnd, DISPID id, WORD flags, const std::vector<Value>& args, Value* result) {
  Control* c = ControlOf(hwnd);
  if (!c) return false;
  // A put takes precedence over the other flags and needs exactly one argument.
  if (flags & DISPATCH_PROPERTYPUT) return args.size() == 1 && c->Put(id, args[0]);
  if (flags & DISPATCH_PROPERTYGET) {
    if (args.empty() && c->Get(id, result)) return true;
    // With both the get and method flags set, a name that is not a readable property is tried as a
    // method.
    if (!(flags & DISPATCH_METHOD)) return false;
  }
  if (flags & DISPATCH_METHOD) return c->Call(id, args, result);
  return false;
}

void StoreResult(const Value& result, VARTYPE vtRet, void* pvRet) {
  if (!pvRet || result.vt == VT_EMPTY) return;
  long n = 0;
  double d = 0;
  std::string s;
  // pvRet must point to the type tied to vtRet: a BOOL for VT_BOOL and an already constructed
  // CString for VT_BSTR. A value that cannot be converted leaves it unchanged.
  switch (vtRet) {
    case VT_I4:
      if (result.AsLong(&n)) *static_cast<long*>(pvRet) = n;
      break;
    case VT_I2:
      if (result.AsLong(&n)) *static_cast<short*>(pvRet) = static_cast<short>(n);
      break;
    case VT_BOOL:
      if (result.AsLong(&n)) *static_cast<BOOL*>(pvRet) = n != 0 ? TRUE : FALSE;
      break;
    case VT_R4:
      if (result.AsReal(&d)) *static_cast<float*>(pvRet) = static_cast<float>(d);
      break;
    case VT_BSTR:
      if (result.AsText(&s)) *static_cast<CString*>(pvRet) = CString(s);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------------------------------
// Drawing helpers

HFONT MakeFont(const dialogs::FontSpec& spec) {
  // Points to pixels at 96 per inch: 12 points give 16, and 8 points give 10.67, rounded to 11.
  // The negative height passed below asks for this as the character height, without internal
  // leading.
  int em = static_cast<int>(std::lround(spec.points * 96.0 / 72.0));
  if (em <= 0) em = 11;
  return CreateFontA(-em, 0, 0, 0, spec.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                     spec.face ? spec.face : "MS Sans Serif");
}

std::string WindowText(HWND hwnd) {
  // One extra character makes room for the terminator, which the resize below cuts off again.
  std::string s(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  int n = GetWindowTextA(hwnd, s.data(), static_cast<int>(s.size()));
  s.resize(static_cast<size_t>(n > 0 ? n : 0));
  return s;
}

int TextWidth(HFONT font, const std::string& text, size_t n) {
  if (n > text.size()) n = text.size();
  return static_cast<int>(platform::gdi::MeasureText(font, text.data(), static_cast<int>(n)).cx);
}

int FontHeight(HFONT font) { return static_cast<int>(platform::gdi::MeasureText(font, "", 0).cy); }

bool ShiftDown() { return (platform::ui::MouseKeyState() & MK_SHIFT) != 0; }

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void DrawRing(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight) {
  // The top and left lines stop one pixel short, so the top right and bottom left corners take the
  // bottomRight colour.
  FillSolid(dc, {r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  FillSolid(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  FillSolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillSolid(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void DrawLabel(HDC dc, HFONT font, const std::string& text, RECT r, UINT format,
               COLORREF colour) {
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, colour);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, format);
  // The old font goes back because the DC must not keep a font that its control may delete; the
  // text colour and background mode stay changed.
  SelectObject(dc, old);
}

namespace {
RECT Inner(const RECT& r) { return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}; }
}  // namespace

void DrawRaisedEdge(HDC dc, const RECT& r) {
  DrawRing(dc, r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_3DDKSHADOW));
  DrawRing(dc, Inner(r), GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_BTNSHADOW));
}

void DrawSunkenEdge(HDC dc, const RECT& r) {
  DrawRing(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  DrawRing(dc, Inner(r), GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
}

void DrawFocusMark(HDC dc, const RECT& r) {
  if (r.right - r.left < 2 || r.bottom - r.top < 2) return;
  // Every second pixel is set, giving a dotted frame. Colour 0 is black.
  for (LONG x = r.left; x < r.right; x += 2) {
    SetPixel(dc, x, r.top, 0);
    SetPixel(dc, x, r.bottom - 1, 0);
  }
  for (LONG y = r.top; y < r.bottom; y += 2) {
    SetPixel(dc, r.left, y, 0);
    SetPixel(dc, r.right - 1, y, 0);
  }
}

COLORREF ResolveColour(COLORREF colour) {
  // The high bit marks a system colour, with its index in the low byte: 0x80000005 gives
  // GetSysColor(5). Other values are plain RGB with the top byte cleared.
  if (colour & 0x80000000u) return GetSysColor(static_cast<int>(colour & 0xFF));
  return colour & 0x00FFFFFFu;
}

}  // namespace platform::controls

// ---------------------------------------------------------------------------------------
// CWnd's side

using namespace platform::controls;

void CWnd::InvokeHelper(DISPID dwDispID, WORD wFlags, VARTYPE vtRet, void* pvRet,
                        const BYTE* pbParamInfo, ...) {
  std::vector<Value> args;
  va_list ap;
  va_start(ap, pbParamInfo);
  // The parameter bytes end with a zero; a null list means no arguments.
  for (const BYTE* p = pbParamInfo; p && *p; ++p) {
    Value v = ReadArg(*p, &ap);
    if (v.vt == VT_EMPTY) break;  // an unknown type: the rest cannot be read
    args.push_back(std::move(v));
  }
  va_end(ap);
  Value result;
  // When the call fails, pvRet is not written, so a caller that needs a known value must set it
  // beforehand.
  if (Invoke(m_hWnd, dwDispID, wFlags, args, &result)) StoreResult(result, vtRet, pvRet);
}

void CWnd::GetProperty(DISPID dwDispID, VARTYPE vtProp, void* pvProp) const {
  Value result;
  if (Invoke(m_hWnd, dwDispID, DISPATCH_PROPERTYGET, {}, &result))
    StoreResult(result, vtProp, pvProp);
}

void CWnd::SetProperty(DISPID dwDispID, VARTYPE vtProp, ...) {
  va_list ap;
  va_start(ap, vtProp);
  // Cast to a byte, VT_VARIANT | VT_BYREF would lose its reference flag, so it is passed in the
  // 0x40 form that ReadArg expects.
  Value v = ReadArg(static_cast<BYTE>(vtProp == (VT_VARIANT | VT_BYREF) ? 0x4C : vtProp), &ap);
  va_end(ap);
  if (v.vt == VT_EMPTY) return;
  Value ignored;
  Invoke(m_hWnd, dwDispID, DISPATCH_PROPERTYPUT, {v}, &ignored);
}

BOOL CWnd::CreateControl(LPCSTR pszClass, LPCSTR pszWindowName, DWORD dwStyle,
                         const RECT& rect, CWnd* pParentWnd, UINT nID) {
  platform::dialogs::ControlKind kind;
  // A null or unknown class id returns FALSE before any window is made.
  if (!pszClass || !platform::dialogs::KindOfClassId(pszClass, &kind)) return FALSE;
  LPCSTR cls = ClassNameOf(kind);
  if (!cls) return FALSE;
  CreateParams params;
  return CreateEx(0, cls, pszWindowName ? pszWindowName : "", dwStyle | WS_CHILD, rect,
                  pParentWnd, nID, &params);
}
