// The parameter operations on their frames: duplicate, linear morph, effect
// and value files, their previews, and the effect and value files that are
// refused whole or line by line.
#include "animation/parameter_operations.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "tests/animation/animation_fixture.h"

namespace tests {
namespace {

using animation::ALL_PARAMETERS;

// Runs duplicate, morph, effect and value operations on small sets of numbered frame files and
// compares the files afterwards. A test fills the frames through write_frames, may then change the
// scene alone, runs one operation with its key presses already scripted, and reads shape 1 back
// with frame or whole files with frame_files. Scene and files are separate state: a change to
// shape(1) after write_frames is in no file until something writes it. The text builders take the
// announced frame count apart from the lines, so that a test can make the two disagree.
class ParameterTest : public AnimationTest {
 protected:
  // Frames 0..last of the shapes, each set by `set` for its frame, with
  // frame 0 current and in the scene.
  void write_frames(int last, const std::function<void(model::Shape&, int)>& set) {
    m->frames.recorded_shape_count = m->scene.shape_count;
    // Counting down leaves frame 0's values in the scene, which must agree with current_frame = 0
    // below. The same shape is reused for each frame, so `set` has to assign a field it varies in
    // every frame, or the value of the frame above carries over.
    for (int f = last; f >= 0; --f) {
      set(shape(1), f);
      ASSERT_EQ(files::write_frame(*m, f), 1);
    }
    m->frames.frame_count = static_cast<int16_t>(last);
    m->frames.current_frame = 0;
  }
  files::FrameRecord frame(int f) {
    const auto r = records(f, m->scene.shape_count);
    // A frame without records gives a default record here, so a failed read shows up as a wrong
    // value and not as a crash.
    return r.empty() ? files::FrameRecord{} : r[0];
  }
  std::vector<std::string> frame_files(int last) {
    std::vector<std::string> texts;
    for (int f = 0; f <= last; ++f) texts.push_back(read_file("TEMP/" + files::frame_file_name(f)));
    return texts;
  }
  // An effect file of 13 values per line with `mask`, one line per entry.
  static std::string effect(int frames, int mask, const std::vector<std::string>& lines) {
    // The mask goes out in decimal: effect(5, 0x10, ...) has "5 13 16 0" as its third line.
    std::string text =
        "VEXA_EFFECT\r\ntest effect\r\n" + std::to_string(frames) + " 13 " + std::to_string(mask) + " 0\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
  static std::string value_file(int frames, int mask, const std::vector<std::string>& lines) {
    // Unlike an effect file, the third line has no count of values: the mask follows the frame
    // count directly, and each later line is one number shared by the parameters of the mask.
    std::string text =
        "VEXA_VALUE\r\ntest values\r\n" + std::to_string(frames) + " " + std::to_string(mask) + " 0 0\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
  }
  // Thirteen numbers, all 0 but `value` at `bit`.
  static std::string line_with(int bit, const std::string& value) {
    // The value is text so that "nan" or "1e39" can be put in; line_with(3, "1") gives "0 0 0 1 0
    // 0 0 0 0 0 0 0 0".
    std::string line;
    for (int b = 0; b < 13; ++b) line += (b ? " " : "") + (b == bit ? value : std::string("0"));
    return line;
  }
  int effect_on(const std::string& text, int start, int end, float coefficient = 1.0f, bool record = true) {
    write_file("TXT/test.eff", text);
    int result = 0;
    run([&] { result = animation::apply_effect_file(*m, "TXT\\test.eff", 1, start, end, coefficient, record); });
    return result;
  }
  int values_on(const std::string& text, animation::ParameterMask mask, int start, int end, bool record = true) {
    write_file("TXT/test.val", text);
    int result = 0;
    // The answer has to be queued before the run, because the question is asked inside
    // apply_value_file.
    yes();  // "Continue ?"
    run([&] { result = animation::apply_value_file(*m, mask, "TXT\\test.val", 1, start, end, 1.0f, record); });
    return result;
  }
};

TEST_F(ParameterTest, MorphStepsRotationsInWholeDegreesAndTheEndFrameGetsTheRunningValue) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(3, [](model::Shape& s, int f) {
    // Ten degrees over three frames is a step of 3 after truncation, so the frames get 3, 6 and 9,
    // and the end frame loses its 10. The 77 in the frames between must be overwritten, not used.
    s.rotation_y = static_cast<int16_t>(f == 3 ? 10 : f == 0 ? 0 : 77);
    s.translation_x = f == 3 ? 3.0f : 0.0f;
  });
  run([&] { animation::morph_parameters(*m, ALL_PARAMETERS, 1, 0, 3, true); });
  for (int f = 1; f <= 3; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(frame(f).rotation[1], 3 * f);
    EXPECT_FLOAT_EQ(frame(f).translation[0], static_cast<float>(f));
  }
  // The scene is back at the start frame's values once the morph is done.
  EXPECT_EQ(shape(1).rotation_y, 0);
  EXPECT_EQ(status(), "");
}

TEST_F(ParameterTest, AMorphedScaleNeverFallsBelowTheSmallestScale) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  // From 1 to -1 in two steps is -1 a frame, which would give 0 and then -1; both are held at
  // 0.0001.
  write_frames(2, [](model::Shape& s, int f) { s.scale_x = f == 2 ? -1.0f : 1.0f; });
  run([&] { animation::morph_parameters(*m, ALL_PARAMETERS, 1, 0, 2, true); });
  EXPECT_FLOAT_EQ(frame(1).scale[0], 0.0001f);
  EXPECT_FLOAT_EQ(frame(2).scale[0], 0.0001f);
}

TEST_F(ParameterTest, AMorphTouchesOnlyTheMasksParametersAndAnEmptyRangeIsRefused) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(2, [](model::Shape& s, int f) {
    s.translation_x = f == 2 ? 4.0f : 0.0f;
    s.translation_y = f == 1 ? 9.0f : 0.0f;
  });
  // X goes from 0 to 4 in two steps, so frame 1 gets 2. Y is outside the mask and keeps frame 1's
  // own 9.
  run([&] { animation::morph_parameters(*m, 1u << animation::TRANSLATION_X, 1, 0, 2, true); });
  EXPECT_FLOAT_EQ(frame(1).translation[0], 2.0f);
  EXPECT_FLOAT_EQ(frame(1).translation[1], 9.0f);

