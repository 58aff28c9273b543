// The counts of live resources, gathered from the window system's state, its timers, the
// drawing library and the clock's count of running workers.
#include <sstream>

#include "gdi_counts.h"
#include "live_resources.h"
#include "window_core.h"

namespace platform {

LiveResources CountLiveResources() {
  LiveResources counts;
  counts.windows = static_cast<int>(ui::S().windows.size());
  counts.timers = ui::TimerCount();
  const gdi::GdiCounts g = gdi::CountGdiResources();
  counts.deviceContexts = g.deviceContexts;
  counts.pens = g.pens;
  counts.brushes = g.brushes;
  counts.fonts = g.fonts;
  counts.regions = g.regions;
  counts.surfaces = g.surfaces;
  counts.temporaryWrappers = g.temporaryWrappers;
  counts.workers = clock::RunningWorkers();
  return counts;
}

std::string Describe(const LiveResources& c) {
  std::ostringstream out;
  out << "windows " << c.windows << ", timers " << c.timers << ", device contexts "
      << c.deviceContexts << ", pens " << c.pens << ", brushes " << c.brushes << ", fonts "
      << c.fonts << ", regions " << c.regions << ", surfaces " << c.surfaces
      << ", temporary wrappers " << c.temporaryWrappers << ", workers " << c.workers;
  return out.str();
}

std::vector<UINT_PTR> TimersOf(HWND hwnd) { return ui::TimerIdsOf(hwnd); }

}  // namespace platform
