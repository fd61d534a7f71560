// Runs every scenario folder: the program as vexa-replay runs it, in a fresh
// copy of data/, and when the script has run out the checks of expect.txt
// on the live modeller and its screen. Shots land in the build folder
// (scenario_shots/NAME/) for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/icon_centre.h"
#include "platform/machine.h"
#include "platform/replay/replay_backend.h"
#include "scenario_checks.h"
#include "shell/modeller.h"
#include "shell/program.h"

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

// Renders `pov` (in the current folder) flat at 80 x 60 and tells whether the
// centre pixel differs from the top-left corner, where only the background
// shows; the reason when it cannot tell.
std::optional<std::string> centre_is_covered(const std::string& pov, bool& covered) {
  const std::string ppm = pov + ".ppm";
  const std::string command =
      "povray +I" + pov + " +O" + ppm + " +FP +W80 +H60 -D +MV1.0 +Q0 -GD -GR -GS >" + pov + ".log 2>&1";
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
  std::size_t centre = (std::size_t(height / 2) * std::size_t(width) + std::size_t(width / 2)) * 3;
  covered = pixels.compare(centre, 3, pixels, 0, 3) != 0;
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
  const fs::path previous = fs::current_path();
  fs::current_path(work);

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
