// The batch of POV files: the checks of the scene, the range, the names of
// the files, RUN.BAT and render.sh, and the names refused.
#include "animation/batch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/animation/animation_fixture.h"

namespace tests {
namespace {

class Batch : public AnimationTest {
 protected:
  // A sphere (shape 1, in the master group) at x = 10 f in frames 0..last,
  // with a camera, a look-at point and a light.
  void animation(int last, int current) {
    add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0}, {1, 0, 0});
    set_list(0, {1});
    add_viewpoint();
    make_frames(last, current);
  }
  std::vector<std::string> pov_files() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("POV")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(Batch, FramesTwoToFourNamedAnim) {
  animation(5, 2);
  yes();  // Generate ?
  no();   // To last frame ?
  script().key(platform::KEY_BACKSPACE);
  typed("4");     // over the frame count the answer starts with
  typed("ANIM");  // the name
  page(52);
  EXPECT_EQ(pov_files(), (std::vector<std::string>{"ANIM0002.pov", "ANIM0003.pov", "ANIM0004.pov"}));
  EXPECT_EQ(read_file("RUN.BAT"), "CALL POV ANIM0002\r\nCALL POV ANIM0003\r\nCALL POV ANIM0004\r\n");
  // Each file holds its own frame; the scene is back at the current one.
  EXPECT_NE(read_file("POV/ANIM0002.pov"), read_file("POV/ANIM0003.pov"));
  EXPECT_NE(read_file("POV/ANIM0003.pov"), read_file("POV/ANIM0004.pov"));
  EXPECT_EQ(shape(1).translation_x, 20);
  const std::string script = read_file("render.sh");
  EXPECT_EQ(script.rfind("#!/bin/sh\n", 0), 0u);
  EXPECT_EQ(script.find('\r'), std::string::npos);
  EXPECT_NE(script.find("NAME='ANIM'\nPOV_FOLDER='POV'\nFIRST=2\nLAST=4\n"), std::string::npos);
  struct stat info;
  ASSERT_EQ(stat("render.sh", &info), 0);
  EXPECT_NE(info.st_mode & S_IXUSR, 0u);
}

TEST_F(Batch, TheLastFrameTypedOutsideTheFramesIsTheLastOne) {
  const struct {
    const char* typed;  // nullptr: "To last frame ?" answered yes
    int lines;
  } cases[] = {{nullptr, 3}, {"\x1b", 3}, {"9", 3}, {"-1", 3}, {"2", 2}, {"1", 1}, {"0", 0}};
  animation(3, 1);
  for (const auto& c : cases) {
    yes();
    if (c.typed == nullptr) {
      yes();
    } else {
      no();
      script().key(platform::KEY_BACKSPACE);  // the frame count the answer starts with
      if (std::string(c.typed) == "\x1b")
        script().key(platform::KEY_ESCAPE);
      else
        typed(c.typed);
    }
    typed("SEQ");
    page(53);
    const std::string bat = read_file("RUN.BAT");
    EXPECT_EQ(std::count(bat.begin(), bat.end(), '\n'), c.lines) << (c.typed ? c.typed : "yes");
  }
}

TEST_F(Batch, TheCameraAndLookAtCountAndTheLight) {
  const struct {
    std::vector<uint16_t> kinds;
    const char* status;
  } cases[] = {
      {{model::SHAPE_CAMERA, model::SHAPE_CAMERA, model::SHAPE_LIGHT}, "Generate POV File From 0-To->1"},
      {{model::SHAPE_CAMERA, model::SHAPE_LOOKAT, model::SHAPE_LIGHT}, "Generate POV File From 0-To->1"},
      {{model::SHAPE_CAMERA, model::SHAPE_LIGHT}, "Before : Put the Camera and the Lookat in the Animation"},
      {{model::SHAPE_CAMERA, model::SHAPE_CAMERA, model::SHAPE_LOOKAT, model::SHAPE_LIGHT},
       "Before : Put the Camera and the Lookat in the Animation"},
      {{model::SHAPE_CAMERA, model::SHAPE_LOOKAT}, "Before Put one Light in the Animation"},
  };
  for (const auto& c : cases) {
    m->scene.shape_count = 0;
    for (uint16_t kind : c.kinds) add(kind, "Vp", {0.5f, 0.5f, 0.5f}, {0, 0, -5});
    make_frames(1);
    no();  // Generate ? when it is asked
    page(52);
    EXPECT_EQ(status(), c.status) << c.kinds.size();
  }
  EXPECT_FALSE(file_exists("RUN.BAT"));
}

TEST_F(Batch, ANameThatIsNotLettersDigitsUnderscoresOrDashesWritesNothing) {
  animation(2, 0);
  for (const char* name : {"a&b", "../x", "x.y", "a;b", "$(x)", "a|b", "\\ab", "\"a\""}) {
    yes();
    yes();
    typed(name);
    page(52);
    EXPECT_EQ(status(), std::string("Name ") + name + " refused : letters, digits, _ and - only");
  }
  yes();
  yes();
  typed("-x");
  page(52);
  EXPECT_EQ(status(), "Name -x refused : no - at its start");
  EXPECT_TRUE(pov_files().empty());
  EXPECT_FALSE(file_exists("RUN.BAT"));
  EXPECT_FALSE(file_exists("render.sh"));
  EXPECT_FALSE(file_exists("x0000.pov"));
  for (const char* name : {"A_b-", "0-9z"}) {
    yes();
    yes();
    typed(name);
    page(52);
    EXPECT_TRUE(file_exists(std::string("POV/") + name + "0002.pov")) << name;
  }
}

TEST_F(Batch, AFailedPovFileEndsTheFramesButRunBatCoversTheRange) {
  animation(2, 0);
  m->paths.set(model::POV_PATH, "GONE");
  yes();
  yes();
  typed("ANIM");
  page(52);
  EXPECT_EQ(t.backend.bells, 1);  // "\aPOV generation error : process aborded", then the redraw
  EXPECT_EQ(read_file("RUN.BAT"), "CALL POV ANIM0000\r\nCALL POV ANIM0001\r\nCALL POV ANIM0002\r\n");
  EXPECT_EQ(shape(1).translation_x, 0);
}

}  // namespace
}  // namespace tests
