// Group files: the bytes a save writes, the renumbering of a load, and a load
// that takes the whole file or nothing of it, whatever is wrong with it.
#include "files/group_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <sstream>
#include <vector>

#include "tests/support/file_size_limit.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using Bytes = std::vector<int>;

// Every byte the scene store holds that a load may change.
template <class T>
std::string bytes_of(const T& value) {
  // The raw storage is copied, padding included, so equal strings mean that the object was left
  // untouched and not merely that its fields compare equal.
  return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}
std::string snapshot(const model::Scene& s) {
  std::string out = bytes_of(s.shapes) + bytes_of(s.groups);
  for (const auto& block : s.store.blocks) out += bytes_of(block);
  // The comma after each number keeps neighbours apart: 1 and 12 would otherwise read the same as
  // 11 and 2. A test that sets one of these counters itself must do so before it takes the
  // snapshot.
  for (int v : {int(s.shape_count), int(s.active_shape), int(s.triangle_count), int(s.fastdraw_enabled),
                int(s.name_counter), int(s.current_group)})
    out += std::to_string(v) + ",";
  return out;
}

class GroupFileTest : public ModellerTest {
 protected:
  GroupFileTest() {
    m->paths.set(model::VXD_PATH, "VXD");
    make_directory("VXD");
    t.backend.record_status = true;
    // Answers every "(Press a key)" of a test.
    t.backend.end_when_done = true;
  }
  // Gives the text for a failed check. The brackets make empty messages and blanks at the ends
  // visible.
  std::string seen_all() const {
    std::string all;
    for (const std::string& s : t.backend.status_seen) all += "[" + s + "] ";
    return all;
  }
  // Keys for the waits of a refusal; at most two are ever left over.
  void answer_waits() {
    // Keys are added only once the earlier ones are used up, so they don't pile up over the
    // hundreds of loads in the test of cut files.
    if (t.backend.script_done()) t.backend.key(platform::KEY_ENTER).key(platform::KEY_ENTER);
  }
  int save(int group, const char* name = "VXD\\grp") {
    // A save is expected to give 1 or -1, so a 0 left here shows that the run ended before the
    // save returned.
    int result = 0;
    answer_waits();
    run([&] { result = files::save_group_file(*m, m->scene, name, group); });
    return result;
  }
  int load(int group, const char* path = "VXD\\grp.pob") {
    // Loads report differently from saves: 0 is success and -1 failure. Starting at 1 keeps a load
    // that never returned from passing as either.
    int result = 1;
    answer_waits();
    run([&] { result = files::load_group_file(*m, path, group); });
    return result;
  }
  // Two shapes of one triangle each in group 2, listed [201, 1, 2, 210].
  void two_shapes() {
    add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 2, model::SHAPE_SPHERE);
    add_shape("Cube2", {0, 2, 0, 2, 0, 2}, 2);
    set_list(2, {201, 1, 2, 210});
  }
  // The saved lines of two_shapes(), without their line ends.
  std::vector<std::string> saved_lines() {
    // The shapes stay in the scene after the save. A later load therefore adds shapes 3 and 4, and
    // this is called once per test.
    two_shapes();
    EXPECT_EQ(save(2), 1);
    std::istringstream in(unix_lines(read_file("VXD/grp.pob")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void write_lines(const std::vector<std::string>& lines, const char* name = "VXD/bad.pob") {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    write_file(name, text);
  }
};

TEST_F(GroupFileTest, SavedByteForByte) {
  const int s = add_shape("Sphe3", {-1, 1, -2, 2, -3, 3}, 2, model::SHAPE_SPHERE);
  model::Shape& sh = shape(s);
  sh.scale_x = 0.02f, sh.scale_y = 0.5f, sh.scale_z = 2.0f;
  sh.rotation_x = 10, sh.rotation_y = 20, sh.rotation_z = 330;
  sh.translation_x = 1, sh.translation_y = -2.5f, sh.translation_z = 3;
  sh.colour_red = 1, sh.colour_green = 0.5f, sh.colour_blue = 0.25f, sh.colour_index = 14;
  model::set_text(sh.texture_name, "Jade");
  sh.texture_value = 0;
  sh.orbital = model::ORBITAL;
  // The shape is listed twice on purpose. Both counts in the file follow the list and not the
  // scene, so one shape with one triangle is saved as "2  2".
  set_list(2, {201, s, s, 210});
  // The list has 150 bytes, written as 15 lines of ten. Byte 149 is the last number of the last
  // line, far behind the end marker 215.
  m->scene.groups[2].list[149] = 77;  // the bytes after the list's end are kept too
  set_group_name(2, "Wheel");
  EXPECT_EQ(save(2), 1);
  std::string expected =
      "Wheel\n"
      "2  2\n"
      "VEXAV060\n"
      "201 1 1 210 215 0 0 0 0 0 \n";
  // These are the 13 lines between the first and the last line of the list.
  for (int line = 1; line < 14; ++line) expected += "0 0 0 0 0 0 0 0 0 0 \n";
  expected += "0 0 0 0 0 0 0 0 0 77 \n";
  // Numbers in the file are positions among the group's shapes or plain field values. The box is
  // written with six decimals and the triangle with five, so the two lines need different formats.
  const std::string record =
      "Sphe3\n"
      "0.020000 0.500000 2.000000\n"
      "10 20 330\n"
      "1.000000 -2.500000 3.000000\n"
      "1.000000 0.500000 0.250000 14\n"
      "Jade 0.000000\n"
      "1 128\n"
      "-1.000000 1.000000 -2.000000 2.000000 -3.000000 3.000000\n"
      "-1.00000 -2.00000 -3.00000 1.00000 2.00000 3.00000 -1.00000 2.00000 3.00000\n"
      "***End***\n";
  expected += record + record;  // a shape listed twice is written twice
  const std::string bytes = read_file("VXD/grp.pob");
  EXPECT_EQ(unix_lines(bytes), expected);
  // The comparison above has its line ends evened out, so the CR LF is checked on the raw bytes.
  EXPECT_NE(bytes.find("VEXAV060\r\n"), std::string::npos);
  EXPECT_TRUE(status_shown("Save the Groupe 2 : VXD\\grp.pob"));
  EXPECT_TRUE(status_shown("NB obj 2 nb triangle 2"));
}

TEST_F(GroupFileTest, SavesThatAreRefusedOrFailKeepTheOldFile) {
  add_shape("Sphe1", {-1, 1, -1, 1, -1, 1}, 2);
  write_file("VXD/grp.pob", "old");
  // Markers alone name no shape, so this group counts as empty although its list has entries.
  set_list(2, {201, 210});
  EXPECT_EQ(save(2), -1);
  EXPECT_TRUE(status_shown("Groupe 2 is Empty no save (Press a key)")) << seen_all();
  EXPECT_EQ(read_file("VXD/grp.pob"), "old");

  // Shape 1 is valid, yet one entry without a shape refuses the whole save.
  set_list(2, {1, 9});  // 9 names no shape of the scene
  EXPECT_EQ(save(2), -1);
  EXPECT_TRUE(status_shown("Shape 9 of groupe 2 is not in the scene : no save (Press a key)")) << seen_all();
  EXPECT_EQ(read_file("VXD/grp.pob"), "old");

  set_list(2, {1});
  {
    // The group itself is sound now, so the limit is the only cause of failure. It comes after
    // writing has begun, and the old file must still survive it.
    FileSizeLimit full(100);
    EXPECT_EQ(save(2), -1);
  }
  EXPECT_TRUE(status_shown("File generation error (Press a key)")) << seen_all();
  EXPECT_EQ(read_file("VXD/grp.pob"), "old");

  EXPECT_EQ(save(2, "NOWHERE\\grp"), -1);
  EXPECT_TRUE(status_shown("NOWHERE\\grp.pob open error")) << seen_all();
}

TEST_F(GroupFileTest, LoadedAfterTheSceneRenumberedAndRenamed) {
  // Ten shapes of one triangle each fill slots 1 to 10 and triangles 0 to 9, so the loaded shapes
  // must land in 11 and 12.
  for (int s = 1; s <= 10; ++s) add_shape(("Shap" + std::to_string(s)).c_str(), {-1, 1, -1, 1, -1, 1}, 1);
  model::set_text(shape(3).name, "Sphe3");
  shape(3).group = 3;
  model::set_text(shape(7).name, "tower");
  shape(7).kind = model::SHAPE_EXTRA;
  shape(7).group = 3;
  shape(7).translation_x = 4.5f;
  set_list(3, {201, 3, 7, 210});
  ASSERT_EQ(save(3), 1);

  // Changed after the save, so the 42 in the new name can only come from the scene. "Sphe3" keeps
  // its first four letters and becomes "Sphe42".
  m->scene.name_counter = 42;
  const uint16_t triangles = m->scene.triangle_count;
  // Slot 11 as a deletion may leave it: the loaded shape starts visible.
  shape(11).hidden = 1;
  // The record has no field for hidden or alpha. The load has to clear both itself, or the new
  // shape would inherit what the slot last held.
  shape(11).alpha = 0.5f;
  EXPECT_EQ(load(5), 0);
  EXPECT_EQ(shape(11).hidden, 0);
  EXPECT_EQ(shape(11).alpha, 0.0f);
  EXPECT_EQ(m->scene.shape_count, 12);
  // Entries keep their order and markers while their shape numbers change: 3 becomes 11 and 7
  // becomes 12.
  EXPECT_EQ(list_bytes(5), (Bytes{201, 11, 12, 210, 215}));
  // Group 5 takes over the name stored in the file, that of the group which was saved.
  EXPECT_STREQ(m->scene.groups[5].name, "GR3");
  EXPECT_STREQ(shape(11).name, "Sphe42");
  EXPECT_STREQ(shape(12).name, "tower");  // an extra shape keeps its name
  EXPECT_STREQ(shape(12).definition_name, "tower");
  // Only the sphere used up a number. The extra shape kept its name, so the counter moves by one
  // for two shapes.
  EXPECT_EQ(m->scene.name_counter, 43);
  EXPECT_EQ(shape(12).kind, model::SHAPE_EXTRA);
  EXPECT_FLOAT_EQ(shape(12).translation_x, 4.5f);
  for (int s : {11, 12}) EXPECT_EQ(shape(s).group, 5);
  EXPECT_EQ(shape(11).first_triangle, triangles);
  EXPECT_EQ(shape(12).first_triangle, triangles + 1);
  EXPECT_EQ(shape(12).end_triangle, triangles + 2);
  EXPECT_EQ(m->scene.triangle_count, triangles + 2);
  // Shape 3 owned triangle 2 when it was saved, so the first new triangle must hold the same
  // coordinates.
  EXPECT_EQ(model::triangle_at(m->scene.store, triangles).v, model::triangle_at(m->scene.store, 2).v);
  EXPECT_EQ(m->scene.active_shape, 12);
  EXPECT_TRUE(status_shown("Groupe 5 GR3 shape 3 assign to 11")) << seen_all();
  EXPECT_TRUE(status_shown("Groupe 5 GR3 shape 7 assign to 12")) << seen_all();
}

TEST_F(GroupFileTest, LoadingIntoAGroupWithEntriesIsRefused) {
  two_shapes();
  ASSERT_EQ(save(2), 1);
  set_list(4, {1});
  // Taken after the list is set, so it covers the entry that makes the group refuse the load.
  const std::string before = snapshot(m->scene);
  EXPECT_EQ(load(4), -1);
  EXPECT_TRUE(status_shown("Groupe no Empty (Press a Key)"));
  EXPECT_EQ(snapshot(m->scene), before);
  // A list of the end marker alone, or of nothing at all, is empty.
  m->scene.groups[4].list.fill(0);
  // With a 0 as its first byte the list has no entries, so the file that was just refused now
  // loads.
  EXPECT_EQ(load(4), 0);
}

TEST_F(GroupFileTest, AFileCutAnywhereLeavesTheSceneAsItWas) {
  two_shapes();
  ASSERT_EQ(save(2), 1);
  const std::string whole = read_file("VXD/grp.pob");
  const std::string before = snapshot(m->scene);
  // Every cut before the last line's end is refused; the last line needs no end.
  for (std::size_t length = 0; length + 2 < whole.size(); ++length) {
    SCOPED_TRACE(length);
    write_file("VXD/cut.pob", whole.substr(0, length));
    t.backend.status_seen.clear();
    ASSERT_EQ(load(5, "VXD\\cut.pob"), -1);
    // Stops at the first difference, since each later cut relies on the scene being unchanged by
    // the ones before.
    ASSERT_EQ(snapshot(m->scene), before);
  }
  write_file("VXD/cut.pob", whole.substr(0, whole.size() - 2));
  EXPECT_EQ(load(5, "VXD\\cut.pob"), 0);
  // Two shapes of its own and two from the one good load: none of the refused loads left a shape
  // behind.
  EXPECT_EQ(m->scene.shape_count, 4);
}

TEST_F(GroupFileTest, DamagedValuesAreRefusedWithTheSceneAsItWas) {
  const std::vector<std::string> good = saved_lines();
  ASSERT_EQ(good.size(), 38u);
  ASSERT_EQ(good[24], "1 0");  // the first record's kind and orbital
  const std::string bad_list = "Groupe list error in VXD\\bad.pob (Press a Key)";
  const std::string zeros = "0 0 0 0 0 0 0 0 0 0 ";
  struct Case {
    const char* name;
    std::size_t line;  // replaced; past the end: appended
    const char* text;
    std::string message;
  };
  // Indexes count from 0 and the messages from 1, so index 20 is reported as line #21. The pair in
  // brackets is the values accepted and the values needed: "0 40000 0" gives 1:3, as the second
  // number does not fit. The two count limits include what the scene already holds: 193 shapes
  // would fit alone, but not with the two present.
  const Case CASES[] = {
      {"version", 2, "VEXAV050", "Incorrect file version"},
      {"shapes beyond the table", 1, "193  2", "Number of shape > 150 (Press a Key)"},
      {"triangles beyond the store", 1, "2  11998", "Number of triangle > 11999 (Press a Key)"},
      {"negative count", 1, "-1  2", "Error in input file, line #2 (0:2) (Press a key)"},
      {"one count", 1, "2", "Error in input file, line #2 (1:2) (Press a key)"},
      {"counts not matching the list", 1, "1  2", bad_list},
      {"list byte beyond 255", 3, "201 1 2 210 215 0 0 0 0 256 ", "Error in input file, line #4 (9:10) (Press a key)"},
      {"list line short", 4, "0 0 0 0 0 0 0 0 0 ", "Error in input file, line #5 (9:10) (Press a key)"},
      {"list line long", 4, "0 0 0 0 0 0 0 0 0 0 0", "Error in input file, line #5 (10:10) (Press a key)"},
      {"list without its end marker", 3, "201 1 2 210 0 0 0 0 0 0 ", bad_list},
      {"scale not finite", 19, "nan 1 1", "Error in input file, line #20 (0:3) (Press a key)"},
      {"place beyond 1e30", 21, "0 -1e31 0", "Error in input file, line #22 (1:3) (Press a key)"},
      {"rotation beyond 16 bits", 20, "0 40000 0", "Error in input file, line #21 (1:3) (Press a key)"},
      {"colour index missing", 22, "1 1 1", "Error in input file, line #23 (3:4) (Press a key)"},
      {"texture value missing", 23, "No", "Error in input file, line #24 (1:2) (Press a key)"},
      {"kind 2", 24, "2 0", "Error in input file, line #25 (0:2) (Press a key)"},
      {"kind unknown", 24, "999 0", "Error in input file, line #25 (0:2) (Press a key)"},
      {"orbital beyond 16 bits", 24, "1 70000", "Error in input file, line #25 (1:2) (Press a key)"},
      {"bbox short", 25, "0 0 0 0 0", "Error in input file, line #26 (5:6) (Press a key)"},
      {"triangle of 8", 26, "1 2 3 4 5 6 7 8", "Error in input file, line #27 (8:9) (Press a key)"},
      {"coordinate beyond 1e30", 26, "1e31 2 3 4 5 6 7 8 9", "Error in input file, line #27 (0:9) (Press a key)"},
      {"blank triangle line", 26, "", "Error in input file, line #27 (0:9) (Press a key)"},
      {"a record more than listed", 38, "Extra", "More shapes than listed in VXD\\bad.pob (Press a Key)"},
  };
  for (const Case& c : CASES) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = good;
    // Index 38 is one past the last line, so that case adds a line where the others replace one.
    if (c.line < lines.size())
      lines[c.line] = c.text;
    else
      lines.push_back(c.text);
    write_lines(lines);
    const std::string before = snapshot(m->scene);
    // Without this a message from an earlier case could satisfy the check for this one.
    t.backend.status_seen.clear();
    EXPECT_EQ(load(5, "VXD\\bad.pob"), -1);
    EXPECT_EQ(snapshot(m->scene), before);
    EXPECT_TRUE(status_shown(c.message)) << seen_all();
  }

  // A list that never reaches its 0 byte.
  std::vector<std::string> lines = good;
  // Counts of 0 agree with a list that names no shape, so the missing 0 byte is the only thing
  // wrong.
  lines[1] = "0  0";
  // Fills all 150 bytes with the end marker. The marker alone is not enough; a 0 has to follow it
  // within the list.
  for (std::size_t i = 3; i < 18; ++i) lines[i] = "215 215 215 215 215 215 215 215 215 215 ";
  lines.resize(18);
  write_lines(lines);
  const std::string before = snapshot(m->scene);
  EXPECT_EQ(load(5, "VXD\\bad.pob"), -1);
  EXPECT_TRUE(status_shown(bad_list)) << seen_all();
  EXPECT_EQ(snapshot(m->scene), before);

  // Lines the reader takes: blank lines at the end, twelve numbers with the
  // colours, a name line left empty, names with blanks and names longer
  // than their fields (cut to them), numbers in C's forms.
  lines = good;
  // Nine coordinates are needed and the three colours after them are accepted. The ninth number
  // must still arrive as 9.
  lines[26] = "1 2 3 4 5 6 7 8 9 0.5 0.5 0.5";
  lines[18] = "";
  lines.push_back("");
  lines.push_back("  ");
  write_lines(lines);
  EXPECT_EQ(load(5, "VXD\\bad.pob"), 0) << seen_all();
  EXPECT_EQ(m->scene.shape_count, 4);
  EXPECT_FLOAT_EQ(model::triangle_at(m->scene.store, shape(3).first_triangle).v[8], 9.0f);

  lines = good;
  // The leading blank is dropped and the rest cut to eight characters, which gives "My wheel".
  lines[0] = " My wheels ";
  // Hexadecimal 0xC9 is 201, and octal 0322 is 3 * 64 + 2 * 8 + 2 = 210, so this is the usual list
  // in other notations.
  lines[3] = "0xC9 1 02 0322 215 0 0 0 0 0";
  // The last word is the value and everything before it the name, so a texture name may contain
  // blanks.
  lines[23] = "Jade Marble 5e-1";
  lines[28] = "my tower with a long name";
  // With this kind the load keeps the name from the file, so the cut to 19 characters can be seen
  // in shape 6.
  lines[34] = "29 0";
  write_lines(lines);
  EXPECT_EQ(load(6, "VXD\\bad.pob"), 0) << seen_all();
  EXPECT_STREQ(m->scene.groups[6].name, "My wheel");
  // The load before this one added shapes 3 and 4, so these become 5 and 6.
  EXPECT_EQ(list_bytes(6), (Bytes{201, 5, 6, 210, 215}));
  EXPECT_STREQ(shape(5).texture_name, "Jade Marble");
  EXPECT_FLOAT_EQ(shape(5).texture_value, 0.5f);
  EXPECT_STREQ(shape(6).name, "my tower with a lon");
}

TEST_F(GroupFileTest, TheStoreFullRefusesTheWholeFile) {
  std::vector<std::string> lines = saved_lines();
  // The counts are checked before the records are read. A count of 0 passes there, so the full
  // store can only be noticed while the triangles arrive.
  lines[1] = "2  0";  // fewer triangles than the file holds
  const std::string triangle = lines[36];
  lines.insert(lines.begin() + 36, triangle);  // three in all
  write_lines(lines);
  // Leaves room for two triangles, so the third is the one that fails, after the first shape and
  // part of the second have been read.
  m->scene.triangle_count = static_cast<uint16_t>(m->scene.triangle_capacity() - 2);
  const std::string before = snapshot(m->scene);
  EXPECT_EQ(load(5, "VXD\\bad.pob"), -1);
  EXPECT_TRUE(status_shown("Maximun number of triangle : 1200")) << seen_all();
  EXPECT_EQ(snapshot(m->scene), before);
  // Two triangles fit.
  lines.erase(lines.begin() + 36);
  write_lines(lines);
  // The header still says 0 triangles and the file loads, so a count that is too low is no error.
  // The store is now exactly full, which is allowed.
  EXPECT_EQ(load(5, "VXD\\bad.pob"), 0);
  EXPECT_EQ(m->scene.triangle_count, m->scene.triangle_capacity());
}

TEST_F(GroupFileTest, TrianglesReachingTheCacheHalfTurnTheFastDrawingOff) {
  two_shapes();
  ASSERT_EQ(save(2), 1);
  m->scene.fastdraw_enabled = 1;
  // Only the count is raised. It starts one below the threshold, and the two loaded triangles take
  // it to one above.
  m->scene.triangle_count = static_cast<uint16_t>(m->scene.fastdraw_threshold - 1);
  // Turning the fast drawing off is a side effect and not a failure, so the load still returns 0.
  EXPECT_EQ(load(5), 0);
  EXPECT_EQ(m->scene.fastdraw_enabled, 0);
  EXPECT_TRUE(status_shown("Fastdraw mode disable"));
}

}  // namespace
}  // namespace tests
