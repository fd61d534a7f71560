// The copy that duplication and mirror duplication make of a shape.
//
// Faithful: a name cut after 4 characters with the name counter behind it
// (an extra shape keeps its name), the copy added at the end of its group's
// list with the messages of a list that cannot take it, and the triangles
// appended one by one, the last index of the store never used. Mended: the
// fast drawing goes off before a copied triangle lands in the cache half of
// the store, as it does for loaded triangles.
#include "tools/shape_copy.h"

#include <cstring>

#include "model/groups.h"
#include "model/object_file.h"
#include "model/triangle_range.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace tools {

void copy_source_fields(model::Shape& copy, const model::Shape& source) {
  copy.kind = source.kind;
  copy.colour_red = source.colour_red;
  copy.colour_green = source.colour_green;
  copy.colour_blue = source.colour_blue;
  std::memcpy(copy.texture_name, source.texture_name, sizeof copy.texture_name);
  copy.texture_value = source.texture_value;
  copy.bbox = source.bbox;
}

void name_copy(model::Scene& scene, model::Shape& copy, const model::Shape& source) {
  std::memcpy(copy.name, source.name, sizeof copy.name);
  std::memcpy(copy.definition_name, source.definition_name, sizeof copy.definition_name);
  if (source.kind == model::SHAPE_EXTRA) return;
  copy.name[4] = '\0';
  model::append_name_counter(scene, copy.name);
}

void file_copy(ui::Screen& m, model::Scene& scene, int copy) {
  const int group = scene.shapes[static_cast<std::size_t>(copy)].group;
  if (model::append_to_group(m, scene, group, static_cast<uint8_t>(copy)) == 1) return;
  ui::show_status(m, "Gadd in groupe %i error", group);
  ui::wait_key(m);
}

void unfile_copy(model::Scene& scene, int copy) {
  const int group = scene.shapes[static_cast<std::size_t>(copy)].group;
  if (group < 0 || group >= model::MAX_GROUPS) return;
  model::Group& g = scene.groups[static_cast<std::size_t>(group)];
  // The copy went in last, so its entry is the last one of that number.
  for (int p = model::group_list_length(g) - 1; p >= 0; --p) {
    if (g.list[static_cast<std::size_t>(p)] != copy) continue;
    model::remove_from_group(g, p);
    return;
  }
}

bool copy_triangles(ui::Screen& m, model::Scene& scene, int source, int copy) {
  const model::TriangleRange range = model::triangle_range(scene, scene.shapes[static_cast<std::size_t>(source)]);
  const unsigned first = scene.triangle_count;
  // Deliberate: the last triangle of the store is never used, as the program
  // refused an index at block_count x 1200 - 1.
  const unsigned limit = scene.triangle_capacity() == 0 ? 0 : scene.triangle_capacity() - 1;
  for (unsigned i = 0; i < range.count(); ++i) {
    const unsigned d = first + i;
    if (d >= scene.fastdraw_threshold && scene.fastdraw_enabled) {
      ui::show_status(m, "Fastdraw mode disable");
      scene.fastdraw_enabled = 0;
    }
    if (d >= limit) {
      ui::show_status(m, "Maximun number of triangle = %i ", static_cast<int>(limit));
      ui::wait_click_or_key(m);
      return false;
    }
    model::triangle_at(scene.store, d) = model::triangle_at(scene.store, range.first + i);
  }
  model::Shape& c = scene.shapes[static_cast<std::size_t>(copy)];
  c.first_triangle = static_cast<uint16_t>(first);
  c.end_triangle = static_cast<uint16_t>(first + range.count());
  scene.triangle_count = c.end_triangle;
  return true;
}

}  // namespace tools
