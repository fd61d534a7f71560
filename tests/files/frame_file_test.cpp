// Frame files: names, the text of a record, the explicit path, and files that
// are missing, short or damaged.
#include "files/frame_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/file_size_limit.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

// Drives the writing and reading of frame files, text files with six lines for each recorded
// shape, and checks the result in the file, the shapes, the return value and the status line. The
// fixture points the work and scene paths at relative folders, fills the scene with easily told
// shapes and builds the text of a matching record. The recorded shape count has to be set before a
// frame is written or read, because it decides how many records are handled. Success returns 1 and
// failure -1, and tests of an error queue their key or click before the call.
class FrameFile : public ModellerTest {
 protected:
  // VXD is only set as a path here; the test of the explicit path makes the folder itself.
  FrameFile() {
    m->paths.set(model::TEMP_PATH, "TEMP");
    m->paths.set(model::VXD_PATH, "VXD");
    make_directory("TEMP");
  }
  // Shapes 1..n, shape k at x = k, recorded in the frames.
  void shapes(int n) {
    // Numbers start at 1 and k names the k-th shape only if the scene was empty, so a test calls
    // this before it adds anything else.
    for (int k = 1; k <= n; ++k) {
      add_shape("Box", {0, 1, 0, 1, 0, 1});
      shape(k).translation_x = static_cast<float>(k);
      // The damaged files below mostly carry a scale of 1, so a scale still at 0.5 shows that no
      // part of them was taken.
      shape(k).scale_x = shape(k).scale_y = shape(k).scale_z = 0.5f;
    }
    m->frames.recorded_shape_count = static_cast<uint16_t>(n);
  }
  // One record of a visible shape at x = k.
  static std::string record(int k) {
    // The lines are hidden, scale, rotation, place, colour with alpha and index, and the box as
    // min and max pairs. Only the x place varies, which tells a test which record reached which
    // shape.
    return "0\n0.5 0.5 0.5\n0 0 0\n" + std::to_string(k) + " 0 0\n1 1 1 0 1 \n0 1 0 1 0 1\n";
  }
};

// Four digits are a minimum and not a limit: 7 becomes 0007, while 32767 keeps its five. Work
// frames have no extension; saved ones put the number straight after the name and end in .pan.
TEST_F(FrameFile, NamesArePaddedToFourDigits) {
  const struct {
    int n;
    const char* name;
  } cases[] = {{0, "0000"}, {7, "0007"}, {42, "0042"}, {123, "0123"}, {1000, "1000"}, {32767, "32767"}};
  for (const auto& c : cases) EXPECT_EQ(files::frame_file_name(c.n), c.name) << c.n;
  EXPECT_EQ(files::work_frame_path(m->paths, 7), "TEMP\\0007");
  EXPECT_EQ(files::saved_frame_path(m->paths, "ANIM", 12), "VXD\\ANIM0012.pan");
}

TEST_F(FrameFile, ARecordIsSixLinesInTheProgramsFormats) {
  const int s = add_shape("Box", {-1, 1, -2, 2, -3, 3});
  model::Shape& box = shape(s);
  box.hidden = 1;
  box.scale_x = 0.02f, box.scale_y = 0.5f, box.scale_z = 2;
  box.rotation_x = 10, box.rotation_y = -20, box.rotation_z = 360;
  box.translation_x = 1.5f, box.translation_y = -2, box.translation_z = 0;
  box.colour_red = 1, box.colour_green = 0.5f, box.colour_blue = 0.25f, box.alpha = 0.3f, box.colour_index = 14;
  m->frames.recorded_shape_count = 1;
  ASSERT_EQ(files::write_frame(*m, 3), 1);
  EXPECT_EQ(read_file("TEMP/0003"),
            "1\r\n0.020000 0.500000 2.000000\r\n10 -20 360\r\n1.500000 -2.000000 0.000000\r\n"
            "1.000000 0.500000 0.250000 0.300000 14 \r\n-1.000000 1.000000 -2.000000 2.000000 -3.000000 3.000000\r\n");

  // The slot is emptied after the copy is taken, so the values compared below can only have come
  // from the file.
  const model::Shape written = box;
  box = model::Shape{};
  ASSERT_EQ(files::read_frame(*m, 3), 1);
  EXPECT_EQ(files::frame_record_of(box).bbox, files::frame_record_of(written).bbox);
  EXPECT_EQ(box.rotation_z, 360);
  EXPECT_FLOAT_EQ(box.alpha, 0.3f);
  EXPECT_EQ(box.colour_index, 14);
  EXPECT_EQ(box.hidden, 1);
}

