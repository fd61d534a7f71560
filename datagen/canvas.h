// A small indexed-colour drawing surface for the pictures datagen makes (the
// icon strips, the texture previews) and for the previews we look at while
// designing them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datagen {

// The VGA's default 16 colours on the DAC's 6-bit scale.
extern const uint8_t STANDARD_PALETTE[16][3];

class Canvas {
 public:
  Canvas(int width, int height, int colour = 0);
  int width() const { return width_; }
  int height() const { return height_; }
  int at(int x, int y) const;
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Everything is clipped to the canvas (and to the clip rectangle, if set).
  void clip(int x1, int y1, int x2, int y2);
  void no_clip();
  void pixel(int x, int y, int colour);
  void line(int x0, int y0, int x1, int y1, int colour);
  void outline(int x1, int y1, int x2, int y2, int colour);
  void fill(int x1, int y1, int x2, int y2, int colour);
  // Ellipse centred on (cx, cy) with half axes rx, ry (in pixels, may be 0).
  void ellipse(int cx, int cy, int rx, int ry, int colour);
  void fill_ellipse(int cx, int cy, int rx, int ry, int colour);
  // Polygon with the pixel centres inside it filled (even-odd rule).
  void fill_polygon(const std::vector<std::pair<int, int>>& points, int colour);
  void polyline(const std::vector<std::pair<int, int>>& points, int colour);
  // The polyline closed back to its first point.
  void outline_polygon(const std::vector<std::pair<int, int>>& points, int colour);
  // Tiny 3 x 5 capitals, digits and signs for the letters on pictograms; one
  // blank column between characters. Returns the width drawn.
  int tiny_text(int x, int y, std::string_view text, int colour);
  static int tiny_width(std::string_view text);
  // Copies another canvas in at (x, y).
  void blit(const Canvas& from, int x, int y);

 private:
  bool inside(int x, int y) const;
  int width_, height_;
  std::vector<uint8_t> pixels_;
  int clip_x1_, clip_y1_, clip_x2_, clip_y2_;
};

// The image layout of the platform's get-image in the 16-colour mode: width
// and height as little-endian 16-bit numbers, then each row with two pixels
// per byte, the left one in the high nibble.
std::vector<uint8_t> image_16_colour(const Canvas& canvas);
// The same in the 256-colour mode: one byte per pixel.
std::vector<uint8_t> image_256_colour(const Canvas& canvas);

// A PNG of the canvas in the standard colours, each pixel scale x scale;
// pixels of the colour `clear` (a value above 15) are transparent.
std::vector<uint8_t> png_file(const Canvas& canvas, int scale, int clear = -1);
void write_png(const std::string& path, const Canvas& canvas, int scale);

}  // namespace datagen
