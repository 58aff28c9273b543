// The static bitmap (SS_BITMAP): shows a registered bitmap at its top-left corner, the
// bitmap's face entry in the dialog colour. Clicks pass through to the dialog.
#include <cairo.h>

#include <map>
#include <vector>

#include "control_core.h"
#include "gdi_surface.h"

namespace platform::controls {
namespace {

// Decoded pixels (cairo's premultiplied ARGB, all opaque) of each bitmap shown so far.
const std::vector<std::uint32_t>& PixelsOf(const dialogs::BitmapData& bitmap) {
  // The cache is keyed by the bitmap's address and never freed. Map nodes do not move, so a
  // reference returned earlier stays valid while other bitmaps are added.
  static auto* cache = new std::map<const dialogs::BitmapData*, std::vector<std::uint32_t>>();
  auto it = cache->find(&bitmap);
  if (it != cache->end()) return it->second;
  std::vector<std::uint32_t> argb;
  // The face colour is read when a bitmap is first decoded and stays in its cached pixels. Red,
  // green and blue change places from COLORREF order: RGB(192, 128, 64) becomes 0xFFC08040. With
  // full alpha, premultiplied and plain values are equal.
  for (COLORREF c : dialogs::DecodeBitmap(bitmap, GetSysColor(COLOR_BTNFACE)))
    argb.push_back(0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
                   (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c));
  return cache->emplace(&bitmap, std::move(argb)).first->second;
}

class StaticBitmap : public Control {
 public:
  StaticBitmap(HWND hwnd, const CreateParams& params)
      : Control(hwnd, params), bitmapId_(params.tmpl ? params.tmpl->bitmapId : 0) {}

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_NCHITTEST:
        return HTTRANSPARENT;
      case WM_GETDLGCODE:
        return DLGC_STATIC;
      // Reports the background as erased without drawing, which avoids a flash before the opaque
      // bitmap is painted.
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        if (dc) Draw(dc);
        EndPaint(hwnd_, &ps);
        return 0;
      }
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

 private:
  void Draw(HDC dc) {
    const dialogs::BitmapData* bitmap = dialogs::FindBitmap(bitmapId_);
    cairo_t* cr = platform::gdi::CairoOf(dc);
    if (!bitmap || !cr) return;
    const std::vector<std::uint32_t>& pixels = PixelsOf(*bitmap);
    int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap->width);
    // The pixels are packed without padding, so cairo's stride must be exactly four bytes a pixel,
    // such as 132 for a width of 33; otherwise nothing is drawn.
    if (stride != bitmap->width * 4) return;
    // Cairo uses the cached pixels in place, without copying. They serve only as a source here, so
    // casting away const does not lead to a write.
    cairo_surface_t* image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data())),
        CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height, stride);
    cairo_save(cr);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_rectangle(cr, 0, 0, bitmap->width, bitmap->height);
    cairo_fill(cr);
    // Restoring drops the image as the context's source before the surface is destroyed.
    cairo_restore(cr);
    cairo_surface_destroy(image);
  }

  int bitmapId_;
};

}  // namespace

std::unique_ptr<Control> MakeStaticBitmap(HWND hwnd, const CreateParams& params) {
  return std::make_unique<StaticBitmap>(hwnd, params);
}

}  // namespace platform::controls
