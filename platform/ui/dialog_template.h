// Dialog templates and dialog bitmaps as C++ data.
//
// A template describes one dialog window: its client size in dialog units, its window
// styles, its title, its font and its controls in template order. Template order is the
// z-order of the controls, the order of the Tab key among WS_TABSTOP controls and the
// extent of radio groups (a group runs from a control with WS_GROUP up to the next one).
// Everything is a plain aggregate, so a program's templates can be static constant data:
//
//     constexpr ControlTemplate kControls[] = {
//         PushButton(1001, {10, 20, 60, 17}, "Լավ"_arm).WithFont({"Arial LatArm", 9.0}),
//         AutoCheckBox(1002, {10, 40, 9, 10}).Hidden(),
//     };
//     constexpr DialogTemplate kTemplate{.id = 200, .style = WS_POPUP | WS_CAPTION,
//                                        .cx = 120, .cy = 80, .controls = kControls};
//
// Texts are 8-bit strings as the program holds them (ArmSCII-8). The program registers its
// templates and bitmaps by id; the dialog code of the layer finds them there.
//
// Dialog units use the base units 6 x 13 of the dialogs' 8-point fonts: 4 horizontal
// units are 6 pixels and 8 vertical units are 13 pixels.
#pragma once
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "win_types.h"

namespace platform::dialogs {

// ---------------------------------------------------------------------------------------
// Control kinds and the class identifiers of the embedded (ActiveX) kinds

enum class ControlKind {
  kPushButton,       // embedded: push button, on-screen key
  kTextBox,          // embedded: one-line text box
  kLongIntegerBox,   // embedded: box for a whole number
  kMemo,             // embedded: multi-line text box
  kCaptionPainter,   // embedded: paints the title bar of the dialog it is given
  kLinkLabel,        // embedded: label that opens a web address when clicked
  kPageView,         // embedded: web page view
  kAutoRadioButton,  // standard
  kAutoCheckBox,     // standard
  kDropDownList,     // standard combo box with CBS_DROPDOWNLIST
  kStaticBitmap,     // standard static control with SS_BITMAP
};

inline constexpr char kClsidPushButton[] = "{3DFEC5B1-029C-11D1-8D8E-0000C004958C}";
inline constexpr char kClsidTextBox[] = "{5F3EEC30-022A-11D2-880D-0000C0E5948C}";
inline constexpr char kClsidLongIntegerBox[] = "{DD55D13F-EBF7-11D0-8810-0000C0E5948C}";
inline constexpr char kClsidMemo[] = "{10FEBB11-11CB-11D2-8811-0000C0E5948C}";
inline constexpr char kClsidCaptionPainter[] = "{62538F63-9D1D-11D3-9358-0000B4BDB148}";
inline constexpr char kClsidLinkLabel[] = "{7A277A20-23F3-11D4-9432-0000B4BDB148}";
inline constexpr char kClsidPageView[] = "{8856F961-340A-11D0-A96B-00C04FD705A2}";

// The class identifier of an embedded kind; nullptr for the standard controls.
constexpr const char* ClassIdOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::kPushButton: return kClsidPushButton;
    case ControlKind::kTextBox: return kClsidTextBox;
    case ControlKind::kLongIntegerBox: return kClsidLongIntegerBox;
    case ControlKind::kMemo: return kClsidMemo;
    case ControlKind::kCaptionPainter: return kClsidCaptionPainter;
    case ControlKind::kLinkLabel: return kClsidLinkLabel;
    case ControlKind::kPageView: return kClsidPageView;
    default: return nullptr;
  }
}

// The kind made for a class identifier ("{XXXXXXXX-...}", letters in either case).
// Returns false for an identifier that is not one of the embedded kinds.
bool KindOfClassId(const char* classId, ControlKind* kind);

// ---------------------------------------------------------------------------------------
// Templates

// A font by face name and size in points; `face` nullptr means "the dialog's font" for a
// control. Sizes are points at 96 dpi (8.25 points = an em of 11 pixels).
struct FontSpec {
  const char* face = nullptr;
  double points = 0;
  bool bold = false;
};

// A rectangle in dialog units: top-left corner and size.
struct DluRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// A colour field that holds no colour: the control's own default applies.
inline constexpr COLORREF kDefaultColor = 0xFFFFFFFF;

struct ControlTemplate {
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::kStaticBitmap;
  // For the embedded kinds their class identifier (ClassIdOf(kind)); else nullptr.
  const char* classId = nullptr;
  DluRect rect{};
  // WS_CHILD, WS_VISIBLE, WS_DISABLED, WS_TABSTOP, WS_GROUP, WS_VSCROLL and the kind's own
  // bits (BS_AUTORADIOBUTTON, BS_AUTOCHECKBOX, CBS_DROPDOWNLIST, SS_BITMAP).
  DWORD style = 0;

