#include "app/main_frame.h"

#include "app/kemo_app.h"
#include "table/program_run.h"
#include "cards.h"

IMPLEMENT_DYNAMIC(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_WM_SETFOCUS()
  ON_WM_DESTROY()
  ON_WM_MOVING()
END_MESSAGE_MAP()

namespace {

constexpr DWORD kFrameStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | FWS_ADDTOTITLE;
const UINT kIndicators[] = {ID_SEPARATOR, CKemoStatusBar::kBestBidPane};

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.dwExStyle &= ~static_cast<DWORD>(WS_EX_CLIENTEDGE);
  cs.style = static_cast<LONG>(kFrameStyle);
  cs.lpszClass = kMainWindowClass;
  return TRUE;
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
  if (!m_wndView.Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this,
                        AFX_IDW_PANE_FIRST)) {
    return -1;
  }
  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !m_wndStatusBar.SetIndicators(kIndicators, 2)) {
    return -1;
  }
  UINT id = 0;
  UINT style = 0;
  int width = 0;
  m_wndStatusBar.GetPaneInfo(1, id, style, width);
  m_wndStatusBar.SetPaneInfo(1, id, style | SBPS_OWNERDRAW, width);
  return 0;
}

void CMainFrame::OnSetFocus(CWnd*) { m_wndView.SetFocus(); }

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra,
                          AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (m_wndView.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // A click on the caption or border closes the table's drop-down; leaving the table for
  // them takes the light off its menu bar.
  if (message == WM_NCLBUTTONDOWN) m_wndView.CloseMenus();
  if (message == WM_NCMOUSEMOVE) m_wndView.ResetMenuHover();
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CMainFrame::OnMoving(UINT fwSide, LPRECT pRect) { CFrameWnd::OnMoving(fwSide, pRect); }

void CMainFrame::StartUp() { m_wndView.StartUp(); }

void CMainFrame::OnDestroy() {
  CFrameWnd::OnDestroy();
  cdtTerm();
  // While the main loop runs the process ends here: a game may be inside a nested
  // message loop of the table window, which must not run on without its window.
  if (m_wndView.m_mainLoopRunning) EndProgram(0);
}
