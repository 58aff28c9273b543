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
#include "tests/common/main_window_fixture.h"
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
  // Pixels darker than mid-grey (text ink on a light background).
  int CountDark(const RECT& r) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF c = At(x, y);
        n += c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 100;
      }
    return n;
  }
  // Neutral grey pixels from the grey-text colour (128) up to `lightest` (anti-aliased
  // grey ink on white).
  int CountGrey(const RECT& r, int lightest = 200) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) {
        const COLORREF c = At(x, y);
        const int v = GetRValue(c);
        n += c != CLR_INVALID && v == GetGValue(c) && v == GetBValue(c) && v >= 128 && v <= lightest;
      }
    return n;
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

// The program's own main window (frame, table window, status bar) with the table
// prepared as the program's start prepares it.
class BoardTest : public mainwindow::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Open();
    ASSERT_NE(frame_, nullptr);
    Pump();  // the first paint lays the board out
  }
  CChildView& View() { return Table(); }
  HWND Main() { return frame_->m_hWnd; }

  // A running game with dealt hands in the given order (texts of cards_text) for the
  // four seats, all slots in hand; names and everything else empty.
  void Deal(const char* you, const char* opponent1, const char* partner, const char* opponent2) {
    const char* texts[5] = {nullptr, you, opponent1, partner, opponent2};
    View().m_idle = false;
    View().m_leader = Seat::You;
    for (int seat = 1; seat <= 4; ++seat) {
      View().m_dealtHand[seat] = cards_text::DealtOf(texts[seat]);
      View().m_tableCard[seat] = Card(Suit::NoTrump, 7);
      for (int slot = 1; slot <= 8; ++slot) View().m_slotState[seat][slot] = SlotState::InHand;
    }
  }

  // Runs everything queued, letting the virtual clock run to due timers, until the
  // program would wait for the user.
  void Settle() {
    constexpr UINT kSettled = WM_USER + 99;
    platform::headless::SetIdleHook([] { ::PostMessageA(nullptr, kSettled, 0, 0); });
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0)) {
      if (msg.message == kSettled && msg.hwnd == nullptr) break;
      ProcessMessage(&msg);
    }
    platform::headless::SetIdleHook({});
  }
  // Lets `ms` of virtual time pass, handling whatever comes meanwhile.
  void Pause(UINT ms) {
    constexpr UINT_PTR kPause = 4711;
    ::SetTimer(Main(), kPause, ms, nullptr);
    MSG msg;
    while (::GetMessageA(&msg, nullptr, 0, 0)) {
      if (msg.message == WM_TIMER && msg.hwnd == Main() && msg.wParam == kPause) break;
      ProcessMessage(&msg);
    }
    ::KillTimer(Main(), kPause);
  }
  // A full repaint through the window's own paint path.
  Pixels Repaint() {
    View().Invalidate(FALSE);
    View().UpdateWindow();
    return ReadClient(View().m_hWnd);
  }

};

}  // namespace boardtest