  // Design-time state.
  // Caption of a button, text of a box, title painted by a caption painter, text of a
  // link label; "" for none.
  const char* text = "";
  FontSpec font{};
  COLORREF backColor = kDefaultColor;
  char passwordChar = 0;                  // text boxes: shown for every character; 0 none
  std::span<const char* const> items{};   // drop-down lists: the items, in order
  int bitmapId = 0;                       // static bitmaps: the bitmap shown
  const char* url = nullptr;              // link labels: the address opened on a click

  constexpr bool IsVisible() const { return (style & WS_VISIBLE) != 0; }
  constexpr bool IsTabStop() const { return (style & WS_TABSTOP) != 0; }
  constexpr bool StartsGroup() const { return (style & WS_GROUP) != 0; }

  // Modifiers for building template data.
  constexpr ControlTemplate Hidden() const { return WithStyle(style & ~WS_VISIBLE); }
  constexpr ControlTemplate Disabled() const { return WithStyle(style | WS_DISABLED); }
  constexpr ControlTemplate Group() const { return WithStyle(style | WS_GROUP); }
  constexpr ControlTemplate TabStop() const { return WithStyle(style | WS_TABSTOP); }
  constexpr ControlTemplate WithFont(FontSpec f) const {
    ControlTemplate c = *this;
    c.font = f;
    return c;
  }
  constexpr ControlTemplate WithBackColor(COLORREF colour) const {
    ControlTemplate c = *this;
    c.backColor = colour;
    return c;
  }
  constexpr ControlTemplate WithPasswordChar(char ch) const {
    ControlTemplate c = *this;
    c.passwordChar = ch;
    return c;
  }
  constexpr ControlTemplate WithUrl(const char* address) const {
    ControlTemplate c = *this;
    c.url = address;
    return c;
  }

 private:
  constexpr ControlTemplate WithStyle(DWORD s) const {
    ControlTemplate c = *this;
    c.style = s;
    return c;
  }
};

struct DialogTemplate {
  int id = 0;
  // WS_POPUP or WS_CHILD, WS_CAPTION, WS_SYSMENU, WS_BORDER, WS_THICKFRAME,
  // WS_MINIMIZEBOX, WS_MAXIMIZEBOX, DS_MODALFRAME, WS_VISIBLE. A template without
  // WS_VISIBLE creates a hidden window; DoModal shows its dialog all the same.
  DWORD style = 0;
  DWORD exStyle = 0;
  int cx = 0;  // client size in dialog units
  int cy = 0;
  const char* title = "";  // the window's text
  FontSpec font{};         // the dialog font; its controls use it unless they have their own
  std::span<const ControlTemplate> controls{};

  // The control with this id, or nullptr (IDC_STATIC finds the first control without id).
  constexpr const ControlTemplate* FindControl(int controlId) const {
    for (const ControlTemplate& c : controls)
      if (c.id == controlId) return &c;
    return nullptr;
  }
};

// Builders with the styles a template gives each kind by default: every control is
// WS_CHILD | WS_VISIBLE; push buttons, boxes, memos, check boxes and lists are tab stops;
// a radio button is a tab stop only as the first of its group (Group().TabStop()).
namespace detail {
constexpr ControlTemplate Make(int id, ControlKind kind, DluRect r, DWORD style,
                               const char* text = "") {
  ControlTemplate c;
  c.id = id;
  c.kind = kind;
  c.classId = ClassIdOf(kind);
  c.rect = r;
  c.style = WS_CHILD | WS_VISIBLE | style;
  c.text = text;
  return c;
}
}  // namespace detail

