// How many drawing resources of the library are alive, for leak checks: device contexts
// not yet released, pens, brushes, fonts and regions made and not yet freed (the stock
// objects, made once for the process, left out), pixel surfaces, and the class
// library's temporary wrappers of handles it does not own. Any thread may ask; the
// answer is a snapshot. Layer-internal: the ui library gathers it with its own counts.
#pragma once

namespace platform::gdi {

struct GdiCounts {
  int deviceContexts = 0;
  int pens = 0;
  int brushes = 0;
  int fonts = 0;
  int regions = 0;
  int surfaces = 0;
  int temporaryWrappers = 0;  // CGdiObject and CDC made by FromHandle for a live handle
};

GdiCounts CountGdiResources();

namespace detail {
// The parts, each counted where its registry lives.
void CountObjects(GdiCounts& counts);
int CountDcs();
int CountSurfaces();
int CountTemporaryWrappers();
}  // namespace detail

}  // namespace platform::gdi
