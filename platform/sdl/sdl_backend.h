// The window front end: the VGA picture in an SDL2 window, the host's mouse
// and keyboard turned into the driver's and the BIOS's. The only code of the
// project that links SDL2; this header keeps SDL out of its users.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/window_picture.h"

union SDL_Event;

namespace platform::sdl {

// The window could not be opened (no display, no video driver).
struct WindowError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Where the picture lies in a window of a given size: a whole multiple of
// 640 x 480 (both modes show at the size of the 16-colour screen, so the
// 320 x 200 mode is stretched to 4:3), centred, black bars around it. A window
// smaller than 640 x 480 gets the largest 4:3 rectangle that fits.
struct Viewport {
  int x, y, width, height;
};
Viewport viewport_for(int window_width, int window_height);

// A window position to a pixel of a mode width x height, clamped to the screen.
void window_to_pixel(const Viewport& view, int mode_width, int mode_height, int window_x, int window_y, int& x, int& y);
// The window position of the centre of a pixel.
void pixel_to_window(const Viewport& view, int mode_width, int mode_height, int x, int y, int& window_x, int& window_y);

class SdlBackend final : public Backend {
 public:
  // Opens the window titled "VEXA"; throws WindowError.
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void present(const Screen& screen) override;
  // Delivers the window's events; closing the window throws SessionEnded(1),
  // the status the program ends with. A button change is held back until the
  // program has read the mouse after the one before it, so no click is lost.
  void pump(Poll what, InputSink& sink) override;
  uint32_t now_ms() override;
  // Shows a frame still waiting, then sleeps until an event comes or a
  // little time passes (1 ms while the program watches the clock).
  void idle(Poll what) override;
  void console(std::string_view text) override;
  void pointer_warped(int x, int y) override;

 private:
  struct Sdl;
  void render();
  void deliver(const SDL_Event& event, InputSink& sink);
  std::unique_ptr<Sdl> sdl_;
  IndexedPicture pending_;  // the picture of the last present
  int picture_width_ = 640, picture_height_ = 480;
  bool frame_waiting_ = false;
  uint32_t last_render_ms_ = 0;
  unsigned buttons_ = 0;
  bool button_unseen_ = false;  // a button change the program has not read yet
  int keyboard_polls_unseen_ = 0;
};

}  // namespace platform::sdl
