// The scene-set reader over arbitrary sets: one input is the four files of a
// set, the header, the triangles, the group names and the group lists, in
// that order, each ended by a line "=====" (a missing part is an empty
// file). Each input is loaded in the scene mode and in the animation mode.
// A load either takes the set whole, and then every value the drawing and
// the POV writer index with lies within its table (the scene is drawn and
// written to check it), or leaves the scene as it was.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "files/scene_files.h"
#include "fuzz/modeller/reader_harness.h"
#include "model/scene.h"
#include "pov/report.h"
#include "pov/scene_writer.h"
#include "pov/writer.h"
#include "views/draw.h"

namespace {

constexpr std::string_view SEPARATOR = "\n=====\n";

void check_loaded(const model::Scene& scene) {
  if (scene.shape_count > model::MAX_SHAPES || scene.triangle_count > scene.triangle_capacity()) std::abort();
  if (scene.active_shape != scene.shape_count) std::abort();
  for (int s = 1; s <= scene.shape_count; ++s) {
    const model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    if (shape.first_triangle > shape.end_triangle || shape.end_triangle > scene.triangle_count) std::abort();
    if (shape.group < 0 || shape.group >= model::MAX_GROUPS) std::abort();
    if (!std::isfinite(shape.scale_x) || !std::isfinite(shape.translation_z) || !std::isfinite(shape.bbox[5]))
      std::abort();
  }
  for (const model::Group& group : scene.groups) {
    const auto end = std::find(group.list.begin(), group.list.end(), 0);
    if (end == group.list.end()) std::abort();
    for (auto at = group.list.begin(); at != end; ++at)
      if (*at > scene.shape_count && *at < model::CSG_DIFFERENCE) std::abort();
  }
  for (unsigned t = 0; t < scene.triangle_count; ++t)
    for (float v : model::triangle_at(scene.store, t).v)
      if (!std::isfinite(v)) std::abort();
}

bool same_scene(const model::Scene& a, const model::Scene& b) {
  if (a.shape_count != b.shape_count || a.triangle_count != b.triangle_count || a.zoom != b.zoom) return false;
  for (std::size_t g = 0; g < a.groups.size(); ++g)
    if (a.groups[g].list != b.groups[g].list) return false;
  for (int s = 0; s <= a.shape_count; ++s)
    if (a.shapes[static_cast<std::size_t>(s)].kind != b.shapes[static_cast<std::size_t>(s)].kind) return false;
  return true;
}

void load(shell::Modeller& m, int mode) {
  const model::Scene before = m.scene;
  const int result = files::load_scene(m, "fuzz.vxd", mode);
  if (result < 1) {
    if (!same_scene(before, m.scene)) std::abort();
    return;
  }
  if (result != m.scene.shape_count + 1) std::abort();
  check_loaded(m.scene);
  m.view.full_draw = true;
  views::draw_scene(m, m.icons.view_area(), nullptr);
  pov::ScreenReport report(m, pov::Waits::SKIP);
  pov::Writer writer{m.scene, m.pov, report};
  pov::write_pov_file(writer, "fuzz.pov", 29);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const char* NAMES[] = {"fuzz.vxd", "fuzz.vxt", "fuzz.vxg", "fuzz.vxo"};
  const char* ANIMATION_NAMES[] = {"fuzz.pad", "fuzz.pat", "fuzz.pag", "fuzz.pao"};
  for (int part = 0; part < 4; ++part) {
    const std::size_t end = std::min(input.find(SEPARATOR), input.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(input.data());
    h.write_file(NAMES[part], bytes, end);
    h.write_file(ANIMATION_NAMES[part], bytes, end);
    input.remove_prefix(std::min(input.size(), end + SEPARATOR.size()));
  }
  h.run([](shell::Modeller& m) { load(m, files::LOAD_SCENE_SET); });
  h.run([](shell::Modeller& m) { load(m, files::ANIMATION_SET); });
  return 0;
}
