// Drawing objects behind HGDIOBJ: pens, brushes, fonts and rectangular regions, the stock
// objects, and their lifetime (an object deleted while a DC holds it lives until released).
//
// Handles are numbers that are never reused, so a stale handle is recognised as unknown
// instead of reaching a freed or a different object.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "gdi_counts.h"
#include "gdi_internal.h"

namespace platform::gdi::detail {

namespace {

// `objects` owns every object, while `stock` maps an index to a pointer into it. Those pointers
// stay valid because DeleteObject leaves stock objects alone and a rehash moves only the
// unique_ptr. The mutex covers both maps and nextId, but not the fields of an Object.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> objects;
  std::uintptr_t nextId = 1;
  std::unordered_map<int, Object*> stock;
};

Registry& Objects() {
  static Registry* registry = new Registry;  // lives for the whole process
  return *registry;
}

// Handle values stay clear of the small numbers (COLOR_x + 1) that FillRect accepts.
constexpr std::uintptr_t kHandleBase = 0x10000;

// Takes ownership, assigns the handle and returns a pointer that is valid until the object is
// freed. It locks the registry itself, so the caller must not hold that mutex.
Object* Add(std::unique_ptr<Object> object) {
  Registry& r = Objects();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::uintptr_t key = kHandleBase + 16 * r.nextId++;
  object->handle = reinterpret_cast<HGDIOBJ>(key);
  Object* raw = object.get();
  r.objects.emplace(key, std::move(object));
  return raw;
}

// The handle is copied first because the erase destroys the object. The wrapper is told after the
// lock is released, so that call doesn't run under the registry mutex.
void Free(Object* object) {
  HGDIOBJ handle = object->handle;
  {
    Registry& r = Objects();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.objects.erase(reinterpret_cast<std::uintptr_t>(handle));
  }
  ForgetObjectWrapper(handle);
}

std::unique_ptr<Object> MakePen(int style, int width, COLORREF colour) {
  auto o = std::make_unique<Object>();
  o->kind = Kind::Pen;
  o->penStyle = style == PS_NULL ? PS_NULL : PS_SOLID;
  // Widths of zero or less become one pixel.
  o->penWidth = std::max(width, 1);
  o->colour = colour & 0xFFFFFF;
  return o;
}

std::unique_ptr<Object> MakeBrush(COLORREF colour, bool hollow) {
  auto o = std::make_unique<Object>();
  o->kind = Kind::Brush;
  o->colour = colour & 0xFFFFFF;
  o->hollow = hollow;
  return o;
}

// Height and weight alone choose the face. The name only decides whether text bytes are read as
// ArmSCII-8, compared without regard to case; a null name means no.
std::unique_ptr<Object> MakeFont(int height, int weight, LPCSTR face) {
  auto o = std::make_unique<Object>();
  o->kind = Kind::Font;
  o->face = ResolveFont(height, weight);
  o->armenian = face && strcasecmp(face, "Arial LatArm") == 0;
  return o;
}

std::unique_ptr<Object> MakeStock(int index) {
  switch (index) {
    case WHITE_BRUSH: return MakeBrush(RGB(255, 255, 255), false);
    case LTGRAY_BRUSH: return MakeBrush(RGB(192, 192, 192), false);
    case GRAY_BRUSH: return MakeBrush(RGB(128, 128, 128), false);
    case DKGRAY_BRUSH: return MakeBrush(RGB(64, 64, 64), false);
    case BLACK_BRUSH: return MakeBrush(RGB(0, 0, 0), false);
    case NULL_BRUSH: return MakeBrush(0, true);
    case WHITE_PEN: return MakePen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN: return MakePen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN: return MakePen(PS_NULL, 1, 0);
    case SYSTEM_FONT: return MakeFont(16, FW_BOLD, "System");
    case DEFAULT_GUI_FONT: return MakeFont(-11, FW_NORMAL, "MS Shell Dlg");
    default: return nullptr;
  }
}

// System colours live in the stock table under negative keys.
constexpr int kSysColourKey = -1000;

}  // namespace

Object* FindObject(HGDIOBJ handle) {
  Registry& r = Objects();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == r.objects.end() || it->second->deleted) return nullptr;
  return it->second.get();
}

// Unlike FindObject, this still answers for an object that was deleted but is held by a DC.
bool KindOf(HGDIOBJ handle, Kind* kind) {
  Registry& r = Objects();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.objects.find(reinterpret_cast<std::uintptr_t>(handle));
  if (it == r.objects.end()) return false;
  *kind = it->second->kind;
  return true;
}

// Makes a stock object on first request and returns the same one afterwards. The lock is let go
// while the object is made, because Add takes the same non-recursive mutex; two threads may
// therefore both make one, and the second emplace settles which is kept.
Object* StockObject(int index) {
  Registry& r = Objects();
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.stock.find(index);
    if (it != r.stock.end()) return it->second;
  }
  std::unique_ptr<Object> made;
  // Keys from -1000 down stand for system colours: key -1005 gives colour index -1000 - (-1005) =
  // 5.
  if (index <= kSysColourKey) {
    int colourIndex = kSysColourKey - index;
    made = MakeBrush(GetSysColor(colourIndex), false);
  } else {
    made = MakeStock(index);
  }
  if (!made) return nullptr;
  // Set before Add publishes the object, so that CountObjects never counts it as an ordinary
  // brush, pen or font.
  made->stock = true;
  Object* object = Add(std::move(made));
  std::lock_guard<std::mutex> lock(r.mutex);
  auto [it, inserted] = r.stock.emplace(index, object);
  if (!inserted) {  // another thread made it first; drop ours
    // Our handle has not been returned to anyone, so plain erasing is enough and no wrapper needs
    // telling.
    r.objects.erase(reinterpret_cast<std::uintptr_t>(object->handle));
  }
  return it->second;
}

