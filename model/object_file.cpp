// Triangle files as new shapes: reading the lines into the store, entering the
// slot, centring the mesh, the name counter, and the defaults of a catalogue
// shape.
//
// Faithful: each line is read with twelve "%f" and must give 9 or 12 numbers
// (a blank line gives -1 and fails the file with its line number); the colour
// numbers are read and dropped; the limits are tested before anything is
// stored and a failure leaves the store as it was; a catalogue shape takes two
// colour steps. Guarded: a line is read whole up to 64 KB (the old
// 127-character buffer split longer lines, such as the program's own export of
// a far-off scene, into bogus lines); a longer line, a read error and a
// number that is not finite or beyond 1e30 are bad lines, so nothing a POV
// file cannot carry enters the store; a refusal stays on the status line until
// a key or a click, since the main loop writes over it at once; and the fast
// drawing is switched off before a triangle would land in the cache half of
// the store, where the cache of the first triangle would overwrite it.
#include "model/object_file.h"

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <string>

#include "model/groups.h"
#include "platform/dosfs.h"
#include "platform/field_scanner.h"
#include "platform/line_reader.h"
#include "ui/icon_table.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace model {

namespace {

constexpr int MAX_SHAPES_SHOWN = 195;  // "Nombre maximun d'objet" always shows 195
constexpr int TRIANGLES_SHOWN = 1200;  // "Nombre maximun de triangle" always shows 1200

// Coordinates a file may bring in: beyond this the centring, the zoom and
// the scales of the views and of the POV writer would leave the range of a
// float, and POV-Ray cannot read what comes out.
constexpr float COORDINATE_LIMIT = 1.0e30f;

void widen(std::array<float, 6>& box, const float* v) {
  for (int k = 0; k < 3; ++k) {
    const float x = v[3 * k], y = v[3 * k + 1], z = v[3 * k + 2];
    if (x < box[X_MIN]) box[X_MIN] = x;
    if (x > box[X_MAX]) box[X_MAX] = x;
    if (y < box[Y_MIN]) box[Y_MIN] = y;
    if (y > box[Y_MAX]) box[Y_MAX] = y;
    if (z < box[Z_MIN]) box[Z_MIN] = z;
    if (z > box[Z_MAX]) box[Z_MAX] = z;
  }
}

}  // namespace

bool read_triangle_file(ui::Screen& m, Scene& scene, const char* path, int slot) {
  if (slot < 0 || slot >= SHAPE_TABLE_SIZE) return false;
  ui::show_status(m, "Loading %s", path);
  const uint16_t saved_count = scene.triangle_count;
  platform::File file = platform::open_file(path, "rt");
  if (!file) {
    ui::show_status(m, "%s open error", path);
    ui::wait_key(m);
    return false;
  }
  auto& box = scene.shapes[static_cast<std::size_t>(slot)].bbox;
  platform::LineReader lines(file.get());
  std::string line;
  for (platform::LineReader::Result got; (got = lines.next(line)) != platform::LineReader::END;) {
    const int line_number = lines.line_number();
    float v[12];
    // A line too long, unreadable or with a number that is not finite (or a
    // coordinate beyond the limit) is a bad line like one of the wrong count.
    platform::FieldScanner fields(got == platform::LineReader::LINE ? line : std::string());
    int count = fields.at_end() ? -1 : 0;
    while (count >= 0 && count < 12 && fields.next_float(v[count], count < 9 ? COORDINATE_LIMIT : FLT_MAX)) ++count;
    if (got != platform::LineReader::LINE) count = 0;
    const bool refused = fields.refused();
    if ((count != 9 && count != 12) || refused || got != platform::LineReader::LINE) {
      ui::show_status(m, "Error in input file, line #%d %i",
                      got == platform::LineReader::READ_ERROR ? line_number + 1 : line_number, count);
      ui::wait_click_or_key(m);
      scene.triangle_count = saved_count;
      return false;
    }
    if (scene.triangle_count >= scene.fastdraw_threshold && scene.fastdraw_enabled) {
      ui::show_status(m, "Fastdraw mode disable");
      scene.fastdraw_enabled = 0;
    }
    if (scene.triangle_count > scene.triangle_capacity() - 1 || scene.triangle_capacity() == 0) {
      ui::show_status(m, "Nombre maximun de triangle : %i", TRIANGLES_SHOWN);
      ui::wait_click_or_key(m);
      scene.triangle_count = saved_count;
      return false;
    }
    auto& stored = triangle_at(scene.store, scene.triangle_count).v;
    for (int i = 0; i < 9; ++i) stored[static_cast<std::size_t>(i)] = v[i];
    if (line_number == 1) box = {v[0], v[0], v[1], v[1], v[2], v[2]};
    widen(box, v);
    ++scene.triangle_count;
  }
  return true;
}

