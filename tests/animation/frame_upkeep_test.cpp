// Keeping the frames in step: new shapes appended to every frame.
#include "animation/frame_upkeep.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/animation/animation_fixture.h"

namespace tests {
namespace {

// Grows the scene after its frames were recorded, calls update_all_frames, and reads the frame
// files back to see which shapes they hold. Each test makes the frames before adding the shapes
// that are to be missing from them. recorded_shape_count reaches the new total in all three tests,
// even where no file is written.
TEST_F(AnimationTest, ASingleFrameRunsNoUpdate) {
  make_frames(0);
  std::filesystem::remove("TEMP/0000");
  add_shape("Box", {0, 1, 0, 1, 0, 1});
  animation::update_all_frames(*m);
  EXPECT_EQ(m->frames.recorded_shape_count, 2);
  EXPECT_FALSE(file_exists("TEMP/0000"));
}

TEST_F(AnimationTest, ThreeShapesAddedToFiveInFourFramesGiveEightRecordsInEveryFrame) {
  for (int k = 0; k < 5; ++k) add_shape("Box", {0, 1, 0, 1, 0, 1});
  make_frames(3, 1);
  for (int k = 0; k < 3; ++k) {
    const int s = add_shape("New", {0, 1, 0, 1, 0, 1});
    shape(s).hidden = 1;  // what a vacated slot may still hold
    shape(s).alpha = 0.7f;
    shape(s).translation_y = static_cast<float>(s);
  }
  animation::update_all_frames(*m);
  EXPECT_EQ(m->frames.recorded_shape_count, 8);
  for (int f = 0; f <= 3; ++f) {
    const auto r = records(f);
    ASSERT_EQ(r.size(), 8u) << f;
    EXPECT_EQ(r[0].translation[0], 10.0f * static_cast<float>(f)) << f;
    // Shapes count from 1 and records from 0, so shapes 6 to 8 are records 5 to 7. Their
    // translation comes from the scene, while hidden and alpha come out as 0.
    for (int s = 6; s <= 8; ++s) {
      EXPECT_EQ(r[static_cast<std::size_t>(s - 1)].hidden, 0) << f;
      EXPECT_EQ(r[static_cast<std::size_t>(s - 1)].alpha, 0.0f) << f;
      EXPECT_EQ(r[static_cast<std::size_t>(s - 1)].translation[1], static_cast<float>(s)) << f;
    }
  }
  EXPECT_EQ(shape(1).translation_x, 10);
  EXPECT_EQ(text(29, 1, 8), "1/3     ");
}

TEST_F(AnimationTest, AnUpdateThatCannotWriteTheCurrentFrameLeavesTheFramesToBeFilledWhenRead) {
  make_frames(2, 0);
  const int s = add_shape("New", {0, 1, 0, 1, 0, 1});
  shape(s).translation_x = 7;
  m->paths.set(model::TEMP_PATH, "GONE");
  script().key(platform::KEY_ENTER);
  run([&] { animation::update_all_frames(*m); });
  EXPECT_EQ(m->frames.recorded_shape_count, 2);
  m->paths.set(model::TEMP_PATH, "TEMP");
  // The file still has one record although the count says 2; reading it must leave shape s at the
  // scene's 7.
  ASSERT_EQ(records(1).size(), 1u);
  ASSERT_EQ(files::read_frame(*m, 1), 1);
  EXPECT_EQ(shape(1).translation_x, 10);
  EXPECT_EQ(shape(s).translation_x, 7);
}

}  // namespace
}  // namespace tests
