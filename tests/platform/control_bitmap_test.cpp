// The static bitmap shows the pixels of its registered bitmap at its top-left corner,
// with the bitmap's face entry in the dialog colour; the game's suit pictures show in the
// auction panel.
#include "resources/bitmaps.h"
#include "resources/dialog_templates.h"
#include "tests/platform/dialog_fixture.h"

namespace dlgtest {
namespace {

using platform::headless::ReadWindowPixel;

constexpr int kBitmapId = 9101;
constexpr int kPicture = 9004;
inline constexpr const char* kRows[] = {"rg.", "g.r"};
// Each character in the rows stands for the palette entry at its place in the symbols: r is 0, g
// is 1 and the dot is 2. Entry 2 is also the face index, so its black must never appear on screen.
inline constexpr pd::BitmapData kBitmap{
    .id = kBitmapId,
    .width = 3,
    .height = 2,
    .palette = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 0)},
    .symbols = "rg.abcdefhijklmn",
    .faceIndex = 2,
    .rows = kRows};
inline constexpr pd::ControlTemplate kPictureControls[] = {
    pd::StaticBitmap(IDC_STATIC, {4, 4, 8, 8}, kBitmapId),
};
inline constexpr pd::DialogTemplate kPictureTemplate{
    .id = kPicture, .style = WS_CHILD, .cx = 20, .cy = 20, .controls = kPictureControls};

class ControlBitmapTest : public DialogTest {};

TEST_F(ControlBitmapTest, ShowsTheBitmapWithItsFaceInTheDialogColour) {
  // The template names the bitmap only by its id, so both are registered before the dialog is
  // created.
  ASSERT_TRUE(pd::RegisterBitmap(&kBitmap));
  ASSERT_TRUE(pd::RegisterTemplate(&kPictureTemplate));
  CDialog dialog(kPicture);
  ASSERT_TRUE(dialog.Create(kPicture, &owner_));
  dialog.ShowWindow(SW_SHOW);
  Pump();
  HWND picture = ::GetWindow(dialog.m_hWnd, GW_CHILD);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  // The bitmap is 3 pixels wide. The fourth column checks that the rest of the control shows the
  // dialog colour and that the picture is neither stretched nor repeated.
  const COLORREF expected[2][4] = {{RGB(200, 0, 0), RGB(0, 160, 0), face, face},
                                   {RGB(0, 160, 0), face, RGB(200, 0, 0), face}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(ReadWindowPixel(picture, x, y), expected[y][x]) << x << "," << y;
  // Clicks pass through to the dialog.
  EXPECT_EQ(::SendMessageA(picture, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
}

TEST_F(ControlBitmapTest, AuctionPanelShowsTheFiveSuitPictures) {
  RegisterDialogTemplates();
  CDialog panel(130);
  ASSERT_TRUE(panel.Create(130, &owner_));
  panel.ShowWindow(SW_SHOW);
  Pump();
  int pictures = 0;
  for (HWND h = ::GetWindow(panel.m_hWnd, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    // The low style bits mean something different for each window class, so a match here is not
    // enough and the class name is checked as well.
    if ((::GetWindowLongA(h, GWL_STYLE) & 0x0F) != static_cast<LONG>(SS_BITMAP)) continue;
    char cls[16] = {};
    ::GetClassNameA(h, cls, sizeof cls);
    if (std::string(cls) != "Static") continue;
    ++pictures;
    // Counts the pixels that differ from the dialog colour. A control that failed to find its
    // bitmap would stay plain and score near 0, so more than 50 shows that a picture was drawn.
    int ink = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) ink += ReadWindowPixel(h, x, y) != ::GetSysColor(COLOR_BTNFACE);
    EXPECT_GT(ink, 50) << "picture " << pictures;
  }
  EXPECT_EQ(pictures, 5);
}

}  // namespace
}  // namespace dlgtest
