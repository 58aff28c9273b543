// The template and bitmap registry, class identifiers and bitmap decoding.
#include "dialog_template.h"

#include <cstring>
#include <map>
#include <mutex>

namespace platform::dialogs {

namespace {

// Makes dialog templates and bitmaps available by integer id, and turns symbol-coded bitmaps into
// pixels. The registries store only the pointers they are given and have no removal, so a
// registered object must outlive every lookup. Bitmaps are checked before they are registered and
// again when decoded, so decoding also accepts unregistered ones. Class ids are compared without
// regard to ASCII case.
bool SameClassId(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  // True only if both strings end together: "AB" against "ABC" stops at the null and 'C', and
  // fails.
  return *a == *b;
}

template <typename T>
class Registry {
 public:
  bool Add(const T* item) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto [it, inserted] = items_.emplace(item->id, item);
    // Registering the same object twice succeeds; a different object under a taken id is refused
    // and the first one stays.
    return inserted || it->second == item;
  }
  const T* Find(int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = items_.find(id);
    return it == items_.end() ? nullptr : it->second;
  }

 private:
  mutable std::mutex mutex_;
  std::map<int, const T*> items_;
};

Registry<DialogTemplate>& Templates() {
  // Built on first use, so registration also works from static initialisers in other source files,
  // whatever their order.
  static Registry<DialogTemplate> registry;
  return registry;
}

Registry<BitmapData>& Bitmaps() {
  static Registry<BitmapData> registry;
  return registry;
}

int SymbolIndex(const BitmapData& b, char ch) {
  for (int i = 0; i < 16; ++i)
    if (b.symbols[i] == ch) return i;
  return -1;
}

}  // namespace

bool KindOfClassId(const char* classId, ControlKind* kind) {
  if (!classId) return false;
  constexpr ControlKind kEmbedded[] = {
      ControlKind::kPushButton,     ControlKind::kTextBox,   ControlKind::kLongIntegerBox,
      ControlKind::kMemo,           ControlKind::kCaptionPainter, ControlKind::kLinkLabel,
      ControlKind::kPageView};
  for (ControlKind k : kEmbedded) {
    if (SameClassId(classId, ClassIdOf(k))) {
      if (kind) *kind = k;
      return true;
    }
  }
  return false;
}

bool IsWellFormed(const BitmapData& b) {
  if (b.width <= 0 || b.height <= 0) return false;
  if (std::strlen(b.symbols) != 16) return false;
  // With a repeated symbol SymbolIndex would always return the lower index, and the later colour
  // could not be reached.
  for (int i = 0; i < 16; ++i)
    for (int j = i + 1; j < 16; ++j)
      if (b.symbols[i] == b.symbols[j]) return false;
  // -1 means that no palette entry is replaced by the face colour.
  if (b.faceIndex < -1 || b.faceIndex > 15) return false;
  if (b.rows.size() != static_cast<std::size_t>(b.height)) return false;
  for (const char* row : b.rows) {
    if (!row || std::strlen(row) != static_cast<std::size_t>(b.width)) return false;
    for (int x = 0; x < b.width; ++x)
      if (SymbolIndex(b, row[x]) < 0) return false;
  }
  return true;
}

int PaletteIndexAt(const BitmapData& b, int x, int y) {
  if (x < 0 || y < 0 || x >= b.width || y >= b.height) return -1;
  // Only x and y are checked here; the row access relies on a well-formed bitmap.
  return SymbolIndex(b, b.rows[static_cast<std::size_t>(y)][x]);
}

std::vector<COLORREF> DecodeBitmap(const BitmapData& b, COLORREF faceColor) {
  std::vector<COLORREF> pixels;
  if (!IsWellFormed(b)) return pixels;
  COLORREF colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = i == b.faceIndex ? faceColor : b.palette[i];
  pixels.reserve(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
  // Pixels are stored row by row, so (x, y) lands at y * width + x: with width 4, (1, 2) is
  // element 9.
  for (const char* row : b.rows)
    for (int x = 0; x < b.width; ++x) pixels.push_back(colours[SymbolIndex(b, row[x])]);
  return pixels;
}

bool RegisterTemplate(const DialogTemplate* t) { return t && Templates().Add(t); }

const DialogTemplate* FindTemplate(int id) { return Templates().Find(id); }

bool RegisterBitmap(const BitmapData* b) { return b && IsWellFormed(*b) && Bitmaps().Add(b); }

const BitmapData* FindBitmap(int id) { return Bitmaps().Find(id); }

}  // namespace platform::dialogs
