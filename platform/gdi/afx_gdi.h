// Drawing objects of the window-class library over gdi_api.h: CGdiObject, CPen, CBrush,
// CFont, CRgn and the device context CDC.
//
// A wrapper owns the handle it created or attached: its destructor deletes it. A handle
// with an owning wrapper maps back to that wrapper (FromHandle, the results of
// SelectObject); any other handle (stock objects, handles made with the plain functions)
// gets a temporary wrapper kept by the layer until the handle is deleted. Never delete a
// temporary wrapper yourself. UI thread only.
#pragma once
#include "cstring.h"
#include "gdi_api.h"
#include "geometry.h"

class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;

  operator HGDIOBJ() const { return m_hObject; }
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  // Takes ownership of a handle (FALSE when this wrapper already holds one or h is null).
  BOOL Attach(HGDIOBJ h);
  // Gives the handle up without deleting it.
  HGDIOBJ Detach();
  // Deletes the handle held (TRUE), FALSE when there is none.
  BOOL DeleteObject();
  // Holds a stock object (not deleted by the destructor's DeleteObject, which ignores it).
  BOOL CreateStockObject(int index);

  static CGdiObject* FromHandle(HGDIOBJ h);
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF colour) { CreatePen(style, width, colour); }
  BOOL CreatePen(int style, int width, COLORREF colour);
  static CPen* FromHandle(HPEN h) { return static_cast<CPen*>(CGdiObject::FromHandle(h)); }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF colour) { CreateSolidBrush(colour); }
  BOOL CreateSolidBrush(COLORREF colour);
  static CBrush* FromHandle(HBRUSH h) { return static_cast<CBrush*>(CGdiObject::FromHandle(h)); }
};

class CDC;

class CFont : public CGdiObject {
 public:
  // Arguments as for ::CreateFontA.
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                  BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                  BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, LPCSTR face);
  BOOL CreateFontA(int height, int width, int escapement, int orientation, int weight,
                   BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                   BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                   BYTE pitchAndFamily, LPCSTR face) {
    return CreateFont(height, width, escapement, orientation, weight, italic, underline,
                      strikeOut, charSet, outPrecision, clipPrecision, quality,
                      pitchAndFamily, face);
  }
  // A normal-weight font of `tenths` tenths of a point at 96 dots per inch: em height
  // MulDiv(tenths, 96, 720) pixels (90 -> 12, 97 -> 13, 112 -> 15, 120 -> 16). The DC
  // is accepted for the caller's sake; every DC has 96 dpi.
  BOOL CreatePointFont(int tenths, LPCSTR face, CDC* dc = nullptr);
  static CFont* FromHandle(HFONT h) { return static_cast<CFont*>(CGdiObject::FromHandle(h)); }
};

class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect);
  static CRgn* FromHandle(HRGN h) { return static_cast<CRgn*>(CGdiObject::FromHandle(h)); }
};

class CDC {
 public:
  CDC() = default;
  // Deletes an attached DC (derived DCs release theirs and clear m_hDC first).
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;

  operator HDC() const { return m_hDC; }
  HDC GetSafeHdc() const { return m_hDC; }
  BOOL Attach(HDC dc);
  HDC Detach();
  BOOL DeleteDC();
  // The wrapper attached to a DC, else a temporary one kept until the DC is deleted.
  static CDC* FromHandle(HDC dc);

  // Selection returns the previously selected object's wrapper (nullptr on failure).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CGdiObject* SelectObject(CGdiObject* object);
  int SelectObject(CRgn* region);  // as SelectClipRgn
  HGDIOBJ SelectObject(HGDIOBJ object) { return ::SelectObject(m_hDC, object); }
  CGdiObject* SelectStockObject(int index);
  int SelectClipRgn(CRgn* region);  // nullptr removes the clip region
  int SaveDC() { return ::SaveDC(m_hDC); }
  BOOL RestoreDC(int savedLevel) { return ::RestoreDC(m_hDC, savedLevel); }

  COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int GetBkMode() const { return ::GetBkMode(m_hDC); }

  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(LPCRECT rc) { return ::Rectangle(m_hDC, rc->left, rc->top, rc->right, rc->bottom); }
  void FillRect(LPCRECT rc, CBrush* brush) { ::FillRect(m_hDC, rc, brush ? brush->m_hObject : nullptr); }
  // Fills with a colour; unlike the brush functions it selects nothing and changes no
  // colour of the DC.
  void FillSolidRect(LPCRECT rc, COLORREF colour);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF colour);
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(LPCRECT rc) { return ::Ellipse(m_hDC, rc->left, rc->top, rc->right, rc->bottom); }
  BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
  COLORREF SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }
  COLORREF SetPixel(POINT p, COLORREF c) { return SetPixel(p.x, p.y, c); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

  BOOL TextOut(int x, int y, LPCSTR text, int length) { return ::TextOutA(m_hDC, x, y, text, length); }
  BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }
  int DrawText(LPCSTR text, int length, LPRECT rect, UINT format) {
    return ::DrawTextA(m_hDC, text, length, rect, format);
  }
  int DrawText(const CString& text, LPRECT rect, UINT format) {
    return DrawText(text.GetString(), text.GetLength(), rect, format);
  }
  CSize GetTextExtent(LPCSTR text, int length) const;
  CSize GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }
  BOOL GetTextMetrics(LPTEXTMETRICA metrics) const { return ::GetTextMetricsA(m_hDC, metrics); }
};
