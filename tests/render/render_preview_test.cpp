// The render preview command: what POV-Ray is given, what the user sees
// while it works and when it fails or is stopped, a scene it is not given,
// and with POV-Ray itself the picture and the main screen back as it was.
// A stand-in for POV-Ray is a shell script named povray first in PATH; the
// temporary folders go to a TMPDIR of the test's own, which must be empty
// again after every preview.
#include "render/render_preview.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/keyboard.h"
#include "render/povray_run.h"
#include "tests/pov/render_support.h"
#include "tests/support/child_processes.h"
#include "ui/command_codes.h"
#include "ui/status_line.h"

namespace tests {
namespace {

namespace fs = std::filesystem;

constexpr Vec RED{1, 0, 0}, BLUE{0, 0, 1};

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class RenderPreviewTest : public ModellerTest {
 protected:
  RenderPreviewTest() {
    char pattern[] = "/tmp/vexa_render_aside_XXXXXX";
    aside_ = mkdtemp(pattern);
    for (const char* sub : {"bin", "tmp", "record"}) fs::create_directory(aside_ / sub);
    for (const char* name : {"PATH", "TMPDIR"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value != nullptr, value != nullptr ? value : ""});
    }
    ::setenv("TMPDIR", (aside_ / "tmp").c_str(), 1);
    ::setenv("VEXA_TEST_RECORD", (aside_ / "record").c_str(), 1);
    m->paths.set(model::POV_PATH, "POV");
  }
  ~RenderPreviewTest() override {
    for (const Saved& s : saved_)
      if (s.set)
        ::setenv(s.name, s.value.c_str(), 1);
      else
        ::unsetenv(s.name);
    ::unsetenv("VEXA_TEST_RECORD");
    fs::remove_all(aside_);
  }

  // POV-Ray replaced by a shell script; it finds the folder for what it
  // records in $VEXA_TEST_RECORD.
  void fake_povray(const std::string& body) {
    const fs::path script = aside_ / "bin" / "povray";
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
    ::setenv("PATH", ((aside_ / "bin").string() + ":" + saved_[0].value).c_str(), 1);
  }
  void no_povray() { ::setenv("PATH", (aside_ / "bin").c_str(), 1); }
  fs::path record(const char* name) const { return aside_ / "record" / name; }
  bool temporary_folders_left() const { return !fs::is_empty(aside_ / "tmp"); }

  // A red sphere left, a blue box right, the camera looking at them, a light.
  void two_objects(bool with_light = true) {
    add(model::SHAPE_SPHERE, "Sphe1", {1.5f, 1.5f, 1.5f}, {-2.5f, 0, 0}, RED);
    add(model::SHAPE_CUBE, "Cube2", {1, 1, 1}, {2.5f, 0, 0}, BLUE);
    add(model::SHAPE_CAMERA, "Camera", {0.5f, 0.5f, 0.5f}, {0, 2, -12});
    add(model::SHAPE_LOOKAT, "Lookat", {0.5f, 0.5f, 0.5f}, {0, 0, 0});
    if (with_light) add(model::SHAPE_LIGHT, "Ligh5", {0.5f, 0.5f, 0.5f}, {5, 10, -10});
    set_list(0, with_light ? std::initializer_list<int>{1, 2, 3, 4, 5} : std::initializer_list<int>{1, 2, 3, 4});
  }
  // Runs the command until it returns, or until it waits for the user once
  // POV-Ray has ended.
  void preview() {
    script().after_program();
    run([&] { render::render_preview(*m, m->pov); });
  }
  // The working folder's names, to see that a preview writes nothing there.
  std::vector<std::string> working_files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  bool seen(const std::string& message) const {
    const auto& all = t.backend.status_seen;
    return std::find(all.begin(), all.end(), message) != all.end();
  }

