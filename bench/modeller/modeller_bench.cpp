// The modeller's own benchmark: the program headless on the test machine
// (a virtual clock, scripted input, no window), started up as it starts on
// the copied data files, with a scene made through its own commands. Prints
// the median time of a full redraw, a fast redraw from the fast-draw cache, a
// pick, one pointer move of a drag and a POV write.
//
//   bench_modeller DATA_FOLDER [REPEATS]     (bench/run.sh modeller)
//
// The fast-draw cache is the upper half of the triangle store, so it works
// only while the scene holds at most half the store's triangles: the fast
// redraw is measured on a scene of that size first, then the scene grows to
// fill the store for the rest.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/modeller/bench_scene.h"
#include "platform/machine.h"
#include "pov/report.h"
#include "pov/scene_writer.h"
#include "pov/shape_body.h"
#include "pov/writer.h"
#include "shell/modeller.h"
#include "shell/program.h"
#include "tests/support/fake_backend.h"
#include "views/draw.h"
#include "views/picking.h"
#include "views/redraw.h"
#include "views/view_commands.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_between(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

double median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// The median of `repeats` runs of `work`, in milliseconds.
double median_ms(int repeats, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    const Clock::time_point start = Clock::now();
    work();
    times.push_back(ms_between(start, Clock::now()));
  }
  return median(times);
}

// The test machine's backend that also notes when the program reads the
// mouse: between two reads of a drag lies the work of one pointer move.
class TimedBackend final : public tests::FakeBackend {
 public:
  void pump(platform::Poll what, platform::InputSink& sink) override {
    if (recording && what == platform::Poll::Mouse) mouse_reads.push_back(Clock::now());
    FakeBackend::pump(what, sink);
  }
  bool recording = false;
  std::vector<Clock::time_point> mouse_reads;
};

struct Bench {
  TimedBackend backend;
  platform::Machine machine{backend};
  std::unique_ptr<shell::Modeller> m = std::make_unique<shell::Modeller>(machine);
};

void print_row(const char* what, double ms, const std::string& note = "") {
  std::printf("%-58s %8.3f ms%s\n", what, ms, note.c_str());
}

std::string repeats_note(int repeats) { return "  (median of " + std::to_string(repeats) + ")"; }

void describe(const shell::Modeller& m, const char* what) {
  const bench::SceneCount c = bench::count_shapes(m);
  std::printf("%s: %u triangles in the store of %u, %d shapes ", what, unsigned{m.scene.triangle_count},
              m.scene.triangle_capacity(), int{m.scene.shape_count});
  std::printf("(%d catalogue shapes with the camera, look-at and light, %d meshes, %d group instances; ", c.catalogue,
              c.meshes, c.instances);
  std::printf("%d of them in groups 1 and 2); %u triangles drawn per view\n", c.grouped, bench::triangles_drawn(m));
}

double redraw_ms(shell::Modeller& m, bool full, int repeats) {
  m.view.full_draw = full;
  const double ms = median_ms(repeats, [&] { views::redraw_views(m); });
  m.view.full_draw = false;
  return ms;
}

// Picks at the middle of each master-group shape's box in turn.
double pick_ms(shell::Modeller& m, int repeats) {
  std::vector<std::pair<int, int>> points;
  for (int slot = 1; slot <= m.scene.shape_count; ++slot) {
    const model::Shape& s = m.scene.shapes[static_cast<std::size_t>(slot)];
    if (s.group != m.scene.current_group) continue;
    const float u = (s.bbox[model::X_MIN] + s.bbox[model::X_MAX]) / 2;
    const float v = (s.bbox[model::Y_MIN] + s.bbox[model::Y_MAX]) / 2;
    points.emplace_back(static_cast<int>(m.view.screen_origin_x + u * m.scene.zoom),
                        static_cast<int>(m.view.screen_origin_y - v * m.scene.zoom));
  }
  std::size_t next = 0;
  return median_ms(repeats, [&] {
    const auto [x, y] = points[next++ % points.size()];
    views::pick_shape(m, x, y);
  });
}

