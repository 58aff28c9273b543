// CStatusBar: panes, their layout and their classic drawing; owner-drawn panes go to the
// bar's parent as WM_DRAWITEM and come back to DrawItem.
#include <algorithm>

#include "afx_wnd.h"

// Keeps a list of panes and draws them across the bar. Layout turns the list and the bar's width
// into outer rectangles, which both painting and GetItemRect use, so the two agree. Setters change
// a pane and invalidate; drawing itself waits for OnPaint, which calls DrawPane for each pane.
// SetIndicators needs the window, so Create comes first, while the other setters also work on
// existing panes without a window.
IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

BEGIN_MESSAGE_MAP(CStatusBar, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

constexpr int kPaneTop = 2;  // pane edges run from here to the bar's bottom
constexpr int kEdge = 1;     // the sunken edge around a pane's inner rectangle
constexpr int kGap = 2;      // between two panes
constexpr int kTextIndent = 2;

void FillSys(HDC dc, int l, int t, int r, int b, int colour) {
  RECT rc{l, t, r, b};
  ::FillRect(dc, &rc, ::GetSysColorBrush(colour));
}

}  // namespace

CStatusBar::~CStatusBar() {
  if (font_ != nullptr) ::DeleteObject(font_);
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  if (m_hWnd != nullptr) return FALSE;
  // The bar bits are kept apart from the window style: frame layout reads them through
  // GetBarStyle, and they are masked out before the window is created.
  barStyle_ = dwStyle & CBRS_ALL;
  // The font belongs to the object, not the window, so creating the window a second time reuses
  // it; the destructor deletes it.
  if (font_ == nullptr) {
    // 8 points at 96 dpi: an em of 11 pixels.
    font_ = ::CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                          "MS Sans Serif");
  }
  LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(nullptr, IDC_ARROW),
                                   reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // This is only a starting place, at the bottom unless CBRS_ALIGN_TOP is set; a parent frame's
  // RecalcLayout positions aligned bars later.
  CRect rect(0, 0, 0, kHeight);
  if (pParentWnd != nullptr && pParentWnd->m_hWnd != nullptr) {
    CRect client;
    pParentWnd->GetClientRect(&client);
    rect = (barStyle_ & CBRS_ALIGN_TOP)
               ? CRect(0, 0, client.right, kHeight)
               : CRect(0, client.bottom - kHeight, client.right, client.bottom);
  }
  DWORD windowStyle = (dwStyle & ~CBRS_ALL) | WS_CHILD;
  return CreateEx(0, cls, nullptr, windowStyle, rect, pParentWnd, nID);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  // Bad arguments leave the present panes untouched, while a count of zero is valid and clears
  // them.
  if (m_hWnd == nullptr || nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr)) {
    return FALSE;
  }
  BOOL ok = TRUE;
  panes_.clear();
  HDC dc = ::GetDC(m_hWnd);
  // Text is measured in the font that OnPaint uses; otherwise the pane widths would not fit the
  // drawn text.
  HGDIOBJ oldFont = dc ? ::SelectObject(dc, font_) : nullptr;
  for (int i = 0; i < nIDCount; ++i) {
    Pane pane;
    pane.id = lpIDArray[i];
    if (pane.id == ID_SEPARATOR) {
      pane.style = SBPS_STRETCH;
      // Only a separator in first place gets the idle message, and its absence does not count as a
      // failure.
      if (i == 0) platform::afx::LoadResourceString(AFX_IDS_IDLEMESSAGE, &pane.text);
    } else {
      // A pane without a text is still added, so indexes match lpIDArray; only the result turns
      // FALSE.
      if (!platform::afx::LoadResourceString(pane.id, &pane.text)) ok = FALSE;
      SIZE extent{};
      if (dc != nullptr &&
          ::GetTextExtentPoint32A(dc, pane.text.GetString(), pane.text.GetLength(), &extent)) {
        pane.cx = extent.cx;
      }
    }
    panes_.push_back(pane);
  }
  if (dc != nullptr) {
    ::SelectObject(dc, oldFont);
    ::ReleaseDC(m_hWnd, dc);
  }
  Invalidate();
  return ok;
}

