// The controls' own machinery, shared by the ui_control_*.cpp and ui_dialog*.cpp files of
// the layer. Layer-internal: only platform/ includes this header.
//
// Every control kind is a window class of the layer whose windows each own one Control
// object (made at WM_NCCREATE, deleted after WM_NCDESTROY once no message of it is being
// handled any more, so a handler may destroy its own window safely). Properties and
// methods reach the object through Invoke.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "afx_controls.h"
#include "dialog_template.h"
#include "gdi_api.h"
#include "window_api.h"

namespace platform::controls {

namespace dialogs = platform::dialogs;

// ---------------------------------------------------------------------------------------
// Values passed to and from controls

struct Value {
  VARTYPE vt = VT_EMPTY;
  long number = 0;     // VT_I2, VT_I4, VT_BOOL
  double real = 0;     // VT_R4
  std::string text;    // VT_BSTR
  const VARIANT* variant = nullptr;  // VTS_PVARIANT arguments

  static Value Long(long v) { Value r; r.vt = VT_I4; r.number = v; return r; }
  static Value Bool(bool v) { Value r; r.vt = VT_BOOL; r.number = v ? 1 : 0; return r; }
  static Value Text(std::string v) { Value r; r.vt = VT_BSTR; r.text = std::move(v); return r; }

  // The value as a number (numbers and reals; a text that is a decimal number).
  bool AsLong(long* out) const;
  bool AsReal(double* out) const;
  // The value as text (texts; numbers in decimal).
  bool AsText(std::string* out) const;
};

// ---------------------------------------------------------------------------------------
// Controls

// What a template gives the control it creates (lpCreateParams of its window).
struct CreateParams {
  const dialogs::ControlTemplate* tmpl = nullptr;  // null for CreateControl
  dialogs::FontSpec dialogFont{};  // used when the control has no font of its own
};

class Control {
 public:
  Control(HWND hwnd, const CreateParams& params);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND hwnd() const { return hwnd_; }
  bool alive() const { return alive_; }

  // The window procedure of the kind; the default is DefWindowProcA.
  virtual LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam);
  // Property get / put and methods; false when the control has no such member or the
  // value does not fit.
  virtual bool Get(DISPID id, Value* out);
  virtual bool Put(DISPID id, const Value& value);
  virtual bool Call(DISPID id, const std::vector<Value>& args, Value* out);

 protected:
  // The control's font (template font, else the dialog font); replaces it when changed.
  HFONT Font();
  void SetFontSpec(const dialogs::FontSpec& spec);
  void SetFontFace(const std::string& face);
  void SetFontPoints(double points);
  const dialogs::FontSpec& font_spec() const { return font_; }
  int Id() const { return GetDlgCtrlID(hwnd_); }
  bool Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
  void Redraw() { InvalidateRect(hwnd_, nullptr, TRUE); }
  // WM_COMMAND with a notification code to the parent.
  void Notify(UINT code);
  RECT ClientRect() const;

  HWND hwnd_;
  const dialogs::ControlTemplate* tmpl_;

 private:
  friend LRESULT ControlProc(HWND, UINT, WPARAM, LPARAM);
  friend class ControlHold;
  dialogs::FontSpec font_{};
  std::string fontFace_;  // storage of font_.face when changed at run time
  HFONT hfont_ = nullptr;
  int depth_ = 0;
  bool alive_ = true;
};

// The pushed-in look of a button-like control and the presses that act on it: a press of
// the left mouse button shows the control pushed in while the pointer stays on it and acts
// when released there; Space held down pushes it in and acts on release.
class ButtonPress {
 public:
  explicit ButtonPress(HWND hwnd) : hwnd_(hwnd) {}

  bool pushed() const { return pushed_; }
  bool tracking() const { return tracking_; }
  // Shows the control pushed in or not (redrawn on a change).
  void SetPushed(bool pushed);
  // Starts a mouse press (WM_LBUTTONDOWN, after any change of focus): captures the mouse.
  void Begin();
  // Follows the press: WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED and Space in
  // WM_KEYDOWN / WM_KEYUP; other messages are passed over. True when the press ended on
  // the control: then the control acts.
  bool Follow(UINT msg, WPARAM wParam, LPARAM lParam);
  // Forgets a held Space (the focus moved); the control stays pushed only during a mouse
  // press.
  void DropKeys();
  // Ends any press without acting (the control was disabled).
  void Cancel();

 private:
  HWND hwnd_;
  bool pushed_ = false;
  bool tracking_ = false;
  bool spaceDown_ = false;
};

