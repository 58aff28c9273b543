// The card library's entry points and its picture cache: every face, highlighted face and
// back is drawn once into its own image surface; drawing a card then fills the card
// rectangle with the background and composites the cached picture over it.
#include <array>
#include <initializer_list>
#include <mutex>

#include "card_art.h"
#include "cards.h"
#include "gdi_surface.h"

namespace platform::cards {
namespace {

constexpr int kModeFace = 0;
constexpr int kModeBack = 1;
constexpr int kModeHighlight = 2;
constexpr int kModeErase = 4;

class PictureCache {
 public:
  ~PictureCache() { Clear(); }

  // The picture for a valid (mode, card) pair, drawn on first use; nullptr if cairo
  // could not make the surface.
  cairo_surface_t* Get(int mode, int card) {
    cairo_surface_t*& slot = Slot(mode, card);
    if (!slot) slot = Render(mode, card);
    return slot;
  }

  void Clear() {
    for (auto* list : {&faces_, &highlighted_}) {
      for (auto*& s : *list) Release(s);
    }
    for (auto*& s : backs_) Release(s);
  }

 private:
  cairo_surface_t*& Slot(int mode, int card) {
    if (mode == kModeBack) return backs_[card - kFirstBack];
    return mode == kModeHighlight ? highlighted_[card] : faces_[card];
  }

  static cairo_surface_t* Render(int mode, int card) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCardWidth, kCardHeight);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    if (mode == kModeBack) {
      DrawBack(cr, card - kFirstBack);
    } else {
      DrawFace(cr, card);
      if (mode == kModeHighlight) HighlightFace(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
  }

  static void Release(cairo_surface_t*& s) {
    if (s) cairo_surface_destroy(s);
    s = nullptr;
  }

  std::array<cairo_surface_t*, kFaceCount> faces_{};
  std::array<cairo_surface_t*, kFaceCount> highlighted_{};
  std::array<cairo_surface_t*, kBackCount> backs_{};
};

std::mutex g_mutex;
PictureCache g_cache;

bool ValidRequest(int mode, int card) {
  switch (mode) {
    case kModeFace:
    case kModeHighlight: return card >= 0 && card < kFaceCount;
    case kModeBack: return card >= kFirstBack && card < kFirstBack + kBackCount;
    case kModeErase: return true;
    default: return false;
  }
}

}  // namespace
}  // namespace platform::cards

BOOL cdtInit(int* width, int* height) {
  if (width) *width = platform::cards::kCardWidth;
  if (height) *height = platform::cards::kCardHeight;
  return TRUE;
}

BOOL cdtDraw(HDC dc, int x, int y, int card, int mode, COLORREF background) {
  using namespace platform::cards;
  if (!ValidRequest(mode, card)) return FALSE;
  std::lock_guard<std::mutex> lock(g_mutex);
  cairo_surface_t* picture = nullptr;
  if (mode != kModeErase) {
    picture = g_cache.Get(mode, card);
    if (!picture) return FALSE;
  }
  cairo_t* cr = platform::gdi::CairoOf(dc);
  if (!cr) return FALSE;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr, GetRValue(background) / 255.0, GetGValue(background) / 255.0,
                       GetBValue(background) / 255.0);
  cairo_rectangle(cr, x, y, kCardWidth, kCardHeight);
  cairo_fill(cr);
  if (picture) {
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(cr, picture, x, y);
    cairo_rectangle(cr, x, y, kCardWidth, kCardHeight);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  return TRUE;
}

void cdtTerm() {
  std::lock_guard<std::mutex> lock(platform::cards::g_mutex);
  platform::cards::g_cache.Clear();
}
