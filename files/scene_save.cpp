// save_scene: the scene set or the animation set, file by file in the
// program's order with its messages, and the triangle export for code 22.
//
// Faithful: every line format to the byte (CR LF line ends), the triangles
// first, the header, the group names, then the 7500 bytes of the group
// lists, each step's message and wait, and the base path in the open errors
// of the header and the group names. Guarded: the four files are written to
// temporaries and put in place together only when all of them are whole; the
// program used to leave the files written so far, go on after a failed line
// and answer 1 after a failed close. A failed write now says "File
// generation error (Press a key)" once and returns -1, and the old set stays.
#include <algorithm>
#include <cstdio>
#include <string>

#include "files/file_messages.h"
#include "files/file_set.h"
#include "files/scene_files.h"
#include "files/shape_lines.h"
#include "files/triangle_export.h"
#include "model/scene.h"
#include "platform/safe_save.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace files {

namespace {

bool write_triangles(const model::Scene& scene, std::FILE* out) {
  const unsigned count = std::min<unsigned>(scene.triangle_count, scene.triangle_capacity());
  for (unsigned t = 0; t < count; ++t) write_triangle_line(out, model::triangle_at(scene.store, t));
  std::fputs("End of file\n", out);
  return std::ferror(out) == 0;
}

void write_header_lines(views::Workspace& m, const FileSet& set, int code, std::FILE* out) {
  const model::Scene& scene = m.scene;
  const auto& pan = scene.view_pan;
  if (code == ANIMATION_SET)
    std::fprintf(out, "%-12s %i %i  %f %f %f %f %i %i\n", set.version, scene.shape_count, m.frames.frame_count,
                 scene.zoom, pan[0], pan[1], pan[2], m.icons.background_colour(), scene.triangle_count);
  else
    std::fprintf(out, "%-12s %i %f %f %f %f %i %i\n", set.version, scene.shape_count, scene.zoom, pan[0], pan[1],
                 pan[2], m.icons.background_colour(), scene.triangle_count);
  std::fprintf(out, "%i\n", scene.name_counter);
}

void write_shape_record(const model::Shape& s, std::FILE* out) {
  write_shape_lines(out, s);
  std::fprintf(out, "%u %u\n", unsigned{s.first_triangle}, unsigned{s.end_triangle});
  std::fprintf(out, "%i \n", s.group);
  write_box_line(out, s);
}

int save_scene_set(views::Workspace& m, const std::string& base, int code) {
  const model::Scene& scene = m.scene;
  const FileSet& set = file_set(code);
  ui::clear_status_line(m);

  const std::string triangle_name = with_extension(base, set.triangles);
  platform::SafeSave triangles(triangle_name);
  if (triangles.file() == nullptr) return open_error(m, triangle_name, Wait::ACKNOWLEDGE);
  ui::show_status(m, "Save shapes ... ");
  if (!write_triangles(scene, triangles.file())) return write_error(m);

  platform::SafeSave header(with_extension(base, set.header));
  // Deliberate: the header's and the group names' open errors name the base
  // path, without the extension, as they always did.
  if (header.file() == nullptr) return open_error(m, base, Wait::ACKNOWLEDGE);
  write_header_lines(m, set, code, header.file());
  for (int s = 1; s <= scene.shape_count && s <= model::MAX_SHAPES; ++s)
    write_shape_record(scene.shapes[static_cast<std::size_t>(s)], header.file());
  if (std::ferror(header.file()) != 0) return write_error(m);

  platform::SafeSave names(with_extension(base, set.group_names));
  if (names.file() == nullptr) return open_error(m, base, Wait::ACKNOWLEDGE);
  for (const model::Group& group : scene.groups) std::fprintf(names.file(), "%s %i\n", group.name, group.flag);
  if (std::ferror(names.file()) != 0) return write_error(m);

  const std::string list_name = with_extension(base, set.group_lists);
  platform::SafeSave lists(list_name, platform::SaveMode::Binary);
  if (lists.file() == nullptr) return open_error(m, list_name, Wait::KEY);
  ui::show_status(m, "Save %s ", list_name.c_str());
  for (int g = 0; g < model::MAX_GROUPS; ++g) {
    const auto& list = scene.groups[static_cast<std::size_t>(g)].list;
    const std::size_t written = std::fwrite(list.data(), 1, list.size(), lists.file());
    ui::show_status(m, "save groupe %i, %i bytes", g, static_cast<int>(written));
  }

  if (platform::commit_together({&triangles, &header, &names, &lists}) != platform::SaveResult::Saved)
    return write_error(m);
  ui::show_status(m, "close file %i %s", 0, list_name.c_str());
  return 1;
}

}  // namespace

int save_scene(views::Workspace& m, const std::string& base, int code) {
  if (code == SAVE_TRIANGLE_EXPORT) return save_triangle_export(m, base);
  return save_scene_set(m, base, code);
}

}  // namespace files
