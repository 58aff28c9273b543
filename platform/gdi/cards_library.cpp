// The card library's entry points and its picture cache: every face, highlighted face and
// back is drawn once into its own image surface; drawing a card then fills the card
// rectangle with the background and composites the cached picture over it.
//
// Drawing a picture takes up to a few milliseconds (court cards the longest), so cdtInit
// has them made ahead on a thread of the library's own: court cards first, then the other
// faces, the backs and the highlighted faces. A picture that cdtDraw needs before it is
// ready is drawn there and then; the thread skips it. cdtTerm, and the end of the
// process, stop the thread after the picture it is drawing.
#include <array>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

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

  bool Has(int mode, int card) { return Slot(mode, card) != nullptr; }

  // Keeps a picture drawn elsewhere unless the slot was filled meanwhile.
  void Offer(int mode, int card, cairo_surface_t* picture) {
    cairo_surface_t*& slot = Slot(mode, card);
    if (slot) Release(picture);
    else slot = picture;
  }

  int Ready() const {
    int n = 0;
    for (auto* list : {&faces_, &highlighted_}) {
      for (auto* s : *list) n += s != nullptr;
    }
    for (auto* s : backs_) n += s != nullptr;
    return n;
  }

  void Clear() {
    for (auto* list : {&faces_, &highlighted_}) {
      for (auto*& s : *list) Release(s);
    }
    for (auto*& s : backs_) Release(s);
  }

  // Draws one picture into a surface of its own; the cache is not touched (any thread).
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

 private:
  cairo_surface_t*& Slot(int mode, int card) {
    if (mode == kModeBack) return backs_[card - kFirstBack];
    return mode == kModeHighlight ? highlighted_[card] : faces_[card];
  }

  std::array<cairo_surface_t*, kFaceCount> faces_{};
  std::array<cairo_surface_t*, kFaceCount> highlighted_{};
  std::array<cairo_surface_t*, kBackCount> backs_{};
};

std::mutex g_mutex;
PictureCache g_cache;

// Every (mode, card) in the order they are made ahead.
std::vector<std::pair<int, int>> MakingOrder() {
  std::vector<std::pair<int, int>> order;
  for (int card = 0; card < kFaceCount; ++card)
    if (RankOf(card) >= 11) order.push_back({kModeFace, card});
  for (int card = 0; card < kFaceCount; ++card)
    if (RankOf(card) < 11) order.push_back({kModeFace, card});
  for (int back = 0; back < kBackCount; ++back) order.push_back({kModeBack, kFirstBack + back});
  for (int card = 0; card < kFaceCount; ++card) order.push_back({kModeHighlight, card});
  return order;
}

// The thread that makes the pictures ahead. Defined after the cache, so that at the end
// of the process it is stopped before the cache goes.
class Maker {
 public:
  ~Maker() { Stop(); }

  // Starts the thread unless it is running. Called under g_mutex.
  void Start() {
    if (running_) return;
    if (thread_.joinable()) thread_.join();  // a thread that had finished
    stop_ = false;
    running_ = true;
    thread_ = std::thread([this] { Run(); });
  }

  // Stops the thread and waits for it. Called without g_mutex.
  void Stop() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    for (auto [mode, card] : MakingOrder()) {
      if (stop_) break;
      {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_cache.Has(mode, card)) continue;
      }
      cairo_surface_t* picture = PictureCache::Render(mode, card);
      std::lock_guard<std::mutex> lock(g_mutex);
      if (picture) g_cache.Offer(mode, card, picture);
    }
    running_ = false;
  }

  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> running_{false};
};

Maker g_maker;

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
  using namespace platform::cards;
  if (width) *width = kCardWidth;
  if (height) *height = kCardHeight;
  std::lock_guard<std::mutex> lock(g_mutex);
  g_maker.Start();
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
  using namespace platform::cards;
  g_maker.Stop();
  std::lock_guard<std::mutex> lock(g_mutex);
  g_cache.Clear();
}

namespace platform::cards {

int PicturesReady() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_cache.Ready();
}

}  // namespace platform::cards
