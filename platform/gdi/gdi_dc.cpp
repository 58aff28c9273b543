// Device contexts: creation over a surface, the selected objects, colours and modes, the
// clip (system clip ∩ selected region), saved states, and the cairo context and direct
// pixel access that the primitives and the text draw through.
#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "gdi_counts.h"
#include "gdi_internal.h"

namespace platform::gdi::detail {

namespace {

// Owns every live Dc through a unique_ptr, so the pointers FindDc returns survive a rehash of the
// map and end only when DeleteSurfaceDC drops the entry. The mutex guards the map and nextId, not
// the contents of a Dc.
struct DcRegistry {
  std::mutex mutex;
  std::unordered_map<std::uintptr_t, std::unique_ptr<Dc>> dcs;
  std::uintptr_t nextId = 1;
};

DcRegistry& Dcs() {
  static DcRegistry* registry = new DcRegistry;  // lives for the whole process
  return *registry;
}

// Takes one hold per object slot. The current state and each saved copy need holds of their own;
// the clip needs none, being a copied rectangle rather than a region object.
void HoldState(const DcState& s) {
  Hold(s.pen);
  Hold(s.brush);
  Hold(s.font);
}

void ReleaseState(const DcState& s) {
  Release(s.pen);
  Release(s.brush);
  Release(s.font);
}

int VisibleKind(const Dc& dc) {
  if (dc.visible.empty()) return NULLREGION;
  return dc.visible.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace

bool Intersect(const RECT& a, const RECT& b, RECT* out) {
  // The overlap is built in a local first, so `out` may point at `a` or `b`, as FillPixels does
  // with `target`. Rectangles that merely touch give an empty overlap and false.
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.left >= r.right || r.top >= r.bottom) return false;
  *out = r;
  return true;
}

Dc* FindDc(HDC handle) {
  DcRegistry& r = Dcs();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = r.dcs.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == r.dcs.end() ? nullptr : it->second.get();
}

int CountDcs() {
  DcRegistry& r = Dcs();
  std::lock_guard<std::mutex> lock(r.mutex);
  return static_cast<int>(r.dcs.size());
}

// Must run after every change to the clip, since drawing consults only dc.visible. The selected
// clip is in DC coordinates and is moved by the origin before it meets the system clip: left 5
// with originX 100 becomes 105.
void UpdateVisible(Dc& dc) {
  dc.visible.clear();
  RECT clip{};
  if (dc.state.hasClip) {
    clip = dc.state.clip;
    clip.left += dc.originX;
    clip.right += dc.originX;
    clip.top += dc.originY;
    clip.bottom += dc.originY;
  }
  for (const RECT& s : dc.systemClip) {
    RECT r;
    // Without a selected clip, intersecting s with itself simply copies it.
    if (dc.state.hasClip ? Intersect(s, clip, &r) : Intersect(s, s, &r)) dc.visible.push_back(r);
  }
}

cairo_t* PrepareCairo(Dc& dc) {
  cairo_surface_t* target = dc.surface->Cairo();
  // A cairo context stays bound to the surface it was created on, so a changed target needs a new
  // context.
  if (dc.cairo && dc.cairoTarget != target) {
    cairo_destroy(dc.cairo);
    dc.cairo = nullptr;
  }
  if (!dc.cairo) {
    dc.cairo = cairo_create(target);
    dc.cairoTarget = target;
  }
  cairo_t* cr = dc.cairo;
  cairo_reset_clip(cr);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The winding rule lets overlapping visible rectangles add up in the clip, where even-odd would
  // cut out their overlap. It also undoes the even-odd rule that Polygon leaves on the context.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, 1.0);
  for (const RECT& r : dc.visible) {
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  // With nothing visible, a zero-area rectangle becomes the clip, so later drawing has no effect.
  if (dc.visible.empty()) cairo_rectangle(cr, 0, 0, 0, 0);
  cairo_clip(cr);
  // Has to follow the clip: the visible rectangles are in surface coordinates, while callers draw
  // in DC coordinates.
  cairo_translate(cr, dc.originX, dc.originY);
  SetSourceColour(cr, dc.state.textColour);
  dc.surface->Touch();
  return cr;
}

void BeginPixels(Dc& dc) { dc.surface->Flush(); }

void EndPixels(Dc& dc) { dc.surface->MarkDirty(); }

// Moves the rectangle to surface coordinates, cuts it to the surface so that Row is not indexed
// outside it, then fills its overlap with each visible rectangle. With originX -5, columns 0 to 10
// become -5 to 5 and are cut to 0 to 5. An empty or reversed rectangle paints nothing.
void FillPixels(Dc& dc, const RECT& rect, COLORREF colour) {
  RECT target{rect.left + dc.originX, rect.top + dc.originY, rect.right + dc.originX,
              rect.bottom + dc.originY};
  RECT bounds{0, 0, dc.surface->Width(), dc.surface->Height()};
  if (!Intersect(target, bounds, &target)) return;
  std::uint32_t pixel = ToPixel(colour);
  for (const RECT& v : dc.visible) {
    RECT r;
    if (!Intersect(target, v, &r)) continue;
    for (int y = r.top; y < r.bottom; ++y) {
      std::uint32_t* row = dc.surface->Row(y);
      std::fill(row + r.left, row + r.right, pixel);
    }
  }
}

bool IsVisible(const Dc& dc, int x, int y) {
  int sx = x + dc.originX;
  int sy = y + dc.originY;
  // The surface bounds are tested separately because the system clip is not limited to the
  // surface.
  if (sx < 0 || sy < 0 || sx >= dc.surface->Width() || sy >= dc.surface->Height()) return false;
  for (const RECT& v : dc.visible) {
    if (sx >= v.left && sx < v.right && sy >= v.top && sy < v.bottom) return true;
  }
  return false;
}

void PutPixel(Dc& dc, int x, int y, COLORREF colour) {
  if (IsVisible(dc, x, y)) dc.surface->Row(y + dc.originY)[x + dc.originX] = ToPixel(colour);
}

}  // namespace platform::gdi::detail

namespace platform::gdi {

using detail::Dc;

// The new DC starts with the stock black pen, white brush and system font, each held like any
// later selection. It stores only a pointer to the surface, which must outlive it. Empty system
// clip rectangles are dropped here, so an empty list means nothing is visible.
HDC CreateSurfaceDC(Surface* surface, int originX, int originY,
                    const std::vector<RECT>& systemClip) {
  if (!surface) return nullptr;
  auto dc = std::make_unique<Dc>();
  dc->surface = surface;
  dc->originX = originX;
  dc->originY = originY;
  for (const RECT& r : systemClip) {
    if (r.left < r.right && r.top < r.bottom) dc->systemClip.push_back(r);
  }
  dc->state.pen = detail::StockObject(BLACK_PEN);
  dc->state.brush = detail::StockObject(WHITE_BRUSH);
  dc->state.font = detail::StockObject(SYSTEM_FONT);
  detail::HoldState(dc->state);
  detail::UpdateVisible(*dc);
  detail::DcRegistry& r = detail::Dcs();
  std::lock_guard<std::mutex> lock(r.mutex);
  // nextId starts at 1 and only grows, so the first handle is 0x10010 and none is given out twice.
  std::uintptr_t key = 0x10000 + 16 * r.nextId++;
  dc->handle = reinterpret_cast<HDC>(key);
  HDC handle = dc->handle;
  r.dcs.emplace(key, std::move(dc));
  return handle;
}

// The entry leaves the map under the lock, so the handle is unknown from then on; the clean-up
// runs after the lock is released. Saved states never restored still have holds, and these must be
// dropped too or deleted objects would never be freed.
void DeleteSurfaceDC(HDC handle) {
  std::unique_ptr<Dc> dc;
  {
    detail::DcRegistry& r = detail::Dcs();
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.dcs.find(reinterpret_cast<std::uintptr_t>(handle));
    if (it == r.dcs.end()) return;
    dc = std::move(it->second);
    r.dcs.erase(it);
  }
  detail::ReleaseState(dc->state);
  for (const detail::DcState& s : dc->saved) detail::ReleaseState(s);
  if (dc->cairo) cairo_destroy(dc->cairo);
  detail::ForgetDcWrapper(handle);
}

Surface* SurfaceOf(HDC handle) {
  Dc* dc = detail::FindDc(handle);
  return dc ? dc->surface : nullptr;
}

// Each call resets the context, so clip, transform or path set through an earlier call are lost.
cairo_t* CairoOf(HDC handle) {
  Dc* dc = detail::FindDc(handle);
  return dc ? detail::PrepareCairo(*dc) : nullptr;
}

}  // namespace platform::gdi

using platform::gdi::detail::Dc;
using platform::gdi::detail::FindDc;
using platform::gdi::detail::FindObject;
using platform::gdi::detail::Kind;
using platform::gdi::detail::Object;

HGDIOBJ SelectObject(HDC handle, HGDIOBJ objectHandle) {
  Dc* dc = FindDc(handle);
  Object* object = FindObject(objectHandle);
  if (!dc || !object) return nullptr;
  Object** slot = nullptr;
  switch (object->kind) {
    case Kind::Pen: slot = &dc->state.pen; break;
    case Kind::Brush: slot = &dc->state.brush; break;
    case Kind::Font: slot = &dc->state.font; break;
    // A region is not kept in a slot: its rectangle is copied into the state, and the result is
    // the region kind cast to a handle, not a previous object.
    case Kind::Region: {
      int kind = SelectClipRgn(handle, objectHandle);
      return reinterpret_cast<HGDIOBJ>(static_cast<std::uintptr_t>(kind));
    }
  }
  Object* previous = *slot;
  HGDIOBJ previousHandle = previous->handle;
  platform::gdi::detail::Hold(object);
  *slot = object;
  platform::gdi::detail::Release(previous);
  return previousHandle;
}

// A null region removes the selected clip. Because the rectangle is copied, the region may be
// deleted straight afterwards.
int SelectClipRgn(HDC handle, HRGN regionHandle) {
  Dc* dc = FindDc(handle);
  if (!dc) return 0;
  if (!regionHandle) {
    dc->state.hasClip = false;
  } else {
    Object* region = FindObject(regionHandle);
    if (!region || region->kind != Kind::Region) return 0;
    dc->state.hasClip = true;
    dc->state.clip = region->rect;
  }
  platform::gdi::detail::UpdateVisible(*dc);
  return platform::gdi::detail::VisibleKind(*dc);
}

// Returns the new depth, which RestoreDC accepts as a positive level: the first save returns 1.
int SaveDC(HDC handle) {
  Dc* dc = FindDc(handle);
  if (!dc) return 0;
  dc->saved.push_back(dc->state);
  platform::gdi::detail::HoldState(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int level) {
  Dc* dc = FindDc(handle);
  if (!dc) return FALSE;
  int count = static_cast<int>(dc->saved.size());
  // Positive levels count from the oldest save, negative ones back from the newest. With three
  // saves, 1 gives index 0 and -1 gives index 2; 0 and levels out of range fail.
  int index = level > 0 ? level - 1 : count + level;
  if (level == 0 || index < 0 || index >= count) return FALSE;
  platform::gdi::detail::ReleaseState(dc->state);
  dc->state = dc->saved[index];  // its holds move to the current state
  // States saved after the restored one are discarded, so their holds must go as well.
  for (int i = index + 1; i < count; ++i) platform::gdi::detail::ReleaseState(dc->saved[i]);
  dc->saved.resize(index);
  platform::gdi::detail::UpdateVisible(*dc);
  return TRUE;
}

COLORREF SetBkColor(HDC handle, COLORREF colour) {
  Dc* dc = FindDc(handle);
  if (!dc) return CLR_INVALID;
  COLORREF previous = dc->state.bkColour;
  // Keeping only the low 24 bits means a stored colour can't equal CLR_INVALID, which reports an
  // unknown DC.
  dc->state.bkColour = colour & 0xFFFFFF;
  return previous;
}

COLORREF GetBkColor(HDC handle) {
  Dc* dc = FindDc(handle);
  return dc ? dc->state.bkColour : CLR_INVALID;
}

COLORREF SetTextColor(HDC handle, COLORREF colour) {
  Dc* dc = FindDc(handle);
  if (!dc) return CLR_INVALID;
  COLORREF previous = dc->state.textColour;
  dc->state.textColour = colour & 0xFFFFFF;
  return previous;
}

COLORREF GetTextColor(HDC handle) {
  Dc* dc = FindDc(handle);
  return dc ? dc->state.textColour : CLR_INVALID;
}

int SetBkMode(HDC handle, int mode) {
  Dc* dc = FindDc(handle);
  if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
  int previous = dc->state.bkMode;
  dc->state.bkMode = mode;
  return previous;
}

int GetBkMode(HDC handle) {
  Dc* dc = FindDc(handle);
  return dc ? dc->state.bkMode : 0;
}
