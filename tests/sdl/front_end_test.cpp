// The window front end without a window: where the picture lies, how a
// window position maps back to a VGA pixel, and which host keys reach the
// program as BIOS strokes.
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_keys.h"

namespace {

using platform::sdl::Viewport;

TEST(Viewport, WholeMultiplesCentredAt4To3) {
  struct Case {
    int window_width, window_height;
    Viewport expected;
  };
  const Case cases[] = {
      {640, 480, {0, 0, 640, 480}},
      {1280, 960, {0, 0, 1280, 960}},
      {1300, 1000, {10, 20, 1280, 960}},
      {1920, 1080, {320, 60, 1280, 960}},
      {2000, 960, {360, 0, 1280, 960}},
      {1279, 959, {319, 239, 640, 480}},
      // Smaller than the VGA screen: the largest 4:3 rectangle that fits.
      {320, 480, {0, 120, 320, 240}},
      {400, 300, {0, 0, 400, 300}},
      {1, 1, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    const Viewport v = platform::sdl::viewport_for(c.window_width, c.window_height);
    EXPECT_EQ((std::array<int, 4>{v.x, v.y, v.width, v.height}),
              (std::array<int, 4>{c.expected.x, c.expected.y, c.expected.width, c.expected.height}))
        << c.window_width << "x" << c.window_height;
  }
}

TEST(Viewport, WindowPositionsMapBackToPixels) {
  const Viewport doubled{320, 60, 1280, 960};
  int x = -1, y = -1;
  platform::sdl::window_to_pixel(doubled, 640, 480, 321, 61, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  platform::sdl::window_to_pixel(doubled, 640, 480, 322, 62, x, y);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 1);
  // The black bars clamp to the nearest edge of the screen.
  platform::sdl::window_to_pixel(doubled, 640, 480, 10, 5000, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 479);
  // The 320 x 200 mode fills the same frame.
  platform::sdl::window_to_pixel(doubled, 320, 200, 320 + 1279, 60 + 959, x, y);
  EXPECT_EQ(x, 319);
  EXPECT_EQ(y, 199);

  // Every pixel's centre maps back to that pixel, in both modes and sizes.
  for (const Viewport& view : {Viewport{0, 0, 640, 480}, doubled, Viewport{5, 0, 400, 300}}) {
    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{320, 200}}) {
      if (view.width < width) continue;
      for (int px = 0; px < width; px += 7) {
        for (int py = 0; py < height; py += 5) {
          int wx = 0, wy = 0;
          platform::sdl::pixel_to_window(view, width, height, px, py, wx, wy);
          platform::sdl::window_to_pixel(view, width, height, wx, wy, x, y);
          ASSERT_EQ(x, px) << view.width << " " << width;
          ASSERT_EQ(y, py) << view.width << " " << width;
        }
      }
    }
  }
}

TEST(SdlKeys, KeysThatAreNotText) {
  struct Case {
    SDL_Keycode key;
    uint16_t modifiers;
    int code;  // -1: no stroke
  };
  const Case cases[] = {
      {SDLK_RETURN, 0, platform::KEY_ENTER},
      {SDLK_KP_ENTER, 0, platform::KEY_ENTER},
      {SDLK_ESCAPE, 0, platform::KEY_ESCAPE},
      {SDLK_BACKSPACE, 0, platform::KEY_BACKSPACE},
      {SDLK_TAB, 0, platform::KEY_TAB},
      {SDLK_UP, 0, platform::KEY_UP},
      {SDLK_DOWN, KMOD_SHIFT, platform::KEY_DOWN},
      {SDLK_LEFT, 0, platform::KEY_LEFT},
      {SDLK_RIGHT, 0, platform::KEY_RIGHT},
      {SDLK_HOME, 0, platform::KEY_HOME},
      {SDLK_END, 0, platform::KEY_END},
      {SDLK_PAGEUP, 0, platform::KEY_PGUP},
      {SDLK_PAGEDOWN, 0, platform::KEY_PGDN},
      {SDLK_INSERT, 0, platform::KEY_INSERT},
      {SDLK_DELETE, 0, platform::KEY_DELETE},
      {SDLK_F1, 0, 0x3B00},
      {SDLK_F5, 0, 0x3F00},
      {SDLK_F10, 0, 0x4400},
      {SDLK_F11, 0, -1},
      {SDLK_x, KMOD_LALT, platform::KEY_ALT_X},
      {SDLK_x, KMOD_RALT, platform::KEY_ALT_X},
      {SDLK_y, KMOD_LALT, -1},
      {SDLK_x, 0, -1},
      {SDLK_a, 0, -1},
  };
  for (const Case& c : cases) {
    const std::optional<uint16_t> code = platform::sdl::bios_code_for_sdl_key(c.key, c.modifiers);
    EXPECT_EQ(code ? int(*code) : -1, c.code) << SDL_GetKeyName(c.key) << " mod " << c.modifiers;
  }
}

TEST(SdlKeys, TextWithModifiers) {
  EXPECT_FALSE(platform::sdl::modifiers_suppress_text(0));
  EXPECT_FALSE(platform::sdl::modifiers_suppress_text(KMOD_SHIFT));
  EXPECT_TRUE(platform::sdl::modifiers_suppress_text(KMOD_LALT));
  EXPECT_TRUE(platform::sdl::modifiers_suppress_text(KMOD_LCTRL));
  // AltGr, which some systems report as Ctrl + right Alt, types characters.
  EXPECT_FALSE(platform::sdl::modifiers_suppress_text(KMOD_RALT));
  EXPECT_FALSE(platform::sdl::modifiers_suppress_text(KMOD_LCTRL | KMOD_RALT));
}

}  // namespace
