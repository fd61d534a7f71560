// The committed icon table VEXA.$$$ holds the layout the program relies on:
// its file format, every slot's code, the roles of the numbered slots, a
// button for every command, nothing over the places where the program prints
// or draws by itself, and labels that fit their buttons in the graphics font.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/graphics_font.h"
#include "tests/datagen/data_files.h"

namespace datagen_tests {
namespace {

struct Record {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0, code = 0;
  unsigned state = 0;
  std::string label;
};

struct Rect {
  int x1, y1, x2, y2;
  const char* what;
};

bool overlap(const Record& r, const Rect& z) { return r.x1 <= z.x2 && z.x1 <= r.x2 && r.y1 <= z.y2 && z.y1 <= r.y2; }
bool overlap(const Record& a, const Record& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }
bool inside(const Record& r, const Rect& z) { return r.x1 >= z.x1 && r.x2 <= z.x2 && r.y1 >= z.y1 && r.y2 <= z.y2; }

class IconTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> lines = dos_lines(data_path("VEXA.$$$"));
    ASSERT_EQ(lines.size(), 150u);
    for (std::size_t slot = 0; slot < lines.size(); ++slot) {
      Record r;
      char label[128] = {};
      // The program's own conversion; the label must be one word.
      int fields = std::sscanf(lines[slot].c_str(), "%i %i %i %i %i %i %u %127s", &r.x1, &r.y1, &r.x2, &r.y2, &r.colour,
                               &r.code, &r.state, label);
      EXPECT_EQ(fields, 8) << "line " << slot << ": " << lines[slot];
      EXPECT_LE(lines[slot].size(), 127u) << "line " << slot;
      r.label = std::string(label) == "0" ? " " : label;
      EXPECT_LE(std::string(label).size(), 9u) << "slot " << slot << " label " << label;
      table.push_back(r);
    }
    std::vector<uint8_t> font_file = read_bytes(data_path("vexa.fon"));
    auto fonts = platform::parse_font_file(font_file);
    ASSERT_TRUE(fonts.has_value());
    int index = platform::select_font(*fonts, "t'helv'h10w12b");
    ASSERT_GE(index, 0);
    font = (*fonts)[std::size_t(index)];
  }
  const Record& slot(int n) const { return table[std::size_t(n)]; }
  std::vector<Record> table;
  platform::GraphicsFont font;
};

TEST_F(IconTableTest, EverySlotCarriesItsOwnCode) {
  for (std::size_t n = 0; n < table.size(); ++n) EXPECT_EQ(table[n].code, int(n)) << "slot " << n;
}

TEST_F(IconTableTest, NumberedSlotsHaveTheirRoles) {
  const Record& window = slot(41);
  EXPECT_EQ(window.state, 3u);
  EXPECT_LE(window.colour, 15);
  for (int sub : {42, 43, 44}) {
    EXPECT_EQ(slot(sub).state, 0u) << sub;
    EXPECT_TRUE(inside(slot(sub), {window.x1, window.y1, window.x2, window.y2, "41"})) << sub;
  }
  EXPECT_FALSE(overlap(slot(42), slot(43)));
  EXPECT_FALSE(overlap(slot(42), slot(44)));
  EXPECT_FALSE(overlap(slot(43), slot(44)));
  EXPECT_TRUE(inside(window, {0, 0, 639, 479, "screen"}));
  for (int handle : {95, 103}) EXPECT_EQ(slot(handle).colour, 255) << handle;
  for (int runtime : {101, 138, 139, 146}) EXPECT_EQ(slot(runtime).state, 0u) << runtime;
  for (int label : {94, 111}) EXPECT_EQ(slot(label).state, 1u) << label;
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(slot(120 + colour).colour, colour) << "swatch " << 120 + colour;
    EXPECT_EQ(slot(120 + colour).state, 1u);
  }
  // The group filter starts on, shown light blue.
  EXPECT_EQ(slot(149).colour, 9);
}

TEST_F(IconTableTest, EveryCommandHasAnActiveButton) {
  for (int code : {2,  3,  4,  6,  7,   22,  23,  24,  28,  29,  30,  31,  32,  40,  76,  91,  92,
                   93, 94, 96, 99, 100, 102, 111, 112, 113, 114, 115, 119, 136, 137, 145, 148, 149}) {
    EXPECT_EQ(slot(code).state, 1u) << "code " << code;
    EXPECT_LE(slot(code).colour, 15) << "code " << code << " must be drawn";
    // The shape and group labels get their text from the program.
    if (code != 94 && code != 111) {
      EXPECT_NE(slot(code).label, " ") << "code " << code << " needs a label";
    }
  }
}