  const auto before = frame_files(2);
  run([&] { animation::morph_parameters(*m, ALL_PARAMETERS, 1, 0, 0, true); });
  EXPECT_EQ(status(), "Job empty (End Frame = Start Frame)");
  EXPECT_EQ(frame_files(2), before);
}

TEST_F(ParameterTest, ADuplicateWithAnEmptyMaskStillCopiesHidden) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(3, [](model::Shape& s, int f) { s.translation_x = static_cast<float>(f); });
  // Set after the frames were written, so these two values are in the scene alone: finding them in
  // a file proves that the scene was the source.
  shape(1).hidden = 1;
  shape(1).colour_index = 9;
  run([&] { animation::duplicate_parameters(*m, 0, 1, 0, 2, true); });
  for (int f = 0; f <= 2; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(frame(f).hidden, 1);
    EXPECT_EQ(frame(f).translation[0], static_cast<float>(f));
    EXPECT_EQ(frame(f).colour_index, f == 0 ? 9 : 14);  // frame 0 as the scene was written
  }
  // Frame 3 lies past the end frame 2 and must not be touched.
  EXPECT_EQ(frame(3).hidden, 0);
}

TEST_F(ParameterTest, ADuplicateCopiesTheMasksParametersAndColourIndexWithAColourBit) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(2, [](model::Shape& s, int f) { s.translation_x = static_cast<float>(f); });
  shape(1).translation_x = 5;
  shape(1).rotation_z = 45;
  shape(1).colour_index = 9;
  run([&] {
    animation::duplicate_parameters(*m, 1u << animation::ALPHA | 1u << animation::ROTATION_Z, 1, 0, 2, true);
  });
  // ALPHA brings colour_index along although it has no bit in this mask. Translation has none
  // either, so frames 1 and 2 keep 1 and 2, while frame 0 shows 5 because the scene is written to
  // it whole.
  for (int f = 0; f <= 2; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(frame(f).rotation[2], 45);
    EXPECT_EQ(frame(f).colour_index, 9);
    EXPECT_EQ(frame(f).translation[0], f == 0 ? 5.0f : static_cast<float>(f));
  }
}

