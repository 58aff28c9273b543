// The page view: a bordered white area standing for a web page; it remembers the address
// it was sent to (Navigate, 104).
#include <unordered_map>

#include "control_core.h"

namespace platform::controls {
namespace {

namespace d = dispid;

// Draws an empty bordered box and keeps the address sent to it in a map keyed by window handle.
// Because the map lies outside the control object, PageViewAddress can look an address up from the
// handle alone. Call writes the entry and WM_NCDESTROY removes it.
std::unordered_map<HWND, std::string>& Addresses() {
  // Never deleted, so the map stays usable while static objects are destroyed at exit.
  static auto* addresses = new std::unordered_map<HWND, std::string>();
  return *addresses;
}

class PageView : public Control {
 public:
  using Control::Control;

  LRESULT Proc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    switch (msg) {
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd_, &ps);
        if (dc) {
          RECT r = ClientRect();
          FillSolid(dc, r, GetSysColor(COLOR_WINDOW));
          DrawRing(dc, r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
        }
        EndPaint(hwnd_, &ps);
        return 0;
      }
      case WM_NCDESTROY:
        // Windows can reuse a handle, and a new page view would otherwise start with the old
        // window's address.
        Addresses().erase(hwnd_);
        return Control::Proc(msg, wParam, lParam);
      default:
        return Control::Proc(msg, wParam, lParam);
    }
  }

  bool Call(DISPID id, const std::vector<Value>& args, Value*) override {
    std::string url;
    if (id != d::kPageNavigate || args.empty() || !args[0].AsText(&url)) return false;
    // A later address replaces the earlier one.
    Addresses()[hwnd_] = url;
    return true;
  }
};

}  // namespace

std::unique_ptr<Control> MakePageView(HWND hwnd, const CreateParams& params) {
  return std::make_unique<PageView>(hwnd, params);
}

CString PageViewAddress(HWND pageView) {
  // Uses find, since indexing would add an empty entry for an unknown handle.
  auto it = Addresses().find(pageView);
  return it == Addresses().end() ? CString() : CString(it->second.c_str());
}

}  // namespace platform::controls
