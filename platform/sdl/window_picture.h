// The VGA picture in the window: from colour indices straight into the
// window's own pixels.
//
// Each index goes through a 256-entry table of pixels in the window's native
// format, made from the DAC when the palette changes, and each VGA pixel is
// repeated to fill its square of the viewport (nearest sampling, as a
// renderer scales with nearest filtering). Only the rows that differ from the
// picture shown before are drawn and sent to the display: a click or a move
// of the pointer sends a few rows, not the whole window. SDL's renderer
// could do the scaling, but it presents the whole window every time: without
// a graphics card (under Xvfb, say) that cost 3 ms a present with its
// software renderer and about 9 ms through OpenGL on a software rasteriser,
// whatever had changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct SDL_Window;
struct SDL_Surface;

namespace platform::sdl {

// A picture as the window shows it.
struct IndexedPicture {
  int width = 0, height = 0;     // 0 x 0 in text mode, which shows black
  std::vector<uint8_t> indices;  // width x height colour indices, the pointer composed in
  std::array<uint8_t, 768> dac{};
};

class WindowPicture {
 public:
  // Draws into the window's own surface; the window stays the caller's.
  explicit WindowPicture(SDL_Window* window);
  WindowPicture(const WindowPicture&) = delete;
  WindowPicture& operator=(const WindowPicture&) = delete;

  // Shows `picture` in the viewport of viewport_for, black bars around it.
  void show(const IndexedPicture& picture);
  // The window was resized or uncovered: the next show draws everything.
  void invalidate() {
    whole_ = true;
    surface_ = nullptr;
  }

 private:
  // One run of source rows to draw.
  struct Band {
    int first, last;
  };
  bool prepare(const IndexedPicture& picture);
  void collect_bands(const IndexedPicture& picture);
  void draw_band(const IndexedPicture& picture, const Band& band);
  void draw_black();

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;      // the window's; valid until a resize
  bool whole_ = true;                   // everything is to be drawn
  IndexedPicture shown_;                // what the window shows now
  std::array<uint32_t, 256> native_{};  // colour index -> pixel in the window's format
  uint32_t native_format_ = 0;
  std::vector<int> source_column_;  // per viewport column, the VGA column it shows
  std::vector<Band> bands_;
  int view_x_ = 0, view_y_ = 0, view_width_ = 0, view_height_ = 0;
};

}  // namespace platform::sdl
