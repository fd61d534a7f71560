// The icon table: reading "VEXA.$$$" line by line, hit-testing and the
// button look.
#include <string>
#include <vector>

#include "platform/dosfs.h"
#include "tests/support/modeller_test.h"
#include "ui/buttons.h"

namespace tests {
namespace {

// Writes small icon tables to disk, loads them and compares the resulting records, the error text
// in the screen's top left corner and the console output. Most loading tests start from 150 valid
// lines and damage a few, so that a reader that loses step shows up in the neighbouring records.
// The later tests build single buttons by hand and check hit-testing and drawing pixel by pixel.
class IconTableTest : public ModellerTest {
 protected:
  // 150 well-formed lines: slot i at (i, i)-(i + 5, i + 5), colour 7, code i.
  static std::vector<std::string> table_lines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 150; ++i)
      lines.push_back(std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 5) + " " +
                      std::to_string(i + 5) + " 7 " + std::to_string(i) + " 1 L" + std::to_string(i));
    return lines;
  }
  void write_table(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    write_file("VEXA.$$$", bytes);
  }
  const ui::IconButton& record(int slot) const { return m->icons.records[static_cast<std::size_t>(slot)]; }
};

TEST_F(IconTableTest, ReadsNumbersInEveryFormPercentIAccepts) {
  auto lines = table_lines();
  // The prefix picks the base: 0x10 is 16 and 010 is octal, hence 8.
  lines[7] = "0x10 010 -5 +7 12 0x7FFF 3 Abc";
  // 70000 - 65536 leaves 4464 for x1, and 65539 leaves 3 for the state. Wrapping is not an error,
  // so the message area stays blank.
  lines[8] = "70000 0 0 0 0 0 65539 Wrap";
  write_table(lines);
  ASSERT_TRUE(ui::load_icon_table(*m));
  const ui::IconButton& b = record(7);
  EXPECT_EQ(b.x1, 16);
  EXPECT_EQ(b.y1, 8);
  EXPECT_EQ(b.x2, -5);
  EXPECT_EQ(b.y2, 7);
  EXPECT_EQ(b.colour, 12);
  EXPECT_EQ(b.code, 0x7FFF);
  EXPECT_EQ(b.state, 3);
  EXPECT_STREQ(b.label, "Abc");
  // Numbers wrap to 16 bits, as the program's ints did.
  EXPECT_EQ(record(8).x1, 70000 - 65536);
  EXPECT_EQ(record(8).state, 3);
  EXPECT_EQ(record(149).code, 149);
  EXPECT_EQ(text(1, 1, 10), "          ");
}

TEST_F(IconTableTest, LabelZeroIsOneBlank) {
  const struct {
    const char* written;
    // A lone "0" stands for a blank label, but "00" is ordinary text. Nine characters is the
    // longest label kept whole.
    const char* label;
  } CASES[] = {{"0", " "}, {"00", "00"}, {"123456789", "123456789"}, {"x", "x"}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.written);
    auto lines = table_lines();
    lines[3] = std::string("1 2 3 4 5 6 1 ") + c.written;
    write_table(lines);
    ASSERT_TRUE(ui::load_icon_table(*m));
    EXPECT_STREQ(record(3).label, c.label);
  }
}

TEST_F(IconTableTest, MalformedLineKeepsThePreviousLinesLeftoverFields) {
  auto lines = table_lines();
  lines[4] = "1 2 3 4 9 44 3 Four";
  lines[5] = "11 12 13";
  write_table(lines);
  ASSERT_TRUE(ui::load_icon_table(*m));
  const ui::IconButton& b = record(5);
  EXPECT_EQ(b.x1, 11);
  EXPECT_EQ(b.y1, 12);
  EXPECT_EQ(b.x2, 13);
  EXPECT_EQ(b.y2, 4);
  EXPECT_EQ(b.colour, 9);
  EXPECT_EQ(b.code, 44);
  EXPECT_EQ(b.state, 3);
  EXPECT_STREQ(b.label, "Four");
  EXPECT_EQ(text(1, 1, 24), "VEXA.$$$ error in line 5");
  EXPECT_EQ(record(6).code, 6);
}

TEST_F(IconTableTest, ShortFileRepeatsItsLastLineAndSaysSo) {
  auto lines = table_lines();
  lines.resize(3);
  write_table(lines);
  platform::File file = platform::open_file("VEXA.$$$", "rt");
  ui::read_icon_table(*m, file.get());
  for (int slot = 3; slot < 150; ++slot) ASSERT_EQ(record(slot).code, 2) << slot;
  EXPECT_STREQ(record(149).label, "L2");
  EXPECT_EQ(text(1, 1, 26), "VEXA.$$$ error in line 149");
  EXPECT_EQ(t.backend.console_text, "VEXA.$$$ error in line 3\n") << "the missing lines are named once";
}

