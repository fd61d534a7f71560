// How long a click in the window takes to show: for each click, the pixels
// around (X, Y) are read, the click is sent where the pointer is, and the
// pixels are read again and again until they change; the time runs from the
// click to the first changed pixel. With "move", the pointer is moved by
// three pixels instead (watch the pointer): the same road with next to no
// work for the program.
//
// The click is sent through the X server's test extension, loaded when the
// tool runs (its library comes with every X installation; its headers are not
// needed). Where it cannot be loaded, xdotool is started for each click, and
// its own start (several milliseconds) is counted in the time too.
//
// Usage: bench_click_latency WINDOW X Y COUNT [move]   (display: $DISPLAY)
// Prints the median and the slowest answer in milliseconds, and the way the
// clicks were sent.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

constexpr int HALF = 12;  // the area read: 25 x 25 pixels around the point

std::vector<unsigned long> area(Display* display, Window window, int x, int y) {
  std::vector<unsigned long> pixels;
  XImage* image = XGetImage(display, window, x - HALF, y - HALF, 2 * HALF + 1, 2 * HALF + 1, AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int j = 0; j <= 2 * HALF; ++j)
    for (int i = 0; i <= 2 * HALF; ++i) pixels.push_back(XGetPixel(image, i, j));
  XDestroyImage(image);
  return pixels;
}

// The two calls of the test extension this needs.
using FakeButton = int (*)(Display*, unsigned int, Bool, unsigned long);
using FakeRelativeMotion = int (*)(Display*, int, int, unsigned long);

struct Injector {
  FakeButton button = nullptr;
  FakeRelativeMotion motion = nullptr;
  bool loaded() const { return button != nullptr && motion != nullptr; }
};

Injector load_test_extension() {
  Injector injector;
  void* library = dlopen("libXtst.so.6", RTLD_NOW);
  if (library == nullptr) return injector;
  injector.button = reinterpret_cast<FakeButton>(dlsym(library, "XTestFakeButtonEvent"));
  injector.motion = reinterpret_cast<FakeRelativeMotion>(dlsym(library, "XTestFakeRelativeMotionEvent"));
  return injector;
}

// Sends the click or the move; returns the xdotool process to wait for, or 0.
pid_t send(Display* display, const Injector& injector, bool move, int step) {
  const int by = step % 2 == 0 ? 3 : -3;
  if (injector.loaded()) {
    if (move) {
      injector.motion(display, by, 0, CurrentTime);
    } else {
      injector.button(display, 1, True, CurrentTime);
      injector.button(display, 1, False, CurrentTime);
    }
    XFlush(display);
    return 0;
  }
  pid_t child = fork();
  if (child == 0) {
    if (move) {
      execlp("xdotool", "xdotool", "mousemove_relative", "--", by > 0 ? "3" : "-3", "0", static_cast<char*>(nullptr));
    } else {
      execlp("xdotool", "xdotool", "click", "1", static_cast<char*>(nullptr));
    }
    _exit(127);
  }
  return child;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && !(argc == 6 && std::string_view(argv[5]) == "move")) {
    std::fprintf(stderr, "usage: bench_click_latency WINDOW X Y COUNT [move]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "bench_click_latency: cannot open the display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), count = std::atoi(argv[4]);
  const bool move = argc == 6;
  const Injector injector = load_test_extension();
  std::vector<double> answers;
  for (int step = 0; step < count; ++step) {
    const std::vector<unsigned long> before = area(display, window, x, y);
    if (before.empty()) return 1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = send(display, injector, move, step);
    double answer = -1.0;
    for (;;) {
      const double elapsed =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (elapsed > 2000.0) break;
      if (area(display, window, x, y) != before) {
        answer = elapsed;
        break;
      }
    }
    if (child > 0) waitpid(child, nullptr, 0);
    if (answer < 0.0) {
      std::fprintf(stderr, "bench_click_latency: %s %d changed nothing at (%d, %d)\n", move ? "move" : "click",
                   step + 1, x, y);
      return 1;
    }
    answers.push_back(answer);
    usleep(move ? 100 * 1000 : 400 * 1000);  // the click's redraw done, the button raised again
  }
  std::sort(answers.begin(), answers.end());
  std::printf("%.1f %.1f %s\n", answers[answers.size() / 2], answers.back(),
              injector.loaded() ? "test-extension" : "xdotool");
  XCloseDisplay(display);
  return 0;
}
