// Runs every scenario folder: the program as vexa-replay runs it, in a fresh
// copy of data/, and when the script has run out the checks of expect.txt
// on the live modeller and its screen. Shots land in the build folder
// (scenario_shots/NAME/) for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "app/icon_centre.h"
#include "platform/machine.h"
#include "platform/replay/replay_backend.h"
#include "scenario_checks.h"
#include "shell/modeller.h"
#include "shell/program.h"
#include "tests/support/png_picture.h"

namespace {

namespace fs = std::filesystem;

// Passes everything to the replay, and evaluates the checks at the moment the
// script runs out, while the modeller still exists.
class CheckingBackend final : public platform::Backend {
 public:
  CheckingBackend(platform::replay::ReplayBackend& replay, const std::vector<scenario::Check>& checks)
      : replay_(replay), checks_(checks) {}

  void present(const platform::Screen& screen) override { replay_.present(screen); }
  void pump(platform::Poll what, platform::InputSink& sink) override {
    try {
      replay_.pump(what, sink);
    } catch (const platform::SessionEnded&) {
      if (replay_.ran_out() && modeller && !evaluated) {
        failures = scenario::evaluate(*modeller, checks_);
        evaluated = true;
      }
      throw;
    }
  }
  uint32_t now_ms() override { return replay_.now_ms(); }
  void idle(platform::Poll what) override { replay_.idle(what); }
  void idle_while_program_runs(platform::Poll what) override { replay_.idle_while_program_runs(what); }
  void console(std::string_view text) override { replay_.console(text); }

  shell::Modeller* modeller = nullptr;
  bool evaluated = false;
  std::vector<std::string> failures;

