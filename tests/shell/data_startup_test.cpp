// Start-up on the committed resource files of data/: the icon table reads
// without a line error, the slots the program addresses by number carry
// their own codes, and the main screen comes up with its strip.
#include <cstring>
#include <filesystem>

#include "shell/program.h"
#include "tests/support/modeller_test.h"
#include "ui/buttons.h"
#include "ui/icon_table.h"

namespace tests {
namespace {

class DataStartupTest : public ModellerTest {
 protected:
  DataStartupTest() {
    for (const auto& entry : std::filesystem::directory_iterator(VEXA_DATA_DIR))
      if (entry.is_regular_file()) std::filesystem::copy(entry.path(), folder);
  }
};

TEST_F(DataStartupTest, CommittedTableAndStripReachTheMainScreen) {
  ASSERT_TRUE(ui::load_icon_table(*m));
  EXPECT_EQ(text(1, 1, 26), std::string(26, ' '));  // no "VEXA.$$$ error in line %i"

  shell::Modeller sm(t.machine);
  ASSERT_TRUE(shell::start_up(sm));
  const platform::Vga& vga = t.machine.vga;
  EXPECT_EQ(tests::screen_text(vga, 3, 3, 4), "50.0");
  // The strip picture, pixel for pixel (the line at y = 479 is drawn over it).
  const std::string strip = read_file("vexaim01.img");
  ASSERT_GT(strip.size(), 775u);
  const auto byte = [&strip](std::size_t at) { return static_cast<uint8_t>(strip[at]); };
  const int width = byte(771) | byte(772) << 8, height = byte(773) | byte(774) << 8;
  const std::size_t row_bytes = static_cast<std::size_t>(width + 1) / 2;
  ASSERT_GE(strip.size(), 775 + row_bytes * static_cast<std::size_t>(height));
  for (int y = 0; y < height && 451 + y < 479; ++y)
    for (int x = 0; x < width && 64 + x < 640; ++x) {
      const uint8_t pair = byte(775 + static_cast<std::size_t>(y) * row_bytes + static_cast<std::size_t>(x / 2));
      ASSERT_EQ(vga.get_pixel(64 + x, 451 + y), x % 2 == 0 ? pair >> 4 : pair & 15) << x << "," << y;
    }
  EXPECT_EQ(vga.get_pixel(300, 479), 8);

  const int addressed[] = {2,  3,   4,   40,  119, 41,  42,  43,  44,  91,  94, 95,
                           99, 101, 103, 111, 138, 139, 146, 148, 149, 120, 135};
  for (int slot : addressed) EXPECT_EQ(sm.icons.records[static_cast<std::size_t>(slot)].code, slot) << slot;
  for (int slot = ui::SLOT_SINGLE_WINDOW; slot <= ui::SLOT_ZY_WINDOW; ++slot) {
    const ui::IconButton& w = sm.icons.records[static_cast<std::size_t>(slot)];
    EXPECT_TRUE(w.x1 >= 0 && w.y1 >= 0 && w.x2 <= 639 && w.y2 <= 479 && w.x1 < w.x2 && w.y1 < w.y2) << slot;
  }
  EXPECT_EQ(sm.icons.records[ui::SLOT_SINGLE_WINDOW].state, ui::BUTTON_AREA);
  for (int slot = 0; slot < ui::ICON_TABLE_SIZE; ++slot) {
    const ui::IconButton& b = sm.icons.records[static_cast<std::size_t>(slot)];
    EXPECT_LT(std::strlen(b.label), static_cast<std::size_t>(ui::BUTTON_LABEL_SIZE)) << slot;
  }
}

}  // namespace
}  // namespace tests