TEST_F(IconTableTest, LineErrorsReachTheConsole) {
  auto lines = table_lines();
  lines[5] = "11 12 13";
  lines[6] = "1 2 3 4 5 0x100000000 1 Big";  // beyond 32 bits
  lines[7] = "1 2 3 4 5 nan 1 NaN";
  write_table(lines);
  ASSERT_TRUE(ui::load_icon_table(*m));
  EXPECT_EQ(t.backend.console_text, "VEXA.$$$ error in line 5\nVEXA.$$$ error in line 6\nVEXA.$$$ error in line 7\n");
  EXPECT_EQ(record(6).code, record(5).code) << "the refused number keeps the previous value";
}

// A table the screen could not be used with ends start-up like a missing one.
TEST_F(IconTableTest, TableWithoutAWayOutIsFatal) {
  const struct {
    const char* name;
    int lines;  // kept from the well-formed table
    int slot;   // and one record changed: -1 none
    const char* record;
  } CASES[] = {
      {"empty", 0, -1, ""},
      {"half", 75, -1, ""},
      {"no Quit", 150, 115, "576 410 639 429 4 116 1 Quit"},
      {"Quit inactive", 150, 115, "576 410 639 429 4 115 0 Quit"},
      {"Quit off the screen", 150, 115, "576 410 639 500 4 115 1 Quit"},
      {"view window without its code", 150, 43, "66 239 319 429 0 1 0 0"},
      {"single window inactive", 150, 41, "66 48 573 429 0 41 0 0"},
      {"a strip code missing", 150, 60, "333 452 351 477 255 61 1 0"},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    auto lines = table_lines();
    lines.resize(static_cast<std::size_t>(c.lines));
    // The replaced records spoil one property at a time: code 116 where 115 is needed, state 0, or
    // a bottom edge of 500 on a screen that ends at 479.
    if (c.slot >= 0) lines[static_cast<std::size_t>(c.slot)] = c.record;
    write_table(lines);
    // Graphics mode is set again for each case, so finding text mode afterwards shows that this
    // load switched back.
    m->vga.set_mode(platform::VideoMode::Colour16);
    t.backend.console_text.clear();
    EXPECT_FALSE(ui::load_icon_table(*m));
    EXPECT_EQ(m->vga.mode(), platform::VideoMode::Text);
    const std::string& console = t.backend.console_text;
    // The closing message is 37 characters long. Just the tail is compared because line errors may
    // precede it; a console text shorter than that makes substr throw and fails the test.
    EXPECT_EQ(console.substr(console.size() - 37), "\nFile VEXA.$$$ damaged : VEXA is down");
  }
}

TEST_F(IconTableTest, OverlongLabelOrLineIsReportedAndShiftsNothing) {
  auto lines = table_lines();
  lines[10] = "1 2 3 4 5 6 1 ABCDEFGHIJKL";
  lines[20] = "1 2 3 4 5 99 1 Long" + std::string(200, ' ') + "tail";
  // 127 characters fill the line buffer exactly: read whole, no error.
  lines[30] = "1 2 3 4 5 30 1 Full" + std::string(127 - 19, ' ');
  write_table(lines);
  ASSERT_TRUE(ui::load_icon_table(*m));
  EXPECT_STREQ(record(10).label, "ABCDEFGHI");
  EXPECT_EQ(record(20).code, 99);
  EXPECT_EQ(record(21).code, 21);
  EXPECT_STREQ(record(21).label, "L21");
  EXPECT_STREQ(record(30).label, "Full");
  EXPECT_EQ(record(31).code, 31);
  EXPECT_EQ(text(1, 1, 25), "VEXA.$$$ error in line 20");
}

TEST_F(IconTableTest, MissingTableIsFatal) {
  EXPECT_FALSE(ui::load_icon_table(*m));
  EXPECT_EQ(m->vga.mode(), platform::VideoMode::Text);
  EXPECT_EQ(t.backend.console_text, "\nFile VEXA.$$$ no found : VEXA is down");
}

TEST_F(IconTableTest, SlotOneReportsTheViewWindowsCode) {
  write_table(table_lines());
  ASSERT_TRUE(ui::load_icon_table(*m));
  EXPECT_EQ(record(1).code, 1);  // read, but never used
  // The point (43, 43) lies in slot 41's box, (41, 41)-(46, 46), and outside slot 1's own, (1,
  // 1)-(6, 6). The whole record is redirected, corners included, not just its code.
  EXPECT_EQ(ui::hit_button(m->icons[1], 43, 43), 41);
  EXPECT_EQ(ui::hit_button(m->icons[41], 43, 43), 41);
}

TEST(HitButton, EdgesAreInsideAndOnePixelBeyondIsNot) {
  ui::IconButton b;
  // Both corners belong to the button: x 30 hits and 31 misses. The negative x1 checks that
  // coordinates are compared as signed numbers.
  b.x1 = -10, b.y1 = 20, b.x2 = 30, b.y2 = 40, b.code = 7;
  const struct {
    int x, y, code;
  } CASES[] = {{30, 40, 7}, {-10, 20, 7}, {31, 40, -1}, {30, 41, -1}, {-11, 30, -1}, {0, 19, -1}, {5, 30, 7}};
  for (const auto& c : CASES) EXPECT_EQ(ui::hit_button(b, c.x, c.y), c.code) << c.x << "," << c.y;
}

