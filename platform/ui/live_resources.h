// What the window system and the drawing library hold alive, for checks that a program
// gives back what it takes: windows, window timers, device contexts, pens, brushes, fonts,
// regions, pixel surfaces, the class library's temporary wrappers of drawing handles and
// the worker threads running. A program at rest (for instance a game's table between two
// games) should show the same counts each time it comes back there.
//
// The counts are read on the user-interface thread; they are a snapshot and change
// nothing. Stock objects, made once for the process, are not counted.
#pragma once
#include <string>
#include <vector>

#include "win_types.h"

namespace platform {

struct LiveResources {
  int windows = 0;  // live windows, child windows included
  int timers = 0;   // window timers set and not killed
  int deviceContexts = 0;
  int pens = 0;
  int brushes = 0;
  int fonts = 0;
  int regions = 0;
  int surfaces = 0;           // one per top-level window, and the layer's own
  int temporaryWrappers = 0;  // CGdiObject and CDC wrappers made for handles they do not own
  int workers = 0;            // worker threads started by AfxBeginThread and still running

  bool operator==(const LiveResources&) const = default;
};

LiveResources CountLiveResources();
// "windows 12, timers 0, ..." for messages.
std::string Describe(const LiveResources& counts);

// The ids of the timers set on a window, in the order they were first set.
std::vector<UINT_PTR> TimersOf(HWND hwnd);

}  // namespace platform