 private:
  platform::replay::ReplayBackend& replay_;
  const std::vector<scenario::Check>& checks_;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "" for the same bytes, otherwise the first line where they part.
std::string first_difference(const std::string& a, const std::string& b) {
  if (a == b) return "";
  std::istringstream in_a(a), in_b(b);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
    const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
    if (!more_a || !more_b || line_a != line_b)
      return "line " + std::to_string(line) + ": \"" + (more_a ? line_a : "(end)") + "\" against \"" +
             (more_b ? line_b : "(end)") + "\"";
  }
}

std::vector<std::string> scenario_names() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(SCENARIO_DIR))
    if (entry.is_directory() && fs::exists(entry.path() / "script.txt"))
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The data folder; VEXA_SCENARIO_DATA names another one (a data set being
// made) for a run by hand.
fs::path data_dir() {
  const char* other = std::getenv("VEXA_SCENARIO_DATA");
  return other && *other ? fs::path(other) : fs::path(DATA_DIR);
}

bool povray_installed() { return std::system("command -v povray >/dev/null 2>&1") == 0; }

struct Picture {
  int width = 0, height = 0;
  std::string rgb;
  const char* at(int x, int y) const { return rgb.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3; }
  // Only the background shows in the top-left corner.
  bool object(int x, int y) const { return std::memcmp(at(x, y), at(0, 0), 3) != 0; }
  int step(int x, int y, int x2, int y2) const {
    int most = 0;
    for (int c = 0; c < 3; ++c)
      most =
          std::max(most, std::abs(static_cast<unsigned char>(at(x, y)[c]) - static_cast<unsigned char>(at(x2, y2)[c])));
    return most;
  }
};

// Renders `pov` (in the current folder) at the size and quality into
// `picture`; the reason when it gives none.
std::optional<std::string> render_picture(const std::string& pov, int wanted_width, int wanted_height, int quality,
                                          Picture& picture) {
  const std::string ppm = pov + ".ppm";
  const std::string command = "povray +I" + pov + " +O" + ppm + " +FP +W" + std::to_string(wanted_width) + " +H" +
                              std::to_string(wanted_height) + " -D +MV1.0 +Q" + std::to_string(quality) +
                              " -GD -GR -GS >" + pov + ".log 2>&1";
  if (std::system(command.c_str()) != 0) return "povray failed:\n" + read_file(pov + ".log");
  std::istringstream in(read_file(ppm));
  // The header's fields, past the comment lines POV-Ray puts among them.
  auto field = [&in]() {
    std::string word;
    while (in >> word && word[0] == '#') std::getline(in, word);
    return word;
  };
  std::string magic = field();
  int width = std::atoi(field().c_str()), height = std::atoi(field().c_str());
  if (field() != "255") return "not an 8-bit picture";
  in.get();
  std::string pixels((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (magic != "P6" || width <= 0 || height <= 0 || pixels.size() < std::size_t(width) * std::size_t(height) * 3)
    return "povray wrote no picture";
  picture = {width, height, std::move(pixels)};
  return std::nullopt;
}

// The centres of the separate objects of a picture: its 4-connected regions
// of object pixels, but for specks of fewer than 4 pixels at an edge.
std::vector<std::pair<float, float>> object_centres(const Picture& p) {
  std::vector<std::pair<float, float>> centres;
  std::vector<bool> seen(std::size_t(p.width) * std::size_t(p.height), false);
  auto index = [&p](int x, int y) { return std::size_t(y) * std::size_t(p.width) + std::size_t(x); };
  for (int y0 = 0; y0 < p.height; ++y0)
    for (int x0 = 0; x0 < p.width; ++x0) {
      if (seen[index(x0, y0)] || !p.object(x0, y0)) continue;
      seen[index(x0, y0)] = true;
      std::vector<std::pair<int, int>> stack{{x0, y0}};
      double sx = 0, sy = 0;
      int count = 0;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        sx += x + 0.5, sy += y + 0.5, ++count;
        for (const auto& [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
          if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height || seen[index(nx, ny)] || !p.object(nx, ny)) continue;
          seen[index(nx, ny)] = true;
          stack.push_back({nx, ny});
        }
      }
      if (count >= 4) centres.push_back({float(sx / count), float(sy / count)});
    }
  return centres;
}

// Renders `pov` flat at 160 x 120: `count` separate objects around the
// centre of the picture (the camera looks at the origin), no two neighbours
// much further apart than the others, and the centre itself uncovered.
std::optional<std::string> renders_ring(const std::string& pov, long count) {
  Picture p;
  if (std::optional<std::string> failure = render_picture(pov, 160, 120, 0, p)) return failure;
  const std::vector<std::pair<float, float>> centres = object_centres(p);
  if (long(centres.size()) != count) return std::to_string(centres.size()) + " objects";
  if (p.object(p.width / 2, p.height / 2)) return "the centre is covered";
  float mx = 0, my = 0;
  for (const auto& [x, y] : centres) mx += x / float(count), my += y / float(count);
  if (std::abs(mx - float(p.width) / 2) > 0.05f * float(p.width) ||
      std::abs(my - float(p.height) / 2) > 0.1f * float(p.height))
    return "the objects do not stand around the centre";
  std::vector<float> angles;
  for (const auto& [x, y] : centres) angles.push_back(std::atan2(y - my, x - mx));
  std::sort(angles.begin(), angles.end());
  const float turn = 2 * float(M_PI), even = turn / float(count);
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const float gap = i + 1 < angles.size() ? angles[i + 1] - angles[i] : angles[0] + turn - angles[i];
    if (gap > 1.5f * even) return "a gap of " + std::to_string(gap) + " radians in the ring";
  }
  return std::nullopt;
}

// Renders `pov` flat at 80 x 60 and tells whether the centre pixel differs
// from the background.
std::optional<std::string> centre_is_covered(const std::string& pov, bool& covered) {
  Picture p;
  if (std::optional<std::string> failure = render_picture(pov, 80, 60, 0, p)) return failure;
  covered = p.object(p.width / 2, p.height / 2);
  return std::nullopt;
}

// Renders `pov` with its lights and no shadows (a smooth triangle's shadow
// still follows its flat face): the objects' box must centre on the picture,
// where the camera looks, and inside it the shading must change by less
// than a facet's step from one pixel to the next along each row. Flat
// facets of a 20-degree sweep step by 30 to 80 levels at this size; smooth
// triangles by about 15 at most.
std::optional<std::string> renders_smooth(const std::string& pov) {
  constexpr int WIDTH = 320, HEIGHT = 240, CENTRE_SLACK = 4, MOST_STEP = 24, EDGE = 2;
  Picture p;
  if (std::optional<std::string> failure = render_picture(pov, WIDTH, HEIGHT, 3, p)) return failure;
  int x1 = WIDTH, x2 = -1, y1 = HEIGHT, y2 = -1;
  for (int y = 0; y < HEIGHT; ++y)
    for (int x = 0; x < WIDTH; ++x)
      if (p.object(x, y)) x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
  if (x2 < 0) return "nothing in the picture";
  if (std::abs(x1 + x2 - WIDTH) > 2 * CENTRE_SLACK || std::abs(y1 + y2 - HEIGHT) > 2 * CENTRE_SLACK)
    return "the objects' box (" + std::to_string(x1) + ", " + std::to_string(y1) + ")-(" + std::to_string(x2) + ", " +
           std::to_string(y2) + ") is not centred";
  for (int y = y1; y <= y2; ++y)
    for (int x = x1 + EDGE; x + 1 + EDGE <= x2; ++x) {
      bool inside = true;
      for (int dx = -EDGE; dx <= EDGE + 1 && inside; ++dx) inside = p.object(x + dx, y);
      if (inside && p.step(x, y, x + 1, y) > MOST_STEP)
        return "a step of " + std::to_string(p.step(x, y, x + 1, y)) + " at (" + std::to_string(x) + ", " +
               std::to_string(y) + "): facets show";
    }
  return std::nullopt;
}

// Runs the converter in the current folder; the reason when it fails.
std::optional<std::string> convert(const scenario::Check& c) {
#ifdef VEXA2POV
  const std::string command = std::string("'") + VEXA2POV + "' " + c.expected + " " + c.name + " " + c.options + " >" +
                              c.name + ".convert.log 2>&1";
  if (std::system(command.c_str()) != 0) return "vexa2pov failed:\n" + read_file(c.name + ".convert.log");
  return std::nullopt;
#else
  (void)c;
  return std::nullopt;
#endif
}

#ifdef VEXA2POV
constexpr bool CONVERTER_BUILT = true;
#else
constexpr bool CONVERTER_BUILT = false;
#endif

// The centre of the object pixels of a PNG picture (those whose colour is
// not the top-left pixel's); the reason when there are none.
std::optional<std::string> spot(const fs::path& png, float& x, float& y) {
  const tests::Png shot = tests::load_png(png.string());
  if (shot.width == 0) return "no picture " + png.string();
  const Picture p{shot.width, shot.height, std::string(shot.rgb.begin(), shot.rgb.end())};
  double sx = 0, sy = 0;
  long count = 0;
  for (int py = 0; py < p.height; ++py)
    for (int px = 0; px < p.width; ++px)
      if (p.object(px, py)) sx += px, sy += py, ++count;
  if (count == 0) return "nothing but the background in " + png.string();
  x = static_cast<float>(sx / static_cast<double>(count));
  y = static_cast<float>(sy / static_cast<double>(count));
  return std::nullopt;
}

// The red and the blue regions of a shot of the render preview against
// those of POV-Ray's own picture of the file (flat, at the preview's size):
// each region large, and the two alike (intersection over union).
std::optional<std::string> same_regions(const std::string& shot_file, const std::string& pov) {
  constexpr float LEAST_OVERLAP = 0.9f;
  constexpr long LEAST_PIXELS = 500;
  const tests::Png shot = tests::load_png(shot_file);
  if (shot.width != 320 || shot.height != 200) return "no 320 x 200 shot " + shot_file;
  Picture rendered;
  if (std::optional<std::string> failure = render_picture(pov, 320, 200, 0, rendered)) return failure;
  const Picture shown{shot.width, shot.height, std::string(shot.rgb.begin(), shot.rgb.end())};
  for (const int channel : {0, 2}) {
    const char* what = channel == 0 ? "red" : "blue";
    // The channel well above both others.
    auto of = [channel](const Picture& p, int x, int y) {
      const auto* c = reinterpret_cast<const unsigned char*>(p.at(x, y));
      const int others = std::max(c[1], c[2 - channel]);
      return c[channel] > 40 && c[channel] > 2 * others;
    };
    long both = 0, either = 0, in_shot = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 320; ++x) {
        const bool a = of(shown, x, y), b = of(rendered, x, y);
        both += a && b, either += a || b, in_shot += a;
      }
    if (in_shot < LEAST_PIXELS) return std::string("hardly any ") + what + " in the shot";
    const float overlap = either == 0 ? 0.0f : float(both) / float(either);
    if (overlap < LEAST_OVERLAP)
      return std::string("the ") + what + " regions overlap by " + std::to_string(overlap) + " only";
  }
  return std::nullopt;
}

