// Effect and value files over arbitrary bytes: each input is read on its own
// and then applied, as an effect file and as a value file, to a shape over
// three recorded frames. Whatever the file, every frame must still read
// back whole, every value the frames and the scene hold must be finite and
// within what a frame file holds, and a file refused whole must leave the
// frames as they were.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "animation/parameter_file.h"
#include "animation/parameter_operations.h"
#include "files/frame_file.h"
#include "fuzz/modeller/reader_harness.h"
#include "platform/dosfs.h"

namespace {

constexpr int LAST_FRAME = 2;

bool sound(const files::FrameRecord& r) {
  std::vector<float> values{r.alpha};
  for (const auto* group : {&r.scale, &r.translation, &r.colour})
    values.insert(values.end(), group->begin(), group->end());
  values.insert(values.end(), r.bbox.begin(), r.bbox.end());
  for (float v : values)
    if (!std::isfinite(v) || std::fabs(v) > 1.0e30f) return false;
  return true;
}

// One shape of one triangle across -1..1, recorded in frames 0..2.
void prepare(shell::Modeller& m) {
  m.paths.set(model::TEMP_PATH, ".");
  m.scene.shape_count = 1;
  m.scene.triangle_count = 1;
  m.scene.active_shape = 1;
  model::Shape& s = m.scene.shapes[1];
  s = model::Shape{};
  s.kind = model::SHAPE_CUBE;
  s.scale_x = s.scale_y = s.scale_z = 1.0f;
  s.end_triangle = 1;
  model::triangle_at(m.scene.store, 0).v = {-1, -1, -1, 1, 1, 1, -1, 1, 1};
  m.frames.recorded_shape_count = 1;
  m.frames.frame_count = LAST_FRAME;
  m.frames.current_frame = 0;
  for (int f = 0; f <= LAST_FRAME; ++f) {
    s.translation_x = static_cast<float>(f);
    if (files::write_frame(m, f) != 1) std::abort();
  }
  s.translation_x = 0;
}

std::vector<std::vector<files::FrameRecord>> frames(shell::Modeller& m) {
  std::vector<std::vector<files::FrameRecord>> all;
  for (int f = 0; f <= LAST_FRAME; ++f) {
    all.emplace_back();
    if (files::read_frame_records(m, f, all.back()) != 1 || all.back().size() != 1) std::abort();
    if (!sound(all.back()[0])) std::abort();
  }
  return all;
}

bool same(const std::vector<std::vector<files::FrameRecord>>& a,
          const std::vector<std::vector<files::FrameRecord>>& b) {
  for (std::size_t f = 0; f < a.size(); ++f)
    if (files::frame_text(a[f]) != files::frame_text(b[f])) return false;
  return true;
}

// The reader alone: never more lines than announced or than the file has.
void read_alone(const uint8_t* data, size_t size, animation::ParameterFileKind kind) {
  platform::File file = platform::open_memory_text(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file) return;
  animation::ParameterFile reader(file.get(), kind);
  int lines = 0;
  for (;;) {
    const animation::ParameterLine line = reader.next();
    if (line.status == animation::ParameterLine::END || line.status == animation::ParameterLine::READ_ERROR) break;
    if (++lines > reader.header().frames || line.count > animation::EFFECT_LINE_NUMBERS) std::abort();
    if (line.status == animation::ParameterLine::LINE)
      for (float v : reader.values())
        if (!std::isfinite(v) || std::fabs(v) > animation::PARAMETER_VALUE_LIMIT) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  read_alone(data, size, animation::ParameterFileKind::EFFECT);
  read_alone(data, size, animation::ParameterFileKind::VALUE);
  auto& h = fuzzing::harness();
  h.write_file("fuzz.txt", data, size);
  for (const bool effect : {true, false}) {
    h.run([effect](shell::Modeller& m) {
      prepare(m);
      const auto before = frames(m);
      const int result =
          effect ? animation::apply_effect_file(m, "fuzz.txt", 1, 0, LAST_FRAME, 2.0f, true)
                 : animation::apply_value_file(m, animation::ALL_PARAMETERS, "fuzz.txt", 1, 0, LAST_FRAME, 2.0f, true);
      const auto after = frames(m);
      if (result == -1 && !same(before, after)) std::abort();
      if (!sound(files::frame_record_of(m.scene.shapes[1]))) std::abort();
    });
  }
  return 0;
}
