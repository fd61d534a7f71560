// Loading a ".pob" file into an empty group.
//
// Faithful: the refusals and their messages in the program's order (a group
// that is not empty, the file, the version, the shape and triangle counts),
// the list lines shown as they are read, the renumbering after the existing
// shapes with its messages, the name counter given to every shape but an
// extra shape, the fast drawing switched off before a triangle reaches the
// cache half of the store, each shape drawn, the last one made active.
//
// Guarded: the file is read whole and checked before the scene takes any of
// it, so a refusal or an error at any line (a field that is not a number of
// its kind or is out of its range, a kind the program does not know, a list
// without its 0 byte or its end marker, a list that does not name as many
// shapes as the file says, a file cut short or ending inside a record, a
// record more than the list names, a triangle line of the wrong count, the
// store full) leaves the scene, the name counter and the group as they were.
// The program kept the shapes read before the error, kept a bad triangle line,
// dropped a cut record silently, and could leave the list naming shapes it
// never loaded. Lines are read whole; a name, a group name and a texture
// name are the whole text of their line, as the scene files read them, so a
// name with a blank comes back as it was saved, and each is cut to its field
// (a group name to 8 characters, as the group-name file of a scene is read).
#include <cfloat>
#include <string>
#include <vector>

#include "files/group_file.h"
#include "files/record_fields.h"
#include "model/groups.h"
#include "model/object_file.h"
#include "platform/dosfs.h"
#include "platform/field_scanner.h"
#include "platform/line_reader.h"
#include "ui/status_line.h"
#include "views/draw.h"
#include "views/workspace.h"

namespace files {

namespace {

using platform::FieldScanner;
using platform::LineReader;

constexpr int MAX_SHAPES_SHOWN = 150;  // "Number of shape > 150" whatever the table holds
constexpr int TRIANGLES_SHOWN = 1200;  // "Maximun number of triangle : 1200" likewise
constexpr int LIST_LINES = model::CSG_LIST_LENGTH / 10;
// As the triangle and scene files: beyond it the views and POV-Ray fail, for
// a coordinate, a scale, a place or a box alike.
constexpr float COORDINATE_LIMIT = 1.0e30f;
constexpr const char* END_OF_RECORD = "***End***";

bool is_shape_entry(uint8_t b) { return b != 0 && b <= model::SHAPE_NUMBER_LIMIT; }

// What the file holds, before the scene takes it.
struct GroupFile {
  std::string name;
  int shapes = 0, triangles = 0;
  std::array<uint8_t, model::CSG_LIST_LENGTH> list{};
  std::vector<model::Shape> records;   // only the fields the file carries
  std::vector<model::Triangle> store;  // every record's triangles, in order
};

class Reader {
 public:
  Reader(views::Workspace& m, std::FILE* file, const std::string& path) : m_(m), lines_(file), path_(path) {}

  // True when the whole file is read and fits the scene; false after the
  // message of the refusal.
  bool read(GroupFile& file);

 private:
  // The next line; false at the end of the file (the caller says what was
  // cut) and for a line that cannot be read (with its message).
  bool next_line();
  // The next line's fields, all `wanted` of them; false with the message of
  // a bad line or of a file cut short.
  bool floats(float* values, int wanted, float limit = FLT_MAX);
  bool ints(long* values, int wanted, long low, long high);
  // A name line ("%s"), read whole as the scene files read it.
  bool text(std::string& text);
  // A texture line ("%s %f"): the name, read whole, and the number after it.
  bool text_and_number(std::string& text, float& value);

  bool refuse_key(const std::string& text);
  bool bad_line(int got, int wanted);
  bool cut_short();
  bool read_record(GroupFile& file);
  bool read_triangles(GroupFile& file);

