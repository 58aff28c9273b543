// The application object. The program runs as a single instance: a second start finds
// the first one's main window by its window class, brings it to the front and ends.
// Otherwise it opens the main window, a fixed 550 x 550 frame at (120, 10) without menu
// bar, sizing border or maximise box, and hands the process to the table window's
// start-up, which never returns: the process ends when the main window is destroyed.
#pragma once
#include "afx_wnd.h"

// The window class of the main window, by which a second start finds the first.
inline constexpr char kMainWindowClass[] = "tata tata mot matuty gy";

class CKemoApp : public CWinApp {
 public:
  // No name of its own: the library takes it from the string table ("Kemo").
  CKemoApp();
  ~CKemoApp() override;

  // OpenMainWindow, then the table window's start-up; FALSE when no window was opened.
  BOOL InitInstance() override;
  // Everything of the start before the table window takes over: the program's
  // resources, the single-instance test, the window class and the shown main window
  // (m_pMainWnd). False when the program is to end: another instance runs (it has been
  // brought to the front), or the class or the window could not be made.
  bool OpenMainWindow();

  DECLARE_MESSAGE_MAP()
};