// Under the strip picture: 30 invisible records, left to right without gaps
// or overlaps, inside the strip's rectangle. Invisible, so that pressing one
// never paints a button over the picture.
TEST_F(IconTableTest, StripRecordsTileTheStrip) {
  const Rect strip{64, 451, 639, 479, "strip"};
  for (int code = 46; code <= 75; ++code) {
    const Record& r = slot(code);
    EXPECT_EQ(r.state, 1u) << code;
    EXPECT_EQ(r.colour, 255) << code;
    EXPECT_TRUE(inside(r, strip)) << code;
    if (code > 46) {
      EXPECT_EQ(r.x1, slot(code - 1).x2 + 1) << code;
    }
  }
}

// The places where the program prints text or draws by itself, which no
// active button may cover (the view window 41 aside, where that applies).
TEST_F(IconTableTest, ActiveButtonsLeaveTheProgramsOwnPlacesFree) {
  const Rect reserved[] = {
      {0, 0, 639, 15, "text row 1 (group name, title, pointer read-out)"},
      {16, 32, 87, 47, "the zoom at row 3, column 3"},
      {112, 432, 639, 447, "the status line, row 28 from column 15"},
      {0, 448, 63, 463, "the frame counter at row 29, column 1"},
      {0, 208, 63, 223, "the row where the mirror command shows X Y Z C"},
      {64, 451, 639, 479, "the icon strip"},
  };
  for (std::size_t n = 0; n < table.size(); ++n) {
    const Record& r = table[n];
    if (r.state == 0 || (n >= 46 && n <= 75)) continue;
    EXPECT_TRUE(inside(r, {0, 0, 639, 479, "screen"})) << "slot " << n;
    for (const Rect& z : reserved) EXPECT_FALSE(overlap(r, z)) << "slot " << n << " covers " << z.what;
    for (std::size_t other = n + 1; other < table.size(); ++other) {
      if (table[other].state != 0 && !(other >= 46 && other <= 75)) {
        EXPECT_FALSE(overlap(r, table[other])) << "slots " << n << " and " << other << " overlap";
      }
    }
  }
}

// The rotate-move-scale panel: the program fills (67, 336)-(207, 416) and
// activates its buttons there; the alignment panel reuses OK and Cancel
// beside its own axis buttons at (112, 368)-(157, 383).
TEST_F(IconTableTest, PanelButtonsLieInsideTheirPanel) {
  const Rect panel{67, 336, 207, 416, "R-M-S panel"};
  EXPECT_TRUE(inside(slot(41), {0, 0, 639, 479, ""}));
  EXPECT_TRUE(slot(41).x1 <= panel.x1 && slot(41).y1 <= panel.y1 && slot(41).x2 >= panel.x2 && slot(41).y2 >= panel.y2)
      << "the panel must lie over the view window, which the program redraws when it closes";
  std::vector<int> buttons;
  for (int code = 8; code <= 21; ++code) buttons.push_back(code);
  for (int code = 33; code <= 39; ++code) buttons.push_back(code);
  for (int code : {142, 143, 146, 147}) buttons.push_back(code);
  for (int code : buttons) {
    EXPECT_EQ(slot(code).state, 0u) << code;
    EXPECT_TRUE(inside(slot(code), panel)) << code;
    for (int other : buttons) {
      if (other > code) {
        EXPECT_FALSE(overlap(slot(code), slot(other))) << code << " and " << other;
      }
    }
  }
  for (int code : {146, 147}) EXPECT_FALSE(overlap(slot(code), {112, 368, 157, 383, "axis buttons"})) << code;
}

// A label is drawn at (x1 + 3, y1 + 2) and must end before the three-pixel
// shadow; a button must be tall enough for the capitals.
TEST_F(IconTableTest, LabelsFitTheirButtons) {
  for (std::size_t n = 0; n < table.size(); ++n) {
    const Record& r = table[n];
    if (r.label == " " || r.colour == 255) continue;
    EXPECT_LE(r.x1 + 3 + font.text_width(r.label) - 1, r.x2 - 2) << "slot " << n << " label " << r.label;
    EXPECT_GE(r.y2 - r.y1 + 1, 16) << "slot " << n;
  }
  // The start-up title, 22 pixels into panel 101 after 18 blanks.
  EXPECT_LE(slot(101).x1 + 22 + font.text_width(std::string(18, ' ') + "VEXA V1.00"), slot(101).x2 - 2);
}

}  // namespace
}  // namespace datagen_tests
