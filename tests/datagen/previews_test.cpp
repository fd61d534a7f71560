// The texture previews of data/IMG: one picture per line of vexa.tex, each
// put on the screen by the modeller's picture loader exactly as the texture
// picker loads it, and a few rendered afresh to show that the committed ones
// are datagen's pictures of their own lines. Renders may differ in the last
// bit between POV-Ray builds, so the fresh ones are compared by their layout
// and by the colours of their regions, not byte for byte.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>

#include "datagen/preview_render.h"
#include "shell/modeller.h"
#include "tests/datagen/data_files.h"
#include "tests/support/fake_backend.h"
#include "ui/pictures.h"

namespace datagen_tests {
namespace {

namespace fs = std::filesystem;

// Where and how large the texture picker shows a preview.
constexpr int AT_X = 160, AT_Y = 53, WIDTH = 159, HEIGHT = 82;
constexpr std::size_t HEADER = 2 + 769, IMAGE_SIZE = 4 + WIDTH * HEIGHT;

std::vector<std::string> texture_lines() { return dos_lines(data_path("vexa.tex")); }

std::string preview_path(const fs::path& data, int line) {
  return (data / ("IMG/KOVA" + std::to_string(line) + ".img")).string();
}

// A preview file's parts, as the loader and the screen see them.
struct Preview {
  std::vector<uint8_t> bytes;
  bool whole = false;  // header, table and image of exactly the expected sizes
  int entry(int x, int y) const { return bytes[HEADER + 4 + std::size_t(y * WIDTH + x)]; }
  const uint8_t* colour(int entry) const { return &bytes[2 + std::size_t(entry) * 3]; }
};

Preview read_preview(const std::string& path) {
  Preview p;
  p.bytes = read_bytes(path);
  const auto& b = p.bytes;
  p.whole = b.size() == HEADER + IMAGE_SIZE && int(int8_t(b[0])) * 255 + int(int8_t(b[1])) == int(IMAGE_SIZE) &&
            (b[771] | b[772] << 8) == WIDTH && (b[773] | b[774] << 8) == HEIGHT;
  return p;
}

// The standard colours, as the 320 x 200 mode starts with them.
std::array<std::array<uint8_t, 3>, 16> standard_colours() {
  tests::FakeMachine t;
  t.machine.vga.set_mode(platform::VideoMode::Colour256);
  std::array<std::array<uint8_t, 3>, 16> colours{};
  for (int entry = 0; entry < 16; ++entry) colours[std::size_t(entry)] = t.machine.vga.dac_entry(entry);
  return colours;
}

// The entries 0..15 hold the standard colours the picker's texts, lines and
// highlight are drawn in; the chosen colours follow from 16 in order of
// brightness; the rest of the table is black, and the image uses no entry
// past the chosen ones (so none that the loader leaves alone, 255). An empty
// string when all holds.
std::string layout_fault(const Preview& p) {
  static const std::array<std::array<uint8_t, 3>, 16> STANDARD = standard_colours();
  for (int entry = 0; entry < 16; ++entry)
    if (!std::equal(p.colour(entry), p.colour(entry) + 3, STANDARD[std::size_t(entry)].begin()))
      return "entry " + std::to_string(entry) + " is not the standard colour";
  auto brightness = [&](int e) { return 299 * p.colour(e)[0] + 587 * p.colour(e)[1] + 114 * p.colour(e)[2]; };
  int last_chosen = 15;
  for (int e = 16; e < 255; ++e)
    if (p.colour(e)[0] || p.colour(e)[1] || p.colour(e)[2]) last_chosen = e;
  for (int e = 17; e <= last_chosen; ++e)
    if (brightness(e) < brightness(e - 1)) return "entry " + std::to_string(e) + " is darker than the one before";
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x)
      if (p.entry(x, y) > last_chosen) return "the image uses entry " + std::to_string(p.entry(x, y));
  if (last_chosen < 16 + 32) return "only " + std::to_string(last_chosen - 15) + " colours were chosen";
  return "";
}

// The mean colour of each region of a 12 x 6 grid over the picture, on the
// DAC's 0..63 scale.
std::vector<std::array<double, 3>> region_colours(const Preview& p) {
  constexpr int COLUMNS = 12, ROWS = 6;
  std::vector<std::array<double, 3>> sums(COLUMNS * ROWS, {0, 0, 0});
  std::vector<int> counts(COLUMNS * ROWS, 0);
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x) {
      std::size_t region = std::size_t(y * ROWS / HEIGHT * COLUMNS + x * COLUMNS / WIDTH);
      for (int c = 0; c < 3; ++c) sums[region][std::size_t(c)] += p.colour(p.entry(x, y))[c];
      ++counts[region];
    }
  for (std::size_t r = 0; r < sums.size(); ++r)
    for (double& v : sums[r]) v /= counts[r];
  return sums;
}

// The largest difference of a region's mean colour channel.
double region_difference(const Preview& a, const Preview& b) {
  std::vector<std::array<double, 3>> ra = region_colours(a), rb = region_colours(b);
  double worst = 0;
  for (std::size_t r = 0; r < ra.size(); ++r)
    for (std::size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(ra[r][c] - rb[r][c]));
  return worst;
}

bool have_povray() { return std::system("command -v povray >/dev/null 2>&1") == 0; }

// The modeller opens its pictures relative to the current folder.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "vexa-previews-test-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
  fs::path path;
};