  views::Workspace& m_;
  LineReader lines_;
  const std::string& path_;
  std::string line_;
  LineReader::Result got_ = LineReader::END;
};

bool Reader::refuse_key(const std::string& text) {
  ui::show_status(m_, "%s", text.c_str());
  ui::wait_key(m_);
  return false;
}

bool Reader::bad_line(int got, int wanted) {
  ui::show_status(m_, "Error in input file, line #%i (%i:%i) (Press a key)", lines_.line_number(), got, wanted);
  ui::wait_acknowledge(m_);
  return false;
}

bool Reader::cut_short() {
  ui::show_status(m_, "Loading file error (Press a key)");
  ui::wait_acknowledge(m_);
  return false;
}

bool Reader::next_line() {
  got_ = lines_.next(line_);
  if (got_ == LineReader::END) return cut_short();
  if (got_ != LineReader::LINE) return bad_line(0, 1);
  return true;
}

bool Reader::floats(float* values, int wanted, float limit) {
  if (!next_line()) return false;
  FieldScanner fields(line_);
  int n = 0;
  while (n < wanted && fields.next_float(values[n], limit)) ++n;
  if (n != wanted || !fields.at_end()) return bad_line(n, wanted);
  return true;
}

bool Reader::ints(long* values, int wanted, long low, long high) {
  if (!next_line()) return false;
  FieldScanner fields(line_);
  int n = 0;
  while (n < wanted && fields.next_int(values[n]) && values[n] >= low && values[n] <= high) ++n;
  if (n != wanted || !fields.at_end()) return bad_line(n, wanted);
  return true;
}

bool Reader::text(std::string& text) {
  if (!next_line()) return false;
  text.assign(trimmed(line_));
  return true;
}

bool Reader::text_and_number(std::string& text, float& value) {
  if (!next_line()) return false;
  std::string_view name, number;
  if (!split_last_field(line_, name, number)) return bad_line(trimmed(line_).empty() ? 0 : 1, 2);
  FieldScanner fields(number);
  if (!fields.next_float(value)) return bad_line(1, 2);
  text.assign(name);
  return true;
}

bool Reader::read(GroupFile& file) {
  model::Scene& scene = m_.scene;
  if (!text(file.name)) return false;
  long counts[2];
  if (!ints(counts, 2, 0, 0x7FFFFFFF)) return false;
  file.shapes = static_cast<int>(counts[0]);
  file.triangles = static_cast<int>(counts[1]);
  std::string version;
  if (!text(version)) return false;

  if (version != GROUP_FILE_VERSION) return refuse_key("Incorrect file version");
  if (scene.shape_count + file.shapes >= model::SHAPE_TABLE_SIZE)
    return refuse_key("Number of shape > " + std::to_string(MAX_SHAPES_SHOWN) + " (Press a Key)");
  const long bound = long(scene.triangle_capacity()) - 1;
  if (long(scene.triangle_count) + file.triangles >= bound)
    return refuse_key("Number of triangle > " + std::to_string(bound) + " (Press a Key)");

  for (int line = 0; line < LIST_LINES; ++line) {
    long bytes[10];
    if (!ints(bytes, 10, 0, 255)) return false;
    ui::show_status(m_, "%i %i %i %i %i %i %i %i %i %i %i", 10, int(bytes[0]), int(bytes[1]), int(bytes[2]),
                    int(bytes[3]), int(bytes[4]), int(bytes[5]), int(bytes[6]), int(bytes[7]), int(bytes[8]),
                    int(bytes[9]));
    for (int k = 0; k < 10; ++k) file.list[static_cast<std::size_t>(10 * line + k)] = static_cast<uint8_t>(bytes[k]);
  }
  // The list must end, with its end marker, and name as many shapes as the
  // file has records: the renumbering gives the k-th entry the k-th record.
  int listed = 0;
  bool ended = false, marked = false;
  for (uint8_t b : file.list) {
    if (b == 0) {
      ended = true;
      break;
    }
    if (b == model::END_GROUP_MARKER) marked = true;
    if (is_shape_entry(b)) ++listed;
  }
  if (!ended || !marked || listed != file.shapes) return refuse_key("Groupe list error in " + path_ + " (Press a Key)");

  for (int k = 0; k < file.shapes; ++k)
    if (!read_record(file)) return false;
  // Only blank lines may follow the last record.
  for (;;) {
    got_ = lines_.next(line_);
    if (got_ == LineReader::END) return true;
    if (got_ != LineReader::LINE) return bad_line(0, 0);
    if (!FieldScanner(line_).at_end()) return refuse_key("More shapes than listed in " + path_ + " (Press a Key)");
  }
}

bool Reader::read_record(GroupFile& file) {
  model::Shape s;
  std::string name, texture;
  float v[6];
  long n[3];
  if (!text(name)) return false;
  model::set_text(s.name, name.c_str());
  if (!floats(v, 3, COORDINATE_LIMIT)) return false;
  s.scale_x = v[0], s.scale_y = v[1], s.scale_z = v[2];
  if (!ints(n, 3, INT16_MIN, INT16_MAX)) return false;
  s.rotation_x = int16_t(n[0]), s.rotation_y = int16_t(n[1]), s.rotation_z = int16_t(n[2]);
  if (!floats(v, 3, COORDINATE_LIMIT)) return false;
  s.translation_x = v[0], s.translation_y = v[1], s.translation_z = v[2];
  // "%f %f %f %i": read as four numbers, the last a whole one.
  if (!next_line()) return false;
  {
    FieldScanner fields(line_);
    int got = 0;
    while (got < 3 && fields.next_float(v[got])) ++got;
    long index = 0;
    if (got == 3 && fields.next_int(index) && index >= INT16_MIN && index <= INT16_MAX) ++got;
    if (got != 4 || !fields.at_end()) return bad_line(got, 4);
    s.colour_red = v[0], s.colour_green = v[1], s.colour_blue = v[2];
    s.colour_index = int16_t(index);
  }
  if (!text_and_number(texture, s.texture_value)) return false;
  model::set_text(s.texture_name, texture.c_str());
  if (!next_line()) return false;
  {
    FieldScanner fields(line_);
    unsigned long kind = 0, orbital = 0;
    int got = 0;
    if (fields.next_unsigned(kind) && model::is_shape_kind(kind)) ++got;
    if (got == 1 && fields.next_unsigned(orbital) && orbital <= 0xFFFF) ++got;
    if (got != 2 || !fields.at_end()) return bad_line(got, 2);
    s.kind = uint16_t(kind);
    s.orbital = static_cast<int16_t>(uint16_t(orbital));
  }
  if (!floats(v, 6, COORDINATE_LIMIT)) return false;
  for (int i = 0; i < 6; ++i) s.bbox[static_cast<std::size_t>(i)] = v[i];
  // The triangle range counts from the record's first triangle in the file.
  s.first_triangle = uint16_t(file.store.size());
  if (!read_triangles(file)) return false;
  s.end_triangle = uint16_t(file.store.size());
  file.records.push_back(s);
  return true;
}

bool Reader::read_triangles(GroupFile& file) {
  const model::Scene& scene = m_.scene;
  for (;;) {
    if (!next_line()) return false;
    if (line_.find(END_OF_RECORD) != std::string::npos) return true;
    FieldScanner fields(line_);
    float v[12];
    int n = 0;
    while (n < 12 && fields.next_float(v[n], n < 9 ? COORDINATE_LIMIT : FLT_MAX)) ++n;
    if ((n != 9 && n != 12) || !fields.at_end()) return bad_line(n, 9);
    if (scene.triangle_count + file.store.size() > scene.triangle_capacity() - 1) {
      ui::show_status(m_, "Maximun number of triangle : %i", TRIANGLES_SHOWN);
      ui::wait_key(m_);
      return false;
    }
    model::Triangle t;
    for (int i = 0; i < 9; ++i) t.v[static_cast<std::size_t>(i)] = v[i];
    file.store.push_back(t);
  }
}

// The file's shapes after the scene's own, in list order, filed in the group.
void add_to_scene(views::Workspace& m, const GroupFile& file, int group) {
  model::Scene& scene = m.scene;
  model::Group& g = scene.groups[static_cast<std::size_t>(group)];
  model::set_text(g.name, file.name.c_str());
  g.list = file.list;
  int k = 0;
  for (int i = 0; i < model::CSG_LIST_LENGTH && g.list[static_cast<std::size_t>(i)] != 0; ++i) {
    uint8_t& b = g.list[static_cast<std::size_t>(i)];
    if (!is_shape_entry(b)) continue;
    const int number = scene.shape_count + ++k;
    ui::show_status_for(m, 5, "Groupe %i %s shape %i assign to %i ", group, g.name, b, number);
    b = static_cast<uint8_t>(number);
  }

  for (const model::Shape& record : file.records) {
    const int slot = ++scene.shape_count;
    model::Shape& s = scene.shapes[static_cast<std::size_t>(slot)];
    // Mended: the record holds only what the file carries, so the slot keeps
    // nothing of a deleted shape; a loaded shape starts visible and opaque,
    // as every new shape does.
    s = record;
    if (s.kind != model::SHAPE_EXTRA) {
      s.name[4] = '\0';
      model::append_name_counter(scene, s.name);
    } else {
      // Its definition file is named after it, as when it came from its file.
      model::set_text(s.definition_name, s.name);
    }
    s.group = static_cast<int16_t>(group);
    s.first_triangle = scene.triangle_count;
    for (unsigned t = record.first_triangle; t < record.end_triangle; ++t) {
      if (scene.triangle_count >= scene.fastdraw_threshold && scene.fastdraw_enabled) {
        ui::show_status_for(m, 500, "Fastdraw mode disable");
        scene.fastdraw_enabled = 0;
      }
      model::triangle_at(scene.store, scene.triangle_count++) = file.store[t];
    }
    s.end_triangle = scene.triangle_count;
    views::draw_shape(m, m.icons.view_area(), slot);
  }
  scene.active_shape = scene.shape_count;
}

}  // namespace

int load_group_file(views::Workspace& m, const std::string& path, int group) {
  if (group < 0 || group >= model::MAX_GROUPS) return -1;
  if (model::group_list_length(m.scene.groups[static_cast<std::size_t>(group)]) > 1) {
    ui::show_status(m, "Groupe no Empty (Press a Key)");
    ui::wait_key(m);
    return -1;
  }
  ui::show_status(m, "Loading %s", path.c_str());
  platform::File handle = platform::open_file(path, "rt");
  if (!handle) {
    ui::show_status(m, "%s open error", path.c_str());
    ui::wait_key(m);
    return -1;
  }
  GroupFile file;
  {
    Reader reader(m, handle.get(), path);
    if (!reader.read(file)) return -1;
  }
  add_to_scene(m, file, group);
  return 0;
}

}  // namespace files
