// How long a click in the window takes to show: for each click, the pixels
// around (X, Y) are read, `xdotool click 1` is started (the click goes where
// the pointer is), and the pixels are read again and again until they change. The time runs from the start of
// xdotool to the first changed pixel, so xdotool's own start is counted too:
// the figure is an upper bound of the program's answer. Between clicks the
// picture is left to settle.
// Usage: bench_click_latency WINDOW X Y CLICKS    (display: $DISPLAY)
// Prints the median and the slowest answer in milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

pid_t start_click() {
  pid_t child = fork();
  if (child == 0) {
    execlp("xdotool", "xdotool", "click", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: bench_click_latency WINDOW X Y CLICKS\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "bench_click_latency: cannot open the display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), clicks = std::atoi(argv[4]);
  std::vector<double> answers;
  for (int click = 0; click < clicks; ++click) {
    const std::vector<unsigned long> before = area(display, window, x, y);
    if (before.empty()) return 1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = start_click();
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
    int status = 0;
    waitpid(child, &status, 0);
    if (answer < 0.0) {
      std::fprintf(stderr, "bench_click_latency: click %d changed nothing at (%d, %d)\n", click + 1, x, y);
      return 1;
    }
    answers.push_back(answer);
    usleep(400 * 1000);  // the click's redraw and the button raised again
  }
  std::sort(answers.begin(), answers.end());
  std::printf("%.1f %.1f\n", answers[answers.size() / 2], answers.back());
  XCloseDisplay(display);
  return 0;
}