TEST_F(FrameFile, AHandWrittenFileInEveryFormTheConversionsTake) {
  shapes(1);
  // CR LF and LF, blanks around the fields, "%i" in hex and octal, "%f" with
  // a sign and an exponent, trailing text, no newline after the last line.
  write_file("TEMP/0004",
             " 0x1 \r\n+0.5 5e-1\t.5 \r\n010 -0x10 360 degrees\n1E1 -2. 0\r\n"
             "1 0.5 0.25 0.3 014 \r\n-1 1 -2 2 -3 3");
  ASSERT_EQ(files::read_frame(*m, 4), 1);
  const files::FrameRecord r = files::frame_record_of(shape(1));
  EXPECT_EQ(r.hidden, 1);
  EXPECT_EQ(r.scale, (std::array<float, 3>{0.5f, 0.5f, 0.5f}));
  // "010" is octal and gives 8, "-0x10" gives -16, and 360 is read although a word follows it. The
  // colour index "014" gives 12 in the same way.
  EXPECT_EQ(r.rotation, (std::array<int16_t, 3>{8, -16, 360}));
  EXPECT_EQ(r.translation, (std::array<float, 3>{10, -2, 0}));
  EXPECT_FLOAT_EQ(r.alpha, 0.3f);
  EXPECT_EQ(r.colour_index, 12);
  EXPECT_EQ(r.bbox, (std::array<float, 6>{-1, 1, -2, 2, -3, 3}));
}

// The scene has a shape but the recorded count stays 0. Writing therefore succeeds with an empty
// file, and reading a file that does hold a record at 9 leaves the shape at 4.
TEST_F(FrameFile, NoRecordedShapesIsAnEmptyFileThatChangesNothing) {
  add_shape("Box", {0, 1, 0, 1, 0, 1});
  shape(1).translation_x = 4;
  ASSERT_EQ(files::write_frame(*m, 0), 1);
  EXPECT_EQ(read_file("TEMP/0000"), "");
  write_file("TEMP/0000", record(9));
  ASSERT_EQ(files::read_frame(*m, 0), 1);
  EXPECT_EQ(shape(1).translation_x, 4);
}

TEST_F(FrameFile, TheExplicitPathServesOnce) {
  shapes(1);
  make_directory("VXD");
  // The path replaces the name made from the frame number for one call only. The first write of
  // frame 5 goes to ANIM0000.pan and the second, with the same number, to TEMP. Reading uses the
  // path up in the same way.
  ASSERT_TRUE(files::set_explicit_frame_path(*m, "VXD\\ANIM0000.pan"));
  ASSERT_EQ(files::write_frame(*m, 5), 1);
  ASSERT_EQ(files::write_frame(*m, 5), 1);
  EXPECT_TRUE(file_exists("VXD/ANIM0000.pan"));
  EXPECT_TRUE(file_exists("TEMP/0005"));

  write_file("VXD/X0000.pan", record(7));
  write_file("TEMP/0001", record(8));
  ASSERT_TRUE(files::set_explicit_frame_path(*m, "VXD\\X0000.pan"));
  ASSERT_EQ(files::read_frame(*m, 1), 1);
  EXPECT_EQ(shape(1).translation_x, 7);
  ASSERT_EQ(files::read_frame(*m, 1), 1);
  EXPECT_EQ(shape(1).translation_x, 8);
  // A path of FRAME_PATH_SIZE characters is too long. It is refused and the flag stays 0, so no
  // explicit path is pending.
  EXPECT_FALSE(files::set_explicit_frame_path(*m, std::string(model::FRAME_PATH_SIZE, 'a')));
  EXPECT_EQ(m->frames.explicit_path_flag, 0);
}

TEST_F(FrameFile, AShortFileGivesTheMissingShapesTheirPresentValues) {
  shapes(3);
  // Two records and half of a third: the third shape keeps its place.
  write_file("TEMP/0002", record(10) + record(20) + "0\n0.5 0.5 0.5\n");
  // A short file is still a success. A record counts only when it is complete, so the two lines of
  // the third are dropped and the status says 2 of 3.
  ASSERT_EQ(files::read_frame(*m, 2), 1);
  EXPECT_EQ(shape(1).translation_x, 10);
  EXPECT_EQ(shape(2).translation_x, 20);
  EXPECT_EQ(shape(3).translation_x, 3);
  EXPECT_EQ(status(), "TEMP\\0002 short : 2 of 3 shapes, the others keep their values");

  std::vector<files::FrameRecord> records;
  // The list always gets an entry for each of the three recorded shapes here; the missing third is
  // filled from the scene, where its x is still 3.
  ASSERT_EQ(files::read_frame_records(*m, 2, records), 1);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].translation[0], 3);
}

