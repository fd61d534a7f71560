// The colour and texture lists: entries from lines, the numbers as floats
// at their byte offsets, and the choosers that copy them into the shape.
#include "ui/choice_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/dosfs.h"
#include "platform/keyboard.h"
#include "shell/scene_commands.h"
#include "tests/support/modeller_test.h"

namespace {

using tests::LoopTest;

// Feeds colour and texture list text to ui::read_choice_lines from memory, then runs the shell's
// choosers on list files written to the current folder. The reading tests look straight into a
// ui::ChoiceList for its count, words and floats. The chooser tests script the keys, run a chooser
// and then check shape 1, the screen text or the video mode. A test's list file and keys have to
// be in place before run(), because the chooser uses both while it is running.
struct ListCase {
  const char* name;
  std::string text;
  int count;
  // Not compared when count is 0, and neither is first: an empty list has no entry 0 to look at.
  const char* first_word;
  float first[3];
};

// A number that is missing or unreadable becomes 0 and ends the reading of its line: "Odd 0.25 x
// 3" gives 0.25, 0, 0, so the 3 behind the x is not used. Values that are not finite, or too large
// for a float such as 1e39, drop the whole line instead. Hexadecimal form alone is no reason to
// drop a line, as 0x1p-1 reads as 0.5.
const ListCase LIST_CASES[] = {
    {"two colours", "Red 1 0 0\r\nGrey 0.5 0.5 0.5\r\n", 2, "Red", {1, 0, 0}},
    {"empty", "", 0, "", {0, 0, 0}},
    {"blank lines give no entry", "\r\n\r\n  \nJade 0 0 0\n", 1, "Jade", {0, 0, 0}},
    {"numbers missing or not numbers", "Odd 0.25 x 3\nNext 1 1 1\n", 2, "Odd", {0.25f, 0, 0}},
    {"a long word keeps 19 characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZ 1 2 3\n", 1, "ABCDEFGHIJKLMNOPQRS", {1, 2, 3}},
    {"no line end at the end", "Blue 0 0 1", 1, "Blue", {0, 0, 1}},
    {"numbers POV-Ray cannot read give no entry",
     "Red nan 1e39 0x1p3\nInf inf 0 0\nGreen 0 1 0\n",
     1,
     "Green",
     {0, 1, 0}},
    {"a line over 64 KB gives no entry",
     "Long 1 1 1" + std::string(70000, ' ') + "\nShort 0x1p-1 0 0\n",
     1,
     "Short",
     {0.5f, 0, 0}},
};

class ListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListTest, Reads) {
  const ListCase& c = GetParam();
  ui::ChoiceList list;
  platform::File file = platform::open_memory_text(c.text);
  ASSERT_TRUE(file);
  EXPECT_EQ(ui::read_choice_lines(list, file.get()), c.count);
  if (c.count == 0) return;
  EXPECT_STREQ(list.text(0), c.first_word);
  // The three floats lie four bytes apart in the entry, from offset 22, so a change to the entry's
  // layout has to keep these offsets.
  EXPECT_FLOAT_EQ(list.value(0, 22), c.first[0]);
  EXPECT_FLOAT_EQ(list.value(0, 26), c.first[1]);
  EXPECT_FLOAT_EQ(list.value(0, 30), c.first[2]);
}

// GoogleTest allows only letters, digits and underscores in these names, so "two colours" becomes
// two_colours. Two cases must not end up with the same name after the replacement.
INSTANTIATE_TEST_SUITE_P(Lines, ListTest, ::testing::ValuesIn(LIST_CASES), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(ChoiceFile, TheFirstBadLineIsNamed) {
  ui::ChoiceList list;
  platform::File file = platform::open_memory_text("Red 1 0 0\nBad nan 0 0\nWorse inf 0 0\n");
  int bad_line = 0;
  EXPECT_EQ(ui::read_choice_lines(list, file.get(), &bad_line), 1);
  // Lines count from 1, and the bad third line does not overwrite the 2.
  EXPECT_EQ(bad_line, 2);
}

TEST(ChoiceFile, StopsAtTheListsCapacity) {
  std::string text;
  for (int i = 0; i < 350; ++i) text += "C" + std::to_string(i) + " 0 0 0\n";
  ui::ChoiceList list;
  platform::File file = platform::open_memory_text(text);
  EXPECT_EQ(ui::read_choice_lines(list, file.get()), ui::CHOICE_LIST_CAPACITY);
  // With 350 lines offered, entry 299 still holds the 300th word, so the entries before the cut
  // are kept in file order.
  EXPECT_STREQ(list.text(299), "C299");
}

// The choosers read their files from the current folder, the fixture's.
class ChooserTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    // The sphere is shapes[1], the shape that the tests below read back.
    add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 0, model::SHAPE_SPHERE);
  }
  // Binary mode keeps each \r\n or \n as the test wrote it. The temporary stream closes at the end
  // of the statement, so the file is complete before a chooser opens it.
  void write(const char* name, const char* text) { std::ofstream(name, std::ios::binary) << text; }
};

