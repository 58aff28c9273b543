// Surfaces: opaque ARGB32 cairo image surfaces, PNG files and reading pixels back.
#include "gdi_surface.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "gdi_counts.h"
#include "gdi_internal.h"

namespace platform::gdi {

namespace {

// Gives each Surface its own block of white, opaque 32-bit pixels that cairo draws into and
// callers can also read and write row by row. Construction and Resize both get their image from
// NewWhiteSurface, which prefers mapped pages and otherwise lets cairo allocate. Direct pixel
// access is bracketed by Flush before reading and MarkDirty after writing, since cairo may hold
// pending drawing or cached state. The counter here goes up in the constructor and down in the
// destructor, and CountGdiResources reports it with the other GDI counts.
std::atomic<int> g_liveSurfaces{0};

// The pixels of a surface are pages mapped for it alone and given back to the system as
// soon as the surface goes, so that a window's picture (most of a megabyte for a large
// dialog) leaves nothing resident behind when the window closes, whatever the heap
// allocator would do with a block of that size.
struct Mapping {
  void* data;
  std::size_t bytes;
};
// Cairo tells user data apart by the address of the key, so its contents do not matter.
const cairo_user_data_key_t kMappingKey{};

// Cairo runs this when the last reference to the surface goes; it does not free pixels handed to
// it by the caller, and munmap needs the length.
void Unmap(void* mapping) {
  auto* m = static_cast<Mapping*>(mapping);
  munmap(m->data, m->bytes);
  delete m;
}

cairo_surface_t* MappedSurface(int width, int height) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  // A zero size, or the negative stride cairo returns for a width it cannot handle, stops here, so
  // the wrapped byte count of a negative stride is never mapped.
  if (stride <= 0 || bytes == 0) return nullptr;
  void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) return nullptr;
  cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(data),
                                                           CAIRO_FORMAT_ARGB32, width, height, stride);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_set_user_data(s, &kMappingKey, new Mapping{data, bytes}, Unmap) !=
          CAIRO_STATUS_SUCCESS) {
    // The surface goes first because it still points at the pages.
    cairo_surface_destroy(s);
    munmap(data, bytes);
    return nullptr;
  }
  return s;
}

cairo_surface_t* NewWhiteSurface(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  cairo_surface_t* s = MappedSurface(width, height);
  if (!s) s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // Cairo's fallback image can have no pixels, for example in an error state; the fill is then
  // skipped.
  if (data) {
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
      std::fill(row, row + width, 0xFFFFFFFFu);
    }
    cairo_surface_mark_dirty(s);
  }
  return s;
}

}  // namespace

// The sizes are clamped as in NewWhiteSurface, so a negative argument is recorded as 0, matching
// the image.
Surface::Surface(int width, int height)
    : surface_(NewWhiteSurface(width, height)),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)) {
  ++g_liveSurfaces;
}

Surface::~Surface() {
  cairo_surface_destroy(surface_);
  --g_liveSurfaces;
}

namespace detail {
int CountSurfaces() { return g_liveSurfaces.load(); }
}  // namespace detail

GdiCounts CountGdiResources() {
  GdiCounts counts;
  detail::CountObjects(counts);
  counts.deviceContexts = detail::CountDcs();
  counts.surfaces = detail::CountSurfaces();
  counts.temporaryWrappers = detail::CountTemporaryWrappers();
  return counts;
}

void Surface::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  cairo_surface_t* next = NewWhiteSurface(width, height);
  cairo_surface_flush(surface_);
  unsigned char* src = cairo_image_surface_get_data(surface_);
  unsigned char* dst = cairo_image_surface_get_data(next);
  if (src && dst) {
    int srcStride = cairo_image_surface_get_stride(surface_);
    int dstStride = cairo_image_surface_get_stride(next);
    int rows = std::min(height, height_);
    // Only the shared part is copied, at 4 bytes a pixel: going from 100x80 to 150x60 copies 60
    // rows of 400 bytes, and columns 100 to 149 stay white.
    std::size_t bytes = static_cast<std::size_t>(std::min(width, width_)) * 4;
    // Copied row by row because the two strides usually differ.
    for (int y = 0; y < rows; ++y) std::memcpy(dst + y * dstStride, src + y * srcStride, bytes);
    cairo_surface_mark_dirty(next);
  }
  cairo_surface_destroy(surface_);
  surface_ = next;
  width_ = width;
  height_ = height;
  Touch();
}

// There is no range check: y must lie within the height.
std::uint32_t* Surface::Row(int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) + y * Stride());
}

const std::uint32_t* Surface::Row(int y) const {
  return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                y * Stride());
}

int Surface::Stride() const { return cairo_image_surface_get_stride(surface_); }

void Surface::Flush() const { cairo_surface_flush(surface_); }

void Surface::MarkDirty() {
  cairo_surface_mark_dirty(surface_);
  Touch();
}

bool SavePng(const Surface& surface, const std::string& path) {
  surface.Flush();
  return cairo_surface_write_to_png(surface.Cairo(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::unique_ptr<Surface> LoadPng(const std::string& path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    return nullptr;
  }
  auto out = std::make_unique<Surface>(cairo_image_surface_get_width(png),
                                       cairo_image_surface_get_height(png));
  // Painted over white, so a picture with transparency comes out opaque.
  cairo_t* cr = cairo_create(out->Cairo());
  cairo_set_source_surface(cr, png, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(png);
  // Painting went straight through cairo, which does not raise the version.
  out->Touch();
  return out;
}

COLORREF ReadPixel(const Surface& surface, int x, int y) {
  // With a width of 10, x = 9 is the last column accepted.
  if (x < 0 || y < 0 || x >= surface.Width() || y >= surface.Height()) return CLR_INVALID;
  surface.Flush();
  return detail::FromPixel(surface.Row(y)[x]);
}

}  // namespace platform::gdi
