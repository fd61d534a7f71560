// ".img" pictures and the palette operations, and the save-under of dialogs
// in picture_buffer.
//
// Faithful: the header's two size bytes are signed and weighted 255 and 1;
// the 769-byte colour table is always read, and only loaded into the DAC
// (entries 0..254, entry 0 forced to black) when asked. The image is in the
// platform's get-image layout. Guarded: a size that is negative or larger
// than picture_buffer is refused before anything is read into the buffer; a
// short file puts only what it delivered and says so; a restore after a
// refused save puts nothing; the messages go to the status line, where
// nothing is drawn over them.
#include "ui/pictures.h"

#include "platform/dosfs.h"
#include "ui/pointer_guard.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace ui {

namespace {

// On the status line, whole: at row 24, column 2 the view window drawn after
// the strip left only "File ve" of it. The 320 x 200 mode has no status line
// (its grid ends at row 25, and text beyond it scrolls the screen): there the
// message goes to row 24, column 2, where the program put it, held to the
// row so that it scrolls nothing.
void report(Screen& m, const std::string& text) {
  if (m.vga.mode() != platform::VideoMode::Colour256) {
    show_status(m, "%s", text.c_str());
    return;
  }
  constexpr int ROW = 24, COLUMN = 2;
  PointerHidden hidden(m.mouse);
  m.vga.set_text_position(ROW, COLUMN);
  m.vga.out_text(text.substr(0, static_cast<std::size_t>(m.vga.text_columns() - COLUMN)));
}

}  // namespace

void load_picture(Screen& m, const char* path, int x, int y, int set_palette) {
  PictureStore& pictures = m.pictures;
  platform::File file = platform::open_file(path, "rb");
  if (!file) {
    report(m, "File " + std::string(path) + " no found");
    return;
  }
  signed char size_bytes[2] = {0, 0};
  const std::size_t got_header = std::fread(size_bytes, 1, 2, file.get());
  // Deliberate: both bytes signed and the high one weighted 255, not 256;
  // the shipped pictures are written for this rule.
  const long n = long{size_bytes[0]} * 255 + long{size_bytes[1]};
  if (got_header != 2 || n < 0) {
    report(m, "File " + std::string(path) + " has a bad picture header");
    return;
  }
  if (static_cast<std::size_t>(n) > pictures.picture_buffer.size()) {
    report(m, "Picture too big for img buffer");
    return;
  }
  const std::size_t got_palette = std::fread(pictures.palette_block.data(), 1, PALETTE_BLOCK_SIZE, file.get());
  const std::size_t got_image =
      got_palette == PALETTE_BLOCK_SIZE ? std::fread(pictures.picture_buffer.data(), 1, std::size_t(n), file.get()) : 0;
  file.reset();
  // The buffer now holds this picture, not a saved screen rectangle.
  pictures.saved_valid = false;
  if (got_image != static_cast<std::size_t>(n)) report(m, "File " + std::string(path) + " is truncated");

  if (set_palette == 1) {
    pictures.palette_block[0] = pictures.palette_block[1] = pictures.palette_block[2] = 0;
    set_dac_block(m);
  }
  PointerHidden hidden(m.mouse);
  m.vga.put_image(x, y, std::span<const uint8_t>(pictures.picture_buffer.data(), got_image));
}

void show_strip_page(Screen& m, const char* picture) {
  PointerHidden hidden(m.mouse);
  load_picture(m, picture, 64, 451, 0);
  m.vga.set_colour(8);
  m.vga.move_to(64, 479);
  m.vga.line_to(640, 479);
}

void set_dac_block(Screen& m) {
  // Deliberate: 255 entries, not 256, as the BIOS call was given; entry 255
  // keeps its colour (the list window previews colours in it).
  m.vga.set_dac_block(0, 255, m.pictures.palette_block.data());
}

void set_dac_entry(Screen& m, int red, int green, int blue, int entry) { m.vga.set_dac_entry(entry, red, green, blue); }

bool save_screen_rectangle(Screen& m, int x1, int y1, int x2, int y2) {
  PictureStore& pictures = m.pictures;
  PointerHidden hidden(m.mouse);
  pictures.saved_valid = m.vga.get_image(x1, y1, x2, y2, pictures.picture_buffer);
  return pictures.saved_valid;
}

void restore_screen_rectangle(Screen& m, int x1, int y1) {
  if (!m.pictures.saved_valid) return;
  PointerHidden hidden(m.mouse);
  m.vga.put_image(x1, y1, m.pictures.picture_buffer);
}

}  // namespace ui