 private:
  struct Saved {
    const char* name;
    bool set;
    std::string value;
  };
  fs::path aside_;
  std::vector<Saved> saved_;
};

// The file POV-Ray gets is the one the POV command 29 writes, in a folder of
// its own under TMPDIR, where POV-Ray runs with the preview's arguments.
TEST_F(RenderPreviewTest, PovRayRendersThePovCommandsFileInATemporaryFolder) {
  fake_povray(
      "printf '%s\\n' \"$@\" > \"$VEXA_TEST_RECORD/arguments\"\n"
      "pwd > \"$VEXA_TEST_RECORD/folder\"\n"
      "cp preview.pov \"$VEXA_TEST_RECORD/\"\n"
      "echo 'File '\\''preview.pov'\\'' line 3: Parse Error: Expected '\\''object'\\'', } found instead' >&2\n"
      "exit 1");
  two_objects();
  const std::vector<std::string> before = working_files();
  preview();
  EXPECT_EQ(status(), "POV-Ray : line 3: Parse Error: Expected 'object', } found instead");
  std::string arguments;
  for (const std::string& a : render::povray_arguments()) arguments += a + "\n";
  EXPECT_EQ(read_all(record("arguments")), arguments);
  EXPECT_EQ(arguments, "+Ipreview.pov\n+Opreview.ppm\n+FP\n+W320\n+H200\n-D\n-P\n+MV1.0\n");
  EXPECT_EQ(fs::path(read_all(record("folder"))).parent_path(), fs::path(std::getenv("TMPDIR")));
  EXPECT_FALSE(temporary_folders_left());
  EXPECT_EQ(working_files(), before);
  // The writer's running box is as it was: the user's file, written now,
  // is the file the preview rendered.
  write(ui::CODE_POV);
  EXPECT_EQ(read_all(record("preview.pov")), read_file("SCENE.POV"));
}

TEST_F(RenderPreviewTest, TheStatusLineShowsPovRaysProgress) {
  fake_povray(
      "printf '==== [Parsing...] ====\\n' >&2; sleep 0.3\n"
      "printf 'Rendered 32000 of 64000 pixels (50%%)\\r' >&2; sleep 0.3\n"
      "printf 'Rendered 64000 of 64000 pixels (100%%)\\r' >&2");
  two_objects();
  t.backend.record_status = true;
  preview();
  EXPECT_TRUE(seen("POV-Ray : starting  (ESC to stop)"));
  EXPECT_TRUE(seen("POV-Ray : Parsing...  (ESC to stop)"));
  EXPECT_TRUE(seen("POV-Ray : Rendered 32000 of 64000 pixels (50%)  (ESC to stop)"));
  // It ended well but left no picture.
  EXPECT_EQ(status(), "POV-Ray : no picture");
  EXPECT_FALSE(temporary_folders_left());
}

TEST_F(RenderPreviewTest, EscapeStopsPovRayAndLeavesNothingBehind) {
  fake_povray("exec sleep 30");
  two_objects();
  script().key(platform::KEY_ESCAPE);
  preview();
  EXPECT_EQ(status(), "Render preview stopped");
  EXPECT_EQ(child_processes(), 0);
  EXPECT_FALSE(temporary_folders_left());
  EXPECT_EQ(m->vga.mode(), platform::VideoMode::Colour16);
}

TEST_F(RenderPreviewTest, WithoutPovRayTheMessageSaysWhy) {
  no_povray();
  two_objects();
  preview();
  EXPECT_EQ(status(), "Cannot start povray : No such file or directory");
  EXPECT_FALSE(temporary_folders_left());
}

// A POV-Ray that ends badly without a word still says how it ended.
TEST_F(RenderPreviewTest, APovRayThatEndsWithoutAWordSaysHow) {
  const struct {
    const char* body;
    const char* status;
  } cases[] = {
      {"exit 3", "POV-Ray : ended with status 3"},
      {"kill -SEGV $$", "POV-Ray : ended by signal 11 (Segmentation fault)"},
      {"kill -KILL $$", "POV-Ray : ended by signal 9 (Killed)"},
  };
  two_objects();
  for (const auto& c : cases) {
    fake_povray(c.body);
    preview();
    EXPECT_EQ(status(), c.status) << c.body;
    EXPECT_FALSE(temporary_folders_left()) << c.body;
  }
}

// The writer's own messages, with their waits, and no render.
TEST_F(RenderPreviewTest, AScenePovRayCannotRenderAsMeantGetsTheWritersMessagesAndNoRender) {
  fake_povray("touch \"$VEXA_TEST_RECORD/ran\"");
  two_objects(false);
  t.backend.record_status = true;
  script().key('a');
  preview();
  EXPECT_TRUE(seen("No Light definition found (Press a key)"));
  EXPECT_EQ(status(), "No render preview : the scene is not ready for POV-Ray");
  EXPECT_FALSE(fs::exists(record("ran")));
  EXPECT_FALSE(temporary_folders_left());
}

// The user's own textures: "user.inc" of the POV path goes beside the scene.
TEST_F(RenderPreviewTest, TheUsersIncludeGoesBesideTheScene) {
  fake_povray("cp user.inc \"$VEXA_TEST_RECORD/\"; exit 1");
  write_file("POV/user.inc", "#declare Mine = texture { pigment { color red 1 } }\r\n");
  two_objects();
  preview();
  EXPECT_EQ(read_all(record("user.inc")), "#declare Mine = texture { pigment { color red 1 } }\r\n");
  // Without one in the POV path, the one beside the modeller.
  fs::remove(fs::path(folder) / "POV" / "user.inc");
  write_file("user.inc", "#declare Here = texture { pigment { color blue 1 } }\r\n");
  preview();
  EXPECT_EQ(read_all(record("user.inc")), "#declare Here = texture { pigment { color blue 1 } }\r\n");
}

class RenderPreviewWithPovRay : public RenderPreviewTest {
 protected:
  void SetUp() override {
    if (!povray_installed()) GTEST_SKIP() << "povray is not installed (Debian package povray): no preview checked";
  }
};

// The red and the blue pixels of a picture.
struct Regions {
  std::vector<bool> red, blue;
};
Regions regions(int width, int height, const std::function<Rgb(int, int)>& at) {
  Regions r;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = at(x, y);
      r.red.push_back(c.r > 40 && c.r > 2 * std::max(c.g, c.b));
      r.blue.push_back(c.b > 40 && c.b > 2 * std::max(c.r, c.g));
    }
  return r;
}
// Intersection over union, and the size of the first.
float overlap(const std::vector<bool>& a, const std::vector<bool>& b, int& count) {
  int both = 0, either = 0;
  count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) both += a[i] && b[i], either += a[i] || b[i], count += a[i];
  return either == 0 ? 0.0f : float(both) / float(either);
}

