// The colour editor: its screen in the 320 x 200 mode, the present colour in
// DAC 254 beside the highlighted entry's in DAC 255, a choice, Escape and an
// empty list, and the right click on the colour button that opens it.
#include "editors/colour_editor.h"

#include <array>

#include "editors/colour_preview.h"
#include "platform/keyboard.h"
#include "shell/main_loop.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using Dac = std::array<uint8_t, 3>;

// Every test starts with one sphere as shape 1 and two colours on disk, so a single Down moves the
// highlight from Red to Grey. The index 12 is there to show that a choice leaves it alone.
class ColourEditorTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_SPHERE);
    shape(1).colour_index = 12;
    write_file("vexa.col", "Red 1 0 0\r\nGrey 0.5 0.5 0.5\r\n");
  }
  void open() {
    run([&] { editors::pick_colour_full_screen(*m); });
  }
  Dac dac(int entry) const { return m->vga.dac_entry(entry); }
  void set_colour(float r, float g, float b) {
    shape(1).colour_red = r, shape(1).colour_green = g, shape(1).colour_blue = b;
  }
  void expect_colour(float r, float g, float b) {
    EXPECT_FLOAT_EQ(shape(1).colour_red, r);
    EXPECT_FLOAT_EQ(shape(1).colour_green, g);
    EXPECT_FLOAT_EQ(shape(1).colour_blue, b);
  }
};

TEST_F(ColourEditorTest, ShowsThePresentColourBesideTheHighlightedOne) {
  set_colour(0.25f, 0.5f, 1.0f);
  script().key(platform::KEY_DOWN).wait(5);  // the script runs out while the list waits
  open();
  ASSERT_EQ(m->vga.mode(), platform::VideoMode::Colour256);
  EXPECT_EQ(text(2, 20, 17), "Arrow key to move");
  EXPECT_EQ(text(4, 20, 15), "ENTER to select");
  EXPECT_EQ(text(5, 20, 11), "ESC to quit");
  EXPECT_EQ(text(21, 3, 24), "Shapes {1} Names {Sphe1}");
  EXPECT_EQ(text(2, 2, 4), "Grey");  // the highlight on the top row
  for (int y : {52, 135, 180}) EXPECT_EQ(pixel(160, y), 7);
  EXPECT_EQ(pixel(0, 100), 7);
  EXPECT_EQ(pixel(319, 100), 7);
  // Columns 160 to 318 and rows 53 to 134, both ends included, make 159 by 82 pixels, so equality
  // means that the whole panel has the one colour.
  EXPECT_EQ(count_colour(254, 160, 53, 318, 134), 159 * 82);  // the present colour
  EXPECT_EQ(count_colour(255, 1, 53, 159, 134), 159 * 82);    // the preview
  // The levels run from 0 to 63 and drop the fraction: 0.25 gives 15.75 and so 15, 0.5 gives 31.5
  // and so 31.
  EXPECT_EQ(dac(254), (Dac{15, 31, 63}));
  EXPECT_EQ(dac(255), (Dac{31, 31, 31}));
}

TEST_F(ColourEditorTest, AChoiceIsTheNextOpeningsPresentColour) {
  set_colour(1, 1, 1);
  // Neither value is 0 or empty, so a choice that reset the alpha or the texture name along with
  // the colour would show below.
  shape(1).alpha = 0.5f;
  model::set_text(shape(1).texture_name, "Jade");
  script().key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  open();
  expect_colour(0.5f, 0.5f, 0.5f);
  EXPECT_EQ(shape(1).colour_index, 12);
  EXPECT_FLOAT_EQ(shape(1).alpha, 0.5f);
  EXPECT_STREQ(shape(1).texture_name, "Jade");
  EXPECT_EQ(m->vga.mode(), platform::VideoMode::Colour16);
  EXPECT_TRUE(m->view.redraw_pending);
  EXPECT_EQ(m->icons[ui::SLOT_SHAPE_LABEL].colour, 12);

  script().wait(5);
  // No key is pressed this time: the highlight stays on Red, while the present colour is the Grey
  // just stored in the shape.
  open();
  EXPECT_EQ(dac(254), (Dac{31, 31, 31}));
  EXPECT_EQ(dac(255), (Dac{63, 0, 0}));  // Red, the first entry
}

TEST_F(ColourEditorTest, EscapeAndAnEmptyListChangeNothingButRebuildTheScreen) {
  struct Case {
    const char* name;
    const char* list;
    uint16_t key;
  };
  const Case CASES[] = {
      {"Escape", "Red 1 0 0\r\nGrey 0.5 0.5 0.5\r\n", platform::KEY_ESCAPE},
      {"Enter on an empty list", "", platform::KEY_ENTER},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.name);
    write_file("vexa.col", c.list);
    set_colour(0.75f, 0.25f, 0.125f);
    // Cleared on each pass, so that the flag found set afterwards comes from this run and not from
    // the case before.
    m->view.redraw_pending = false;
    m->vga.set_mode(platform::VideoMode::Colour16);
    script().key(c.key);
    open();
    expect_colour(0.75f, 0.25f, 0.125f);
    EXPECT_EQ(m->vga.mode(), platform::VideoMode::Colour16);
    EXPECT_TRUE(m->view.redraw_pending);
  }
}

TEST_F(ColourEditorTest, AnEmptyListPreviewsNoColour) {
  write_file("vexa.col", "");
  // With a 1 left here, a preview that read entry 0 in spite of the empty list could not pass for
  // black by luck.
  m->choices.set_value(0, 22, 1.0f);  // what a former list left in entry 0
  script().wait(5);
  open();
  EXPECT_EQ(dac(255), (Dac{0, 0, 0}));
}

TEST_F(ColourEditorTest, ColoursAreHeldToTheDacsRange) {
  const struct {
    float component;
    // 0.999 gives 62.9 and so 62, which tells truncation from rounding. The values of 1e30 don't
    // fit an int, so the limits have to be applied before the conversion.
    int level;
  } CASES[] = {{1.0f, 63}, {0.5f, 31}, {0.999f, 62}, {0.0f, 0}, {2.0f, 63}, {-0.5f, 0}, {1e30f, 63}, {-1e30f, 0}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.component);
    editors::show_colour_in_dac(*m, 200, c.component, 0.5f, c.component);
    EXPECT_EQ(dac(200), (Dac{static_cast<uint8_t>(c.level), 31, static_cast<uint8_t>(c.level)}));
  }
}

TEST_F(ColourEditorTest, TheColourButtonsRightClickOpensIt) {
  loop.b = 2;
  // The keys go to whatever the click opens; Grey in the shape shows that it was the colour editor
  // and that it ran to its end.
  script().key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  run([&] { shell::dispatch_left_or_right(*m, loop, 23); });
  expect_colour(0.5f, 0.5f, 0.5f);
}

}  // namespace
}  // namespace tests
