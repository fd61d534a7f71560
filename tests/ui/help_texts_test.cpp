// Help mode texts: the page decides the table, the common texts appear on the
// main and animation pages in the main colour, and code 1 leaves the line
// alone.
#include "ui/help_texts.h"

#include <gtest/gtest.h>

#include "tests/support/modeller_test.h"
#include "ui/status_line.h"

namespace {

using tests::LoopTest;

// Shows one help code through a page's function and reads the status line back from row 28, column
// 15, comparing text and colour. The rows of HELP_CASES feed the parameterised test, and two
// further tests cover the code that writes nothing and the separation of the tables.
struct HelpCase {
  const char* name;
  void (*show)(ui::Screen&, int);
  int code;
  const char* text;  // "" for a blank line
  int colour;
};

const HelpCase HELP_CASES[] = {
    {"main common", ui::show_help_main, 93, "Start a new scene", 9},
    {"main strip", ui::show_help_main, 46, "Load a Sphere", 9},
    {"main shared row", ui::show_help_main, 75, "Load Extra Shape *.SHA files", 9},
    {"main gap", ui::show_help_main, 71, "", 0},
    {"animation common", ui::show_help_animation, 93, "Start a new scene", 14},
    {"animation strip", ui::show_help_animation, 59, "Record the active Frame", 14},
    {"camera has no common texts", ui::show_help_camera, 93, "", 0},
    {"camera strip", ui::show_help_camera, 74, "Load the Next Frame", 12},
};

class HelpTest : public LoopTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpTest, ShowsTheTextOfItsTable) {
  const HelpCase& c = GetParam();
  // An old message is put there first, so a blank expected text passes only if the function really
  // erases the line. Padding the expected text to STATUS_WIDTH catches leftovers behind a short
  // text too.
  m->vga.set_text_position(28, 15);
  m->vga.out_text("previous message");
  c.show(*m, c.code);
  std::string expected = c.text;
  expected.resize(ui::STATUS_WIDTH, ' ');
  EXPECT_EQ(text(28, 15, ui::STATUS_WIDTH), expected);
  if (c.colour != 0) {
    EXPECT_EQ(tests::text_cell_colour(m->vga, 28, 15), c.colour);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, HelpTest, ::testing::ValuesIn(HELP_CASES), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest rejects blanks in parameter names, so "main gap" becomes "main_gap".
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST_F(LoopTest, HelpForTheViewAreaSlotLeavesTheStatusLine) {
  m->vga.set_text_position(28, 15);
  m->vga.out_text("kept");
  ui::show_help_main(*m, 1);
  EXPECT_EQ(text(28, 15, 4), "kept");
}

TEST(HelpTables, NoCodeHasACommonAndAPageText) {
  // If a code had both texts, the result would depend on which table is asked first. The camera
  // page is not checked, as it shows no common texts.
  for (int code = 0; code < 150; ++code) {
    if (!ui::common_help_text(code)) continue;
    EXPECT_EQ(ui::main_page_help_text(code), nullptr) << code;
    EXPECT_EQ(ui::animation_page_help_text(code), nullptr) << code;
  }
}

}  // namespace
