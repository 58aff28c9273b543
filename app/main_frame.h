// The program's one top-level window: a fixed-size frame whose client area holds the
// table window over everything but the status bar at the bottom. Focus and commands go
// to the table window first; clicks and moves over the caption close the table's
// self-drawn menu. Its destruction is the program's shutdown: the card library is
// closed, the settings are written and, once the main loop runs, the process ends.
#pragma once
#include "afx_wnd.h"
#include "app/kemo_status_bar.h"
#include "table/child_view.h"

class CMainFrame : public CFrameWnd {
  DECLARE_DYNAMIC(CMainFrame)

 public:
  CMainFrame();
  ~CMainFrame() override;

  // The table window first, then the frame's own map.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  // Exactly caption, system menu and minimise box, in the program's own window class.
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // A click on the caption or border closes the table's drop-down menu; moving onto them
  // takes the light off its menu bar.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The table window's start-up and main loop; does not return.
  [[noreturn]] void StartUp();

  CKemoStatusBar m_wndStatusBar;
  CChildView m_wndView;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnDestroy();

  DECLARE_MESSAGE_MAP()
};
