// Painting: update regions, WM_PAINT generation, paint and client device contexts over
// the surface of each top-level window.
//
// A child window draws into its top-level window's surface at its offset, clipped to
// itself and to the client areas of its ancestors; a parent is not clipped by its
// children, so invalidating a parent also invalidates the children lying under the
// invalid part (unless the parent has WS_CLIPCHILDREN), and children paint after it.
#include <algorithm>
#include <map>

#include "gdi_surface.h"
#include "window_core.h"

namespace platform::ui {
namespace {

// Device contexts handed out per top-level window, deleted with it.
std::multimap<Window*, HDC>& OpenDcs() {
  // Allocated once and never deleted, so the map outlives the destruction of static objects at
  // exit.
  static auto* dcs = new std::multimap<Window*, HDC>();
  return *dcs;
}

bool HasNonClient(const Window* w) {
  Insets in = InsetsFor(w->style, w->exStyle);
  return in.left || in.top || in.right || in.bottom;
}

// The clip is in surface coordinates. The device context is recorded under the top-level window,
// even for a child, because it draws on that window's surface. Gives null when there is no surface
// yet.
HDC MakeDc(Window* w, POINT origin, const std::vector<RECT>& clip) {
  Window* top = Root(w);
  if (!top || !top->surface) return nullptr;
  HDC dc = gdi::CreateSurfaceDC(top->surface.get(), origin.x, origin.y, clip);
  if (dc) OpenDcs().emplace(top, dc);
  return dc;
}

void CloseDc(HDC dc) {
  auto& dcs = OpenDcs();
  for (auto it = dcs.begin(); it != dcs.end(); ++it) {
    if (it->second == dc) {
      dcs.erase(it);
      gdi::DeleteSurfaceDC(dc);
      return;
    }
  }
  // Reached for a device context that was never recorded, such as the measuring one from
  // GetDC(nullptr).
  gdi::DeleteSurfaceDC(dc);
}

// A window comes before its children, and children go from the bottom up, so later ones paint over
// earlier ones. A hidden or minimised window hides its whole subtree from the search.
Window* FindPaintIn(Window* w) {
  if (!w->Visible() || w->Minimized()) return nullptr;
  if (!w->update.empty()) return w;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
    if (Window* found = FindPaintIn(*it)) return found;
  return nullptr;
}

// The handles of a window's children, bottom first (the order they paint in). A
// handler run while they are walked may destroy any of them, so each is looked up again.
std::vector<HWND> ChildHandlesBottomFirst(const Window* w) {
  std::vector<HWND> kids;
  for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) kids.push_back((*it)->handle);
  return kids;
}

void FlushNonClientIn(Window* w) {
  if (!w->Visible()) return;
  HWND h = w->handle;
  if (w->ncDirty) {
    // Cleared before the send, so that a frame invalidated by the handler is marked for another
    // pass.
    w->ncDirty = false;
    Send(w, WM_NCPAINT, 1, 0);
    // The handler may have destroyed the window; w must not be read again unless its handle still
    // leads to it.
    if (Find(h) != w) return;
  }
  for (HWND c : ChildHandlesBottomFirst(w))
    if (Window* child = Find(c)) FlushNonClientIn(child);
}

}  // namespace

// Position of the window's outer or client corner on its top-level surface. A child's rect is
// relative to its parent's client area: at (10, 20) in a parent whose client starts at (4, 23),
// its outer corner is (14, 43), and with a 2-pixel edge its client corner is (16, 45). A top-level
// window starts at (0, 0) wherever it is on the screen.
POINT SurfaceOrigin(const Window* w, bool client) {
  POINT o{0, 0};
  if (w->IsChild()) {
    o = SurfaceOrigin(w->parent, true);
    o.x += w->rect.left;
    o.y += w->rect.top;
  }
  if (client) {
    Insets in = InsetsFor(w->style, w->exStyle);
    o.x += in.left;
    o.y += in.top;
  }
  return o;
}

