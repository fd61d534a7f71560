// The reading of a set, step by step in the program's order with its
// messages and waits.
//
// Faithful: the fields of each line and their conversions, the old header
// (any version text but the two of today: no name counter, no group line per
// shape, no group files in the scene mode) filed into the master group in
// slot order with "Gadd prob : Master Groupe Full" for each shape that does
// not fit, the 194-shape limit, the triangle lines that keep the previous
// line's numbers where a line gives fewer than nine (so the triangle numbers
// of the shapes stay right), a triangle file without "End of file", the
// fast-draw switch-off and the triangle limit.
//
// Guarded: every line is read whole; a number that is missing or does not fit
// its field, a header cut short, a negative shape count, a zoom that is not
// positive, a background outside the sixteen colours, an unknown kind, a
// group outside 0..49, a triangle range outside the triangles read, a group
// list without its end, cut short, or with a byte that is neither a shape
// number nor a marker: each is refused with "<file> line #<n>: <what>" or
// "<file> groupe <g>: <what>" and a key. A zoom, pan, scale, place or box
// beyond 1e30 is such a number too, and a triangle coordinate beyond it is a
// bad triangle line, as in the triangle files. An old header gives fresh
// group lists to every group, not only the master group, since the lists
// left from the scene before would name its shapes.
#include "files/set_reader.h"

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <cstdio>

#include "files/file_messages.h"
#include "files/record_fields.h"
#include "files/scene_files.h"
#include "model/groups.h"
#include "platform/dosfs.h"
#include "platform/format.h"
#include "platform/line_reader.h"
#include "ui/status_line.h"