bool load_object_file(ui::Screen& m, Scene& scene, const char* path) {
  if (scene.shape_count >= MAX_SHAPES) {
    ui::show_status(m, "Nombre maximun d'objet : %i", MAX_SHAPES_SHOWN);
    return false;
  }
  const int slot = scene.shape_count + 1;
  Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  shape.first_triangle = scene.triangle_count;
  ++scene.shape_count;
  if (!read_triangle_file(m, scene, path, slot)) {
    --scene.shape_count;
    return false;
  }

  scene.active_shape = static_cast<uint16_t>(slot);
  scene.shape_defined = true;

  shape.colour_index = next_colour_index(scene, m.icons.background_colour());
  shape.kind = SHAPE_NONE;
  shape.end_triangle = scene.triangle_count;
  // Mended: not hidden or orbital because of a deleted shape's values.
  clear_left_over_fields(shape);

  auto& box = shape.bbox;
  const Point3 c = centre_mesh(scene, slot);
  const float k = scene.zoom;
  box = {(box[X_MIN] - c.x) / k, (box[X_MAX] - c.x) / k, (box[Y_MIN] - c.y) / k,
         (box[Y_MAX] - c.y) / k, (box[Z_MIN] - c.z) / k, (box[Z_MAX] - c.z) / k};
  return true;
}

Point3 centre_mesh(Scene& scene, int slot) {
  const Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  if (shape.end_triangle <= shape.first_triangle || shape.end_triangle > scene.triangle_capacity()) return {0, 0, 0};
  const auto& seed = triangle_at(scene.store, shape.first_triangle).v;
  std::array<float, 6> box = {seed[0], seed[0], seed[1], seed[1], seed[2], seed[2]};
  for (unsigned t = shape.first_triangle; t < shape.end_triangle; ++t) widen(box, triangle_at(scene.store, t).v.data());
  const Point3 c{box[X_MIN] + (box[X_MAX] - box[X_MIN]) * 0.5f, box[Y_MIN] + (box[Y_MAX] - box[Y_MIN]) * 0.5f,
                 box[Z_MIN] + (box[Z_MAX] - box[Z_MIN]) * 0.5f};
  for (unsigned t = shape.first_triangle; t < shape.end_triangle; ++t) {
    auto& v = triangle_at(scene.store, t).v;
    for (std::size_t k = 0; k < 3; ++k) {
      v[3 * k] -= c.x;
      v[3 * k + 1] -= c.y;
      v[3 * k + 2] -= c.z;
    }
  }
  return c;
}

void append_name_counter(Scene& scene, char (&name)[SHAPE_NAME_SIZE]) {
  const std::size_t used = std::strlen(name);
  std::snprintf(name + used, sizeof name - used, "%d", scene.name_counter);
  ++scene.name_counter;
}

void clear_left_over_fields(Shape& shape) {
  shape.hidden = 0;
  shape.alpha = 0.0f;
  shape.orbital = 0;
}

void set_new_shape_defaults(ui::Screen& m, Scene& scene) {
  const int slot = scene.active_shape;
  Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  shape.colour_red = shape.colour_green = shape.colour_blue = 1.0f;
  shape.alpha = 0.0f;
  // Deliberate: load_object_file has already taken one colour, so with the
  // automatic colour on consecutive catalogue shapes are two steps apart.
  shape.colour_index = next_colour_index(scene, m.icons.background_colour());
  shape.rotation_x = shape.rotation_y = shape.rotation_z = 0;
  shape.scale_x = shape.scale_y = shape.scale_z = 1.0f / scene.zoom;
  shape.translation_x = shape.translation_y = shape.translation_z = 0.0f;
  set_text(shape.texture_name, "No");
  shape.orbital = 0;
}

void file_new_shape(ui::Screen& m, Scene& scene) {
  const int slot = scene.active_shape;
  Shape& shape = scene.shapes[static_cast<std::size_t>(slot)];
  int filed = 0;
  if (shape.kind > SHAPE_EXTRA) {
    filed = append_to_group(m, scene, 0, static_cast<uint8_t>(slot));
    shape.group = 0;
    ui::show_status_for(m, 1000, "Master groupe Shape: {%i} assign to Master Groupe", slot);
  } else {
    filed = append_to_group(m, scene, scene.current_group, static_cast<uint8_t>(slot));
    shape.group = scene.current_group;
  }
  if (filed != 1) {
    ui::show_status(m, "Gadd prob");
    ui::wait_key(m);
  }
}

}  // namespace model
