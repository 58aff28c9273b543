// Fixture of the table window's tests: the headless layer, a main window of the
// program's size with a real table window in it (client area 540 x 501, as under the
// main frame and its status bar), the program's message step as loop, and helpers to set
// up a table, read its pixels and compare them with the card library's own pictures.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx_wnd.h"
#include "cards.h"
#include "gdi_api.h"
#include "gdi_surface.h"
#include "headless.h"
#include "model/card_size.h"
#include "model/deal.h"
#include "support/process_message.h"
#include "table/board_layout.h"
#include "table/child_view.h"
#include "tests/common/cards_text.h"
#include "window_api.h"

namespace boardtest {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Runs the program's message step on everything that is queued now, input and paints
// included.
inline void Pump() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    ProcessMessage(&msg);
  }
}

// The client pixels of a window, read once.
struct Pixels {
  int width = 0, height = 0;
  std::vector<COLORREF> colours;
  COLORREF At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    return colours[static_cast<size_t>(y * width + x)];
  }
  int Count(const RECT& r, COLORREF c) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == c;
    return n;
  }
  int CountNot(const RECT& r, COLORREF c) const {
    return (r.right - r.left) * (r.bottom - r.top) - Count(r, c);
  }
  // The bounding box of the pixels in r that are not `background` (empty if none);
  // pixels outside the window do not count.
  CRect Ink(const RECT& r, COLORREF background) const {
    CRect box(r.right, r.bottom, r.left, r.top);
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (At(x, y) != background && At(x, y) != CLR_INVALID) {
          box.left = std::min<int>(box.left, x);
          box.top = std::min<int>(box.top, y);
          box.right = std::max<int>(box.right, x + 1);
          box.bottom = std::max<int>(box.bottom, y + 1);
        }
    return box.IsRectEmpty() ? CRect() : box;
  }
};

// Reads the top-level window's surface directly (the surface covers the whole window,
// frame included), checked against the layer's own pixel reader.
inline Pixels ReadClient(HWND hwnd) {
  RECT client{};
  ::GetClientRect(hwnd, &client);
  HWND root = ::GetAncestor(hwnd, GA_ROOT);
  RECT frame{};
  ::GetWindowRect(root, &frame);
  POINT origin{0, 0};
  ::ClientToScreen(hwnd, &origin);
  origin.x -= frame.left;
  origin.y -= frame.top;
  Pixels p;
  p.width = client.right;
  p.height = client.bottom;
  p.colours.reserve(static_cast<size_t>(p.width * p.height));
  HDC dc = ::GetDC(hwnd);
  platform::gdi::Surface* surface = platform::gdi::SurfaceOf(dc);
  surface->Flush();
  for (int y = 0; y < p.height; ++y) {
    const std::uint32_t* row = surface->Row(origin.y + y);
    for (int x = 0; x < p.width; ++x) {
      const std::uint32_t argb = row[origin.x + x];
      p.colours.push_back(RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF));
    }
  }
  ::ReleaseDC(hwnd, dc);
  for (POINT probe : {POINT{0, 0}, POINT{p.width - 1, p.height - 1}})
    EXPECT_EQ(p.At(probe.x, probe.y), platform::headless::ReadWindowPixel(hwnd, probe.x, probe.y));
  return p;
}

// A card as the card library draws it on the table (the table colour around it).
class CardPicture {
 public:
  CardPicture(int card, int mode)
      : surface_(g_CardWidth, g_CardHeight),
        dc_(platform::gdi::CreateSurfaceDC(&surface_, 0, 0, {{0, 0, g_CardWidth, g_CardHeight}})) {
    cdtDraw(dc_, 0, 0, card, mode, kTableColour);
  }
  ~CardPicture() { platform::gdi::DeleteSurfaceDC(dc_); }
  COLORREF At(int x, int y) const { return platform::gdi::ReadPixel(surface_, x, y); }

 private:
  platform::gdi::Surface surface_;
  HDC dc_;
};

inline int FaceOf(const char* card) {
  Card c = cards_text::ParseCard(card);
  return SuitRankToCardIndex(c.suit, c.rank);
}

// How many pixels of `part` (a rectangle in card coordinates) differ between the board
// at `at` and the card picture: 0 when the card lies there as the library draws it.
inline int CardMismatch(const Pixels& board, POINT at, int card, int mode, const RECT& part) {
  CardPicture picture(card, mode);
  int wrong = 0;
  for (int y = part.top; y < part.bottom; ++y)
    for (int x = part.left; x < part.right; ++x)
      wrong += board.At(at.x + x, at.y + y) != picture.At(x, y);
  return wrong;
}
inline RECT WholeCard() { return RECT{0, 0, g_CardWidth, g_CardHeight}; }
// The part of slot k that the next slot leaves visible: a 30-pixel strip along the
// hand's direction, the whole card for slot 8.
inline RECT VisibleStrip(int slot, bool horizontal) {
  if (slot == 8) return WholeCard();
  return horizontal ? RECT{0, 0, kSlotStep, g_CardHeight} : RECT{0, 0, g_CardWidth, kSlotStep};
}

inline void SavePicture(HWND hwnd, const std::string& name) {
  const char* dir = std::getenv("KEMO_PICTURES");
  std::string path = std::string(dir ? dir : ".") + "/" + name;
  EXPECT_TRUE(platform::headless::SaveWindowPng(hwnd, path)) << path;
}

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::headless::Enable();
    platform::headless::Reset();
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "Kemo", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                               120, 10, 550, 550, nullptr, nullptr));
    app_.m_pMainWnd = &main_;
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                     ::LoadCursorA(nullptr, IDC_ARROW),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    ASSERT_TRUE(view_.CreateEx(WS_EX_CLIENTEDGE, cls, "", WS_CHILD | WS_VISIBLE, 0, 0, 544, 505,
                               main_.m_hWnd, reinterpret_cast<HMENU>(AFX_IDW_PANE_FIRST)));
    view_.SetFocus();
    Pump();  // the first paint lays the board out
  }
  void TearDown() override {
    platform::headless::SetIdleHook({});
    app_.m_pMainWnd = nullptr;
    platform::headless::Reset();
  }

  // A running game with dealt hands in the given order (texts of cards_text) for the
  // four seats, all slots in hand; names and everything else empty.
  void Deal(const char* you, const char* opponent1, const char* partner, const char* opponent2) {
    const char* texts[5] = {nullptr, you, opponent1, partner, opponent2};
    view_.m_idle = false;
    view_.m_leader = Seat::You;
    for (int seat = 1; seat <= 4; ++seat) {
      view_.m_dealtHand[seat] = cards_text::DealtOf(texts[seat]);
      view_.m_tableCard[seat] = Card(Suit::NoTrump, 7);
      for (int slot = 1; slot <= 8; ++slot) view_.m_slotState[seat][slot] = SlotState::InHand;
    }
  }

  // A full repaint through the window's own paint path.
  Pixels Repaint() {
    view_.Invalidate(FALSE);
    view_.UpdateWindow();
    return ReadClient(view_.m_hWnd);
  }

  CWinApp app_{"Kemo"};
  CWnd main_;
  CChildView view_;
};

}  // namespace boardtest
