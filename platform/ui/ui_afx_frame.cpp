// CFrameWnd: creation from a string resource, the layout of status bars and the view,
// focus forwarding and command routing.
#include <algorithm>

#include "afx_wnd.h"

// Creates a frame window titled from a string resource and shares its client area between status
// bars and one view, the child with id AFX_IDW_PANE_FIRST. Creation and resizing both end in
// RecalcLayout, and focus given to the frame is passed on to the view. Commands try the frame
// first and then the application object. A frame must come from new, because it deletes itself
// when its window has ended.
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// Moves a child to rect (parent client coordinates) unless it is there already.
void PlaceChild(HWND parent, HWND child, const CRect& rect) {
  // GetWindowRect yields screen coordinates, so both corners are mapped into the parent before the
  // comparison.
  CRect now;
  ::GetWindowRect(child, &now);
  ::MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&now), 2);
  if (now == rect) return;
  ::MoveWindow(child, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

}  // namespace

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
  // A missing text does not stop creation; the title just keeps its value.
  platform::afx::LoadResourceString(nIDResource, &m_strTitle);
  HWND parent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  // On failure the frame still exists and belongs to the caller, since EndOfWindow skips
  // PostNcDestroy while CreateEx is running.
  if (!CreateEx(0, nullptr, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, pContext)) {
    return FALSE;
  }
  RecalcLayout();
  return TRUE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (cs.lpszClass == nullptr) {
    cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                       ::LoadCursorA(nullptr, IDC_ARROW),
                                       reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (cs.lpszClass == nullptr) return FALSE;
  }
  cs.dwExStyle |= WS_EX_CLIENTEDGE;
  return TRUE;
}

CWnd* CFrameWnd::GetViewWindow() const {
  if (m_hWnd == nullptr) return nullptr;
  return CWnd::FromHandle(::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST)));
}

void CFrameWnd::RecalcLayout(BOOL) {
  // Moving children can lead back here, and the flag turns such a nested call into a no-op. Guard
  // clears it on leaving the function.
  if (m_hWnd == nullptr || m_bInRecalcLayout) return;
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(m_bInRecalcLayout);

  CRect area;
  GetClientRect(&area);
  // Bars are taken in z-order, each cutting its strip off what is left, so the first bar at an
  // edge lies outermost.
  for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    auto* bar = dynamic_cast<CStatusBar*>(CWnd::FromHandlePermanent(child));
    if (bar == nullptr || !(bar->GetStyle() & WS_VISIBLE)) continue;
    // Limiting the height to the remaining area keeps area from turning inside out in a very low
    // window.
    int height = std::min<int>(CStatusBar::kHeight, area.Height());
    if (bar->GetBarStyle() & CBRS_ALIGN_TOP) {
      PlaceChild(m_hWnd, child, CRect(area.left, area.top, area.right, area.top + height));
      area.top += height;
    } else if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
      PlaceChild(m_hWnd, child,
                 CRect(area.left, area.bottom - height, area.right, area.bottom));
      area.bottom -= height;
    }
  }
  if (HWND view = ::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST))) {
    PlaceChild(m_hWnd, view, area);
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                         AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// EndOfWindow calls this as its last step; nothing may use the frame afterwards.
void CFrameWnd::PostNcDestroy() { delete this; }

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  return CWnd::OnCreate(lpCreateStruct);
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // A minimized window has an empty client area, and laying out for it would collapse the
  // children.
  if (nType != SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd) {
  CWnd* view = GetViewWindow();
  if (view != nullptr && view->IsWindowEnabled()) {
    view->SetFocus();
  } else {
    CWnd::OnSetFocus(pOldWnd);
  }
}
