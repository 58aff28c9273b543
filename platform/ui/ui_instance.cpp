// Finding windows, also those of another running instance of the program: while a
// top-level window of a class registered by the program exists, the process listens on
// the single-instance channel named after that class. A second instance that finds
// nobody of the class here asks the channel; the handle it gets stands for the other
// instance's window and serves SetForegroundWindow and ShowWindow, which send the other
// instance a command that it carries out on its user-interface thread.
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>
#include <strings.h>

#include "instance_channel.h"
#include "window_core.h"

namespace platform::ui {
namespace {

struct InstanceState {
  std::map<std::string, int> windowsOfClass;  // classes this process listens for
  std::map<HWND, std::string> remote;        // handles standing for other instances' windows
  std::uintptr_t nextRemote = 0x7F000000;
};
InstanceState& I() {
  static auto* s = new InstanceState();
  return *s;
}

std::string ChannelOf(const std::string& className) {
  const char* display = std::getenv("DISPLAY");
  if (!display) display = std::getenv("WAYLAND_DISPLAY");
  return InstanceChannel(className, HeadlessSelected(), std::getenv("KEMO_INSTANCE_SCOPE"),
                         display, static_cast<int>(getpid()));
}

void Deliver(const std::string& className, const std::string& command) {
  {
    std::lock_guard<std::mutex> lock(Q().mu);
    Q().instanceCommands.push_back(className + "\n" + command);
  }
  WakeUi();
}

void ListenFor(const std::string& className) {
  platform::instance::Listen(ChannelOf(className),
                             [className](std::string command) { Deliver(className, command); });
}

Window* LocalWindowOf(const std::string& className) {
  Window* fallback = nullptr;
  for (Window* t : S().topLevels) {
    if (t->destroying || !t->cls || strcasecmp(t->cls->name.c_str(), className.c_str()) != 0)
      continue;
    if (t->Visible()) return t;
    if (!fallback) fallback = t;
  }
  return fallback;
}

}  // namespace

std::string InstanceChannel(const std::string& className, bool headless, const char* scope,
                            const char* display, int pid) {
  if (!headless) return display ? className + "@display" + display : className;
  return className + "@" + (scope ? std::string(scope) : "process-" + std::to_string(pid));
}

void InstanceWindowCreated(Window* w) {
  if (!w->cls || w->cls->builtin) return;
  int& count = I().windowsOfClass[w->cls->name];
  if (++count == 1) ListenFor(w->cls->name);
}

void InstanceWindowDestroyed(Window* w) {
  if (!w->cls || w->cls->builtin) return;
  auto& counts = I().windowsOfClass;
  auto it = counts.find(w->cls->name);
  if (it == counts.end() || --it->second > 0) return;
  counts.erase(it);
  // The channel stops all listeners at once; the classes still in use listen again.
  platform::instance::Stop();
  for (const auto& [name, n] : counts) ListenFor(name);
}

void ServeInstanceCommand(const std::string& className, const std::string& command) {
  Window* w = LocalWindowOf(className);
  if (!w) return;
  if (command == "show") {
    ShowWindow(w->handle, w->Minimized() ? SW_RESTORE : SW_SHOW);
  } else if (command == "foreground") {
    if (w->Minimized()) ShowWindow(w->handle, SW_RESTORE);
    SetForegroundWindow(w->handle);
  }
}

bool IsRemoteHandle(HWND hwnd) { return hwnd && I().remote.count(hwnd) > 0; }

bool SendToRemote(HWND hwnd, const std::string& command) {
  auto it = I().remote.find(hwnd);
  return it != I().remote.end() && platform::instance::Send(ChannelOf(it->second), command);
}

void ResetInstances() {
  I().remote.clear();
  if (!I().windowsOfClass.empty()) {
    I().windowsOfClass.clear();
    platform::instance::Stop();
  }
}

}  // namespace platform::ui

using namespace platform::ui;

HWND FindWindowA(LPCSTR className, LPCSTR windowName) {
  if (!className && !windowName) return nullptr;
  for (Window* t : S().topLevels) {
    if (t->destroying || !t->cls) continue;
    if (className && strcasecmp(t->cls->name.c_str(), className) != 0) continue;
    if (windowName && t->text != windowName) continue;
    return t->handle;
  }
  if (!className || windowName) return nullptr;
  if (!platform::instance::Send(ChannelOf(className), "find")) return nullptr;
  for (const auto& [h, name] : I().remote)
    if (strcasecmp(name.c_str(), className) == 0) return h;
  HWND h = reinterpret_cast<HWND>(I().nextRemote);
  I().nextRemote += 4;
  I().remote[h] = className;
  return h;
}
