// Frame files over arbitrary bytes: a frame is read whole into R records
// (the missing ones from the scene) or refused, every value it brings is
// finite and within its limit, and a refused frame leaves the scene as it was.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "files/frame_file.h"
#include "fuzz/modeller/reader_harness.h"

namespace {

constexpr int RECORDED = 3;

bool sound(const files::FrameRecord& r) {
  std::vector<float> values{r.alpha};
  for (const auto* group : {&r.scale, &r.translation, &r.colour}) values.insert(values.end(), group->begin(), group->end());
  values.insert(values.end(), r.bbox.begin(), r.bbox.end());
  for (float v : values)
    if (!std::isfinite(v) || std::fabs(v) > 1.0e30f) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  h.write_file("0000", data, size);
  h.run([](shell::Modeller& m) {
    m.paths.set(model::TEMP_PATH, ".");
    m.scene.shape_count = RECORDED;
    m.frames.recorded_shape_count = RECORDED;
    for (int s = 1; s <= RECORDED; ++s) {
      m.scene.shapes[static_cast<std::size_t>(s)] = model::Shape{};
      m.scene.shapes[static_cast<std::size_t>(s)].translation_x = 7;
    }
    std::vector<files::FrameRecord> records;
    const int read = files::read_frame_records(m, 0, records);
    if (read == 1 && records.size() != RECORDED) std::abort();
    if (read == 1)
      for (const files::FrameRecord& r : records)
        if (!sound(r)) std::abort();
    if (files::read_frame(m, 0) != 1)
      for (int s = 1; s <= RECORDED; ++s)
        if (m.scene.shapes[static_cast<std::size_t>(s)].translation_x != 7) std::abort();
  });
  return 0;
}