TEST_F(ChooserTest, ColourChoiceSetsTheRenderColour) {
  write("vexa.col", "Red 1 0 0\r\nGrey 0.5 0.5 0.5\r\n");
  // The list opens on its first entry, so one Down reaches Grey.
  script().key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  run([&] { shell::choose_colour(*m); });
  const model::Shape& s = m->scene.shapes[1];
  EXPECT_FLOAT_EQ(s.colour_red, 0.5f);
  EXPECT_FLOAT_EQ(s.colour_green, 0.5f);
  EXPECT_FLOAT_EQ(s.colour_blue, 0.5f);
}

TEST_F(ChooserTest, MissingOrEmptyListChangesNothing) {
  // A marker value: a chooser that wrote anything to the colour would replace the 0.75.
  m->scene.shapes[1].colour_red = 0.75f;
  script().key(platform::KEY_ENTER);
  run([&] { shell::choose_colour(*m); });
  EXPECT_FLOAT_EQ(m->scene.shapes[1].colour_red, 0.75f);
  write("vexa.tex", "");
  model::set_text(m->scene.shapes[1].texture_name, "No");
  script().key(platform::KEY_ENTER);
  run([&] { shell::choose_texture(*m); });
  EXPECT_STREQ(m->scene.shapes[1].texture_name, "No");
}

TEST_F(ChooserTest, ABadLineIsNamedWhileTheListIsShown) {
  write("vexa.col", "Red nan 0 0\r\nGrey 0.5 0.5 0.5\r\n");
  script().wait(5);  // the script runs out while the list waits for a key
  run([&] { shell::choose_colour(*m); });
  EXPECT_EQ(text(28, 15, 24), "vexa.col error in line 1");
  // The bad line takes up no row, so Grey is the first entry shown.
  EXPECT_EQ(text(16, 50, 4), "Grey");
}

TEST_F(ChooserTest, TextureChoiceSetsNameAndLibrary) {
  write("vexa.tex", "Jade 0 0 0\nGranite 1 0 0\n");
  script().key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  run([&] { shell::choose_texture(*m); });
  EXPECT_STREQ(m->scene.shapes[1].texture_name, "Granite");
  EXPECT_FLOAT_EQ(m->scene.shapes[1].texture_value, 1.0f);
}

TEST_F(ChooserTest, FullScreenPickerSetsOrTakesOffTheTexture) {
  write("vexa.tex", "Jade 0 0 0\nGranite 1 0 0\n");
  script().wait(5);  // the script runs out while the list waits for a key
  run([&] { shell::pick_texture_full_screen(*m); });
  // The run ended inside the picker's wait, so its 256-colour screen is still up and can be read
  // here.
  EXPECT_EQ(m->vga.mode(), platform::VideoMode::Colour256);
  EXPECT_EQ(text(2, 20, 17), "Arrow key to move");
  // One row higher than in the colour editor.
  EXPECT_EQ(text(3, 20, 15), "ENTER to select");
  EXPECT_EQ(text(4, 20, 11), "ESC to quit");
  EXPECT_EQ(text(21, 3, 24), "Shapes {1} Names {Sphe1}");
  EXPECT_EQ(text(2, 2, 7), "Jade   ");
  // Cells are 9 by 5 pixels, and the added 4 and 2 reach the middle of one. The point is (32, 66)
  // and its colour 35, as each row of the grid holds 16 colours.
  EXPECT_EQ(m->vga.get_pixel(1 + 9 * 3 + 4, 54 + 5 * 2 + 2), 2 * 16 + 3);  // row 2, column 3 of the grid
  EXPECT_EQ(m->vga.get_pixel(100, 52), 7);

  script().key(platform::KEY_DOWN).key(platform::KEY_ENTER);
  run([&] { shell::pick_texture_full_screen(*m); });
  EXPECT_STREQ(m->scene.shapes[1].texture_name, "Granite");
  EXPECT_FLOAT_EQ(m->scene.shapes[1].texture_value, 1.0f);
  // A finished pick goes back to the 16-colour mode and asks for the views to be drawn again,
  // since the picker had taken over the screen.
  EXPECT_EQ(m->vga.mode(), platform::VideoMode::Colour16);
  EXPECT_TRUE(m->view.redraw_pending);

  script().key(platform::KEY_ESCAPE);
  run([&] { shell::pick_texture_full_screen(*m); });
  // Escape does more than leave the picker: it sets the name to "No", while texture_value keeps
  // the 1 of the earlier pick.
  EXPECT_STREQ(m->scene.shapes[1].texture_name, "No");
  EXPECT_FLOAT_EQ(m->scene.shapes[1].texture_value, 1.0f);
}

}  // namespace