namespace files {

namespace {

constexpr int SHAPES_SHOWN = 194;      // "too big for this version" shows 194
constexpr int TRIANGLES_SHOWN = 1200;  // "Maximun number of triangle" shows 1200
// Beyond this a coordinate, a scale or a place would leave the range of a
// float once the views zoom it, and POV-Ray cannot read what comes out; the
// triangle files and the frame files refuse the same.
constexpr float VALUE_LIMIT = 1.0e30f;
constexpr unsigned long FIELD_16_BITS = 0xFFFF;
constexpr long LARGEST_COLOUR = 15;

bool is_marker(int byte) { return byte >= model::CSG_DIFFERENCE && byte <= model::END_GROUP_MARKER; }

bool read_int16(RecordFields& fields, int16_t& value) {
  long read = 0;
  if (!fields.whole(read, INT16_MIN, INT16_MAX)) return false;
  value = static_cast<int16_t>(read);
  return true;
}

bool read_uint16(RecordFields& fields, uint16_t& value) {
  unsigned long read = 0;
  if (!fields.count(read, FIELD_16_BITS)) return false;
  value = static_cast<uint16_t>(read);
  return true;
}

}  // namespace

SetReader::SetReader(ui::Screen& m, model::Scene& scene, int mode, std::string header)
    : m_(m), scene_(scene), mode_(mode), set_(file_set(mode)), header_(std::move(header)) {}

bool SetReader::bad_line(const std::string& file, int line, const std::string& reason) {
  ui::show_status(m_, "%s line #%i: %s (Press a key)", file.c_str(), line, reason.c_str());
  ui::wait_key(m_);
  return false;
}

bool SetReader::bad_group(const std::string& file, int group, const std::string& reason) {
  ui::show_status(m_, "%s groupe %i: %s (Press a key)", file.c_str(), group, reason.c_str());
  ui::wait_key(m_);
  return false;
}

bool SetReader::cannot_open(const std::string& file, Wait wait) {
  open_error(m_, file, wait);
  return false;
}

bool SetReader::next_line(platform::LineReader& lines, std::string& line) {
  switch (lines.next(line)) {
    case platform::LineReader::LINE:
      return true;
    case platform::LineReader::TOO_LONG:
      return bad_line(header_, lines.line_number(), "line too long");
    case platform::LineReader::END:
      return bad_line(header_, lines.line_number() + 1, "end of file");
    case platform::LineReader::READ_ERROR:
      return bad_line(header_, lines.line_number() + 1, "read error");
  }
  return false;
}

int SetReader::read() {
  int count = 0;
  if (!read_header(count)) return -1;
  if (current_format_ || mode_ == ANIMATION_SET) {
    if (!read_group_lists(count) || !read_group_names()) return -1;
  } else {
    file_in_master_group(count);
  }
  scene_.shape_count = static_cast<uint16_t>(count);
  scene_.active_shape = static_cast<uint16_t>(count);
  if (!read_triangles() || !check_triangle_ranges(count)) return -1;
  find_camera_and_look_at(count);
  name_definitions(count);
  return count + 1;
}

bool SetReader::read_first_line(platform::LineReader& lines, long& count) {
  std::string line;
  if (!next_line(lines, line)) return false;
  RecordFields fields(line);
  std::string_view version;
  long frames = 0, background = 0;
  float zoom = 0;
  auto& pan = scene_.view_pan;
  const bool read = fields.word(version) && fields.whole(count, INT32_MIN, INT32_MAX) &&
                    (mode_ != ANIMATION_SET || fields.whole(frames, 0, INT16_MAX)) && fields.real(zoom, VALUE_LIMIT) &&
                    fields.real(pan[0], VALUE_LIMIT) && fields.real(pan[1], VALUE_LIMIT) &&
                    fields.real(pan[2], VALUE_LIMIT) && fields.whole(background, INT32_MIN, INT32_MAX);
  if (!read) return bad_line(header_, 1, "bad number");
  // Every view and every new shape divides by the zoom.
  if (!(zoom >= FLT_MIN)) return bad_line(header_, 1, platform::format("zoom %f", zoom));
  if (background < 0 || background > LARGEST_COLOUR)
    return bad_line(header_, 1, platform::format("background colour %li", background));
  scene_.zoom = zoom;
  background_ = static_cast<int>(background);
  frames_ = static_cast<int>(frames);

  current_format_ = version == SCENE_SET.version || version == ANIMATION_FILE_SET.version;
  return true;
}

bool SetReader::read_header(int& count) {
  platform::File file = platform::open_file(header_, "rt");
  if (!file) return cannot_open(header_, Wait::KEY);
  platform::LineReader lines(file.get());
  long read = 0;
  if (!read_first_line(lines, read)) return false;
  // The name counter's line comes before this check in the program; a set
  // refused for its size is refused so whatever that line holds.
  if (read >= model::SHAPE_TABLE_SIZE) {
    ui::show_status(m_, "file: %s too big for this version %i shape/%i", header_.c_str(), static_cast<int>(read),
                    SHAPES_SHOWN);
    ui::wait_key(m_);
    return false;
  }
  if (read < 0) return bad_line(header_, 1, platform::format("shape count %li", read));
  if (current_format_) {
    std::string line;
    if (!next_line(lines, line)) return false;
    RecordFields counter(line);
    if (!read_int16(counter, scene_.name_counter)) return bad_line(header_, 2, "bad number");
  }
  count = static_cast<int>(read);
  for (int slot = 1; slot <= count; ++slot)
    if (!read_record(lines, slot)) return false;
  return true;
}

bool SetReader::read_record(platform::LineReader& lines, int slot) {
  model::Shape& s = scene_.shapes[static_cast<std::size_t>(slot)];
  std::string line;
  auto bad = [&](const std::string& reason) { return bad_line(header_, lines.line_number(), reason); };

  if (!next_line(lines, line)) return false;
  model::set_text(s.name, std::string(trimmed(line)).c_str());

  if (!next_line(lines, line)) return false;
  RecordFields scale(line);
  if (!(scale.real(s.scale_x, VALUE_LIMIT) && scale.real(s.scale_y, VALUE_LIMIT) && scale.real(s.scale_z, VALUE_LIMIT)))
    return bad("bad number");

  if (!next_line(lines, line)) return false;
  RecordFields rotation(line);
  if (!(read_int16(rotation, s.rotation_x) && read_int16(rotation, s.rotation_y) && read_int16(rotation, s.rotation_z)))
    return bad("bad number");

  if (!next_line(lines, line)) return false;
  RecordFields place(line);
  if (!(place.real(s.translation_x, VALUE_LIMIT) && place.real(s.translation_y, VALUE_LIMIT) &&
        place.real(s.translation_z, VALUE_LIMIT)))
    return bad("bad number");

  if (!next_line(lines, line)) return false;
  RecordFields colour(line);
  if (!(colour.real(s.colour_red) && colour.real(s.colour_green) && colour.real(s.colour_blue) &&
        read_int16(colour, s.colour_index)))
    return bad("bad number");

  if (!next_line(lines, line)) return false;
  std::string_view texture, value;
  if (!split_last_field(line, texture, value)) return bad("bad texture");
  RecordFields texture_value(value);
  if (!texture_value.real(s.texture_value)) return bad("bad number");
  model::set_text(s.texture_name, std::string(texture).c_str());

  if (!next_line(lines, line)) return false;
  RecordFields kind(line);
  unsigned long kind_read = 0;
  uint16_t orbital = 0;
  if (!(kind.count(kind_read, FIELD_16_BITS) && read_uint16(kind, orbital))) return bad("bad number");
  if (kind_read != model::SHAPE_NONE && !model::is_shape_kind(kind_read))
    return bad(platform::format("unknown kind %lu", kind_read));
  s.kind = static_cast<uint16_t>(kind_read);
  s.orbital = static_cast<int16_t>(orbital);

  if (!next_line(lines, line)) return false;
  RecordFields range(line);
  if (!(read_uint16(range, s.first_triangle) && read_uint16(range, s.end_triangle))) return bad("bad number");
  range_line_[static_cast<std::size_t>(slot)] = lines.line_number();

  if (current_format_) {
    if (!next_line(lines, line)) return false;
    RecordFields group(line);
    long number = 0;
    if (!group.whole(number, INT32_MIN, INT32_MAX)) return bad("bad number");
    if (number < 0 || number >= model::MAX_GROUPS) return bad(platform::format("no groupe %li", number));
    s.group = static_cast<int16_t>(number);
  }

  if (!next_line(lines, line)) return false;
  RecordFields box(line);
  for (float& value_read : s.bbox)
    if (!box.real(value_read, VALUE_LIMIT)) return bad("bad number");
  return true;
}

bool SetReader::read_group_lists(int count) {
  const std::string name = replace_extension(header_, set_.group_lists);
  platform::File file = platform::open_file(name, "rb");
  if (!file) return cannot_open(name, Wait::ACKNOWLEDGE);
  for (int g = 0; g < model::MAX_GROUPS; ++g) {
    auto& list = scene_.groups[static_cast<std::size_t>(g)].list;
    const std::size_t got = std::fread(list.data(), 1, list.size(), file.get());
    ui::show_status(m_, "Load %s : Groupe %i : %i Bytes : ", name.c_str(), g, static_cast<int>(got));
    if (got != list.size()) return bad_group(name, g, "cut short");
  }
  for (int g = 0; g < model::MAX_GROUPS; ++g) {
    auto& list = scene_.groups[static_cast<std::size_t>(g)].list;
    auto end = std::find(list.begin(), list.end(), 0);
    if (end == list.end()) return bad_group(name, g, "no end");
    for (auto at = list.begin(); at != end;) {
      if (*at <= count || is_marker(*at)) {
        ++at;
        continue;
      }
      if (*at >= model::SHAPE_NUMBER_LIMIT) return bad_group(name, g, platform::format("unknown byte %i", *at));
      // A list may name a slot past the last shape: deleting the last shape
      // leaves a second copy of it that directly followed the first (the
      // program's own list deletion). The drawing and the writer skip such
      // an entry, so the load leaves it out instead of refusing the scene.
      ui::show_status_for(m_, 1000, "%s groupe %i: no shape %i, left out", name.c_str(), g, *at);
      std::rotate(at, at + 1, end + 1);
      --end;
    }
  }
  return true;
}

bool SetReader::read_group_names() {
  const std::string name = replace_extension(header_, set_.group_names);
  platform::File file = platform::open_file(name, "rt");
  if (!file) return cannot_open(name, Wait::ACKNOWLEDGE);
  platform::LineReader lines(file.get());
  std::string line;
  for (int g = 0; g < model::MAX_GROUPS; ++g) {
    const auto got = lines.next(line);
    // Deliberate: a file of fewer lines leaves the other groups their names.
    if (got == platform::LineReader::END) break;
    if (got == platform::LineReader::TOO_LONG) return bad_line(name, lines.line_number(), "line too long");
    if (got == platform::LineReader::READ_ERROR) return bad_line(name, lines.line_number() + 1, "read error");
    // As "%s %i" took them: a blank line sets nothing, and a line without a
    // number at its end is a name whose group keeps its flag (a byte that
    // nothing reads); a name may hold blanks.
    model::Group& group = scene_.groups[static_cast<std::size_t>(g)];
    std::string_view text = trimmed(line), before, last;
    if (text.empty()) continue;
    if (split_last_field(text, before, last)) {
      platform::FieldScanner number(last);
      long flag = 0;
      const bool is_number = number.next_int(flag) && number.at_end();
      if (number.refused() || (is_number && (flag < 0 || flag > UINT8_MAX)))
        return bad_line(name, lines.line_number(), "bad groupe line");
      if (is_number) {
        text = before;
        group.flag = static_cast<uint8_t>(flag);
      }
    }
    model::set_text(group.name, std::string(text).c_str());
  }
  return true;
}

void SetReader::file_in_master_group(int count) {
  ui::show_status(m_, "Old file detected, Generate New Master Groupe");
  model::reset_groups(scene_);
  for (int slot = 1; slot <= count; ++slot) {
    scene_.shapes[static_cast<std::size_t>(slot)].group = 0;
    if (model::append_to_group(m_, scene_, 0, static_cast<uint8_t>(slot)) != 1) {
      ui::show_status(m_, "Gadd prob : Master Groupe Full");
      ui::wait_key(m_);
    }
  }
  ui::delay_ms(m_, 500);
}

bool SetReader::read_triangles() {
  const std::string name = replace_extension(header_, set_.triangles);
  scene_.triangle_count = 0;
  platform::File file = platform::open_file(name, "rt");
  if (!file) return cannot_open(name, Wait::KEY);
  ui::show_status(m_, "open file %s ", name.c_str());
  platform::LineReader lines(file.get());
  std::string line;
  float v[9] = {};
  for (;;) {
    const auto got = lines.next(line);
    if (got == platform::LineReader::END || got == platform::LineReader::READ_ERROR) {
      ui::show_status(m_, "Loading file error (Press a key)");
      ui::wait_acknowledge(m_);
      return true;
    }
    if (line.find("End of file") != std::string::npos) {
      ui::show_status(m_, "End of file");
      return true;
    }
    // Deliberate: a line that gives fewer numbers is stored all the same,
    // the numbers not read keeping those of the line before, so that the
    // triangles after it keep the numbers the shapes' ranges give them.
    platform::FieldScanner fields(got == platform::LineReader::LINE ? line : std::string());
    int numbers = fields.at_end() ? -1 : 0;
    while (numbers >= 0 && numbers < 9 && fields.next_float(v[numbers], VALUE_LIMIT)) ++numbers;
    if (got == platform::LineReader::TOO_LONG) numbers = 0;
    if (numbers != 9) {
      ui::show_status(m_, "Error in input file, line #%i (%i:%i) (Press a key)", lines.line_number(), numbers,
                      scene_.triangle_count);
      ui::wait_acknowledge(m_);
    }
    // Off before a triangle lands in the cache half of the store.
    if (scene_.triangle_count >= scene_.fastdraw_threshold && scene_.fastdraw_enabled) {
      ui::show_status(m_, "Fastdraw mode disable");
      scene_.fastdraw_enabled = 0;
    }
    if (scene_.triangle_count >= scene_.triangle_capacity()) {
      ui::show_status(m_, "Maximun number of triangle : %i  (Press a Key)", TRIANGLES_SHOWN);
      ui::wait_key(m_);
      return false;
    }
    std::copy(std::begin(v), std::end(v), model::triangle_at(scene_.store, scene_.triangle_count).v.begin());
    ++scene_.triangle_count;
  }
}

bool SetReader::check_triangle_ranges(int count) {
  for (int slot = 1; slot <= count; ++slot) {
    const model::Shape& s = scene_.shapes[static_cast<std::size_t>(slot)];
    if (s.first_triangle <= s.end_triangle && s.end_triangle <= scene_.triangle_count) continue;
    return bad_line(header_, range_line_[static_cast<std::size_t>(slot)],
                    platform::format("triangles %u-%u of %u", unsigned{s.first_triangle}, unsigned{s.end_triangle},
                                     unsigned{scene_.triangle_count}));
  }
  return true;
}

void SetReader::find_camera_and_look_at(int count) {
  scene_.camera_shape = scene_.lookat_shape = 0;
  for (int slot = 0; slot <= count; ++slot) {
    const uint16_t kind = scene_.shapes[static_cast<std::size_t>(slot)].kind;
    if (kind == model::SHAPE_CAMERA) scene_.camera_shape = static_cast<uint16_t>(slot);
    if (kind == model::SHAPE_LOOKAT) scene_.lookat_shape = static_cast<uint16_t>(slot);
  }
}

void SetReader::name_definitions(int count) {
  for (int slot = 1; slot <= count; ++slot) {
    model::Shape& s = scene_.shapes[static_cast<std::size_t>(slot)];
    const std::string_view name(s.name);
    const std::string base(s.kind == model::SHAPE_EXTRA ? name.substr(0, name.find('.')) : std::string_view());
    model::set_text(s.definition_name, base.c_str());
  }
}

}  // namespace files
