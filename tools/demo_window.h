// The layer demo's window: a 550 x 550 frame at (120, 10) with a status bar whose second
// pane is owner-drawn and a view that paints a green board, a white ellipse, a filled
// polygon and Armenian lines. Shared by the demo program and its test.
#pragma once
#include "afx_wnd.h"

namespace demo {

// Where the view draws (client coordinates of the view).
constexpr COLORREF kBoardColour = RGB(0, 128, 64);  // 0x408000
constexpr RECT kEllipse = {200, 150, 340, 250};
constexpr POINT kPolygon[] = {{60, 330}, {180, 330}, {120, 420}};
constexpr POINT kArmenianLineAt = {150, 430};  // "Օգնություն", 22 pixels, on the board
constexpr UINT kPaneId = 101;

// Creates, places and shows the frame; it deletes itself when its window is destroyed.
// Null when the window could not be created.
CFrameWnd* OpenDemoFrame();

}  // namespace demo
