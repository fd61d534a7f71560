// The texture lists' modes: the full-screen picker's preview of the
// highlighted line (mode 1) and the texture chooser's user texture (mode 6).
#include <array>
#include <filesystem>
#include <string>

#include "model/paths.h"
#include "platform/keyboard.h"
#include "pov/scene_writer.h"
#include "shell/scene_commands.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using Dac = std::array<uint8_t, 3>;

// Each of the three list lines has its own picture file, numbered from 1 in list order, and each
// picture has its own pixel value and DAC levels. A test can therefore tell from the screen which
// line was previewed.
class TextureModesTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_SPHERE);
    write_file("vexa.tex", "Jade 0 0 0\nGranite 1 0 0\nMarble 0 0 0\n");
    m->paths.set(model::IMG_PATH, "IMG");
    for (int n = 1; n <= 3; ++n) write_file("IMG/KOVA" + std::to_string(n) + ".img", picture(n));
  }
  // Picture n: 4 x 2 pixels of colour 20 + n, which its colour table makes
  // (n, 2n, 3n).
  static std::string picture(int n) {
    // The size counts the four bytes of width and height and the pixels: 4 + 4 * 2 = 12.
    const int width = 4, height = 2, size = 4 + width * height;
    // The braces keep the leading zero byte; a string built from a plain literal would end there.
    std::string bytes{'\0', static_cast<char>(size)};
    std::string palette(769, '\0');
    // For picture 3 this fills bytes 69 to 71, the three levels of entry 23, with 3, 6 and 9. The
    // other entries stay black.
    for (int c = 0; c < 3; ++c) palette[static_cast<std::size_t>(3 * (20 + n) + c)] = static_cast<char>(n * (c + 1));
    bytes += palette;
    // Width and height take two bytes each, the low one first.
    bytes += std::string{static_cast<char>(width), '\0', static_cast<char>(height), '\0'};
    bytes += std::string(width * height, static_cast<char>(20 + n));
    return bytes;
  }
  void pick() {
    run([&] { shell::pick_texture_full_screen(*m); });
  }
  void choose() {
    run([&] { shell::choose_texture(*m); });
  }
};

TEST_F(TextureModesTest, ThePickerPreviewsTheHighlightedLinesPicture) {
  script().key(platform::KEY_DOWN).key(platform::KEY_DOWN).wait(5);
  pick();
  EXPECT_EQ(text(2, 2, 6), "Marble");
  EXPECT_EQ(pixel(160, 53), 23);
  // The picture starts at the panel's corner (160, 53), so its 4 x 2 pixels end at (163, 54) and
  // column 164 is the first one outside it.
  EXPECT_EQ(pixel(163, 54), 23);
  EXPECT_EQ(pixel(164, 53), 0) << "the rest of the panel is cleared";
  EXPECT_EQ(m->vga.dac_entry(23), (Dac{3, 6, 9}));
  EXPECT_EQ(m->vga.dac_entry(15), (Dac{0, 0, 0})) << "the whole colour table, 0..254, is loaded";
}

TEST_F(TextureModesTest, ALineWithoutAPictureShowsAnEmptyPanelAndSaysSo) {
  // Only the third picture goes; the two Downs pass over lines that still have theirs, so the
  // empty panel also shows that nothing of those remains.
  std::filesystem::remove(folder + "/IMG/KOVA3.img");
  script().key(platform::KEY_DOWN).key(platform::KEY_DOWN).wait(5);
  pick();
  EXPECT_EQ(count_colour(0, 160, 53, 318, 134), 159 * 82);
  EXPECT_EQ(text(24, 2, 27), "File IMG\\KOVA3.img no found");
  EXPECT_EQ(text(2, 20, 17), "Arrow key to move") << "the message scrolls nothing";
}

TEST_F(TextureModesTest, AnEmptyListPreviewsNothingAndEnterTakesNothing) {
  write_file("vexa.tex", "");
  model::set_text(shape(1).texture_name, "Jade");
  script().wait(5);
  pick();
  EXPECT_EQ(count_colour(0, 160, 53, 318, 134), 159 * 82);
  // Entry 21 would hold these levels if the first picture had been loaded for a line that isn't
  // there.
  EXPECT_NE(m->vga.dac_entry(21), (Dac{1, 2, 3}));

  script().key(platform::KEY_ENTER);
  pick();
  EXPECT_STREQ(shape(1).texture_name, "Jade");
}

TEST_F(TextureModesTest, TheChooserAsksForAUserTextureOnInsert) {
  script().key(platform::KEY_INSERT).wait(5);
  choose();
  EXPECT_EQ(text(28, 15, 30), "Input The User Texture Name : ");

  // Insert and a plain R have to act alike. The name and value are put back on each pass, so the
  // second key can't pass on the first one's result.
  for (uint16_t insert : {uint16_t{platform::KEY_INSERT}, uint16_t{'R'}}) {
    SCOPED_TRACE(insert);
    model::set_text(shape(1).texture_name, "No");
    shape(1).texture_value = 0;
    script().key(insert).type("MyWood\n");
    const uint32_t before = t.backend.now;
    choose();
    EXPECT_STREQ(shape(1).texture_name, "MyWood");
    EXPECT_FLOAT_EQ(shape(1).texture_value, 2.0f);
    EXPECT_EQ(status(), "Input Your User Texture Definition in a USER.INC file");
    // The reminder about USER.INC stays up for a while before the chooser returns: the test's
    // clock must have moved on by at least 1500.
    EXPECT_GE(t.backend.now - before, 1500u);
  }
}

TEST_F(TextureModesTest, EscapeInTheUserTextureGoesBackToTheList) {
  // Escape ends only the input field. The list is still waiting afterwards, which its own prompt
  // on the status line shows.
  script().key(platform::KEY_INSERT).key(platform::KEY_ESCAPE).wait(5);
  choose();
  EXPECT_EQ(status(), "Arrow Keys, <ENTER> to select the STD Texture <INS> User Texture");

  // Then Enter takes the first line: Jade of the standard library.
  shape(1).texture_value = 2;
  add_viewpoint();
  m->scene.active_shape = 1;
  script().key(platform::KEY_INSERT).key(platform::KEY_ESCAPE).key(platform::KEY_ENTER);
  choose();
  EXPECT_STREQ(shape(1).texture_name, "Jade");
  EXPECT_FLOAT_EQ(shape(1).texture_value, 0.0f);
  EXPECT_NE(write(pov::POV_INLINE).find("#include \"textures.inc\""), std::string::npos);
}

}  // namespace
}  // namespace tests