TEST_F(RenderPreviewWithPovRay, ThePictureShowsTheObjectsWherePovRayPutsThem) {
  two_objects();
  // The picture waits for a key or a click; the session ends there.
  preview();
  ASSERT_EQ(m->vga.mode(), platform::VideoMode::Colour256);
  const Regions shown = regions(320, 200, [&](int x, int y) {
    const std::array<uint8_t, 3> dac = m->vga.dac_entry(m->vga.get_pixel(x, y));
    return Rgb{dac[0] << 2 | dac[0] >> 4, dac[1] << 2 | dac[1] >> 4, dac[2] << 2 | dac[2] >> 4};
  });
  write(ui::CODE_POV);
  fs::rename(fs::path(folder) / "SCENE.POV", fs::path(folder) / "scene.pov");
  const Render reference = render(folder, "scene", 320, 200);
  ASSERT_TRUE(reference.ok()) << reference.log;
  const Regions rendered = regions(320, 200, [&](int x, int y) { return reference.picture.at(x, y); });
  int red = 0, blue = 0;
  EXPECT_GT(overlap(shown.red, rendered.red, red), 0.9f);
  EXPECT_GT(overlap(shown.blue, rendered.blue, blue), 0.9f);
  EXPECT_GT(red, 2000);
  EXPECT_GT(blue, 1000);
}

TEST_F(RenderPreviewWithPovRay, AClickBringsBackTheMainScreenAsItWas) {
  two_objects();
  ui::show_status(*m, "%s", "the status line as it stood");
  m->vga.set_dac_entry(5, 1, 2, 3);
  m->mouse.move_to(600, 300);
  const std::vector<uint8_t> pixels = m->vga.pixels();
  const std::array<uint8_t, 768> dac = m->vga.dac();
  const pov::RunningBox box = m->pov.running_box;
  const std::vector<std::string> files = working_files();
  script().after_program().move(5, 5).press().release();
  preview();
  EXPECT_EQ(m->vga.mode(), platform::VideoMode::Colour16);
  EXPECT_TRUE(m->vga.pixels() == pixels);
  EXPECT_EQ(m->vga.dac(), dac);
  EXPECT_EQ(m->mouse.x(), 600);
  EXPECT_EQ(m->mouse.y(), 300);
  EXPECT_EQ(m->pov.running_box.box, box.box);
  EXPECT_EQ(m->pov.running_box.empty, box.empty);
  EXPECT_EQ(working_files(), files);
  EXPECT_FALSE(temporary_folders_left());
  EXPECT_EQ(child_processes(), 0);
}

}  // namespace
}  // namespace tests