TEST_F(ParameterTest, AnEffectOfFiveLinesFromFrameTwoToFourChangesThoseFramesOnly) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(5, [](model::Shape& s, int f) { s.translation_y = 0; });
  m->frames.current_frame = 2;
  std::vector<std::string> lines;
  for (int l = 1; l <= 5; ++l) lines.push_back(line_with(animation::TRANSLATION_Y, std::to_string(l)));
  EXPECT_EQ(effect_on(effect(5, 0x10, lines), 2, 4), 1);
  std::vector<float> ys;
  for (int f = 0; f <= 5; ++f) ys.push_back(frame(f).translation[1]);
  EXPECT_EQ(ys, (std::vector<float>{0, 0, 1, 2, 3, 0}));
}

TEST_F(ParameterTest, AnEffectsScaleValueIsAChangeOfTheHalfExtentAndRotationsAreTruncated) {
  add_shape("Big", {-2, 2, -2, 2, -2, 2});  // half extents 2 at scale 1
  write_frames(1, [](model::Shape&, int) {});
  std::string line = line_with(animation::SCALE_X, "1");
  // The six numbers before it take one digit and one blank each, so the seventh, bit 6, starts at
  // index 12.
  line = line.substr(0, 12) + "0.75" + line.substr(13);  // rotation x
  // Mask 0x41 is bits 0 and 6. Start and end are the same frame, which an effect accepts and a
  // morph refuses. The coefficient 2 doubles the line's values before they are used.
  EXPECT_EQ(effect_on(effect(1, 0x41, {line}), 0, 0, 2.0f), 1);
  EXPECT_FLOAT_EQ(frame(0).scale[0], 2.0f);  // half extent 2 + 2 = 4
  EXPECT_EQ(frame(0).rotation[0], 1);        // 1.5 truncated
  EXPECT_FLOAT_EQ(frame(0).bbox[model::X_MAX] - frame(0).bbox[model::X_MIN], 8.0f);
}

TEST_F(ParameterTest, AnEffectAppliesOnlyItsOwnMaskAndAWrongCountIsShownAndApplied) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(1, [](model::Shape&, int) {});
  t.backend.record_status = true;
  EXPECT_EQ(effect_on(effect(2, 0x08, {"3 3 3 3", "4 4 4"}), 0, 1), 1);
  EXPECT_TRUE(status_shown("Number of value [4]/[13] no correct in line 1"));
  EXPECT_TRUE(status_shown("Number of value [3]/[13] no correct in line 2"));
  EXPECT_FLOAT_EQ(frame(0).translation[0], 3.0f);
  EXPECT_FLOAT_EQ(frame(1).translation[0], 3.0f);  // the value the short line lacks, kept from line 1
  EXPECT_FLOAT_EQ(frame(0).scale[0], 1.0f);
}

TEST_F(ParameterTest, APreviewLeavesEveryFrameFileAsItWas) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(3, [](model::Shape& s, int f) { s.translation_x = static_cast<float>(f); });
  shape(1).translation_x = 7;  // the scene as the operations take it
  // Brings frame 0's file level with the scene before the snapshot, so that a preview which
  // rereads frame 0 also ends with 7.
  ASSERT_EQ(files::write_frame(*m, 0), 1);
  const auto before = frame_files(3);
  run([&] { animation::duplicate_parameters(*m, ALL_PARAMETERS, 1, 0, 3, false); });
  run([&] { animation::morph_parameters(*m, ALL_PARAMETERS, 1, 0, 3, false); });
  effect_on(effect(4, 0x08, {line_with(3, "1"), line_with(3, "2"), line_with(3, "3")}), 0, 3, 1.0f, false);
  values_on(value_file(4, 0x08, {"1", "2", "3", "4"}), ALL_PARAMETERS, 0, 3, false);
  EXPECT_EQ(frame_files(3), before);
  EXPECT_EQ(shape(1).translation_x, 7);
}

