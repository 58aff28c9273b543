// The class library's drawing objects and CDC over the GDI functions, with the maps from
// handles back to their wrappers (owning wrappers, else temporaries kept until the
// handle is gone).
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "afx_gdi.h"
#include "gdi_counts.h"
#include "gdi_internal.h"

namespace {

// One mutex guards all four maps. The plain pointers refer to wrappers owned elsewhere, which
// enter by Attach and leave by Detach; the unique_ptr maps own their wrappers, but those wrappers
// do not own the handles.
struct WrapperMaps {
  std::mutex mutex;
  std::unordered_map<HGDIOBJ, CGdiObject*> objects;
  std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject>> tempObjects;
  std::unordered_map<HDC, CDC*> dcs;
  std::unordered_map<HDC, std::unique_ptr<CDC>> tempDcs;
};

// As the maps are never destroyed, a static wrapper whose destructor runs at exit can still lock
// the mutex and remove its entry.
WrapperMaps& Maps() {
  static WrapperMaps* maps = new WrapperMaps;  // lives for the whole process
  return *maps;
}

// Rounds to the nearest whole number, halves away from zero, for a positive c: 5 * 1 / 2 gives (5
// + 1) / 2 = 3, and -5 gives -3. The product is formed in 64 bits, so it cannot overflow.
int MulDiv(int a, int b, int c) {
  std::int64_t p = static_cast<std::int64_t>(a) * b;
  std::int64_t half = c / 2;
  return static_cast<int>((p >= 0 ? p + half : p - half) / c);
}

}  // namespace

namespace platform::gdi::detail {

// Handles are copied under the lock and looked up after it is released, so the mutex is not held
// during FindObject. A handle that is no longer found still counts, since its wrapper is still in
// the map.
int CountTemporaryWrappers() {
  std::vector<HGDIOBJ> objects;
  int count = 0;
  {
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> lock(m.mutex);
    for (const auto& entry : m.tempObjects) objects.push_back(entry.first);
    count = static_cast<int>(m.tempDcs.size());
  }
  // The wrappers of stock objects, which live for the process, are not counted.
  for (HGDIOBJ h : objects) {
    const Object* object = FindObject(h);
    if (!object || !object->stock) ++count;
  }
  return count;
}

// The temporary is moved out of the map and destroyed only after the lock is released. Its
// destructor runs DeleteObject, which must find no handle: otherwise it would delete the handle a
// second time.
void ForgetObjectWrapper(HGDIOBJ handle) {
  std::unique_ptr<CGdiObject> temp;
  {
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> lock(m.mutex);
    m.objects.erase(handle);
    auto it = m.tempObjects.find(handle);
    if (it != m.tempObjects.end()) {
      temp = std::move(it->second);
      m.tempObjects.erase(it);
    }
  }
  if (temp) temp->m_hObject = nullptr;
}

// Same order as ForgetObjectWrapper: out of the map under the lock, handle cleared, then
// destroyed. A handle left in place would make ~CDC call DeleteDC on it.
void ForgetDcWrapper(HDC handle) {
  std::unique_ptr<CDC> temp;
  {
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> lock(m.mutex);
    m.dcs.erase(handle);
    auto it = m.tempDcs.find(handle);
    if (it != m.tempDcs.end()) {
      temp = std::move(it->second);
      m.tempDcs.erase(it);
    }
  }
  if (temp) temp->m_hDC = nullptr;
}

}  // namespace platform::gdi::detail

// --- CGdiObject and the objects ----------------------------------------------------------

CGdiObject::~CGdiObject() { DeleteObject(); }

// A wrapper holds one handle at a time, so a second Attach fails and keeps the first. If two
// wrappers attach the same handle, the map names the later one.
BOOL CGdiObject::Attach(HGDIOBJ h) {
  if (m_hObject || !h) return FALSE;
  m_hObject = h;
  WrapperMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.objects[h] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ h = m_hObject;
  m_hObject = nullptr;
  if (h) {
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> lock(m.mutex);
    auto it = m.objects.find(h);
    // Another wrapper may have attached the same handle since; its entry must stay.
    if (it != m.objects.end() && it->second == this) m.objects.erase(it);
  }
  return h;
}

// Detach comes first, so the map entry is gone and the mutex is free before the handle is deleted.
// A second call, or the destructor afterwards, finds no handle and does nothing.
BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  return ::DeleteObject(Detach());
}

// The destructor later passes the stock handle to ::DeleteObject, which leaves stock objects
// alone.
BOOL CGdiObject::CreateStockObject(int index) { return Attach(::GetStockObject(index)); }

// An owning wrapper is preferred; otherwise one temporary per handle is made and reused, its class
// chosen by the kind of object. The map owns that temporary, so callers must not delete it or keep
// it after ForgetObjectWrapper has run for the handle.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ h) {
  if (!h) return nullptr;
  platform::gdi::detail::Kind kind;
  if (!platform::gdi::detail::KindOf(h, &kind)) return nullptr;
  WrapperMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  if (auto it = m.objects.find(h); it != m.objects.end()) return it->second;
  auto& temp = m.tempObjects[h];
  if (!temp) {
    switch (kind) {
      case platform::gdi::detail::Kind::Pen: temp = std::make_unique<CPen>(); break;
      case platform::gdi::detail::Kind::Brush: temp = std::make_unique<CBrush>(); break;
      case platform::gdi::detail::Kind::Font: temp = std::make_unique<CFont>(); break;
      case platform::gdi::detail::Kind::Region: temp = std::make_unique<CRgn>(); break;
    }
    temp->m_hObject = h;  // not attached: the temporary does not own the handle
  }
  return temp.get();
}