// Keeps a control object alive while code outside its window procedure (a popup of the
// control) runs one of its methods: deletion waits until the hold ends.
class ControlHold {
 public:
  explicit ControlHold(Control* c) : c_(c) { ++c_->depth_; }
  ~ControlHold() {
    if (--c_->depth_ == 0 && !c_->alive_) delete c_;
  }
  ControlHold(const ControlHold&) = delete;
  ControlHold& operator=(const ControlHold&) = delete;

 private:
  Control* c_;
};

// The window procedure of every control class.
LRESULT ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The control of a window of the layer's control classes, or null.
Control* ControlOf(HWND hwnd);

// The window class of a kind (registered on first use).
LPCSTR ClassNameOf(dialogs::ControlKind kind);
// Creates a template control as a child of a dialog; null if the window could not be made.
HWND CreateTemplateControl(HWND dialog, const dialogs::ControlTemplate& control,
                           const dialogs::FontSpec& dialogFont);
// A property get / put or a method of a control window; false when nothing was done.
bool Invoke(HWND hwnd, DISPID id, WORD flags, const std::vector<Value>& args, Value* result);
// Stores a result as the caller's type wants it (see afx_controls.h).
void StoreResult(const Value& result, VARTYPE vtRet, void* pvRet);

// The kinds (one factory per kind, in its own file).
std::unique_ptr<Control> MakePushButton(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakeTextBox(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakeLongIntegerBox(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakeMemo(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakeCaptionPainter(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakeLinkLabel(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakePageView(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakeButton(HWND hwnd, const CreateParams& params);  // radio, check
std::unique_ptr<Control> MakeComboBox(HWND hwnd, const CreateParams& params);
std::unique_ptr<Control> MakeStaticBitmap(HWND hwnd, const CreateParams& params);

// ---------------------------------------------------------------------------------------
// Caption painters: the title a painter shows for a top-level window, if one is attached.

bool CaptionTitleOf(HWND window, std::string* title, HFONT* font);
// Draws the caption title of a dialog with its painter's text over the default one (the
// dialog class calls it after the default WM_NCPAINT). Nothing without a painter.
void PaintCaptionTitle(HWND window);

// ---------------------------------------------------------------------------------------
// The dialog manager's view of a dialog's controls (ui_dialogmsg.cpp)

// The controls of the group `control` belongs to, in template order: from the nearest
// control at or before it with WS_GROUP (or the first child) up to the next WS_GROUP.
std::vector<HWND> GroupOf(HWND control);
// Answers of WM_GETDLGCODE.
LRESULT DialogCodeOf(HWND control);
// The dialog's direct child that is or holds hwnd, or null.
HWND DirectChildOf(HWND dialog, HWND hwnd);
// The next (backwards: previous) usable tab stop after `from` (null: from the start or
// the end), wrapping round; a radio button gives way to the checked one of its group.
HWND NextTabStop(HWND dialog, HWND from, bool backwards);

// The name of the dialog window class (registered on first use through the class
// library, so its windows attach to their CDialog objects); null if it cannot be made.
LPCSTR DialogClassName();

// An exchange of CDataExchange that failed (thrown by Fail, caught by UpdateData).
struct DataExchangeFailure {};

// ---------------------------------------------------------------------------------------
// Drawing helpers

HFONT MakeFont(const dialogs::FontSpec& spec);
std::string WindowText(HWND hwnd);
// Width of the first n bytes of a text in a font, and the font's cell height.
int TextWidth(HFONT font, const std::string& text, size_t n);
int FontHeight(HFONT font);
// The shift key is held (as the input router last saw it).
bool ShiftDown();
void FillSolid(HDC dc, const RECT& r, COLORREF colour);
// A one-pixel ring: top and left edges in one colour, bottom and right in the other.
void DrawRing(HDC dc, const RECT& r, COLORREF topLeft, COLORREF bottomRight);
// Text of a control: transparent background, the font and colour given.
void DrawLabel(HDC dc, HFONT font, const std::string& text, RECT r, UINT format, COLORREF colour);
// Classic three-dimensional edges, two pixels wide: raised (buttons) and sunken (fields).
void DrawRaisedEdge(HDC dc, const RECT& r);
void DrawSunkenEdge(HDC dc, const RECT& r);
// A rectangle of dotted pixels (the focus mark).
void DrawFocusMark(HDC dc, const RECT& r);
// A colour given as a system colour index (0x80000000 | index) or as RGB.
COLORREF ResolveColour(COLORREF colour);

}  // namespace platform::controls
