// Group files (".pob") over arbitrary text: every input is loaded into an
// empty group of a small scene, of one whose triangle store is nearly full
// and of one whose shape table is nearly full. A refused file must leave the
// scene exactly as it was; a loaded one must leave every list naming shapes
// of the scene, every triangle range inside the triangles in use and every
// coordinate finite.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/group_file.h"
#include "fuzz/modeller/reader_harness.h"
#include "model/groups.h"

namespace {

constexpr int TARGET_GROUP = 5;

template <class T>
void append_bytes(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string snapshot(const model::Scene& s) {
  std::string out;
  append_bytes(out, s.shapes);
  append_bytes(out, s.groups);
  for (const auto& block : s.store.blocks) append_bytes(out, block);
  for (int v :
       {int(s.shape_count), int(s.active_shape), int(s.triangle_count), int(s.fastdraw_enabled), int(s.name_counter)})
    append_bytes(out, v);
  return out;
}

// `shapes` shapes of one triangle each in group 1 (the first 100 listed),
// and `triangles` in use.
void prepare(model::Scene& scene, int shapes, unsigned triangles) {
  constexpr int LISTED = 100;
  model::reset_scene(scene);
  scene.fastdraw_enabled = 1;
  scene.triangle_count = static_cast<uint16_t>(triangles);
  for (int s = 1; s <= shapes; ++s) {
    model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    model::set_text(shape.name, "Fuzz");
    shape.kind = model::SHAPE_CUBE;
    shape.group = 1;
    shape.first_triangle = static_cast<uint16_t>(s - 1);
    shape.end_triangle = static_cast<uint16_t>(s);
    if (s <= LISTED) scene.groups[1].list[static_cast<std::size_t>(s - 1)] = static_cast<uint8_t>(s);
  }
  const int listed = shapes < LISTED ? shapes : LISTED;
  scene.groups[1].list[static_cast<std::size_t>(listed)] = model::END_GROUP_MARKER;
  scene.groups[1].list[static_cast<std::size_t>(listed) + 1] = 0;
  scene.shape_count = static_cast<uint16_t>(shapes);
}

void check_loaded(const model::Scene& scene) {
  if (scene.shape_count > model::MAX_SHAPES || scene.triangle_count > scene.triangle_capacity()) std::abort();
  for (const model::Group& g : scene.groups)
    for (int i = 0; i < model::CSG_LIST_LENGTH && g.list[static_cast<std::size_t>(i)] != 0; ++i) {
      const uint8_t b = g.list[static_cast<std::size_t>(i)];
      if (b <= model::SHAPE_NUMBER_LIMIT && b > scene.shape_count) std::abort();
    }
  for (int s = 1; s <= scene.shape_count; ++s) {
    const model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    if (shape.first_triangle > shape.end_triangle || shape.end_triangle > scene.triangle_count) std::abort();
    if (std::memchr(shape.name, 0, sizeof shape.name) == nullptr) std::abort();
  }
  for (unsigned t = 0; t < scene.triangle_count; ++t)
    for (float v : model::triangle_at(scene.store, t).v)
      if (!std::isfinite(v)) std::abort();
}

void load_into(shell::Modeller& m, int shapes, unsigned triangles) {
  prepare(m.scene, shapes, triangles);
  const std::string before = snapshot(m.scene);
  if (files::load_group_file(m, "fuzz.pob", TARGET_GROUP) == 0)
    check_loaded(m.scene);
  else if (snapshot(m.scene) != before)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto& h = fuzzing::harness();
  h.write_file("fuzz.pob", data, size);
  h.run([](shell::Modeller& m) { load_into(m, 3, 3); });
  h.run([](shell::Modeller& m) { load_into(m, 3, m.scene.triangle_capacity() - 8); });
  h.run([](shell::Modeller& m) { load_into(m, 190, 190); });
  return 0;
}
