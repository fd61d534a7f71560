// Saving one group as a ".pob" file.
//
// Faithful: the lines, their formats and their order, the 150 list bytes
// with what follows the list's end, a shape listed twice written twice, and
// the messages with their pauses. Guarded: the file is saved whole or not at
// all, so an empty group, a failed write or a refusal leaves an existing file
// as it was (the program created the file before it knew, and wrote on after
// a failed line and answered 1); and a list entry that names no shape of the
// scene is refused rather than written from a vacated slot or read past the
// shape table.
#include <cstdio>

#include "files/group_file.h"
#include "files/shape_lines.h"
#include "model/groups.h"
#include "model/triangle_range.h"
#include "platform/safe_save.h"
#include "ui/status_line.h"

namespace files {

namespace {

bool is_shape_entry(uint8_t b) { return b != 0 && b <= model::SHAPE_NUMBER_LIMIT; }

void write_record(std::FILE* f, const model::Scene& scene, const model::Shape& s) {
  write_shape_lines(f, s);
  write_box_line(f, s);
  const model::TriangleRange range = model::triangle_range(scene, s);
  for (unsigned t = range.first; t < range.end; ++t) write_triangle_line(f, model::triangle_at(scene.store, t));
  std::fprintf(f, "***End***\n");
}

}  // namespace

int save_group_file(ui::Screen& m, const model::Scene& scene, const std::string& base, int group) {
  ui::clear_status_line(m);
  if (group < 0 || group >= model::MAX_GROUPS) return -1;
  const model::Group& g = scene.groups[static_cast<std::size_t>(group)];
  const std::string file_name = base + ".pob";
  platform::SafeSave save(file_name);
  if (save.file() == nullptr) {
    ui::show_status(m, "%s open error", file_name.c_str());
    ui::wait_acknowledge(m);
    return -1;
  }
  ui::show_status_for(m, 500, "Save the Groupe %i : %s", group, file_name.c_str());

  const int length = model::group_list_length(g);
  int shapes = 0;
  int triangles = 0;
  for (int i = 0; i < length; ++i) {
    const uint8_t b = g.list[static_cast<std::size_t>(i)];
    if (!is_shape_entry(b)) continue;
    ++shapes;
    if (b <= scene.shape_count) triangles += static_cast<int>(model::triangle_range(scene, scene.shapes[b]).count());
  }
  ui::show_status_for(m, 500, "NB obj %i nb triangle %i", shapes, triangles);
  if (shapes == 0) {
    ui::show_status(m, "Groupe %i is Empty no save (Press a key)", group);
    ui::wait_key(m);
    return -1;
  }
  for (int i = 0; i < length; ++i) {
    const uint8_t b = g.list[static_cast<std::size_t>(i)];
    if (is_shape_entry(b) && b > scene.shape_count) {
      ui::show_status(m, "Shape %i of groupe %i is not in the scene : no save (Press a key)", b, group);
      ui::wait_key(m);
      return -1;
    }
  }

  std::FILE* f = save.file();
  std::fprintf(f, "%s\n", g.name);
  std::fprintf(f, "%i  %i\n", shapes, triangles);
  std::fprintf(f, "%s\n", GROUP_FILE_VERSION);
  for (int line = 0; line < model::CSG_LIST_LENGTH / 10; ++line) {
    for (int k = 0; k < 10; ++k) std::fprintf(f, "%i ", g.list[static_cast<std::size_t>(10 * line + k)]);
    std::fprintf(f, "\n");
  }
  for (int i = 0; i < length; ++i) {
    const uint8_t b = g.list[static_cast<std::size_t>(i)];
    if (is_shape_entry(b)) write_record(f, scene, scene.shapes[b]);
  }
  switch (save.commit()) {
    case platform::SaveResult::Saved:
      return 1;
    case platform::SaveResult::OpenError:
      ui::show_status(m, "%s open error", file_name.c_str());
      ui::wait_acknowledge(m);
      return -1;
    case platform::SaveResult::WriteError:
      break;
  }
  ui::show_status(m, "File generation error (Press a key)");
  ui::wait_key(m);
  return -1;
}

}  // namespace files
