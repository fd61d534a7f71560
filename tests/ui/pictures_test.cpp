// ".img" pictures, the palette operations and the save-under.
#include "ui/pictures.h"

#include <string>

#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// Builds picture files byte by byte, loads them with ui::load_picture and checks pixels, colour
// table, DAC and status line. The first two bytes tell the loader how large the image is, so
// picture() takes them separately from the real byte count, and a test can make the two disagree.
// The last test covers saving and restoring a screen rectangle, where a refused save must leave
// nothing to restore.
class PicturesTest : public ModellerTest {
 protected:
  // A picture file: the two size bytes, the colour table, then an image of
  // width x height in one colour in the 16-colour get-image layout, cut or
  // padded to `image_bytes`.
  static std::string picture(uint8_t b0, uint8_t b1, int width, int height, int colour, std::size_t image_bytes,
                             const std::string& palette = std::string(769, '\x07')) {
    std::string bytes;
    bytes += static_cast<char>(b0);
    bytes += static_cast<char>(b1);
    bytes += palette;
    std::string image;
    image += static_cast<char>(width & 0xFF);
    image += static_cast<char>(width >> 8);
    image += static_cast<char>(height & 0xFF);
    image += static_cast<char>(height >> 8);
    // Two pixels share a byte, so an odd width is rounded up, and multiplying by 0x11 puts the
    // colour in both halves: 5 becomes 0x55.
    image += std::string(static_cast<std::size_t>((width + 1) / 2 * height), static_cast<char>(colour * 0x11));
    image.resize(image_bytes, '\0');
    return bytes + image;
  }
};

TEST_F(PicturesTest, SizeBytesAreSignedAndWeighted255) {
  const struct {
    const char* name;
    uint8_t b0, b1;
    int width, height;  // an image of exactly n bytes
    int x, y;
  } CASES[] = {
      {"0x01 0x02 is 257", 0x01, 0x02, 22, 23, 10, 10},    // 4 + 11 x 23
      {"0x02 0x90 is 398", 0x02, 0x90, 4, 197, 600, 200},  // 4 + 2 x 197
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    // The size is b0 * 255 + b1 with signed bytes. 0x01 0x02 gives 255 + 2 = 257; 0x02 0x90 gives
    // 510 - 112 = 398. The dimensions are chosen so that header and rows come to exactly that
    // number.
    const std::size_t n = 4 + static_cast<std::size_t>((c.width + 1) / 2 * c.height);
    m->vga.set_mode(platform::VideoMode::Colour16);
    write_file("whole.img", picture(c.b0, c.b1, c.width, c.height, 5, n));
    ui::load_picture(*m, "whole.img", c.x, c.y, 0);
    EXPECT_EQ(pixel(c.x, c.y), 5);
    EXPECT_EQ(pixel(c.x + c.width - 1, c.y + c.height - 1), 5);
    EXPECT_EQ(pixel(c.x + c.width, c.y), 0);
    EXPECT_EQ(text(28, 15, 40), std::string(40, ' '));

    // One byte short of n: the file says so, on the status line.
    write_file("short.img", picture(c.b0, c.b1, c.width, c.height, 5, n - 1));
    ui::load_picture(*m, "short.img", c.x, c.y, 0);
    EXPECT_EQ(text(28, 15, 27), "File short.img is truncated");
  }
}