TEST_F(ParameterTest, AValueFileReachesTheParametersOfBothMasksWithTheWarningAndAPausePerFrame) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(2, [](model::Shape&, int) {});
  t.backend.record_status = true;
  const uint32_t before = t.backend.now;
  const animation::ParameterMask user = 1u << animation::TRANSLATION_X | 1u << animation::TRANSLATION_Y;
  EXPECT_EQ(values_on(value_file(3, 0x18 | 0x20, {"1", "2", "3"}), user, 0, 2), 1);
  // Three frames at 500 each on the backend's clock.
  EXPECT_GE(t.backend.now - before, 1500u);
  EXPECT_FALSE(status_shown("Warning: You parameter selection was no valid for this file"));
  EXPECT_TRUE(status_shown("Number of frame for this Effect only [3]/[2]"));
  for (int f = 0; f <= 2; ++f) {
    SCOPED_TRACE(f);
    EXPECT_FLOAT_EQ(frame(f).translation[0], static_cast<float>(f + 1));
    EXPECT_FLOAT_EQ(frame(f).translation[1], static_cast<float>(f + 1));
    EXPECT_FLOAT_EQ(frame(f).translation[2], 0.0f);  // in the file's mask, not the user's
  }
  // The first selection lay inside the file's mask 0x38 and gave no warning. ALL_PARAMETERS asks
  // for more than this file's 0x08, and that brings it up.
  values_on(value_file(1, 0x08, {"1"}), ALL_PARAMETERS, 0, 0);
  EXPECT_TRUE(status_shown("Warning: You parameter selection was no valid for this file"));
}

TEST_F(ParameterTest, AValueFileAnsweredNoChangesNothing) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(1, [](model::Shape&, int) {});
  const auto before = frame_files(1);
  write_file("TXT/test.val", value_file(2, 0x08, {"1", "2"}));
  no();
  int result = 0;
  // Called directly because values_on would queue a yes. Declining is not an error: the result is
  // still 1.
  run([&] { result = animation::apply_value_file(*m, ALL_PARAMETERS, "TXT\\test.val", 1, 0, 1, 1.0f, true); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(frame_files(1), before);
}

// A line that cannot be applied shows the line's message and leaves its
// frame as it was; the lines around it are applied.
TEST_F(ParameterTest, NumbersThatAreNotFiniteAndValueLinesThatAreNotOneNumberLeaveTheirFrame) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  struct Case {
    const char* bad;
    bool effect;
  };
  const Case cases[] = {{"nan", true},  {"inf", true},   {"1e39", true}, {"-1e31", true},
                        {"nan", false}, {"1e39", false}, {"abc", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bad) + (c.effect ? " effect" : " value"));
    write_frames(2, [](model::Shape& s, int f) { s.translation_x = static_cast<float>(10 * f); });
    t.backend.record_status = true;
    // The cases share their messages, so one left from an earlier case would let a later one pass.
    t.backend.status_seen.clear();
    if (c.effect) {
      // 1e39 is too large for a float; -1e31 fits one but is refused all the same. Reading stops
      // at the bad fourth number, hence the count of 3.
      effect_on(effect(3, 0x08, {line_with(3, "1"), line_with(3, c.bad), line_with(3, "3")}), 0, 2);
      EXPECT_TRUE(status_shown("Number of value [3]/[13] no correct in line 2"));
    } else {
      values_on(value_file(3, 0x08, {"1", c.bad, "3"}), ALL_PARAMETERS, 0, 2);
      EXPECT_TRUE(status_shown("Error in line 2"));
    }
    EXPECT_FLOAT_EQ(frame(0).translation[0], 1.0f);
    EXPECT_FLOAT_EQ(frame(1).translation[0], 10.0f);
    EXPECT_FLOAT_EQ(frame(2).translation[0], 3.0f);
  }
}

TEST_F(ParameterTest, AResultThatAFrameFileCouldNotHoldLeavesTheFrame) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(1, [](model::Shape&, int) {});
  // 40000 degrees do not fit a rotation; 1e30 x 10 is beyond what a frame holds.
  effect_on(effect(2, 0x40 | 0x08, {line_with(6, "40000"), line_with(3, "1e30")}), 0, 1, 10.0f);
  // With the coefficient the rotation would be 400000, far above the 32767 of an int16_t, and the
  // translation 1e31.
  EXPECT_EQ(frame(0).rotation[0], 0);
  EXPECT_FLOAT_EQ(frame(1).translation[0], 0.0f);
  // The file must still be readable after the refused result.
  EXPECT_EQ(files::read_frame(*m, 1), 1);
}