class Scenario : public ::testing::TestWithParam<std::string> {};

TEST_P(Scenario, RunsAndChecks) {
  if (!fs::exists(data_dir() / "VEXA.$$$")) GTEST_SKIP() << "data/ has no icon table yet";
  const std::string name = GetParam();
  const fs::path folder = fs::path(SCENARIO_DIR) / name;

  std::vector<scenario::Check> checks;
  std::optional<std::string> error = scenario::parse_checks(read_file(folder / "expect.txt"), checks);
  ASSERT_FALSE(error) << *error;
  for (const scenario::Check& c : checks)
    if (c.kind == "needs" && !fs::exists(data_dir() / c.expected))
      GTEST_SKIP() << "data/ has no " << c.expected << " yet";
  platform::replay::Script script;
  error = platform::replay::load_script((folder / "script.txt").string(), script);
  ASSERT_FALSE(error) << *error;

  const fs::path work = fs::temp_directory_path() / ("vexa_scenario_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::copy(data_dir(), work, fs::copy_options::recursive);
  if (fs::exists(folder / "files"))
    fs::copy(folder / "files", work, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path previous = fs::current_path();
  fs::current_path(work);
  // The modeller's temporary folders go to a folder of the scenario's own,
  // which the checks look into.
  const fs::path temporary = work.string() + "_tmp";
  fs::remove_all(temporary);
  fs::create_directories(temporary);
  const char* tmpdir = std::getenv("TMPDIR");
  const std::string previous_tmpdir = tmpdir != nullptr ? tmpdir : "";
  ::setenv("TMPDIR", temporary.c_str(), 1);

  platform::replay::ReplayBackend replay(std::move(script));
  CheckingBackend backend(replay, checks);
  platform::Machine machine(backend);
  replay.attach(machine);
  int status = -1;
  std::string script_error;
  try {
    status = shell::run_program(machine, [&](shell::Modeller& m) {
      backend.modeller = &m;
      replay.set_icon_lookup([&m](int code) { return app::icon_centre(m.icons, code); });
    });
  } catch (const platform::replay::ScriptError& e) {
    script_error = e.message;
    status = e.status;
  } catch (const platform::SessionEnded& e) {
    status = e.status;
  }
  replay.set_icon_lookup(nullptr);
  if (tmpdir != nullptr)
    ::setenv("TMPDIR", previous_tmpdir.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  fs::remove_all(temporary);

  fs::current_path(previous);
  const fs::path shots = fs::path("scenario_shots") / name;
  fs::remove_all(shots);
  fs::create_directories(shots);
  for (const auto& entry : fs::directory_iterator(work))
    if (entry.path().extension() == ".png") fs::copy_file(entry.path(), shots / entry.path().filename());

  EXPECT_EQ(script_error, "");
  for (const scenario::Check& c : checks) {
    if (c.kind == "status") {
      EXPECT_EQ(std::to_string(status), c.expected) << "line " << c.line;
    }
    if (c.kind == "file") {
      EXPECT_TRUE(fs::exists(work / c.expected)) << "line " << c.line << ": no file " << c.expected;
    }
    if (c.kind == "same-file") {
      EXPECT_EQ(first_difference(read_file(work / c.name), read_file(work / c.expected)), "")
          << "line " << c.line << ": " << c.name << " and " << c.expected << " differ";
    }
    if (c.kind == "bytes") {
      EXPECT_EQ(fs::exists(work / c.name) ? std::to_string(fs::file_size(work / c.name)) : "no file", c.expected)
          << "line " << c.line << ": the size of " << c.name;
    }
    if (c.kind == "convert" && CONVERTER_BUILT) {
      fs::current_path(work);
      std::optional<std::string> failure = convert(c);
      fs::current_path(previous);
      EXPECT_FALSE(failure) << "line " << c.line << ": " << failure.value_or("");
    }
    if (c.kind == "smooth" && CONVERTER_BUILT && povray_installed()) {
      fs::current_path(work);
      std::optional<std::string> failure = renders_smooth(c.expected);
      fs::current_path(previous);
      const fs::path ppm = work / (c.expected + ".ppm");
      if (fs::exists(ppm)) fs::copy_file(ppm, shots / (fs::path(c.expected).filename().string() + ".ppm"));
      EXPECT_FALSE(failure) << "line " << c.line << ": " << failure.value_or("");
    }
    if (c.kind == "ring" && povray_installed()) {
      fs::current_path(work);
      std::optional<std::string> failure = renders_ring(c.expected, c.least);
      fs::current_path(previous);
      if (fs::exists(work / (c.expected + ".ppm")))
        fs::copy_file(work / (c.expected + ".ppm"), shots / (c.expected + ".ppm"));
      EXPECT_FALSE(failure) << "line " << c.line << ": " << failure.value_or("");
    }
    if (c.kind == "render" && povray_installed()) {
      fs::current_path(work);
      bool covered = false;
      std::optional<std::string> failure = centre_is_covered(c.expected, covered);
      fs::current_path(previous);
      if (fs::exists(work / (c.expected + ".ppm")))
        fs::copy_file(work / (c.expected + ".ppm"), shots / (c.expected + ".ppm"));
      EXPECT_FALSE(failure) << "line " << c.line << ": " << failure.value_or("");
      EXPECT_TRUE(covered) << "line " << c.line << ": nothing at the centre of the picture of " << c.expected;
    }
    if (c.kind == "run-script" && povray_installed()) {
      const std::string command =
          "cd '" + work.string() + "' &&" + c.name + " ./" + c.expected + " >" + c.expected + ".log 2>&1";
      const int raw = std::system(command.c_str());
      EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "line " << c.line << ": " << c.expected << " failed:\n"
                                                           << read_file(work / (c.expected + ".log"));
    }
    if (c.kind == "preview" && povray_installed()) {
      fs::current_path(work);
      std::optional<std::string> failure = same_regions(c.name, c.expected);
      fs::current_path(previous);
      const fs::path ppm = work / (c.expected + ".ppm");
      if (fs::exists(ppm)) fs::copy_file(ppm, shots / ppm.filename());
      EXPECT_FALSE(failure) << "line " << c.line << ": " << failure.value_or("");
    }
    if (c.kind == "spot" && povray_installed()) {
      float x = 0, y = 0;
      std::optional<std::string> failure = spot(work / c.expected, x, y);
      if (fs::exists(work / c.expected)) fs::copy_file(work / c.expected, shots / c.expected);
      ASSERT_FALSE(failure) << "line " << c.line << ": " << *failure;
      EXPECT_NEAR(x, c.box[0], c.tolerance) << "line " << c.line << ": " << c.expected;
      EXPECT_NEAR(y, c.box[1], c.tolerance) << "line " << c.line << ": " << c.expected;
    }
  }
  if (status == 0) {
    EXPECT_TRUE(backend.evaluated) << "the script did not run out";
  }
  for (const std::string& failure : backend.failures) ADD_FAILURE() << failure;
  fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Replay, Scenario, ::testing::ValuesIn(scenario_names()),
                         [](const auto& info) { return info.param; });

}  // namespace
