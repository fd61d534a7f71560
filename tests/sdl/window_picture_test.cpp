// The window picture without a display: SDL's dummy video driver keeps the
// window's pixels in memory, where the test reads them back. Every window
// pixel must show the DAC colour of the VGA pixel under its centre, the bars
// around the viewport black, whatever was drawn before.
#include "platform/sdl/window_picture.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using platform::sdl::IndexedPicture;

class WindowPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
  }
  SDL_Window* open(int width, int height) {
    window_ = SDL_CreateWindow("test", 0, 0, width, height, 0);
    return window_;
  }

  SDL_Window* window_ = nullptr;
};

// The colour a surface shows at (x, y), as 0xRRGGBB.
uint32_t at(SDL_Surface* surface, int x, int y) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel,
              surface->format->BytesPerPixel);
  uint8_t r, g, b;
  SDL_GetRGB(pixel, surface->format, &r, &g, &b);
  return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
}

// A picture whose every pixel has its own colour pattern, and a DAC of
// distinct colours.
IndexedPicture pattern(int width, int height) {
  IndexedPicture picture;
  picture.width = width, picture.height = height;
  picture.indices.resize(static_cast<size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      picture.indices[static_cast<size_t>(y * width + x)] = static_cast<uint8_t>(x * 7 + y * 13);
  for (int i = 0; i < 256; ++i) {
    picture.dac[3 * i] = static_cast<uint8_t>(i % 64);
    picture.dac[3 * i + 1] = static_cast<uint8_t>((i / 4) % 64);
    picture.dac[3 * i + 2] = static_cast<uint8_t>(63 - i % 64);
  }
  return picture;
}

uint32_t colour_of(const IndexedPicture& picture, int x, int y) {
  const uint8_t* rgb = &picture.dac[picture.indices[static_cast<size_t>(y * picture.width + x)] * 3u];
  return uint32_t{platform::dac_to_8bit(rgb[0])} << 16 | uint32_t{platform::dac_to_8bit(rgb[1])} << 8 |
         platform::dac_to_8bit(rgb[2]);
}

// Every pixel of the window against the VGA pixel under its centre.
void expect_shown(SDL_Window* window, const IndexedPicture& picture, const platform::sdl::Viewport& view) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      uint32_t expected = 0;
      if (x >= view.x && x < view.x + view.width && y >= view.y && y < view.y + view.height) {
        const int vx = static_cast<int>(std::floor((x - view.x + 0.5) * picture.width / view.width));
        const int vy = static_cast<int>(std::floor((y - view.y + 0.5) * picture.height / view.height));
        expected = colour_of(picture, vx, vy);
      }
      ASSERT_EQ(at(surface, x, y), expected) << std::hex << "window pixel (" << std::dec << x << ", " << y << ")";
    }
  }
}

TEST_F(WindowPictureTest, EveryPixelShowsTheVgaPixelUnderIt) {
  struct Case {
    const char* name;
    int picture_width, picture_height, window_width, window_height;
  };
  const Case cases[] = {
      {"16 colours doubled, bars around", 640, 480, 1300, 1000},
      {"16 colours at its own size", 640, 480, 640, 480},
      {"256 colours stretched to 4:3", 320, 200, 640, 480},
      {"256 colours four times, 4:3", 320, 200, 1280, 960},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Window* window = open(c.window_width, c.window_height);
    ASSERT_NE(window, nullptr);
    platform::sdl::WindowPicture shown(window);
    const IndexedPicture picture = pattern(c.picture_width, c.picture_height);
    shown.show(picture);
    expect_shown(window, picture, platform::sdl::viewport_for(c.window_width, c.window_height));
    SDL_DestroyWindow(window);
    window_ = nullptr;
    if (HasFatalFailure()) return;
  }
}

TEST_F(WindowPictureTest, LaterPicturesChangeWhatDiffers) {
  SDL_Window* window = open(1280, 960);
  ASSERT_NE(window, nullptr);
  platform::sdl::WindowPicture shown(window);
  IndexedPicture picture = pattern(640, 480);
  shown.show(picture);
  const platform::sdl::Viewport view{0, 0, 1280, 960};

  // A few scattered rows, as a click changes them.
  for (int y : {0, 3, 4, 200, 479})
    for (int x = 100; x < 180; ++x) picture.indices[static_cast<size_t>(y * 640 + x)] ^= 0x55;
  shown.show(picture);
  expect_shown(window, picture, view);

  // A new palette changes every pixel's colour.
  for (uint8_t& v : picture.dac) v = static_cast<uint8_t>(63 - v);
  shown.show(picture);
  expect_shown(window, picture, view);

  // Text mode shows black; the mode after it is drawn whole again.
  shown.show(IndexedPicture{});
  EXPECT_EQ(at(SDL_GetWindowSurface(window), 640, 480), 0u);
  const IndexedPicture small = pattern(320, 200);
  shown.show(small);
  expect_shown(window, small, view);
}

}  // namespace