// Gives one rectangle in surface coordinates, or none when a child on the way up is hidden or
// nothing remains after cutting. Siblings lying on top are not cut out.
std::vector<RECT> VisibleClip(const Window* w, bool client) {
  POINT o = SurfaceOrigin(w, client);
  RECT r;
  if (client) {
    r = {o.x, o.y, o.x + ClientWidth(w), o.y + ClientHeight(w)};
  } else {
    r = {o.x, o.y, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
  }
  for (const Window* c = w; c->IsChild(); c = c->parent) {
    if (!c->Visible()) return {};
    const Window* p = c->parent;
    POINT po = SurfaceOrigin(p, true);
    r = Intersect(r, RECT{po.x, po.y, po.x + ClientWidth(p), po.y + ClientHeight(p)});
  }
  if (RectEmpty(r)) return {};
  return {r};
}

// rect is in client coordinates, and null means the whole client area. frame asks for the
// non-client area to be redrawn too.
void InvalidateWindow(Window* w, const RECT* rect, bool erase, bool frame) {
  if (!w || w->desktop) return;
  RECT client{0, 0, ClientWidth(w), ClientHeight(w)};
  RECT r = rect ? Intersect(*rect, client) : client;
  if (!RectEmpty(r)) {
    AddRect(w->update, r);
    if (erase) w->erase = true;
    NoteActivity();
  }
  if (frame && HasNonClient(w)) {
    w->ncDirty = true;
    NoteActivity();
  }
  if (w->style & WS_CLIPCHILDREN) return;
  RECT area = rect ? *rect : client;
  for (Window* c : w->children) {
    if (!c->Visible()) continue;
    RECT part = Intersect(area, c->rect);
    if (RectEmpty(part)) continue;
    Insets in = InsetsFor(c->style, c->exStyle);
    // From the parent's client coordinates to the child's: with the child at 50 and an inset of 2,
    // a left edge of 60 becomes 8. Parts over the child's frame turn out negative or too large and
    // are cut off in the recursive call.
    RECT local = Offset(part, -(c->rect.left + in.left), -(c->rect.top + in.top));
    RECT childClient{0, 0, ClientWidth(c), ClientHeight(c)};
    // The invalid part reaches beyond the child's client area, so its frame has been drawn over
    // and needs redrawing.
    bool touchesFrame = !(part.left >= c->rect.left + in.left && part.top >= c->rect.top + in.top &&
                          part.right <= c->rect.left + in.left + childClient.right &&
                          part.bottom <= c->rect.top + in.top + childClient.bottom);
    InvalidateWindow(c, &local, erase, frame || touchesFrame);
  }
}

Window* FindWindowToPaint(HWND filter) {
  // In GetMessage a window handle of -1 asks for thread messages only, so no paint is due.
  if (filter == reinterpret_cast<HWND>(-1)) return nullptr;
  if (filter) {
    Window* f = Find(filter);
    // FindPaintIn looks only downwards, so hidden ancestors of the filter window have to be ruled
    // out here.
    if (!f || !ReallyVisible(f)) return nullptr;
    return FindPaintIn(f);
  }
  for (Window* top : S().topLevels)
    if (Window* found = FindPaintIn(top)) return found;
  return nullptr;
}

// Only top-level windows own a surface. It is kept at least one pixel in size, and is resized in
// place only when the window's size has changed.
void SyncSurface(Window* w) {
  if (w->IsChild() || w->desktop) return;
  int width = std::max(1, static_cast<int>(w->rect.right - w->rect.left));
  int height = std::max(1, static_cast<int>(w->rect.bottom - w->rect.top));
  if (!w->surface) {
    w->surface = std::make_unique<gdi::Surface>(width, height);
  } else if (w->surface->Width() != width || w->surface->Height() != height) {
    w->surface->Resize(width, height);
  }
}

void FlushNonClient() {
  // Handles are copied first, because a WM_NCPAINT handler may create or destroy windows and so
  // change the list.
  std::vector<HWND> tops;
  for (auto it = S().topLevels.rbegin(); it != S().topLevels.rend(); ++it) tops.push_back((*it)->handle);
  for (HWND t : tops)
    if (Window* top = Find(t)) FlushNonClientIn(top);
}

// Deletes the device contexts still open on this window, which draw on its surface, so it has to
// run while that surface exists.
void ForgetPaintState(Window* w) {
  w->update.clear();
  w->erase = false;
  w->ncDirty = false;
  auto& dcs = OpenDcs();
  auto range = dcs.equal_range(w);
  for (auto it = range.first; it != range.second; ++it) gdi::DeleteSurfaceDC(it->second);
  dcs.erase(range.first, range.second);
}

}  // namespace platform::ui

