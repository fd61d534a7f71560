// render.sh run for real: POV-Ray 3.7 renders every frame of a batch where
// its frame put the sphere, on every core through GNU parallel or one at a
// time without it, on the hosts of a host file, and refuses numbers that are
// not numbers. Skipped without povray.
#include "animation/render_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/animation/animation_fixture.h"
#include "tests/pov/render_support.h"
#include "tests/support/png_picture.h"

namespace tests {
namespace {

constexpr Vec RED{1, 0, 0};
constexpr float PLACES[] = {-3, 0, 3};  // the sphere's x in frames 0, 1, 2
const std::string SMALL = "WIDTH=160 HEIGHT=120 QUALITY=0 ANTIALIAS= ";

bool installed(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

class RenderScript : public AnimationTest {
 protected:
  void SetUp() override {
    if (!installed("povray")) GTEST_SKIP() << "povray is not installed (Debian package povray): render.sh not run";
    add(model::SHAPE_SPHERE, "Sphe0", {1, 1, 1}, {0, 0, 0}, RED);
    set_list(0, {1});
    add_viewpoint();
    m->frames.recorded_shape_count = m->scene.shape_count;
    for (int f = 0; f < 3; ++f) {
      shape(1).translation_x = PLACES[f];
      ASSERT_EQ(files::write_frame(*m, f), 1);
    }
    m->frames.frame_count = 2;
    shape(1).translation_x = PLACES[0];  // frame 0 is current
    yes();                               // Generate ?
    yes();                               // To last frame ?
    typed("BALL");
    page(52);
    ASSERT_TRUE(file_exists("render.sh"));
  }
  // Runs `command` in the test's folder; its exit status, and what it wrote
  // in `output`.
  int shell(const std::string& command) {
    const int raw = std::system(("cd '" + folder + "' && " + command + " >run.log 2>&1").c_str());
    output = read_file("run.log");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  // Every frame's picture shows the sphere where its frame put it.
  void expect_frames(const std::string& pov_folder = "POV") {
    for (int f = 0; f < 3; ++f) {
      const std::string png = pov_folder + "/BALL000" + std::to_string(f) + ".png";
      const Png shot = load_png(folder + "/" + png);
      ASSERT_EQ(shot.width, RENDER_WIDTH) << png;
      ASSERT_EQ(shot.height, RENDER_HEIGHT) << png;
      const Picture picture{shot.width, shot.height, shot.rgb};
      expect_object(picture, Projection({0, 0, -20}, {0, 0, 0}), flat(RED), {PLACES[f], 0, 0}, {1, 1, 1}, png.c_str());
    }
  }
  // A folder of the test holding only the tools the script needs, and a
  // `povray` of our own before the real one.
  std::string tools_without_parallel() {
    make_directory("bare");
    shell("for t in dirname rm cat povray; do ln -s \"$(command -v $t)\" bare/$t; done");
    return folder + "/bare";
  }

  // A folder of the test holding every program of the PATH but those named
  // (as "povray|ffmpeg"), the first of each name in the PATH's order.
  std::string tools_without(const std::string& names) {
    make_directory("some");
    shell("for d in $(echo \"$PATH\" | tr : ' '); do for t in \"$d\"/*; do echo \"$t\"; done; done | grep -vE '/(" +
          names + ")$' | xargs -d '\\n' ln -s -t some 2>/dev/null; true");
    return folder + "/some";
  }

  std::string output;
};

TEST_F(RenderScript, EachFrameShowsTheSphereWhereItsFramePutIt) {
  ASSERT_EQ(shell(SMALL + "./render.sh"), 0) << output;
  expect_frames();
  // The video, when ffmpeg is there to make it.
  if (installed("ffmpeg")) {
    EXPECT_GT(read_file("POV/BALL.mp4").size(), 0u) << output;
    EXPECT_NE(output.find("render.sh: the video is POV/BALL.mp4"), std::string::npos) << output;
  }
}

TEST_F(RenderScript, WithoutParallelTheFramesRenderOneAtATime) {
  ASSERT_EQ(shell("PATH='" + tools_without_parallel() + "' " + SMALL + "./render.sh"), 0) << output;
  EXPECT_NE(output.find("render.sh: GNU parallel is not installed (package parallel): rendering one frame at a time"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("render.sh: ffmpeg is not installed (package ffmpeg): the frames are not joined into BALL.mp4"),
            std::string::npos)
      << output;
  expect_frames();
}

TEST_F(RenderScript, WithParallelTheFramesRenderAtTheSameTime) {
  if (!installed("parallel")) GTEST_SKIP() << "GNU parallel is not installed (Debian package parallel)";
  // A povray that notes when it starts and ends, taking a second longer.
  make_directory("slow");
  write_file("slow/povray", "#!/bin/sh\necho start $(date +%s%N) >>\"" + folder +
                                "/times\"\nsleep 1\n\"$REAL_POVRAY\" \"$@\"\nstatus=$?\necho end $(date +%s%N) >>\"" +
                                folder + "/times\"\nexit $status\n");
  ASSERT_EQ(shell("chmod +x slow/povray && REAL_POVRAY=$(command -v povray) PATH=\"$PWD/slow:$PATH\" " + SMALL +
                  "./render.sh"),
            0)
      << output;
  std::istringstream times(read_file("times"));
  std::vector<long long> starts, ends;
  std::string what;
  long long ns = 0;
  while (times >> what >> ns) (what == "start" ? starts : ends).push_back(ns);
  ASSERT_EQ(starts.size(), 3u);
  ASSERT_EQ(ends.size(), 3u);
  EXPECT_LT(*std::max_element(starts.begin(), starts.end()), *std::min_element(ends.begin(), ends.end()))
      << "a frame started only after another had ended";
  expect_frames();
}

TEST_F(RenderScript, AHostFileSendsTheFramesToItsHosts) {
  if (!installed("parallel")) GTEST_SKIP() << "GNU parallel is not installed (Debian package parallel)";
  write_file("hosts", ":\n");  // this machine, as GNU parallel names it
  ASSERT_EQ(shell(SMALL + "./render.sh hosts"), 0) << output;
  expect_frames();
  ASSERT_EQ(shell("rm POV/*.png && COPY=1 " + SMALL + "./render.sh hosts"), 0) << output;
  expect_frames();
  EXPECT_EQ(shell(SMALL + "./render.sh no-such-file"), 2);
  EXPECT_NE(output.find("render.sh: cannot read the host file no-such-file"), std::string::npos) << output;
}

TEST_F(RenderScript, HostsWithPovRayRenderAFolderWithBlanksWhereThisMachineHasNone) {
  if (!installed("parallel")) GTEST_SKIP() << "GNU parallel is not installed (Debian package parallel)";
  // The batch in a folder whose path has blanks; the host is reached through
  // an ssh of the test that runs the command here, with POV-Ray on its PATH.
  ASSERT_EQ(shell("mkdir 'my work' && mv render.sh POV 'my work'/"), 0) << output;
  write_file("ssh/ssh", std::string("#!/bin/sh\n") +
                            "while [ $# -gt 0 ]; do case $1 in -o|-l|-p|-S) shift 2 ;; -*) shift ;; *) break ;; esac; "
                            "done\nshift\n[ \"$1\" = -- ] && shift\nPATH='" +
                            std::getenv("PATH") + "' exec bash -c \"$*\"\n");
  write_file("my work/far hosts", "3/renderer\n");  // three at a time: no probe of its cores
  const std::string here = "PATH='" + tools_without("povray|ffmpeg") + "' ";
  // Without SHELL (as under cron) the hosts must still render.
  ASSERT_EQ(shell("chmod +x ssh/ssh && unset SHELL && PARALLEL_SSH=\"$PWD/ssh/ssh\" " + here + SMALL +
                  "'my work/render.sh' 'my work/far hosts'"),
            0)
      << output;
  expect_frames("my work/POV");
  // Without a host file this machine renders, and says what it lacks.
  EXPECT_EQ(shell(here + "'my work/render.sh'"), 1);
  EXPECT_NE(output.find("render.sh: POV-Ray is not installed (package povray)"), std::string::npos) << output;
}

TEST_F(RenderScript, ABatchWithoutFramesSaysSo) {
  // The last frame typed before the current one: no POV file, no frame.
  write_file("empty.sh", animation::render_script_text("BALL", 2, 1, "POV"));
  EXPECT_EQ(shell("sh empty.sh"), 1);
  EXPECT_NE(output.find("render.sh: no frame to render: the batch ended before its first frame 2"), std::string::npos)
      << output;
}

TEST_F(RenderScript, NumbersThatAreNotNumbersAreRefusedBeforeAnythingRuns) {
  for (const char* setting :
       {"WIDTH='1;touch x'", "HEIGHT=12x", "QUALITY=-1", "RATE=1e3", "COPY=yes", "ANTIALIAS='0.3 +Ifoo'"}) {
    EXPECT_EQ(shell(std::string(setting) + " ./render.sh"), 2) << setting;
    EXPECT_NE(output.find("render.sh: "), std::string::npos) << setting;
  }
  EXPECT_FALSE(file_exists("x"));
  EXPECT_FALSE(file_exists("POV/BALL0000.png"));
}

}  // namespace
}  // namespace tests
