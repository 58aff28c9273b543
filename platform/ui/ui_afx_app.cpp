// CWinApp, the program's entry into it and the library's application-wide functions.
#include <string>

#include "afx_wnd.h"

// Registers one application object in a file-wide pointer when it is constructed and runs the
// program through it. AfxWinMain calls InitInstance and then Run, which pumps messages until
// WM_QUIT and ends with ExitInstance. The free functions read the same pointer, so the application
// object has to exist before AfxWinMain is called.
IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

namespace {

CWinApp* g_app = nullptr;
int g_quitCode = 0;

}  // namespace

CWinApp::CWinApp(LPCSTR lpszAppName) {
  if (lpszAppName != nullptr) {
    appName_ = lpszAppName;
    m_pszAppName = appName_.c_str();
  }
  m_hInstance = AfxGetInstanceHandle();
  g_app = this;
}

CWinApp::~CWinApp() {
  // A newer object may have replaced this one, and its registration must survive.
  if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
  MSG msg;
  for (;;) {
    BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    // Zero means WM_QUIT, whose wParam carries the code given to PostQuitMessage.
    if (got == 0) {
      g_quitCode = static_cast<int>(msg.wParam);
      break;
    }
    // An error ends the loop too, but leaves g_quitCode as it was.
    if (got == -1) break;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return ExitInstance();
}

int CWinApp::ExitInstance() { return g_quitCode; }

void CWinApp::SetRegistryKey(LPCSTR lpszRegistryKey) {
  registryKey_ = lpszRegistryKey ? lpszRegistryKey : "";
  m_pszRegistryKey = registryKey_.c_str();
}

HICON CWinApp::LoadIcon(UINT) const { return nullptr; }

// The program's resources hold no cursors.
HCURSOR CWinApp::LoadCursor(LPCSTR) const { return nullptr; }

HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const {
  return ::LoadCursorA(nullptr, lpszCursorName);
}

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  if (app->m_pszAppName == nullptr && *AfxGetAppName() != '\0') {
    app->m_pszAppName = AfxGetAppName();
  }
  if (!app->InitInstance()) {
    // A failed start never reaches Run, so a main window made before the failure is ended here.
    if (app->m_pMainWnd != nullptr) app->m_pMainWnd->DestroyWindow();
    return app->ExitInstance();
  }
  return app->Run();
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

LPCSTR AfxGetAppName() {
  if (g_app != nullptr && g_app->m_pszAppName != nullptr) return g_app->m_pszAppName;
  static std::string name;
  CString text;
  if (!platform::afx::LoadResourceString(AFX_IDS_APP_TITLE, &text)) return "";
  // Assigning only on a change keeps pointers returned earlier valid while the title stays the
  // same.
  if (name != text.str()) name = text.str();
  return name.c_str();
}

HINSTANCE AfxGetInstanceHandle() {
  // The address of a static serves as a non-null handle that stays the same for the whole run.
  static char anchor;
  return reinterpret_cast<HINSTANCE>(&anchor);
}

HINSTANCE AfxGetResourceHandle() { return AfxGetInstanceHandle(); }

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT) {
  CWnd* owner = CWnd::GetSafeOwner(nullptr);
  return ::MessageBoxA(owner ? owner->m_hWnd : nullptr, lpszText ? lpszText : "",
                       AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
  CString text;
  platform::afx::LoadResourceString(nIDPrompt, &text);
  return AfxMessageBox(text.GetString(), nType, nIDHelp);
}
