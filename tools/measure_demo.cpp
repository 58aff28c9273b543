// Measures a program's window on the X display named by DISPLAY (tools/measure_demo.sh
// runs it on a private virtual display): the time from starting the program to the first
// frame that shows a given colour at a given screen point, the program's resident memory
// and threads two seconds after its start, and the processor time it takes over the ten
// seconds of idling after that. Prints one "name value unit" line per figure.
//
//   measure_demo PROGRAM X Y RRGGBB
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The colour at a point of the root window, as 0xRRGGBB, or -1 off the screen.
long PixelAt(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return -1;
  long pixel = static_cast<long>(XGetPixel(image, 0, 0) & 0xFFFFFF);
  XDestroyImage(image);
  return pixel;
}

// A field of /proc/PID/status ("VmRSS", "Threads"), as its first number.
long StatusField(pid_t pid, const std::string& name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind(name + ":", 0) == 0) return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
  }
  return -1;
}

// User plus system processor time of the process, in clock ticks.
long ProcessorTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; fields >> field; ++i) {
    if (i == 14) utime = std::strtol(field.c_str(), nullptr, 10);
    if (i == 15) {
      stime = std::strtol(field.c_str(), nullptr, 10);
      break;
    }
  }
  return utime + stime;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s PROGRAM X Y RRGGBB\n", argv[0]);
    return 2;
  }
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
  const long colour = std::strtol(argv[4], nullptr, 16);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "measure_demo: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
    return 1;
  }
  if (PixelAt(display, x, y) == colour) {
    std::fprintf(stderr, "measure_demo: the point already shows the colour\n");
    return 1;
  }

  Clock::time_point start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    execl(argv[1], argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  double firstFrame = -1;
  while (MsSince(start) < 10000) {
    if (PixelAt(display, x, y) == colour) {
      firstFrame = MsSince(start);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  int code = 0;
  if (firstFrame < 0) {
    std::fprintf(stderr, "measure_demo: the colour did not appear within 10 s\n");
    code = 1;
  } else {
    std::printf("first_frame %.0f ms\n", firstFrame);
    std::this_thread::sleep_until(start + std::chrono::seconds(2));
    std::printf("resident_memory %.1f MB\n", StatusField(pid, "VmRSS") / 1024.0);
    std::printf("threads %ld\n", StatusField(pid, "Threads"));
    long before = ProcessorTicks(pid);
    std::this_thread::sleep_until(start + std::chrono::seconds(12));
    long ticks = ProcessorTicks(pid) - before;
    std::printf("idle_processor_time %.0f ms over 10 s\n", ticks * 1000.0 / sysconf(_SC_CLK_TCK));
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  return code;
}
