// The seats' name labels: each grows from its start rectangle by the width of the name,
// and either ends exactly at its limit or is cut there.
#include "afx_wnd.h"
#include "table/child_view.h"
#include "table/paint_tools.h"

namespace {

// The size of a name in the name font; a DC of the table window measures it (a window
// that does not exist yet measures with the layer's measuring DC).
SIZE MeasureName(HWND window, const CString& name) {
  HDC hdc = ::GetDC(window);
  SIZE size{0, 0};
  {
    platform::afx::BorrowedDC dc(hdc);
    FontSelection font(&dc, BoardFont::Name);
    size = dc.GetTextExtent(name);
  }
  ::ReleaseDC(window, hdc);
  return size;
}

}  // namespace

CRect* CChildView::GetNameRectYou(CRect* rect) { return GetNameRect(Seat::You, rect); }
CRect* CChildView::GetNameRectOpponent1(CRect* rect) { return GetNameRect(Seat::Opponent1, rect); }
CRect* CChildView::GetNameRectPartner(CRect* rect) { return GetNameRect(Seat::Partner, rect); }
CRect* CChildView::GetNameRectOpponent2(CRect* rect) { return GetNameRect(Seat::Opponent2, rect); }

CRect* CChildView::GetNameRect(int seat, CRect* rect) {
  const CString& name = m_shownName[seat];
  const SIZE text = name.IsEmpty() ? SIZE{0, 0} : MeasureName(m_hWnd, name);
  *rect = PlaceNameLabel(NameLabelFrameOf(Layout(), seat), name.IsEmpty(), text);
  return rect;
}

void CChildView::DrawNameYou(CDC* dc) { DrawName(dc, Seat::You); }
void CChildView::DrawNameOpponent1(CDC* dc) { DrawName(dc, Seat::Opponent1); }
void CChildView::DrawNamePartner(CDC* dc) { DrawName(dc, Seat::Partner); }
void CChildView::DrawNameOpponent2(CDC* dc) { DrawName(dc, Seat::Opponent2); }

void CChildView::DrawName(CDC* dc, int seat) {
  if (seat < Seat::You || seat > Seat::Opponent2) return;
  CRect label;
  GetNameRect(seat, &label);
  FontSelection font(dc, BoardFont::Name);
  const COLORREF oldBk = dc->SetBkColor(m_tableColour);
  FillArea(dc, label, m_tableColour);
  dc->DrawText(m_shownName[seat], &label, DT_SINGLELINE | DT_LEFT | DT_TOP);
  dc->SetBkColor(oldBk);
}