TEST_F(ParameterTest, AFileShorterThanItsFrameCountEndsAtItsEnd) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(3, [](model::Shape&, int) {});
  // Two thousand million frames announced, two lines there.
  EXPECT_EQ(effect_on(effect(2147483647, 0x08, {line_with(3, "1"), line_with(3, "2")}), 0, 3), 1);
  EXPECT_FLOAT_EQ(frame(1).translation[0], 2.0f);
  EXPECT_FLOAT_EQ(frame(2).translation[0], 0.0f);
  EXPECT_EQ(values_on(value_file(100000, 0x10, {"5"}), ALL_PARAMETERS, 0, 3), 1);
  EXPECT_FLOAT_EQ(frame(0).translation[1], 5.0f);
  EXPECT_FLOAT_EQ(frame(1).translation[1], 0.0f);
}

TEST_F(ParameterTest, FilesRefusedWholeChangeNothing) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(1, [](model::Shape&, int) {});
  const auto before = frame_files(1);
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"VEXA_VALUE\r\nx\r\n1 13 8 0\r\n1\r\n", "NO VEXA_EFFECT Files [VEXA_VALUE] (Kit a KEY)"},
      {"", "NO VEXA_EFFECT Files [] (Kit a KEY)"},
      {"VEXA_EFFECT\r\nno counts\r\nthree 13 8\r\n", "Line 3 of TXT\\test.eff no correct (Kit a KEY)"},
      {"VEXA_EFFECT\r\nno line 3\r\n", "Line 3 of TXT\\test.eff no correct (Kit a KEY)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Each refusal waits for a key, so Enter must be queued before the call.
    script().key(platform::KEY_ENTER);
    EXPECT_EQ(effect_on(c.text, 0, 1), -1);
    EXPECT_EQ(status(), c.message);
  }
  script().key(platform::KEY_ENTER);
  int result = 0;
  run([&] { result = animation::apply_effect_file(*m, "TXT\\none.eff", 1, 0, 1, 1.0f, true); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(status(), "TXT\\none.eff open error");
  EXPECT_EQ(frame_files(1), before);
}

// The example files shipped in data/TXT do what their line 2 says.
TEST_F(ParameterTest, TheExampleFilesBounceFadeAndTurn) {
  add_shape("Ball", {-1, 1, -1, 1, -1, 1});
  write_frames(16, [](model::Shape& s, int) { s.translation_y = 2; });
  const auto example = [&](const char* name) {
    // Binary mode keeps the line ends as they are in the file when the text is copied to the
    // test's own.
    std::ifstream in(std::string(VEXA_DATA_DIR) + "/TXT/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(effect_on(example("bounce.eff"), 0, 16), 1);
  // The hop adds 1 to the 2 that each frame starts with, and by frame 8 the shape is back at 2.
  EXPECT_FLOAT_EQ(frame(4).translation[1], 3.0f);  // the top of the first hop
  EXPECT_FLOAT_EQ(frame(8).translation[1], 2.0f);
  EXPECT_EQ(effect_on(example("fade.eff"), 0, 16), 1);
  EXPECT_FLOAT_EQ(frame(5).alpha, 0.5f);
  EXPECT_FLOAT_EQ(frame(10).alpha, 1.0f);
  EXPECT_FLOAT_EQ(frame(11).alpha, 0.0f);  // the fade has 11 frames
  EXPECT_EQ(values_on(example("spin.val"), 1u << animation::ROTATION_Y, 0, 16), 1);
  // Thirty degrees a frame, so frame 12 holds 360 and is not wrapped to 0.
  EXPECT_EQ(frame(3).rotation[1], 90);
  EXPECT_EQ(frame(6).rotation[1], 180);
  EXPECT_EQ(frame(12).rotation[1], 360);  // the whole turn, as the file gives it
}

TEST_F(ParameterTest, TheCheckShowsLineTwoOfEitherKind) {
  // The first word decides, not the .eff ending: text after it is ignored, but VEXA_EFFECTS fails
  // because the word must match in full and not just at its start.
  write_file("TXT/a.eff", "VEXA_VALUE  trailing\r\nA description of the file\r\n");
  write_file("TXT/b.eff", "VEXA_EFFECTS\r\nnot one\r\n");
  int result = 0;
  run([&] { result = animation::check_parameter_file(*m, "TXT\\a.eff"); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(status(), "A description of the file");
  script().key(platform::KEY_ENTER);
  run([&] { result = animation::check_parameter_file(*m, "TXT\\b.eff"); });
  EXPECT_EQ(result, -1);
  EXPECT_EQ(status(), "NO VEXA_EFFECT or VEXA_VALUE Files (Kit a KEY)");
}

}  // namespace
}  // namespace tests