TEST_F(PicturesTest, PaletteIsLoadedOnlyWhenAsked) {
  std::string palette(769, '\0');
  palette[0] = 10, palette[1] = 20, palette[2] = 30;     // entry 0
  palette[3] = 1, palette[4] = 2, palette[5] = 3;        // entry 1
  palette[765] = 5, palette[766] = 6, palette[767] = 7;  // entry 255
  write_file("p.img", picture(0, 12, 4, 4, 1, 12, palette));
  const auto dac_before = m->vga.dac();

  ui::load_picture(*m, "p.img", 0, 0, 0);
  // With the last argument 0 the file's table still reaches palette_block, but the DAC is left as
  // it was.
  EXPECT_EQ(m->vga.dac(), dac_before);
  EXPECT_EQ(m->pictures.palette_block[3], 1);

  // Gives entry 255 a value unlike the file's 5, 6, 7. The load sets entry 1 but must skip both
  // ends: 255 keeps this value and entry 0 reads black, not 10, 20, 30.
  m->vga.set_dac_entry(255, 33, 34, 35);
  ui::load_picture(*m, "p.img", 0, 0, 1);
  EXPECT_EQ(m->vga.dac_entry(0), (std::array<uint8_t, 3>{0, 0, 0}));
  EXPECT_EQ(m->vga.dac_entry(1), (std::array<uint8_t, 3>{1, 2, 3}));
  EXPECT_EQ(m->vga.dac_entry(255), (std::array<uint8_t, 3>{33, 34, 35}));

  ui::set_dac_entry(*m, 40, 41, 42, 254);
  EXPECT_EQ(m->vga.dac_entry(254), (std::array<uint8_t, 3>{40, 41, 42}));
}

TEST_F(PicturesTest, RefusedPicturesLeaveTheScreenAndTheColourTable) {
  const auto before = pixels();
  const auto palette_before = m->pictures.palette_block;
  // 0x7F 0x7F asks for 127 * 255 + 127 = 32512 bytes, more than the buffer holds. 0xFF 0x00 comes
  // to -255, and the last file ends after one size byte.
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } CASES[] = {
      {"too big", picture(0x7F, 0x7F, 4, 4, 1, 12), "Picture too big for img buffer"},
      {"negative", picture(0xFF, 0x00, 4, 4, 1, 12), "File bad.img has a bad picture header"},
      {"no header", std::string(1, '\x01'), "File bad.img has a bad picture header"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    write_file("bad.img", c.bytes);
    // The text position is moved away first, so the message has to set its own place on row 28.
    m->vga.set_text_position(1, 5);
    ui::load_picture(*m, "bad.img", 0, 0, 1);
    EXPECT_EQ(text(28, 15, static_cast<int>(c.message.size()) + 1), c.message + " ");
    EXPECT_EQ(m->pictures.palette_block, palette_before);
  }
  ui::load_picture(*m, "IMG\\KOVA1.img", 0, 0, 1);
  EXPECT_EQ(text(28, 15, 27), "File IMG\\KOVA1.img no found");
  // Only the status line was written, where nothing is drawn over it.
  for (int y = 0; y < 480; ++y) {
    // Text row 28 covers pixel rows 27 * 16 = 432 to 447.
    if (y >= 432 && y < 448) continue;
    for (int x = 0; x < 640; ++x)
      ASSERT_EQ(pixel(x, y), before[static_cast<std::size_t>(y * 640 + x)]) << x << "," << y;
  }
}

TEST_F(PicturesTest, SaveUnderRoundTripAndRefusal) {
  m->vga.set_colour(6);
  m->vga.rectangle(platform::Fill::Interior, 20, 20, 60, 60);
  ASSERT_TRUE(ui::save_screen_rectangle(*m, 10, 10, 110, 90));
  m->vga.set_colour(2);
  m->vga.rectangle(platform::Fill::Interior, 0, 0, 200, 200);
  ui::restore_screen_rectangle(*m, 10, 10);
  EXPECT_EQ(pixel(30, 30), 6);
  // (5, 5) lies outside the saved rectangle, so the later colour stays.
  EXPECT_EQ(pixel(5, 5), 2);

  m->vga.set_mode(platform::VideoMode::Colour16);
  EXPECT_FALSE(ui::save_screen_rectangle(*m, 0, 0, 639, 479));
  m->vga.set_colour(2);
  m->vga.rectangle(platform::Fill::Interior, 0, 0, 200, 200);
  const auto after_refusal = pixels();
  // The earlier save succeeded, so this also shows that a refused save drops the old contents;
  // otherwise the first rectangle would be drawn here.
  ui::restore_screen_rectangle(*m, 0, 0);
  EXPECT_EQ(pixels(), after_refusal);
}

}  // namespace
}  // namespace tests
