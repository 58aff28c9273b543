// The layer demo's window, built headless: its picture is saved and a few pixels checked.
#include <cstdlib>
#include <string>

#include "tests/platform/afx_fixture.h"
#include "tools/demo_window.h"

namespace {

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

TEST_F(AfxTest, DemoWindowDrawsBoardShapesAndArmenianText) {
  CFrameWnd* frame = demo::OpenDemoFrame();
  ASSERT_NE(frame, nullptr);
  CWnd* view = frame->GetViewWindow();
  ASSERT_NE(view, nullptr);
  CRect client;
  view->GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 540, 501));

  const char* pictures = std::getenv("KEMO_PICTURES");
  std::string path = std::string(pictures ? pictures : ".") + "/layer_demo.png";
  EXPECT_TRUE(platform::headless::SaveWindowPng(frame->m_hWnd, path));

  auto pixel = [&](int x, int y) { return platform::headless::ReadWindowPixel(view->m_hWnd, x, y); };
  EXPECT_EQ(pixel(20, 100), demo::kBoardColour);
  CRect ellipse(demo::kEllipse);
  EXPECT_EQ(pixel(ellipse.CenterPoint().x, ellipse.CenterPoint().y), RGB(255, 255, 255));
  EXPECT_EQ(pixel(ellipse.left + 2, ellipse.top + 2), demo::kBoardColour);  // outside the curve
  EXPECT_EQ(pixel(120, 360), RGB(240, 220, 40));                           // in the polygon

  // The Armenian line leaves dark glyph pixels on the board.
  int dark = 0;
  for (int y = demo::kArmenianLineAt.y; y < demo::kArmenianLineAt.y + 22; ++y) {
    for (int x = demo::kArmenianLineAt.x; x < demo::kArmenianLineAt.x + 120; ++x) {
      if (Brightness(pixel(x, y)) < Brightness(demo::kBoardColour) / 2) ++dark;
    }
  }
  EXPECT_GT(dark, 30);
  frame->DestroyWindow();
}

}  // namespace