using namespace platform::ui;

BOOL InvalidateRect(HWND hwnd, LPCRECT rect, BOOL erase) {
  if (!hwnd) {
    for (Window* t : S().topLevels) InvalidateWindow(t, nullptr, erase != FALSE, true);
    return TRUE;
  }
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  // Only the client area is asked for, yet a child's frame is still redrawn where the rectangle
  // touches it.
  InvalidateWindow(w, rect, erase != FALSE, false);
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, LPCRECT rect) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (!rect) {
    w->update.clear();
    w->erase = false;
  } else {
    SubtractRect(w->update, *rect);
    // While some part stays invalid, the request to erase stays with it.
    if (w->update.empty()) w->erase = false;
  }
  return TRUE;
}

// Sends the paint messages directly instead of waiting for the message loop, then does the same
// for the children, even if the window itself had nothing to paint.
BOOL UpdateWindow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w) return FALSE;
  if (!ReallyVisible(w)) return TRUE;
  if (!w->update.empty() || w->ncDirty) {
    // Only the frame is due. When the client area is invalid too, BeginPaint sends WM_NCPAINT
    // itself.
    if (w->update.empty()) {
      w->ncDirty = false;
      Send(w, WM_NCPAINT, 1, 0);
    } else {
      Send(w, WM_PAINT, 0, 0);
    }
    if (Find(hwnd) != w) return TRUE;  // the handler destroyed the window
  }
  for (HWND c : ChildHandlesBottomFirst(w))
    if (Find(c)) UpdateWindow(c);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  Window* w = Find(hwnd);
  if (!w || !ps || w->desktop) return nullptr;
  if (w->ncDirty && ReallyVisible(w)) {
    w->ncDirty = false;
    Send(w, WM_NCPAINT, 1, 0);
  }
  std::vector<RECT> rects;
  // Taking the region out marks the window as painted; whatever a handler invalidates from here on
  // gathers in a new region.
  rects.swap(w->update);
  bool erase = w->erase;
  w->erase = false;
  POINT o = SurfaceOrigin(w, true);
  std::vector<RECT> visible = VisibleClip(w, true);
  std::vector<RECT> clip;
  for (const RECT& r : rects)
    for (const RECT& v : visible) {
      // Update rectangles are in client coordinates and the clip is on the surface: (0, 0, 10, 10)
      // with the origin at (16, 45) becomes (16, 45, 26, 55).
      RECT i = Intersect(Offset(r, o.x, o.y), v);
      if (!RectEmpty(i)) clip.push_back(i);
    }
  HDC dc = MakeDc(w, o, clip);
  *ps = PAINTSTRUCT{};
  ps->hdc = dc;
  // Stays in client coordinates and is not cut to the visible part.
  ps->rcPaint = Bounds(rects);
  // A nonzero answer means the handler erased the background, so fErase tells the painter to do it
  // only when the answer was zero.
  if (erase && dc) ps->fErase = Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (ps && ps->hdc) CloseDc(ps->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  if (!hwnd) {
    // A DC for measuring only: it draws on a scratch pixel that nobody sees.
    static platform::gdi::Surface* scratch = new platform::gdi::Surface(1, 1);
    return platform::gdi::CreateSurfaceDC(scratch, 0, 0, {});
  }
  Window* w = Find(hwnd);
  if (!w || w->desktop) return nullptr;
  return MakeDc(w, SurfaceOrigin(w, true), VisibleClip(w, true));
}

// The origin is the window's outer corner, frame included, which is what DrawNonClient draws from.
HDC GetWindowDC(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || w->desktop) return nullptr;
  return MakeDc(w, SurfaceOrigin(w, false), VisibleClip(w, false));
}

// The device context alone identifies what to close; the window handle is not used.
int ReleaseDC(HWND, HDC dc) {
  if (!dc) return 0;
  CloseDc(dc);
  return 1;
}
