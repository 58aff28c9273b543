// The layer's counts of what it holds alive: each kind goes up while something holds it
// and back when it is given back, a drawing object deleted while a DC holds it counts
// until the DC lets it go, and destroying a window gives back its timers, its surface
// and its children.
#include "live_resources.h"

#include <gtest/gtest.h>

#include "afx_gdi.h"
#include "tests/platform/window_fixture.h"

namespace {

using platform::CountLiveResources;
using platform::LiveResources;

class LiveResourcesTest : public wintest::WindowTest {};

TEST_F(LiveResourcesTest, EachKindCountsWhileHeldAndReturnsWhenGivenBack) {
  const LiveResources before = CountLiveResources();
  HWND top = Popup(10, 10, 100, 80);
  HWND child = Child(top, 5, 5, 20, 20);
  SetTimer(top, 7, 100, nullptr);
  SetTimer(child, 8, 100, nullptr);
  SetTimer(top, 7, 200, nullptr);  // the same timer again
  HDC dc = GetDC(top);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  HRGN region = CreateRectRgn(0, 0, 5, 5);
  CDC::FromHandle(dc)->SelectObject(CFont::FromHandle(font));  // temporary wrappers

  LiveResources held = CountLiveResources();
  EXPECT_EQ(held.windows, before.windows + 2);
  EXPECT_EQ(held.surfaces, before.surfaces + 1) << "child windows draw on their parent's";
  EXPECT_EQ(held.timers, before.timers + 2);
  EXPECT_EQ(platform::TimersOf(top), std::vector<UINT_PTR>{7});
  EXPECT_EQ(held.deviceContexts, before.deviceContexts + 1);
  EXPECT_EQ(held.pens, before.pens + 1);
  EXPECT_EQ(held.brushes, before.brushes + 1);
  EXPECT_EQ(held.fonts, before.fonts + 1);
  EXPECT_EQ(held.regions, before.regions + 1);
  EXPECT_GT(held.temporaryWrappers, before.temporaryWrappers);

  DeleteObject(pen);
  DeleteObject(brush);
  DeleteObject(region);
  DeleteObject(font);  // still selected: it lives until the DC lets it go
  EXPECT_EQ(CountLiveResources().fonts, before.fonts + 1);
  ReleaseDC(top, dc);
  DestroyWindow(top);
  const LiveResources after = CountLiveResources();
  EXPECT_EQ(after, before) << "before: " << Describe(before) << "\nafter:  " << Describe(after);
  EXPECT_TRUE(platform::TimersOf(top).empty());
}

}  // namespace
