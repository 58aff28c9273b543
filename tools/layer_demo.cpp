// Opens the layer demo window and runs until it is closed.
#include "afx_wnd.h"
#include "tools/demo_window.h"

namespace {

class CDemoApp : public CWinApp {
 public:
  CDemoApp() : CWinApp("Kemo layer demo") {}
  BOOL InitInstance() override {
    m_pMainWnd = demo::OpenDemoFrame();
    return m_pMainWnd != nullptr;
  }
};

CDemoApp theApp;

}  // namespace

int main() { return AfxWinMain(); }
