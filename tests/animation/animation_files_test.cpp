// Saving and loading whole animations: the set and the ".pan" frames, a load
// that is all or nothing, and the names refused.
#include "animation/animation_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/animation/animation_fixture.h"
#include "views/shape_label.h"

namespace tests {
namespace {

using Places = std::vector<float>;

class AnimationFiles : public AnimationTest {
 protected:
  // Two shapes, frames 0..2 with shape 1 at x = 0, 10, 20, frame 1 current,
  // saved as "ANIM".
  void save_anim() {
    add_shape("Ball", {-1, 1, -1, 1, -1, 1});
    add_shape("Box", {-1, 1, -1, 1, -1, 1});
    make_frames(2, 1);
    typed("ANIM");
    page(48);
  }
  // Another animation in the work frames and the scene: one shape, frames 0..3.
  void replace_with_other() {
    m->scene.shape_count = 1;
    m->frames.recorded_shape_count = 1;
    for (int f = 0; f <= 3; ++f) {
      shape(1).translation_x = 100.0f + static_cast<float>(f);
      ASSERT_EQ(files::write_frame(*m, f), 1);
    }
    m->frames.frame_count = 3;
    m->frames.current_frame = 3;
    m->scene.active_shape = 1;
    views::update_shape_label(*m);
  }
  void load_first_listed() {
    script().key(platform::KEY_ENTER);  // the one entry of the list
    page(50);
  }
};

TEST_F(AnimationFiles, ASavedAnimationComesBackWithItsFrames) {
  save_anim();
  for (const char* f : {"VXD/ANIM.pad", "VXD/ANIM.pat", "VXD/ANIM.pag", "VXD/ANIM.pao", "VXD/ANIM0000.pan",
                        "VXD/ANIM0001.pan", "VXD/ANIM0002.pan"})
    EXPECT_TRUE(file_exists(f)) << f;
  EXPECT_EQ(read_file("VXD/ANIM0002.pan"), read_file("TEMP/0002"));
  EXPECT_EQ(m->frames.explicit_path_flag, 0);

  replace_with_other();
  load_first_listed();
  EXPECT_EQ(m->scene.shape_count, 2);
  EXPECT_EQ(m->frames.recorded_shape_count, 2);
  EXPECT_EQ(m->frames.frame_count, 2);
  EXPECT_EQ(m->frames.current_frame, 0);  // frame 3 is beyond the loaded frames
  EXPECT_EQ(frame_places(), (Places{0, 10, 20}));
  EXPECT_EQ(records(1).size(), 2u);
  EXPECT_EQ(shape(1).translation_x, 0);
}

TEST_F(AnimationFiles, AMissingOrDamagedFrameLeavesThePresentAnimation) {
  const struct {
    const char* name;
    bool remove;
    const char* text;
  } cases[] = {{"missing", true, ""}, {"damaged", false, "0\nnan nan nan\n"}};
  save_anim();
  const std::string saved = read_file("VXD/ANIM0001.pan");
  for (const auto& c : cases) {
    if (c.remove)
      std::filesystem::remove("VXD/ANIM0001.pan");
    else
      write_file("VXD/ANIM0001.pan", c.text);
    replace_with_other();
    script().key(platform::KEY_ENTER).key(platform::KEY_ENTER);  // the list, the message's wait
    page(50);
    EXPECT_EQ(m->scene.shape_count, 1) << c.name;
    EXPECT_EQ(m->frames.frame_count, 3) << c.name;
    EXPECT_EQ(m->frames.current_frame, 3) << c.name;
    EXPECT_EQ(m->frames.recorded_shape_count, 1) << c.name;
    EXPECT_EQ(shape(1).translation_x, 103) << c.name;
    EXPECT_EQ(frame_places(), (Places{100, 101, 102, 103})) << c.name;
    EXPECT_STREQ(m->icons[ui::SLOT_SHAPE_LABEL].label, shape(1).name) << c.name;
    write_file("VXD/ANIM0001.pan", saved);
  }
}

TEST_F(AnimationFiles, ARefusedNameOrAMissingWorkFrameSavesNothingAndNoSetIsNotFound) {
  make_frames(1);
  for (const char* name : {"a&b", "../x"}) {
    typed(name);
    page(48);
    EXPECT_EQ(status(), std::string("Name ") + name + " refused : letters, digits, _ and - only");
  }
  std::filesystem::remove("TEMP/0001");
  typed("ANIM").key(platform::KEY_ENTER);  // the open error's wait
  page(48);
  EXPECT_EQ(status(), "TEMP\\0001 open error");
  EXPECT_TRUE(std::filesystem::is_empty("VXD"));
  page(50);
  EXPECT_EQ(status(), "VXD\\*.pad No found");
}

}  // namespace
}  // namespace tests