TEST_F(FrameFile, ADamagedFileIsRefusedAndTheSceneKeepsItsValues) {
  // Each text is broken at one line, counted from 1, and that number must appear in the status.
  // The limits differ from the syntax: 2e30 is a finite number but out of range, and 40000 does
  // not fit a signed 16-bit rotation.
  const struct {
    const char* name;
    std::string text;
    int line;
  } cases[] = {
      {"a word for hidden", "yes\n0.5 0.5 0.5\n", 1},
      {"two of three scales", "0\n0.5 0.5\n", 2},
      {"a blank rotation line", "0\n1 1 1\n\n", 3},
      {"not finite", "0\n1 1 1\n0 0 0\nnan 0 0\n", 4},
      {"beyond the limit", "0\n1 1 1\n0 0 0\n2e30 0 0\n", 4},
      {"a colour index beyond 16 bits", "0\n1 1 1\n0 0 0\n0 0 0\n1 1 1 0 70000\n", 5},
      {"a rotation beyond 16 bits", "0\n1 1 1\n0 40000 0\n", 3},
      {"five of six box values", "0\n1 1 1\n0 0 0\n0 0 0\n1 1 1 0 1\n0 1 0 1 0\n", 6},
      {"too long", "0\n1 1 1\n0 0 0\n0 0 0 " + std::string(70000, ' ') + "\n", 4},
  };
  shapes(1);
  for (const auto& c : cases) {
    // A sound record at x = 5 follows the damage, so a reader that skipped ahead to it would move
    // the shape away from 1.
    write_file("TEMP/0001", c.text + record(5));
    script().key(platform::KEY_ENTER);
    int result = 0;
    run([&] { result = files::read_frame(*m, 1); });
    EXPECT_EQ(result, -1) << c.name;
    EXPECT_EQ(shape(1).translation_x, 1) << c.name;
    EXPECT_EQ(shape(1).scale_x, 0.5f) << c.name;
    EXPECT_EQ(status(), "TEMP\\0001 damaged, line #" + std::to_string(c.line) + " : frame not read") << c.name;
  }
}

TEST_F(FrameFile, MissingFilesAndFoldersAreOpenErrors) {
  shapes(1);
  int result = 0;
  script().key(platform::KEY_ENTER);
  run([&] { result = files::read_frame(*m, 9); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(status(), "TEMP\\0009 open error");
  EXPECT_EQ(shape(1).translation_x, 1);

  // This folder is never made, so the write fails on opening, before any record is written.
  m->paths.set(model::TEMP_PATH, "NOWHERE");
  script().key(platform::KEY_ENTER);
  run([&] { result = files::write_frame(*m, 0); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(status(), "NOWHERE\\0000 open error");
}

TEST_F(FrameFile, AFullDiskIsTheSceneWritersErrorAndKeepsTheOldFrame) {
  shapes(1);
  // The good frame holds x = 1. Moving the shape to 5 afterwards makes a new frame differ from it,
  // so the comparison at the end can tell which one is on the disk.
  ASSERT_EQ(files::write_frame(*m, 0), 1);
  const std::string old_frame = read_file("TEMP/0000");
  shape(1).translation_x = 5;
  // The scene writer's error waits for its acknowledge button, which a click
  // answers (a wait for a key alone would not end).
  set_button(ui::SLOT_ACKNOWLEDGE, 4, 440, 60, 458, 7, ui::BUTTON_INACTIVE);
  click(ui::SLOT_ACKNOWLEDGE);
  int result = 0;
  {
    // The limit is far shorter than one record, so writing fails part way. It lives only in this
    // block and is gone before the old frame is read back.
    FileSizeLimit full(10);
    run([&] { result = files::write_frame(*m, 0); });
  }
  EXPECT_EQ(result, -1);
  EXPECT_EQ(status(), "File generation error (Press a key)");
  EXPECT_EQ(m->icons[ui::SLOT_ACKNOWLEDGE].state, ui::BUTTON_INACTIVE);
  EXPECT_EQ(read_file("TEMP/0000"), old_frame);
}

}  // namespace
}  // namespace tests
