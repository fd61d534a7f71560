// The window's present: a 640 x 480 picture shown in a 1920 x 1080 window
// (the picture doubled to 1280 x 960, black bars around it) by the front
// end's own window picture, as the modeller presents it. Three kinds of
// present, each timed over many frames:
//   whole picture  every pixel changes (a new screen, a full redraw)
//   click          a button drawn pressed and the status line rewritten
//   pointer        the pointer moved a few pixels
// Prints the median and the slowest time of each in milliseconds, or a line
// saying why it could not run (no display): it never fails for want of one.
// Usage: bench_present [FRAMES]
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/sdl/window_picture.h"

namespace {

using platform::sdl::IndexedPicture;

constexpr int WIDTH = 640, HEIGHT = 480;

void fill(IndexedPicture& picture, int x1, int y1, int x2, int y2, uint8_t colour) {
  for (int y = y1; y <= y2; ++y)
    std::memset(&picture.indices[static_cast<size_t>(y * WIDTH + x1)], colour, static_cast<size_t>(x2 - x1 + 1));
}

// Something like the main screen: a frame of buttons, a view with lines.
IndexedPicture main_screen() {
  IndexedPicture picture;
  picture.width = WIDTH, picture.height = HEIGHT;
  picture.indices.assign(WIDTH * HEIGHT, 0);
  for (int i = 0; i < 16; ++i) {
    picture.dac[3 * i] = static_cast<uint8_t>((i & 4) ? 42 : 0);
    picture.dac[3 * i + 1] = static_cast<uint8_t>((i & 2) ? 42 : 0);
    picture.dac[3 * i + 2] = static_cast<uint8_t>((i & 1) ? 42 : 0);
  }
  for (int b = 0; b < 20; ++b) fill(picture, 0, 24 + 20 * b, 63, 42 + 20 * b, static_cast<uint8_t>(2 + b % 6));
  for (int b = 0; b < 12; ++b) fill(picture, 64 + 48 * b, 24, 110 + 48 * b, 43, static_cast<uint8_t>(3 + b % 5));
  for (int y = 60; y < 440; y += 7) fill(picture, 80, y, 620, y, 1);
  return picture;
}

// The pointer's cell drawn over the picture at (x, y), as the front end
// composes it (an arrow of colour 15).
void pointer(IndexedPicture& picture, int x, int y) {
  for (int row = 0; row < 16; ++row)
    for (int column = 0; column <= row / 2; ++column) {
      const int px = x + column, py = y + row;
      if (px < WIDTH && py < HEIGHT) picture.indices[static_cast<size_t>(py * WIDTH + px)] = 15;
    }
}

struct Timing {
  double median, slowest;
};

template <typename Change>
Timing time_presents(platform::sdl::WindowPicture& window, IndexedPicture& picture, int frames, Change change) {
  std::vector<double> times;
  for (int frame = 0; frame < frames; ++frame) {
    change(picture, frame);
    auto start = std::chrono::steady_clock::now();
    window.show(picture);
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    SDL_PumpEvents();
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.back()};
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::printf("present: not measured (no display: %s)\n", SDL_GetError());
    return 0;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
    std::printf("present: not measured (no display)\n");
    SDL_Quit();
    return 0;
  }
  SDL_Window* sdl_window = SDL_CreateWindow("bench", 0, 0, 1920, 1080, 0);
  if (sdl_window == nullptr) {
    std::printf("present: not measured (no window: %s)\n", SDL_GetError());
    SDL_Quit();
    return 0;
  }
  {
    platform::sdl::WindowPicture window(sdl_window);
    const IndexedPicture screen = main_screen();
    IndexedPicture picture = screen;
    window.show(picture);

    Timing whole = time_presents(window, picture, frames, [](IndexedPicture& p, int frame) {
      for (size_t i = 0; i < p.indices.size(); ++i) p.indices[i] = static_cast<uint8_t>((i / 7 + frame) & 15);
    });
    picture = screen;
    window.show(picture);
    Timing click = time_presents(window, picture, frames, [&](IndexedPicture& p, int frame) {
      // A header button pressed or raised, the status line rewritten.
      fill(p, 256, 24, 302, 43, static_cast<uint8_t>(frame % 2 == 0 ? 15 : 4));
      fill(p, 80, 462, 560, 477, static_cast<uint8_t>(frame % 7));
    });
    picture = screen;
    window.show(picture);
    Timing moved = time_presents(window, picture, frames, [&](IndexedPicture& p, int frame) {
      p.indices = screen.indices;
      pointer(p, 200 + (frame % 50) * 3, 200 + (frame % 30) * 2);
    });
    std::printf("present 640x480 into 1920x1080 (%s), ms per present, median and slowest of %d:\n", driver, frames);
    std::printf("  whole picture  %6.3f  %6.3f\n", whole.median, whole.slowest);
    std::printf("  click          %6.3f  %6.3f\n", click.median, click.slowest);
    std::printf("  pointer        %6.3f  %6.3f\n", moved.median, moved.slowest);
  }
  SDL_DestroyWindow(sdl_window);
  SDL_Quit();
  return 0;
}