// With duplicate ids, such as several separators, the lowest index is returned; -1 means not
// found.
int CStatusBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (panes_[static_cast<std::size_t>(i)].id == nIDFind) return i;
  }
  return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
  // ID_SEPARATOR is also a valid pane id, so the result alone does not reveal a bad index.
  if (nIndex < 0 || nIndex >= GetCount()) return ID_SEPARATOR;
  return panes_[static_cast<std::size_t>(nIndex)].id;
}

// Gives one outer rectangle per pane, in pane order. Take a width of 101 and three panes:
// stretching, fixed with cx 20, stretching. The fixed part is 20 + 2 for edges + 4 for two gaps =
// 26, leaving 75 to share. The stretching panes get 38 and 37, so the panes span 0-38, 40-62 and
// 64-101.
std::vector<CRect> CStatusBar::Layout(int barWidth) const {
  int fixed = 0;
  int stretching = 0;
  for (const Pane& p : panes_) {
    if (p.style & SBPS_STRETCH) {
      ++stretching;
    } else {
      fixed += p.cx + 2 * kEdge;
    }
  }
  if (!panes_.empty()) fixed += kGap * (GetCount() - 1);
  // In a bar that is too narrow, stretching panes shrink to nothing and fixed panes run past the
  // right end.
  int spare = std::max(0, barWidth - fixed);
  std::vector<CRect> rects;
  int x = 0;
  int stretchIndex = 0;
  for (const Pane& p : panes_) {
    int width = p.cx + 2 * kEdge;
    // The divisions are reached only for a stretching pane, so stretching is at least 1 here. The
    // pane's own cx plays no part.
    if (p.style & SBPS_STRETCH) {
      // Share the spare width; the first stretching panes take the odd pixels.
      width = spare / stretching + (stretchIndex < spare % stretching ? 1 : 0);
      ++stretchIndex;
    }
    rects.emplace_back(x, kPaneTop, x + width, kHeight);
    x += width + kGap;
  }
  return rects;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RECT{};
  if (nIndex < 0 || nIndex >= GetCount() || m_hWnd == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // Layout returns outer rectangles; callers get the inside without the edge.
  CRect r = Layout(client.Width())[static_cast<std::size_t>(nIndex)];
  r.DeflateRect(kEdge, kEdge);
  // Deflating a pane of no width crosses its sides: 40-40 becomes 41-39. Moving right back to left
  // gives a plain zero width.
  if (r.IsRectEmpty()) r.right = r.left;
  *lpRect = r;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
  if (nIndex < 0 || nIndex >= GetCount()) {
    nID = ID_SEPARATOR;
    nStyle = 0;
    cxWidth = 0;
    return;
  }
  const Pane& p = panes_[static_cast<std::size_t>(nIndex)];
  nID = p.id;
  nStyle = p.style;
  cxWidth = p.cx;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  Pane& p = panes_[static_cast<std::size_t>(nIndex)];
  p.id = nID;
  p.style = nStyle;
  // cx is the inner width; Layout adds an edge on both sides.
  p.cx = std::max(0, cxWidth);
  if (m_hWnd != nullptr) Invalidate();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return 0;
  return panes_[static_cast<std::size_t>(nIndex)].style;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  panes_[static_cast<std::size_t>(nIndex)].style = nStyle;
  // A style change may add or remove stretching, which moves other panes, so the whole bar is
  // repainted.
  if (m_hWnd != nullptr) Invalidate();
}

CString CStatusBar::GetPaneText(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return CString();
  return panes_[static_cast<std::size_t>(nIndex)].text;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  // The pane keeps its width whatever the new text's length; call SetPaneInfo to change it.
  panes_[static_cast<std::size_t>(nIndex)].text = lpszNewText;
  // Without bUpdate the old text stays on screen until something else causes a paint.
  if (bUpdate && m_hWnd != nullptr) {
    CRect r;
    GetItemRect(nIndex, &r);
    InvalidateRect(&r, TRUE);
  }
  return TRUE;
}

// Draws nothing by default; a derived bar with owner-drawn panes supplies the drawing.
void CStatusBar::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatusBar::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  // WM_DRAWITEM arrives here when the parent reflects it through ReflectDrawItem. Returning TRUE
  // tells the parent that no default handling is needed.
  if (message != WM_DRAWITEM) return CWnd::OnChildNotify(message, wParam, lParam, pResult);
  DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
  if (pResult != nullptr) *pResult = TRUE;
  return TRUE;
}

