// The triangle export read back through the triangle-file loader: the input
// makes a scene (shapes of any kind with any transform, colours and
// triangles, hidden ones, group instances over any list, the group filter
// and the display step), "Save TXT" exports it, and the export is loaded as
// a mesh. Every line the export writes is twelve numbers; when they are all
// numbers the loader takes, the export loads whole, one triangle a line.
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "files/scene_files.h"
#include "fuzz/modeller/reader_harness.h"
#include "model/object_file.h"
#include "model/scene.h"
#include "platform/dosfs.h"

namespace {

constexpr float LOADER_LIMIT = 1.0e30f;  // what the triangle-file loader takes as a coordinate

float any_value(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      return in.ConsumeFloatingPointInRange<float>(-2.0f, 2.0f);
    case 1:
      return in.ConsumeFloatingPointInRange<float>(-1000.0f, 1000.0f);
    case 2:
      return static_cast<float>(in.ConsumeIntegralInRange<int>(-100, 100));
    default:
      return in.ConsumeFloatingPoint<float>();
  }
}

void make_scene(shell::Modeller& m, FuzzedDataProvider& in) {
  model::Scene& scene = m.scene;
  scene.shape_count = in.ConsumeIntegralInRange<uint16_t>(0, 6);
  scene.triangle_count = 0;
  for (int s = 1; s <= scene.shape_count; ++s) {
    model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    const uint16_t KINDS[] = {model::SHAPE_SPHERE, model::SHAPE_MESH, model::SHAPE_GROUP_INSTANCE, model::SHAPE_LIGHT};
    shape.kind = KINDS[in.ConsumeIntegralInRange<int>(0, 3)];
    shape.scale_x = any_value(in), shape.scale_y = any_value(in), shape.scale_z = any_value(in);
    shape.translation_x = any_value(in), shape.translation_y = any_value(in), shape.translation_z = any_value(in);
    shape.rotation_x = in.ConsumeIntegral<int16_t>();
    shape.rotation_y = in.ConsumeIntegral<int16_t>();
    shape.rotation_z = in.ConsumeIntegral<int16_t>();
    shape.orbital = in.ConsumeBool() ? model::ORBITAL : 0;
    shape.hidden = in.ConsumeIntegralInRange<int16_t>(0, 1);
    shape.group = in.ConsumeIntegralInRange<int16_t>(0, 2);
    shape.colour_red = any_value(in), shape.colour_green = any_value(in), shape.colour_blue = any_value(in);
    shape.texture_value = static_cast<float>(in.ConsumeIntegralInRange<int>(-2, 60));
    shape.first_triangle = scene.triangle_count;
    const int triangles = in.ConsumeIntegralInRange<int>(0, 8);
    for (int t = 0; t < triangles && scene.triangle_count < scene.triangle_capacity(); ++t) {
      for (float& v : model::triangle_at(scene.store, scene.triangle_count).v) v = any_value(in);
      ++scene.triangle_count;
    }
    shape.end_triangle = scene.triangle_count;
  }
  for (int g = 0; g < 3; ++g) {
    auto& list = scene.groups[static_cast<std::size_t>(g)].list;
    list.fill(0);
    const std::string bytes = in.ConsumeRandomLengthString(12);
    std::copy(bytes.begin(), bytes.end(), list.begin());
  }
  scene.current_group = in.ConsumeIntegralInRange<int16_t>(0, 2);
  m.view.group_filter = in.ConsumeBool();
  m.view.group_shape_step = in.ConsumeIntegralInRange<int16_t>(1, 4);
}

// The number of lines, or -1 when a number is not one the loader takes.
int loadable_lines(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string field;
    int numbers = 0;
    bool loadable = true;
    while (fields >> field) {
      errno = 0;
      const float v = std::strtof(field.c_str(), nullptr);
      loadable = loadable && errno == 0 && std::isfinite(v) && (numbers >= 9 || std::fabs(v) <= LOADER_LIMIT);
      ++numbers;
    }
    if (numbers != 12) std::abort();
    if (!loadable) return -1;
    ++count;
  }
  return count;
}

std::string read_export() {
  platform::File file = platform::open_file("fuzz.txt", "rb");
  std::string text;
  if (!file) return text;
  char block[4096];
  for (std::size_t got; (got = std::fread(block, 1, sizeof block, file.get())) > 0;) text.append(block, got);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  FuzzedDataProvider in(data, size);
  h.run([&in](shell::Modeller& m) {
    make_scene(m, in);
    if (files::save_scene(m, "fuzz", files::SAVE_TRIANGLE_EXPORT) != 1) std::abort();
    const int lines = loadable_lines(read_export());
    m.scene.shape_count = 0;
    m.scene.triangle_count = 0;
    const bool loaded = model::load_object_file(m, m.scene, "fuzz.txt");
    if (lines > 0 && !loaded) std::abort();
    if (loaded && m.scene.triangle_count != lines) std::abort();
  });
  return 0;
}