// Adds to the counts it is given. Objects deleted but still held are in the map and so are
// counted.
void CountObjects(GdiCounts& counts) {
  Registry& r = Objects();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (const auto& [key, object] : r.objects) {
    if (object->stock) continue;
    switch (object->kind) {
      case Kind::Pen: ++counts.pens; break;
      case Kind::Brush: ++counts.brushes; break;
      case Kind::Font: ++counts.fonts; break;
      case Kind::Region: ++counts.regions; break;
    }
  }
}

void Hold(Object* object) {
  if (object) ++object->holds;
}

// Frees only when the last hold goes and DeleteObject has already been called; an undeleted object
// with no holds stays alive for its creator.
void Release(Object* object) {
  if (!object) return;
  if (--object->holds <= 0 && object->deleted) Free(object);
}

}  // namespace platform::gdi::detail

using platform::gdi::detail::Add;
using platform::gdi::detail::FindObject;
using platform::gdi::detail::Object;
using platform::gdi::detail::StockObject;

namespace {

// Needed because GetSysColor returns 0 for an unknown index, which is also the value of black. The
// list must match the cases there, or GetSysColorBrush would refuse a valid colour or make a black
// brush for an unknown one.
bool KnownSysColour(int index) {
  switch (index) {
    case COLOR_SCROLLBAR: case COLOR_BACKGROUND: case COLOR_ACTIVECAPTION:
    case COLOR_INACTIVECAPTION: case COLOR_MENU: case COLOR_WINDOW: case COLOR_WINDOWFRAME:
    case COLOR_MENUTEXT: case COLOR_WINDOWTEXT: case COLOR_CAPTIONTEXT: case COLOR_HIGHLIGHT:
    case COLOR_HIGHLIGHTTEXT: case COLOR_BTNFACE: case COLOR_BTNSHADOW: case COLOR_GRAYTEXT:
    case COLOR_BTNTEXT: case COLOR_INACTIVECAPTIONTEXT: case COLOR_BTNHIGHLIGHT:
    case COLOR_3DDKSHADOW: case COLOR_3DLIGHT:
      return true;
    default:
      return false;
  }
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF colour) {
  if (style != PS_SOLID && style != PS_NULL) style = PS_SOLID;
  return Add(platform::gdi::detail::MakePen(style, width, colour))->handle;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  return Add(platform::gdi::detail::MakeBrush(colour, false))->handle;
}

// Of the numeric arguments only height and weight have an effect.
HFONT CreateFontA(int height, int, int, int, int weight, DWORD, DWORD, DWORD, DWORD, DWORD,
                  DWORD, DWORD, DWORD, LPCSTR face) {
  return Add(platform::gdi::detail::MakeFont(height, weight, face))->handle;
}

// Corners may come in any order: (10, 10, 0, 0) is stored as 0, 0, 10, 10. Equal edges give an
// empty region, which clips everything away when selected.
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  auto o = std::make_unique<Object>();
  o->kind = platform::gdi::detail::Kind::Region;
  o->rect = RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
  return Add(std::move(o))->handle;
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  if (!rect) return nullptr;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HGDIOBJ GetStockObject(int index) {
  // Negative keys of the stock table belong to the system colours and must not be reachable from
  // here.
  if (index < 0) return nullptr;
  Object* o = StockObject(index);
  return o ? o->handle : nullptr;
}

// Stock objects report success and stay. Any other object is marked deleted, so FindObject no
// longer finds it and a second call returns FALSE, while DCs that hold it can go on drawing with
// it until their last Release.
BOOL DeleteObject(HGDIOBJ handle) {
  Object* o = FindObject(handle);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  o->deleted = true;
  if (o->holds <= 0) {
    // A temporary hold lets Release drop the count from 1 to 0 and free the object along the same
    // path as a deselected one.
    o->holds = 1;
    platform::gdi::detail::Release(o);
  }
  return TRUE;
}

DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_SCROLLBAR:
    case COLOR_MENU:
    case COLOR_BTNFACE:
    case COLOR_3DLIGHT:
    case COLOR_INACTIVECAPTIONTEXT:
      return RGB(212, 208, 200);
    case COLOR_BACKGROUND:
      return RGB(58, 110, 165);
    case COLOR_ACTIVECAPTION:
    case COLOR_HIGHLIGHT:
      return RGB(10, 36, 106);
    case COLOR_INACTIVECAPTION:
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT:
      return RGB(128, 128, 128);
    case COLOR_3DDKSHADOW:
      return RGB(64, 64, 64);
    case COLOR_WINDOW:
    case COLOR_CAPTIONTEXT:
    case COLOR_BTNHIGHLIGHT:
    case COLOR_HIGHLIGHTTEXT:
      return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME:
    case COLOR_MENUTEXT:
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
      return RGB(0, 0, 0);
    default:
      return 0;
  }
}

HBRUSH GetSysColorBrush(int index) {
  if (!KnownSysColour(index)) return nullptr;
  // Colour index 5 is looked up under key -1005, so each system brush is made once and shared as a
  // stock object.
  Object* o = StockObject(platform::gdi::detail::kSysColourKey - index);
  return o ? o->handle : nullptr;
}
