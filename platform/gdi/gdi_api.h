// Drawing functions on device contexts (HDC): pens, brushes, fonts, rectangular clip
// regions, the primitives and text the game draws with, and the fixed system colours.
//
// Pixel rules: coordinates are whole pixels relative to the DC origin; a rectangle
// (left, top, right, bottom) covers x from left to right - 1 and y from top to bottom - 1.
// Drawing is never antialiased except for the glyphs of text. COLORREF is 0x00BBGGRR.
// Every function takes handles from this layer; an unknown or deleted handle makes the
// call fail (FALSE, 0, nullptr or CLR_INVALID) and draws nothing.
#pragma once
#include "win_types.h"

using LPSIZE = SIZE*;
using LPCPOINT = const POINT*;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// Stock objects (GetStockObject).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;
constexpr int DEFAULT_GUI_FONT = 17;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Region kinds (results of SelectClipRgn); 0 means failure.
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// Font weights, character sets, precisions, qualities, pitch and family.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr DWORD ANSI_CHARSET = 0;
constexpr DWORD DEFAULT_CHARSET = 1;
constexpr DWORD OUT_DEFAULT_PRECIS = 0;
constexpr DWORD CLIP_DEFAULT_PRECIS = 0;
constexpr DWORD DEFAULT_QUALITY = 0;
constexpr DWORD DEFAULT_PITCH = 0;
constexpr DWORD FIXED_PITCH = 1;
constexpr DWORD VARIABLE_PITCH = 2;
constexpr DWORD FF_DONTCARE = 0x00;
constexpr DWORD FF_ROMAN = 0x10;
constexpr DWORD FF_SWISS = 0x20;

// DrawTextA flags.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;

struct TEXTMETRICA {
  LONG tmHeight = 0;            // cell height: ascent + descent
  LONG tmAscent = 0;
  LONG tmDescent = 0;
  LONG tmInternalLeading = 0;   // cell height - em height
  LONG tmExternalLeading = 0;
  LONG tmAveCharWidth = 0;      // width of "x"
  LONG tmMaxCharWidth = 0;
  LONG tmWeight = 0;
};
using TEXTMETRIC = TEXTMETRICA;
using LPTEXTMETRICA = TEXTMETRICA*;

// --- Objects -------------------------------------------------------------------------
// Pens and brushes are solid; a pen of style PS_NULL draws nothing. Width 0 is 1 pixel.
HPEN CreatePen(int style, int width, COLORREF colour);
HBRUSH CreateSolidBrush(COLORREF colour);
// A font. height > 0: cell height (ascent + descent) in pixels; height < 0: em height;
// 0: 16-pixel cell. weight >= 600 is bold. "Arial LatArm" draws ArmSCII-8 bytes as
// Armenian; every other face draws Latin-1 bytes; all faces map to one installed sans
// face, so metrics are the same on every machine that has it. width, escapement,
// orientation, italic, underline, strike-out, charset, precisions and quality are
// accepted and ignored.
HFONT CreateFontA(int height, int width, int escapement, int orientation, int weight,
                  DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                  DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, LPCSTR face);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
// WHITE_BRUSH ... DEFAULT_GUI_FONT; nullptr for other numbers. Stock objects are never
// deleted (DeleteObject on them does nothing and returns TRUE).
HGDIOBJ GetStockObject(int index);
// Selects a pen, brush or font and returns the one it replaces; a region is selected as
// the clip region (a copy) and the result is the region kind cast to HGDIOBJ.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
// Deletes an object. An object still selected into a DC (or saved by SaveDC) stays alive
// until it is no longer selected anywhere, so drawing with it keeps working.
BOOL DeleteObject(HGDIOBJ object);
// Selects a copy of a rectangular region as the clip region (in DC coordinates; drawing
// is limited to it and to the DC's system clip); nullptr removes the clip region.
// Returns the resulting clip kind (NULLREGION when nothing remains visible) or 0.
int SelectClipRgn(HDC dc, HRGN region);
// Saves the DC state (objects, colours, mode, clip, position) and returns its level (>0).
// RestoreDC(level) goes back to that saved state; a negative level counts back from
// the latest save (-1 = the latest). FALSE for a level that is not saved.
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int savedLevel);

