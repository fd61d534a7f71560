// Software VGA: the screen the modeller draws on.
//
// An indexed framebuffer in the two graphics modes the program uses (640 x 480
// with 16 colours, 320 x 200 with 256 colours) and a text mode whose output goes
// to the console. It offers the drawing services of the old graphics library:
// colour, lines with 16-bit styles, rectangles, pixels, clipping, get and put
// image, a text grid in the ROM font and a proportional graphics font. It knows
// nothing about windows: front ends read pixels() and dac() through Screen.
//
// Faithful: the DAC keeps 6 bits per channel; get-image in the 16-colour mode
// packs two pixels per byte, as the planes did, so every save-under the program
// makes fits its picture buffer. Guarded: nothing is ever written outside the
// framebuffer or a caller's buffer, whatever the coordinates.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics_font.h"

namespace platform {

class Backend;

enum class VideoMode {
  Text,       // the default mode: text goes to the console
  Colour16,   // 640 x 480, 16 colours, text grid 30 x 80 of 8 x 16 cells
  Colour256,  // 320 x 200, 256 colours, text grid 25 x 40 of 8 x 8 cells
};

enum class Fill { Border, Interior };

// The screen and the drawing state of the VGA below (the fonts aside, which
// are only ever added): what a snapshot of it keeps.
class VgaScreen {
  friend class Vga;
  VideoMode mode_ = VideoMode::Text;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  std::array<uint8_t, 768> dac_{};
  int colour_ = 15;
  uint16_t line_style_ = 0xFFFF;
  int pos_x_ = 0, pos_y_ = 0;
  int clip_x1_ = 0, clip_y1_ = 0, clip_x2_ = -1, clip_y2_ = -1;
  int text_row_ = 1, text_column_ = 1, text_colour_ = 15;
  int current_font_ = -1;
};

class Vga : private VgaScreen {
 public:
  explicit Vga(Backend& backend);

  // Switches mode: clears the screen to colour 0, loads the mode's default
  // palette, clips to the whole screen, text position (1, 1), drawing colour
  // and text colour the mode's brightest (15), solid lines.
  void set_mode(VideoMode mode);
  VideoMode mode() const { return mode_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Drawing colour, kept within the mode's colours (low 4 bits in 16 colours).
  void set_colour(int colour);
  int colour() const { return colour_; }
  // 16-bit line pattern, bit 15 first; 0xFFFF is solid. Applies to line_to.
  void set_line_style(uint16_t pattern) { line_style_ = pattern; }
  void move_to(int x, int y);
  int x() const { return pos_x_; }
  int y() const { return pos_y_; }
  // Line from the graphics position to (x, y), both ends drawn; the position
  // becomes (x, y). Coordinates may lie anywhere: the line is clipped.
  void line_to(int x, int y);
  // Outline or filled rectangle between two corners, in any order. Returns
  // false, drawing nothing, when it lies wholly outside the clip region or the
  // screen is in text mode.
  bool rectangle(Fill fill, int x1, int y1, int x2, int y2);
  void set_pixel(int x, int y);
  // The colour of a pixel, or -1 outside the screen or in text mode.
  int get_pixel(int x, int y) const;
  // The pixel becomes its own colour XOR colour (the drawing colour is left
  // set to the result, as the program's own xor_pixel did).
  void xor_pixel(int x, int y, int colour);
  // Clip region, inclusive corners, limited to the screen.
  void set_clip(int x1, int y1, int x2, int y2);

  // Size in bytes of the image of a rectangle (inclusive corners): a 4-byte
  // header (width, height as little-endian 16-bit) and the pixels, two per byte
  // in the 16-colour mode, one per byte in the 256-colour mode.
  std::size_t image_size(int x1, int y1, int x2, int y2) const;
  // Copies the image of the rectangle into buffer. Returns false, writing
  // nothing, when the buffer is smaller than image_size.
  bool get_image(int x1, int y1, int x2, int y2, std::span<uint8_t> buffer) const;
  // Puts an image with its top-left corner at (x, y), replacing the pixels;
  // clipped to the screen. A buffer shorter than its header says puts what it has.
  void put_image(int x, int y, std::span<const uint8_t> image);

  // Text grid. Rows and columns count from 1. Text is drawn in the ROM font,
  // opaque on colour 0, in the text colour; it wraps at the right edge and a
  // '\n' goes to column 1 of the next row. In text mode it goes to the console.
  // Bytes are code page 437; '\a' rings the bell and prints nothing.
  void set_text_position(int row, int column);
  int text_row() const { return text_row_; }
  int text_column() const { return text_column_; }
  void set_text_colour(int colour);
  int text_colour() const { return text_colour_; }
  void out_text(std::string_view text);
  void out_textf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int text_rows() const;
  int text_columns() const;

  // Graphics font: fonts are loaded from a font file, one is selected by an
  // option string such as "t'helv'h10w12b", and out_gtext draws at the graphics
  // position (the top-left of the first glyph) in the drawing colour,
  // transparent, moving the position right by the text's width.
  bool register_fonts(std::string_view dos_path);
  bool set_font(std::string_view options);
  void out_gtext(std::string_view text);

  // DAC colour registers, 6 bits per channel.
  void set_dac_entry(int entry, int red, int green, int blue);
  void set_dac_block(int first, int count, const uint8_t* rgb_triples);
  std::array<uint8_t, 3> dac_entry(int entry) const;

  // The whole screen as it stands: the mode, the pixels, the palette and the
  // drawing state (colours, positions, clip region, line style, text
  // position, selected font). restore() brings back exactly that screen,
  // whatever was shown in between and in whichever mode.
  using Snapshot = VgaScreen;
  Snapshot snapshot() const { return *this; }
  void restore(const Snapshot& snapshot);

  // For front ends and tests.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  const std::array<uint8_t, 768>& dac() const { return dac_; }
  // Changes whenever the picture (pixels or palette) changes.
  uint64_t generation() const { return generation_; }

 private:
  void plot(int x, int y, int colour);
  void draw_glyph_cell(unsigned char ch);
  void draw_clipped_line(int x0, int y0, int x1, int y1);
  void draw_inside_line(int x0, int y0, int x1, int y1);

  Backend& backend_;
  std::vector<GraphicsFont> fonts_;
  uint64_t generation_ = 0;
};

}  // namespace platform