TEST(TexturePreviewTest, OnePreviewPerLineAndNoOther) {
  const int count = int(texture_lines().size());
  ASSERT_GT(count, 0);
  std::set<std::string> expected;
  for (int line = 1; line <= count; ++line) expected.insert("KOVA" + std::to_string(line) + ".img");
  std::set<std::string> found;
  for (const auto& entry : fs::directory_iterator(data_path("IMG")))
    if (std::regex_match(entry.path().filename().string(), std::regex("KOVA.*", std::regex::icase)))
      found.insert(entry.path().filename().string());
  for (const std::string& name : expected)
    EXPECT_TRUE(found.count(name)) << "data/IMG/" << name << " is missing (run datagen/make_data.sh)";
  for (const std::string& name : found)
    EXPECT_TRUE(expected.count(name)) << "data/IMG/" << name << " belongs to no line of vexa.tex";
}

// The picker's load: in the 320 x 200 mode, picture "IMG\KOVAn.img" of the
// current folder at (160, 53) with its colour table set into the DAC.
TEST(TexturePreviewTest, EveryPreviewLoadsAsThePickerLoadsIt) {
  tests::FakeMachine t;
  auto modeller = std::make_unique<shell::Modeller>(t.machine);
  shell::Modeller& m = *modeller;
  m.vga.set_mode(platform::VideoMode::Colour256);
  m.pictures.picture_buffer.assign(m.vga.image_size(0, 0, 320, 100), 0);
  InFolder in_data(data_path(""));
  const int count = int(texture_lines().size());
  for (int line = 1; line <= count; ++line) {
    SCOPED_TRACE("KOVA" + std::to_string(line) + ".img");
    Preview p = read_preview(preview_path(data_path(""), line));
    ASSERT_TRUE(p.whole) << "not a " << WIDTH << " x " << HEIGHT << " picture in the 256-colour layout";
    ASSERT_LE(IMAGE_SIZE, m.pictures.picture_buffer.size());
    EXPECT_EQ(layout_fault(p), "");

    m.vga.set_mode(platform::VideoMode::Colour256);
    m.vga.set_dac_entry(255, 1, 2, 3);
    const std::string name = "IMG\\KOVA" + std::to_string(line) + ".img";
    ui::load_picture(m, name.c_str(), AT_X, AT_Y, 1);
    EXPECT_EQ(m.vga.dac_entry(0), (std::array<uint8_t, 3>{0, 0, 0}));
    for (int entry = 1; entry < 255; ++entry)
      ASSERT_TRUE(std::equal(p.colour(entry), p.colour(entry) + 3, m.vga.dac_entry(entry).begin())) << entry;
    EXPECT_EQ(m.vga.dac_entry(255), (std::array<uint8_t, 3>{1, 2, 3}));
    // The image in its place, and nothing else on the screen (no message).
    int wrong = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        bool inside = x >= AT_X && x < AT_X + WIDTH && y >= AT_Y && y < AT_Y + HEIGHT;
        wrong += m.vga.get_pixel(x, y) != (inside ? p.entry(x - AT_X, y - AT_Y) : 0);
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(TexturePreviewTest, RegeneratedPreviewsMatchTheirLines) {
  if (!have_povray()) GTEST_SKIP() << "povray is not installed";
  std::vector<std::string> lines = texture_lines();
  const int count = int(lines.size());
  int first_stone = 0;
  for (int i = 0; i < count && !first_stone; ++i)
    if (lines[std::size_t(i)].find(" 1 ") != std::string::npos) first_stone = i + 1;
  ASSERT_GT(first_stone, 1);
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path.empty());
  const int sample[] = {1, first_stone, count};
  char arguments[64];
  std::snprintf(arguments, sizeof arguments, "previews=%d,%d,%d", sample[0], sample[1], sample[2]);
  std::string command = std::string("\"") + VEXA_DATAGEN + "\" \"" + scratch.path.string() + "\" " + arguments;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (int line : sample) {
    SCOPED_TRACE("KOVA" + std::to_string(line) + ".img");
    Preview fresh = read_preview(preview_path(scratch.path, line));
    Preview committed = read_preview(preview_path(data_path(""), line));
    ASSERT_TRUE(fresh.whole);
    ASSERT_TRUE(committed.whole);
    EXPECT_EQ(layout_fault(fresh), "");
    EXPECT_LE(region_difference(fresh, committed), 6.0) << "the committed preview is not this line's texture";
  }
  // The comparison tells two textures apart: line 1 is not line 2.
  EXPECT_GT(
      region_difference(read_preview(preview_path(scratch.path, 1)), read_preview(preview_path(data_path(""), 2))),
      6.0);
  // Only the previews asked for are written.
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(scratch.path)) files += entry.is_regular_file();
  EXPECT_EQ(files, 3);
}

TEST(TexturePreviewTest, TextureThatDoesNotParseIsReported) {
  if (!have_povray()) GTEST_SKIP() << "povray is not installed";
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.path.empty());
  datagen::Render render = datagen::render_preview("Not_A_Texture", scratch.path.string(), 16, 8);
  EXPECT_NE(render.error.find("Parse Error"), std::string::npos) << render.error;
  EXPECT_NE(render.error.find("Not_A_Texture"), std::string::npos) << render.error;
  EXPECT_TRUE(render.image.rgb.empty());
}

}  // namespace
}  // namespace datagen_tests