constexpr ControlTemplate PushButton(int id, DluRect r, const char* caption) {
  return detail::Make(id, ControlKind::kPushButton, r, WS_TABSTOP, caption);
}
constexpr ControlTemplate TextBox(int id, DluRect r) {
  return detail::Make(id, ControlKind::kTextBox, r, WS_TABSTOP);
}
constexpr ControlTemplate LongIntegerBox(int id, DluRect r) {
  return detail::Make(id, ControlKind::kLongIntegerBox, r, WS_TABSTOP);
}
constexpr ControlTemplate Memo(int id, DluRect r) {
  return detail::Make(id, ControlKind::kMemo, r, WS_TABSTOP);
}
constexpr ControlTemplate CaptionPainter(int id, DluRect r, const char* title) {
  return detail::Make(id, ControlKind::kCaptionPainter, r, 0, title);
}
constexpr ControlTemplate LinkLabel(int id, DluRect r, const char* text) {
  return detail::Make(id, ControlKind::kLinkLabel, r, 0, text);
}
constexpr ControlTemplate PageView(int id, DluRect r) {
  return detail::Make(id, ControlKind::kPageView, r, 0);
}
constexpr ControlTemplate AutoRadioButton(int id, DluRect r) {
  return detail::Make(id, ControlKind::kAutoRadioButton, r, BS_AUTORADIOBUTTON);
}
constexpr ControlTemplate AutoCheckBox(int id, DluRect r) {
  return detail::Make(id, ControlKind::kAutoCheckBox, r, BS_AUTOCHECKBOX | WS_TABSTOP);
}
// The rectangle's height includes the opened list.
constexpr ControlTemplate DropDownList(int id, DluRect r, std::span<const char* const> items) {
  ControlTemplate c = detail::Make(id, ControlKind::kDropDownList, r,
                                   CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
  c.items = items;
  return c;
}
constexpr ControlTemplate StaticBitmap(int id, DluRect r, int bitmapId) {
  ControlTemplate c = detail::Make(id, ControlKind::kStaticBitmap, r, SS_BITMAP);
  c.bitmapId = bitmapId;
  return c;
}

// ---------------------------------------------------------------------------------------
// Dialog units

inline constexpr int kBaseUnitX = 6;
inline constexpr int kBaseUnitY = 13;

namespace detail {
// a * b / c rounded to the nearest integer, halves away from zero (c > 0).
constexpr int MulDivRound(int a, int b, int c) {
  long long p = static_cast<long long>(a) * b;
  return static_cast<int>(p >= 0 ? (p + c / 2) / c : -((-p + c / 2) / c));
}
}  // namespace detail

constexpr int DluToPixelsX(int x) { return detail::MulDivRound(x, kBaseUnitX, 4); }
constexpr int DluToPixelsY(int y) { return detail::MulDivRound(y, kBaseUnitY, 8); }

// A rectangle (left, top, right, bottom) in dialog units to pixels, each edge converted
// on its own, as the platform's MapDialogRect does.
constexpr RECT DluToPixels(const RECT& r) {
  return RECT{DluToPixelsX(r.left), DluToPixelsY(r.top), DluToPixelsX(r.right),
              DluToPixelsY(r.bottom)};
}

// Where a control of the template goes, in client pixels of its dialog: position and size
// are converted each on its own, as the dialog manager places template controls (so
// the pixel size does not depend on the position).
constexpr RECT ControlRectPixels(const DluRect& r) {
  const int x = DluToPixelsX(r.x), y = DluToPixelsY(r.y);
  return RECT{x, y, x + DluToPixelsX(r.cx), y + DluToPixelsY(r.cy)};
}

// The client size of a template's dialog in pixels.
constexpr SIZE ClientSizePixels(const DialogTemplate& t) {
  return SIZE{DluToPixelsX(t.cx), DluToPixelsY(t.cy)};
}

// ---------------------------------------------------------------------------------------
// Bitmaps: 16-colour pictures as rows of palette symbols
//
// Row y is a string of `width` characters; the character at x is symbols[i] for the
// palette entry i of that pixel. Pixels of entry `faceIndex` take the dialog face colour
// (COLOR_BTNFACE) wherever the bitmap is shown, so the picture lies on the dialog.

struct BitmapData {
  int id = 0;
  int width = 0;
  int height = 0;
  std::array<COLORREF, 16> palette{};
  char symbols[17]{};  // 16 distinct characters (a string)
  int faceIndex = -1;  // -1: no entry is drawn in the face colour
  std::span<const char* const> rows{};
};

// True when the rows match width and height and use only the bitmap's symbols.
bool IsWellFormed(const BitmapData& bitmap);

// Palette index of pixel (x, y) of a well-formed bitmap; -1 outside it.
int PaletteIndexAt(const BitmapData& bitmap, int x, int y);

// The pixels row by row (width * height colours), entry faceIndex as `faceColor`.
std::vector<COLORREF> DecodeBitmap(const BitmapData& bitmap, COLORREF faceColor);

// ---------------------------------------------------------------------------------------
// Registry (user-interface thread; the data must outlive its use, static data does)

// Registers a template under its id. Registering the same object again is harmless;
// returns false for nullptr or when another template holds that id (the first one stays).
bool RegisterTemplate(const DialogTemplate* dialogTemplate);
// The template of that id, or nullptr.
const DialogTemplate* FindTemplate(int id);

// As RegisterTemplate; a bitmap that is not well formed is refused too.
bool RegisterBitmap(const BitmapData* bitmap);
const BitmapData* FindBitmap(int id);

}  // namespace platform::dialogs