// Drags of `moves` pointer moves each, round a circle inside the view area;
// the right button drops the shape with its box corner at the middle of the
// view, where the circle ends. The time of one move is the time from one
// read of the mouse to the next.
double drag_step_ms(Bench& b, int drags, int moves) {
  shell::Modeller& m = *b.m;
  const ui::IconButton& area = m.icons.view_area();
  const int cx = (area.x1 + area.x2) / 2, cy = (area.y1 + area.y2) / 2;
  std::vector<double> steps;
  for (int d = 0; d < drags; ++d) {
    for (int i = 1; i <= moves; ++i) {
      const double angle = 6.283185307179586 * i / moves;
      b.backend.move(cx + static_cast<int>(100 * std::sin(angle)), cy - 60 + static_cast<int>(60 * std::cos(angle)));
    }
    b.backend.press(2).release();
    b.backend.mouse_reads.clear();
    b.backend.recording = true;
    views::move_shape_by_drag(m, cx, cy, 1);
    b.backend.recording = false;
    // Read k delivers move k + 1; the reads after the last move drop the shape.
    for (int k = 1; k <= moves && k < static_cast<int>(b.backend.mouse_reads.size()); ++k)
      steps.push_back(ms_between(b.backend.mouse_reads[static_cast<std::size_t>(k - 1)],
                                 b.backend.mouse_reads[static_cast<std::size_t>(k)]));
  }
  m.view.redraw_pending = false;
  return median(steps);
}

double pov_write_ms(shell::Modeller& m, int mode, int repeats, std::uintmax_t& bytes) {
  pov::ScreenReport report(m, pov::Waits::SKIP);
  pov::Writer writer{m.scene, m.pov, report};
  bool written = true;
  const double ms =
      median_ms(repeats, [&] { written = pov::write_pov_file(writer, "POV\\bench.pov", mode) == 1 && written; });
  if (!written) std::fprintf(stderr, "bench_modeller: a POV file was not written\n");
  bytes = std::filesystem::file_size("POV/bench.pov");
  if (mode == pov::POV_SIDE_FILE) bytes += std::filesystem::file_size("POV/bench.ptx");
  return ms;
}

int run(const std::string& data, int repeats) {
  Bench b;
  // A command that waits for input the benchmark never gives stops it instead of hanging.
  b.backend.poll_limit = 100'000'000;
  shell::Modeller& m = *b.m;
  if (!shell::start_up(m)) {
    std::fprintf(stderr, "bench_modeller: the start-up failed in a copy of %s\n", data.c_str());
    return 1;
  }
  bench::SceneBuilder builder(m, b.backend);

  // Half the store: the fast-draw cache's scene.
  if (!builder.grow_to(m.scene.fastdraw_threshold)) return 1;
  describe(m, "scene for the fast-draw cache");
  views::redraw_views(m);  // fills the cache
  print_row("  full redraw (redraw_views with full_draw)", redraw_ms(m, true, repeats), repeats_note(repeats));
  print_row("  fast redraw from the cache (redraw_views)", redraw_ms(m, false, repeats), repeats_note(repeats));

  // The whole store.
  if (!builder.grow_to(m.scene.triangle_capacity())) return 1;
  describe(m, "full scene");
  print_row("  full redraw, single view (redraw_views with full_draw)", redraw_ms(m, true, repeats),
            repeats_note(repeats));
  const int picks = repeats * 5;
  print_row("  pick (pick_shape at the middle of each shape in turn)", pick_ms(m, picks), repeats_note(picks));
  const int drags = std::max(repeats / 10, 1), moves = 50;
  print_row("  drag step (one pointer move of move_shape_by_drag)", drag_step_ms(b, drags, moves),
            repeats_note(drags * moves));
  std::uintmax_t bytes = 0;
  const int writes = std::max(repeats / 4, 3);
  double ms = pov_write_ms(m, pov::POV_INLINE, writes, bytes);
  print_row("  POV write, meshes inline (write_pov_file)", ms,
            repeats_note(writes) + ", " + std::to_string(bytes) + " bytes");
  ms = pov_write_ms(m, pov::POV_SIDE_FILE, writes, bytes);
  print_row("  POV write, meshes in the side file", ms, repeats_note(writes) + ", " + std::to_string(bytes) + " bytes");
  views::three_views(m);
  print_row("  full redraw, three views", redraw_ms(m, true, repeats), repeats_note(repeats));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: bench_modeller DATA_FOLDER [REPEATS]\n");
    return 2;
  }
  const std::string data = std::filesystem::absolute(argv[1]).string();
  const int repeats = argc == 3 ? std::max(std::atoi(argv[2]), 1) : 200;
  std::string pattern = (std::filesystem::temp_directory_path() / "vexa_bench_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("bench_modeller: mkdtemp");
    return 1;
  }
  const std::filesystem::path folder = pattern;
  std::filesystem::copy(data, folder, std::filesystem::copy_options::recursive);
  std::filesystem::current_path(folder);
  int status = 1;
  try {
    status = run(data, repeats);
  } catch (const platform::SessionEnded& e) {
    std::fprintf(stderr, "bench_modeller: the modeller waited for input the benchmark did not give (%d)\n", e.status);
  }
  std::filesystem::current_path(data);
  std::filesystem::remove_all(folder);
  return status;
}