class DrawButtonTest : public ModellerTest {
 protected:
  DrawButtonTest() {
    write_file("vexa.fon", block_font());
    m->vga.register_fonts("vexa.fon");
    m->vga.set_font("t'helv'h10w12b");
  }
  static ui::IconButton button(int colour, uint16_t state) {
    ui::IconButton b;
    b.x1 = 100, b.y1 = 100, b.x2 = 160, b.y2 = 130, b.colour = static_cast<int16_t>(colour), b.code = 5;
    b.state = state;
    std::snprintf(b.label, sizeof b.label, "Ab");
    return b;
  }
};

TEST_F(DrawButtonTest, LookPixelForPixel) {
  const struct {
    const char* name;
    int colour, mode;
    uint16_t state;
    // Expected colours. In the area row the label colour equals the fill, 3, which is how the
    // table says that no glyph is drawn. For colour 8 the shadow is 0, as the usual 8 would vanish
    // in the fill.
    int highlight, fill, label, shadow;
  } CASES[] = {
      {"colour 9 pressed", 9, 0, 1, 8, 6, 0, 8},   {"colour 9 raised", 9, 1, 1, 15, 9, 0, 8},
      {"colour 8 raised", 8, 1, 1, 15, 8, 15, 0},  {"colour 3 raised", 3, 1, 1, 15, 3, 15, 8},
      {"colour 3 pressed", 3, 0, 1, 8, 12, 15, 8}, {"area: no label", 3, 1, 3, 15, 3, 3, 8},
  };
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.name);
    m->vga.set_mode(platform::VideoMode::Colour16);
    EXPECT_EQ(ui::draw_button(*m, button(c.colour, c.state), c.mode), 0);
    EXPECT_EQ(pixel(100, 100), 0);  // the black outline
    EXPECT_EQ(pixel(160, 100), 0);
    EXPECT_EQ(pixel(101, 101), c.highlight);
    EXPECT_EQ(pixel(101, 115), c.highlight);
    EXPECT_EQ(pixel(130, 101), c.highlight);
    // Raised, the fill is the button's colour; pressed, it is that colour xor 15, so 9 gives 6 and
    // 3 gives 12.
    EXPECT_EQ(pixel(150, 120), c.fill);
    EXPECT_EQ(pixel(103, 102), c.label);  // the first glyph's top-left
    EXPECT_EQ(pixel(105, 111), c.label);
    EXPECT_EQ(pixel(106, 102), c.fill);  // between the glyphs
    // The shadow is two pixels thick, rows 128 and 129 and columns 158 and 159, inside the
    // outline. Row 127 must be fill again.
    for (const auto& [x, y] : {std::pair{101, 129}, {130, 129}, {130, 128}, {159, 101}, {159, 115}, {158, 115}})
      EXPECT_EQ(pixel(x, y), c.shadow) << x << "," << y;
    EXPECT_EQ(pixel(130, 127), c.fill);
    EXPECT_EQ(m->vga.colour(), 8);
  }
}

TEST_F(DrawButtonTest, InvisibleRecordIsNeverDrawn) {
  const auto before = pixels();
  for (int mode : {0, 1}) EXPECT_EQ(ui::draw_button(*m, button(255, 1), mode), 1);
  EXPECT_EQ(pixels(), before);
}

// A damaged table can give any 16-bit corners, also reversed ones: drawing
// such a record must stay within the framebuffer (the sanitizers watch).
TEST_F(DrawButtonTest, WildCornersStayInsideTheScreen) {
  const struct {
    int x1, y1, x2, y2;
  } CASES[] = {{-32768, -32768, 32767, 32767}, {32767, 32767, -32768, -32768}, {639, 479, 639, 479}, {5, 5, 4, 4},
               {-32768, 200, -32700, 210},     {630, 470, 32767, 32767}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1));
    ui::IconButton b = button(9, 1);
    b.x1 = static_cast<int16_t>(c.x1), b.y1 = static_cast<int16_t>(c.y1);
    b.x2 = static_cast<int16_t>(c.x2), b.y2 = static_cast<int16_t>(c.y2);
    std::snprintf(b.label, sizeof b.label, "ABCDEFGHI");
    for (int mode : {0, 1}) {
      m->vga.set_mode(platform::VideoMode::Colour16);
      EXPECT_EQ(ui::draw_button(*m, b, mode), 0);
    }
  }
}

TEST_F(DrawButtonTest, RecordOffTheScreenReportsTheFailedDrawing) {
  ui::IconButton b = button(3, 1);
  // Both x values lie beyond the last column, 639, so the drawing fails and the message goes to
  // the status line.
  b.x1 = 700, b.x2 = 760;
  ui::draw_button(*m, b, 1);
  EXPECT_EQ(text(28, 15, 19), "Prob to draw button");
}

}  // namespace
}  // namespace tests
