#include "app/kemo_app.h"

#include "app/main_frame.h"
#include "resources/dialog_templates.h"
#include "resources/strings.h"

BEGIN_MESSAGE_MAP(CKemoApp, CWinApp)
END_MESSAGE_MAP()

namespace {

constexpr UINT kFrameResource = 128;  // the main window's title string
constexpr UINT kClassIcon = 128;
constexpr UINT kFrameIcon = 143;

}  // namespace

CKemoApp::CKemoApp() = default;

CKemoApp::~CKemoApp() = default;

BOOL CKemoApp::InitInstance() {
  if (!OpenMainWindow()) return FALSE;
  static_cast<CMainFrame*>(m_pMainWnd)->StartUp();
}

bool CKemoApp::OpenMainWindow() {
  platform::afx::SetStringLookup(FindResourceString);
  RegisterDialogTemplates();
  AfxEnableControlContainer();
  SetRegistryKey("Local AppWizard-Generated Applications");

  if (HWND running = ::FindWindowA(kMainWindowClass, nullptr)) {
    ::SetForegroundWindow(running);
    ::ShowWindow(running, SW_SHOW);
    return false;
  }

  WNDCLASS wc;
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  wc.lpfnWndProc = ::DefWindowProcA;  // the library takes the frame over at creation
  wc.hInstance = AfxGetInstanceHandle();
  wc.hIcon = LoadIcon(kClassIcon);
  // Looked up in the program's own resources, which hold no cursor: the class has none,
  // and the frame's client area is covered by its children.
  wc.hCursor = LoadCursor(IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kMainWindowClass;
  if (!AfxRegisterClass(&wc)) return false;

  auto* frame = new CMainFrame;
  m_pMainWnd = frame;
  if (!frame->LoadFrame(kFrameResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr,
                        nullptr)) {
    // Without its window the frame has nothing to start up: the program ends.
    m_pMainWnd = nullptr;
    delete frame;
    return false;
  }
  HICON icon = LoadIcon(kFrameIcon);
  frame->SetIcon(icon, TRUE);
  frame->SetIcon(icon, FALSE);
  frame->SetMenu(nullptr);  // the table window draws the program's menu itself
  frame->MoveWindow(120, 10, 550, 550, TRUE);
  frame->ShowWindow(SW_SHOW);
  frame->UpdateWindow();
  return true;
}