// --- Colours and modes ---------------------------------------------------------------
// Each returns the previous value.
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);  // OPAQUE (default) fills each text cell with the bk colour
int GetBkMode(HDC dc);

// The fixed system palette (the classic desktop look):
//   COLOR_SCROLLBAR, COLOR_MENU, COLOR_BTNFACE, COLOR_3DLIGHT,
//     COLOR_INACTIVECAPTIONTEXT       RGB(212, 208, 200)
//   COLOR_BACKGROUND                  RGB(58, 110, 165)
//   COLOR_ACTIVECAPTION, COLOR_HIGHLIGHT   RGB(10, 36, 106)
//   COLOR_INACTIVECAPTION, COLOR_BTNSHADOW, COLOR_GRAYTEXT   RGB(128, 128, 128)
//   COLOR_3DDKSHADOW                  RGB(64, 64, 64)
//   COLOR_WINDOW, COLOR_CAPTIONTEXT, COLOR_BTNHIGHLIGHT, COLOR_HIGHLIGHTTEXT   white
//   COLOR_WINDOWFRAME, COLOR_MENUTEXT, COLOR_WINDOWTEXT, COLOR_BTNTEXT   black
// Other indices give 0 (GetSysColor) and nullptr (GetSysColorBrush).
DWORD GetSysColor(int index);
// A stock brush of a system colour (never deleted).
HBRUSH GetSysColorBrush(int index);

// --- Primitives ----------------------------------------------------------------------
// Outlines (left, top, right, bottom) with the pen, inside the rectangle (right and bottom
// excluded), and fills the inside with the brush. With a PS_NULL pen the filled area is
// one pixel smaller: (left, top, right - 1, bottom - 1).
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
// Fills the rectangle (right and bottom excluded) with a brush; the brush may also be
// (HBRUSH)(COLOR_x + 1) for a system colour. The DC's pen, brush and colours stay.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// The ellipse inscribed in the box (right and bottom excluded): filled with the brush,
// outlined with the pen (1 pixel wide whatever the pen's width); with a PS_NULL pen the
// box is one pixel smaller, as for Rectangle.
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// A closed polygon filled with the brush (alternate rule) and outlined with the pen.
BOOL Polygon(HDC dc, const POINT* points, int count);
// Current position; LineTo draws from it to (x, y) with the pen, (x, y) itself excluded,
// and moves the current position there.
BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous);
BOOL LineTo(HDC dc, int x, int y);
// SetPixel returns the colour set, CLR_INVALID when (x, y) is clipped away; GetPixel
// returns CLR_INVALID outside the visible part.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);
COLORREF GetPixel(HDC dc, int x, int y);

// --- Text ----------------------------------------------------------------------------
// (x, y) is the top-left corner of the text cell. In OPAQUE mode the cell (the run's
// width by the font's cell height) is filled with the bk colour first. length < 0: up to
// the terminating NUL.
BOOL TextOutA(HDC dc, int x, int y, LPCSTR text, int length);
// Width of the run and the font's cell height.
BOOL GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size);
BOOL GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics);
// Draws text in a rectangle. Lines break at "\n", "\r\n" and "\r" (and between words
// with DT_WORDBREAK) unless DT_SINGLELINE; each line is aligned by DT_LEFT / DT_CENTER /
// DT_RIGHT. DT_VCENTER and DT_BOTTOM act only with DT_SINGLELINE: otherwise the text
// starts at the top. Without DT_NOCLIP the text is clipped to the rectangle.
// DT_CALCRECT draws nothing and sets rect's right and bottom to the extent of the text.
// Returns the height of the text (with DT_VCENTER / DT_BOTTOM: the offset from rect's
// top to the bottom of the drawn text), 0 on failure.
int DrawTextA(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