void CStatusBar::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // Stretching panes depend on the bar's width, so any resize may move every pane.
  Invalidate();
}

void CStatusBar::OnPaint() {
  CPaintDC dc(this);
  if (dc.m_hDC == nullptr) return;
  CRect client;
  GetClientRect(&client);
  std::vector<CRect> rects = Layout(client.Width());
  // The old font, mode and colour are put back after drawing, so font_ is not left selected when
  // the destructor deletes it.
  HGDIOBJ oldFont = ::SelectObject(dc, font_);
  int oldMode = ::SetBkMode(dc, TRANSPARENT);
  COLORREF oldColour = ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
  for (int i = 0; i < GetCount(); ++i) DrawPane(dc, i, rects[static_cast<std::size_t>(i)]);
  ::SetTextColor(dc, oldColour);
  ::SetBkMode(dc, oldMode);
  ::SelectObject(dc, oldFont);
}

void CStatusBar::DrawPane(HDC dc, int index, const CRect& outer) {
  const Pane& pane = panes_[static_cast<std::size_t>(index)];
  if (outer.IsRectEmpty()) return;
  if (!(pane.style & SBPS_NOBORDERS)) {
    // A popped-out pane swaps the two colours, which makes its edge look raised instead of sunken.
    int shadow = (pane.style & SBPS_POPOUT) ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW;
    int light = (pane.style & SBPS_POPOUT) ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
    // The top and left lines stop one pixel short, because the bottom and right lines own the two
    // corners they share.
    FillSys(dc, outer.left, outer.top, outer.right - 1, outer.top + 1, shadow);
    FillSys(dc, outer.left, outer.top, outer.left + 1, outer.bottom - 1, shadow);
    FillSys(dc, outer.left, outer.bottom - 1, outer.right, outer.bottom, light);
    FillSys(dc, outer.right - 1, outer.top, outer.right, outer.bottom, light);
  }
  CRect inner = outer;
  inner.DeflateRect(kEdge, kEdge);
  // A pane two pixels wide is all edge and has no inside to fill.
  if (inner.IsRectEmpty()) return;
  FillSys(dc, inner.left, inner.top, inner.right, inner.bottom, COLOR_BTNFACE);

  if (pane.style & SBPS_OWNERDRAW) {
    // The owner draws on this DC limited to the pane; whatever it selects or changes is
    // undone afterwards.
    struct Restore {
      HDC dc;
      int level;
      ~Restore() { ::RestoreDC(dc, level); }
    } restore{dc, ::SaveDC(dc)};
    // SelectClipRgn works with a copy, so the region can be deleted at once.
    HRGN clip = ::CreateRectRgnIndirect(&inner);
    ::SelectClipRgn(dc, clip);
    ::DeleteObject(clip);
    DRAWITEMSTRUCT dis;
    dis.CtlType = ODT_STATIC;
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID());
    // The owner is told the pane's index, not its command id.
    dis.itemID = static_cast<UINT>(index);
    dis.itemAction = ODA_DRAWENTIRE;
    dis.itemState = (pane.style & SBPS_DISABLED) ? ODS_DISABLED : 0;
    dis.hwndItem = m_hWnd;
    dis.hDC = dc;
    dis.rcItem = inner;
    // SendMessageA returns only after the parent has handled the message, so dis may live on the
    // stack. Without a parent nobody could reflect it, and DrawItem is called directly.
    HWND parent = ::GetParent(m_hWnd);
    if (parent != nullptr) {
      ::SendMessageA(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    } else {
      DrawItem(&dis);
    }
    return;
  }
  // A disabled pane keeps its edge and background but shows no text.
  if ((pane.style & SBPS_DISABLED) || pane.text.IsEmpty()) return;
  CRect textRect = inner;
  textRect.left += kTextIndent;
  ::DrawTextA(dc, pane.text.GetString(), pane.text.GetLength(), &textRect,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER);
}
