// write_pov_file in its order: banner, default texture and includes, camera,
// lights, one composite per group, and the master section that instances
// group 0 and every visible group instance.
//
// Mended, so that POV-Ray 3.7 reads the file and places things as drawn:
// - a light is written at its place, without the scale that moved it to its
//   position times its marker's half extents;
// - group 0 is always declared, since the master section names it; a group
//   instance is written only for a declared group (an instance of an empty
//   group draws nothing in the views either);
// - group names that POV-Ray cannot take as identifiers get a prefix, and
//   no two groups share an identifier;
// - the side file's name replaces the POV file's extension, whatever its
//   length and wherever dots stand in the directories;
// - the POV file and the side file are saved whole or not at all: a failed
//   save names the file for a second and leaves the old file as it was; in
//   the side-file mode the two are one save, since a POV file is only of use
//   with the meshes of its side file: when either cannot be saved whole,
//   both old files stay as they were and the run is an error.
#include "pov/scene_writer.h"

#include <cstdio>
#include <optional>

#include "platform/safe_save.h"
#include "pov/group_writer.h"
#include "pov/identifiers.h"
#include "pov/placement.h"
#include "pov/writer.h"

namespace pov {

namespace {

// A message that names the file stays readable before the caller's own
// "POV generation error" takes its place.
constexpr int NAMED_ERROR_MS = 1000;

struct Point {
  float x, y, z;
};

Point bbox_centre(const model::Shape& s) {
  const auto& b = s.bbox;
  return {b[model::X_MIN] + (b[model::X_MAX] - b[model::X_MIN]) * 0.5f,
          b[model::Y_MIN] + (b[model::Y_MAX] - b[model::Y_MIN]) * 0.5f,
          b[model::Z_MIN] + (b[model::Z_MAX] - b[model::Z_MIN]) * 0.5f};
}

void write_includes(const model::Scene& scene, PovText& out) {
  bool standard = false, stones = false, user = false;
  for (int s = 0; s <= scene.shape_count && s < model::SHAPE_TABLE_SIZE; ++s) {
    const model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    if (shape.kind == model::SHAPE_GROUP_INSTANCE) continue;
    // Deliberate: a texture_value of 0.0 asks for the standard library, so
    // every shape that once took a texture from it keeps textures.inc in.
    if (shape.texture_value == 0.0f) standard = true;
    if (shape.texture_value == 1.0f) stones = true;
    if (shape.texture_value == 2.0f) user = true;
  }
  out.put("\n#default { texture { ambient .4 diffuse .6}}");
  out.add("\n#include %ccolors.inc%c", '"', '"');
  if (user) out.add("\n#include %cuser.inc%c", '"', '"');
  out.add("\n#include %cshapes.inc%c", '"', '"');
  if (standard) out.add("\n#include %ctextures.inc%c", '"', '"');
  if (stones) out.add("\n#include %cstones.inc%c", '"', '"');
}

void write_camera(Writer& m, PovText& out) {
  const model::Scene& scene = m.scene;
  Point location{0.0f, 0.0f, -200.0f}, look_at{0.0f, 0.0f, 0.0f};
  bool camera = false, target = false;
  out.put("\n\ncamera { \n");
  for (int s = 1; s <= scene.shape_count && s < model::SHAPE_TABLE_SIZE; ++s) {
    const model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    if (shape.kind == model::SHAPE_CAMERA) {
      location = bbox_centre(shape);
      camera = true;
    } else if (shape.kind == model::SHAPE_LOOKAT) {
      look_at = bbox_centre(shape);
      target = true;
    }
  }
  if (!camera) {
    show_status(m, "No camera definition found, use  <0 0 -200> (Press a key)");
    wait_click_or_key(m);
  }
  if (!target) {
    show_status(m, "No Look_At definition found, use <0 0 0>  (Press a key)");
    wait_click_or_key(m);
  }
  out.add("        location        <%.5f %.5f %.5f>\n", location.x, location.y, location.z);
  out.put("        direction       <0 0 1.0>\n");
  out.put("        up              <0 1 0>\n");
  out.put("        right           <1.3333 0 0 >\n");
  out.add("        look_at <%.5f %.5f %.5f>\n", look_at.x, look_at.y, look_at.z);
  out.put("}\n");
}

void write_lights(Writer& m, PovText& out) {
  bool any = false;
  for (int s = 1; s <= m.scene.shape_count && s < model::SHAPE_TABLE_SIZE; ++s) {
    const model::Shape& shape = m.scene.shapes[static_cast<std::size_t>(s)];
    if (shape.kind != model::SHAPE_LIGHT) continue;
    any = true;
    compute_shape_extent(m, s);
    const Point at = bbox_centre(shape);
    out.put("\nobject {");
    out.add("\n\tlight_source { <%.5f %.5f %.5f> color red %.5f green %.5f blue %.5f }", at.x, at.y, at.z,
            shape.colour_red, shape.colour_green, shape.colour_blue);
    out.put("\n}");
  }
  if (!any) {
    show_status(m, "No Light definition found (Press a key)");
    wait_click_or_key(m);
  }
}

void write_master(Writer& m, PovText& out) {
  const model::Scene& scene = m.scene;
  out.put("\n/*+++++++++++++++++ Start Master ++++++++++++++++++++++++++*/\n");
  out.put("\ncomposite { ");
  out.add("\n\t%s", group_identifier(scene, 0).c_str());
  out.put("\n\t}");
  for (int s = 1; s <= scene.shape_count && s < model::SHAPE_TABLE_SIZE; ++s) {
    const model::Shape& shape = scene.shapes[static_cast<std::size_t>(s)];
    if (shape.kind != model::SHAPE_GROUP_INSTANCE || shape.hidden == 1) continue;
    const float value = shape.texture_value;
    if (!(value >= 0.0f && value < static_cast<float>(model::MAX_GROUPS))) continue;
    const int group = static_cast<int>(value);
    if (!group_is_declared(scene.groups[static_cast<std::size_t>(group)], group)) continue;
    out.put("\n/*********************************/");
    out.put("\ncomposite { ");
    out.add("\n\t%s", group_identifier(scene, group).c_str());
    const ShapeExtent e = compute_shape_extent(m, s);
    out.add("\n\tscale < %.5f %.5f %.5f>", 2 * e.hx, 2 * e.hy, 2 * e.hz);
    write_placement(out, shape, e);
    out.put("\n\t}");
  }
}

}  // namespace

std::string side_file_name(std::string_view pov_path) {
  const std::size_t separator = pov_path.find_last_of("\\/:");
  const std::size_t name_start = separator == std::string_view::npos ? 0 : separator + 1;
  const std::size_t dot = pov_path.find_last_of('.');
  std::string side(pov_path);
  if (dot == std::string_view::npos || dot < name_start) return side + ".ptx";
  side.resize(dot + 1);
  return side + "ptx";
}

int write_pov_file(Writer& m, const std::string& path, int mode) {
  clear_status_line(m);
  const std::string side_file = side_file_name(path);
  platform::SafeSave pov_file(path);
  if (pov_file.file() == nullptr) {
    show_status_for(m, NAMED_ERROR_MS, "file: %s  open error        ", path.c_str());
    return -1;
  }
  std::optional<platform::SafeSave> side;
  if (mode == POV_SIDE_FILE && side.emplace(side_file).file() == nullptr) {
    show_status_for(m, NAMED_ERROR_MS, "%s : open error", side_file.c_str());
    return -1;
  }
  m.pov.side_records = PovText();
  PovText out;
  out.put(POV_BANNER);
  write_includes(m.scene, out);
  write_camera(m, out);
  write_lights(m, out);
  for (int g = 0; g < model::MAX_GROUPS; ++g) write_group(m, out, g, mode, side_file);
  write_master(m, out);

  std::fwrite(out.str().data(), 1, out.size(), pov_file.file());
  const platform::SafeSave* failed = nullptr;
  if (side) {
    const std::string& records = m.pov.side_records.str();
    std::fwrite(records.data(), 1, records.size(), side->file());
  }
  const platform::SaveResult saved = side ? platform::commit_together({&pov_file, &*side}, &failed) : pov_file.commit();
  m.pov.side_records = PovText();
  if (saved == platform::SaveResult::Saved) return 1;
  if (failed != nullptr && failed != &pov_file)
    show_status_for(m, NAMED_ERROR_MS, "%s : write error", side_file.c_str());
  else
    show_status_for(m, NAMED_ERROR_MS, "file: %s  write error        ", path.c_str());
  return -1;
}

}  // namespace pov