namespace {

// Gives a newly made handle to the wrapper; deletes it if the wrapper already holds one.
BOOL Adopt(CGdiObject* wrapper, HGDIOBJ h) {
  if (!h) return FALSE;
  // On failure the wrapper keeps its old object, so a caller must call DeleteObject before
  // creating another in the same wrapper.
  if (!wrapper->Attach(h)) {
    ::DeleteObject(h);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL CPen::CreatePen(int style, int width, COLORREF colour) {
  return Adopt(this, ::CreatePen(style, width, colour));
}

BOOL CBrush::CreateSolidBrush(COLORREF colour) { return Adopt(this, ::CreateSolidBrush(colour)); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                       BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCSTR face) {
  return Adopt(this, ::CreateFontA(height, width, escapement, orientation, weight, italic,
                                   underline, strikeOut, charSet, outPrecision, clipPrecision,
                                   quality, pitchAndFamily, face));
}

// Takes tenths of a point at a fixed 96 pixels per inch; the DC is ignored. 120 (12 points) gives
// 120 * 96 / 720 = 16, passed as -16 because a negative height means the em height.
BOOL CFont::CreatePointFont(int tenths, LPCSTR face, CDC*) {
  return CreateFont(-MulDiv(tenths, 96, 720), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                    face);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  return Adopt(this, ::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

// --- CDC -----------------------------------------------------------------------------------

CDC::~CDC() {
  if (m_hDC) DeleteDC();
}

BOOL CDC::Attach(HDC dc) {
  if (m_hDC || !dc) return FALSE;
  m_hDC = dc;
  WrapperMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  m.dcs[dc] = this;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = nullptr;
  if (dc) {
    WrapperMaps& m = Maps();
    std::lock_guard<std::mutex> lock(m.mutex);
    auto it = m.dcs.find(dc);
    if (it != m.dcs.end() && it->second == this) m.dcs.erase(it);
  }
  return dc;
}

// Detach clears m_hDC and the map entry before the DC is deleted, so the destructor will not
// delete it again.
BOOL CDC::DeleteDC() {
  HDC dc = Detach();
  if (!dc) return FALSE;
  platform::gdi::DeleteSurfaceDC(dc);
  return TRUE;
}

// The pointer may be a temporary owned by the map, valid until ForgetDcWrapper runs for this DC.
CDC* CDC::FromHandle(HDC dc) {
  if (!dc || !platform::gdi::SurfaceOf(dc)) return nullptr;
  WrapperMaps& m = Maps();
  std::lock_guard<std::mutex> lock(m.mutex);
  if (auto it = m.dcs.find(dc); it != m.dcs.end()) return it->second;
  auto& temp = m.tempDcs[dc];
  if (!temp) {
    temp = std::make_unique<CDC>();
    temp->m_hDC = dc;  // not attached: the temporary does not own the DC
  }
  return temp.get();
}

// Returns the wrapper of the replaced pen, which callers can select back later. A null pen leaves
// the DC as it was.
CPen* CDC::SelectObject(CPen* pen) {
  if (!pen) return nullptr;
  return CPen::FromHandle(::SelectObject(m_hDC, pen->m_hObject));
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (!brush) return nullptr;
  return CBrush::FromHandle(::SelectObject(m_hDC, brush->m_hObject));
}

CFont* CDC::SelectObject(CFont* font) {
  if (!font) return nullptr;
  return CFont::FromHandle(::SelectObject(m_hDC, font->m_hObject));
}

CGdiObject* CDC::SelectObject(CGdiObject* object) {
  if (!object) return nullptr;
  platform::gdi::detail::Kind kind;
  if (!platform::gdi::detail::KindOf(object->m_hObject, &kind)) return nullptr;
  // Selecting a region returns a region kind, not a handle, so there is no previous object to
  // wrap. Null is therefore also the result when this succeeds.
  if (kind == platform::gdi::detail::Kind::Region) {
    ::SelectClipRgn(m_hDC, object->m_hObject);
    return nullptr;
  }
  return CGdiObject::FromHandle(::SelectObject(m_hDC, object->m_hObject));
}

// A null region changes nothing here, whereas SelectClipRgn with null removes the clip region.
int CDC::SelectObject(CRgn* region) { return region ? SelectClipRgn(region) : 0; }

CGdiObject* CDC::SelectStockObject(int index) {
  HGDIOBJ stock = ::GetStockObject(index);
  if (!stock) return nullptr;
  return CGdiObject::FromHandle(::SelectObject(m_hDC, stock));
}

int CDC::SelectClipRgn(CRgn* region) {
  return ::SelectClipRgn(m_hDC, region ? static_cast<HRGN>(region->m_hObject) : nullptr);
}

void CDC::FillSolidRect(LPCRECT rc, COLORREF colour) {
  platform::gdi::detail::Dc* dc = platform::gdi::detail::FindDc(m_hDC);
  // Both checks come before BeginPixels, so an early return cannot leave it without its EndPixels.
  if (!dc || !rc) return;
  platform::gdi::detail::BeginPixels(*dc);
  platform::gdi::detail::FillPixels(*dc, *rc, colour & 0xFFFFFF);
  platform::gdi::detail::EndPixels(*dc);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF colour) {
  // Right and bottom are excluded: x = 10 with cx = 5 gives right = 15 and fills columns 10 to 14.
  RECT rc{x, y, x + cx, y + cy};
  FillSolidRect(&rc, colour);
}

CPoint CDC::MoveTo(int x, int y) {
  POINT previous{};
  ::MoveToEx(m_hDC, x, y, &previous);
  return CPoint(previous);
}

CSize CDC::GetTextExtent(LPCSTR text, int length) const {
  // Zeroed first, so that a failed call does not return uninitialised values.
  SIZE size{};
  ::GetTextExtentPoint32A(m_hDC, text, length, &size);
  return CSize(size);
}
