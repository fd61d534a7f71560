// Frame files: their names, their text, and reading and writing them for the
// scene.
//
// Faithful: the six lines of a record with their formats (the blank before
// the newline of the colour line included), no header, the padded frame
// number, the explicit path used once, the open error with its wait, the
// frame counter. Guarded: a frame is saved whole or not at all, and a failed
// save answers -1, so that a caller moving to another frame stops instead of
// losing the edits it could not write; a line is read whole up to 64 KB (a
// "%f" of a far-off shape is longer than the old 128-character buffer) and a
// line that is too long, unreadable, short of fields or holds a number that
// is not finite, beyond 1e30 or beyond 16 bits makes the file damaged: it is
// refused and the scene keeps its values, where the old read left fields
// half filled. A file that ends before R records gives the missing shapes
// their present values and says so, where the old read, which had no end of
// file test, left stale values.
#include "files/frame_file.h"

#include <algorithm>
#include <cstring>

#include "files/file_messages.h"
#include "platform/dosfs.h"
#include "platform/field_scanner.h"
#include "platform/format.h"
#include "platform/line_reader.h"
#include "platform/safe_save.h"
#include "ui/screen.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace files {

namespace {

// Beyond this a scale or a place would leave the range of a float once the
// views zoom it, and POV-Ray cannot read what comes out.
constexpr float VALUE_LIMIT = 1.0e30f;

// Frames hold shapes 1..R, and R never exceeds the table.
int recorded_count(const views::Workspace& m) {
  const int r = m.frames.recorded_shape_count;
  return r < model::MAX_SHAPES ? r : model::MAX_SHAPES;
}

// The file of frame n for this read or write; the explicit path serves once.
std::string frame_path(views::Workspace& m, int n) {
  if (m.frames.explicit_path_flag == 1) {
    m.frames.explicit_path_flag = 0;
    return m.frames.explicit_path;
  }
  return work_frame_path(m.paths, n);
}

bool read_floats(platform::FieldScanner& fields, float* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!fields.next_float(out[i], VALUE_LIMIT)) return false;
  return true;
}

bool read_shorts(platform::FieldScanner& fields, int16_t* out, int n) {
  for (int i = 0; i < n; ++i) {
    long value = 0;
    if (!fields.next_int(value) || value < INT16_MIN || value > INT16_MAX) return false;
    out[i] = static_cast<int16_t>(value);
  }
  return true;
}

// Line k (0..5) of a record into its fields; trailing text is ignored, as
// the C conversions ignored it.
bool parse_record_line(const std::string& line, int k, FrameRecord& r) {
  platform::FieldScanner fields(line);
  switch (k) {
    case 0:
      return read_shorts(fields, &r.hidden, 1);
    case 1:
      return read_floats(fields, r.scale.data(), 3);
    case 2:
      return read_shorts(fields, r.rotation.data(), 3);
    case 3:
      return read_floats(fields, r.translation.data(), 3);
    case 4:
      return read_floats(fields, r.colour.data(), 3) && read_floats(fields, &r.alpha, 1) &&
             read_shorts(fields, &r.colour_index, 1);
    default:
      return read_floats(fields, r.bbox.data(), 6);
  }
}

void show_open_error(ui::Screen& m, const std::string& path) {
  ui::clear_status_line(m);
  ui::show_status(m, "%s open error", path.c_str());
  ui::wait_click_or_key(m);
}

}  // namespace

FrameRecord frame_record_of(const model::Shape& s) {
  FrameRecord r;
  r.hidden = s.hidden;
  r.scale = {s.scale_x, s.scale_y, s.scale_z};
  r.rotation = {s.rotation_x, s.rotation_y, s.rotation_z};
  r.translation = {s.translation_x, s.translation_y, s.translation_z};
  r.colour = {s.colour_red, s.colour_green, s.colour_blue};
  r.alpha = s.alpha;
  r.colour_index = s.colour_index;
  r.bbox = s.bbox;
  return r;
}

void apply_frame_record(const FrameRecord& r, model::Shape& s) {
  s.hidden = r.hidden;
  s.scale_x = r.scale[0], s.scale_y = r.scale[1], s.scale_z = r.scale[2];
  s.rotation_x = r.rotation[0], s.rotation_y = r.rotation[1], s.rotation_z = r.rotation[2];
  s.translation_x = r.translation[0], s.translation_y = r.translation[1], s.translation_z = r.translation[2];
  s.colour_red = r.colour[0], s.colour_green = r.colour[1], s.colour_blue = r.colour[2];
  s.alpha = r.alpha;
  s.colour_index = r.colour_index;
  s.bbox = r.bbox;
}

std::string frame_file_name(int n) { return platform::format("%04d", n); }

std::string work_frame_path(const model::PathSettings& paths, int n) {
  return std::string(paths[model::TEMP_PATH]) + "\\" + frame_file_name(n);
}

std::string saved_frame_path(const model::PathSettings& paths, std::string_view name, int n) {
  return std::string(paths[model::VXD_PATH]) + "\\" + std::string(name) + frame_file_name(n) + ".pan";
}

bool set_explicit_frame_path(views::Workspace& m, const std::string& path) {
  if (path.size() >= sizeof m.frames.explicit_path) return false;
  std::memcpy(m.frames.explicit_path, path.c_str(), path.size() + 1);
  m.frames.explicit_path_flag = 1;
  return true;
}

FrameParse parse_frame_records(std::FILE* file, int count, std::vector<FrameRecord>& records) {
  records.clear();
  platform::LineReader lines(file);
  std::string line;
  FrameRecord record;
  for (int i = 0; i < count; ++i) {
    for (int k = 0; k < 6; ++k) {
      const auto got = lines.next(line);
      if (got == platform::LineReader::END) return {FrameParse::SHORT, lines.line_number()};
      if (got == platform::LineReader::READ_ERROR) return {FrameParse::READ_ERROR, lines.line_number() + 1};
      if (got == platform::LineReader::TOO_LONG || !parse_record_line(line, k, record))
        return {FrameParse::DAMAGED, lines.line_number()};
    }
    records.push_back(record);
  }
  return {FrameParse::WHOLE, lines.line_number()};
}

std::string frame_text(const std::vector<FrameRecord>& records) {
  std::string text;
  for (const FrameRecord& r : records) {
    const auto d = [](float f) { return static_cast<double>(f); };
    text += platform::format("%i\n", r.hidden);
    text += platform::format("%f %f %f\n", d(r.scale[0]), d(r.scale[1]), d(r.scale[2]));
    text += platform::format("%i %i %i\n", r.rotation[0], r.rotation[1], r.rotation[2]);
    text += platform::format("%f %f %f\n", d(r.translation[0]), d(r.translation[1]), d(r.translation[2]));
    text += platform::format("%f %f %f %f %i \n", d(r.colour[0]), d(r.colour[1]), d(r.colour[2]), d(r.alpha),
                             r.colour_index);
    text += platform::format("%f %f %f %f %f %f\n", d(r.bbox[0]), d(r.bbox[1]), d(r.bbox[2]), d(r.bbox[3]),
                             d(r.bbox[4]), d(r.bbox[5]));
  }
  return text;
}

int read_frame_records(views::Workspace& m, int n, std::vector<FrameRecord>& records) {
  const std::string path = frame_path(m, n);
  const int count = recorded_count(m);
  platform::File file = platform::open_file(path, "r+t");
  if (!file) {
    show_open_error(m, path);
    return -1;
  }
  const FrameParse parse = parse_frame_records(file.get(), count, records);
  switch (parse.status) {
    case FrameParse::WHOLE:
      return 1;
    case FrameParse::SHORT: {
      const int held = static_cast<int>(records.size());
      for (int s = held + 1; s <= count; ++s)
        records.push_back(frame_record_of(m.scene.shapes[static_cast<std::size_t>(s)]));
      ui::show_status_for(m, 1000, "%s short : %i of %i shapes, the others keep their values", path.c_str(), held,
                          count);
      return 1;
    }
    case FrameParse::DAMAGED:
      ui::show_status(m, "%s damaged, line #%i : frame not read", path.c_str(), parse.line);
      break;
    case FrameParse::READ_ERROR:
      ui::show_status(m, "%s read error, line #%i : frame not read", path.c_str(), parse.line);
      break;
  }
  ui::wait_click_or_key(m);
  return -1;
}

int write_frame_records(views::Workspace& m, int n, const std::vector<FrameRecord>& records) {
  const std::string path = frame_path(m, n);
  switch (platform::save_file(path, frame_text(records))) {
    case platform::SaveResult::Saved:
      return 1;
    case platform::SaveResult::OpenError:
      show_open_error(m, path);
      return -1;
    case platform::SaveResult::WriteError:
      return write_error(m);
  }
  return -1;
}

std::vector<FrameRecord> scene_frame_records(const views::Workspace& m) {
  const int count = recorded_count(m);
  std::vector<FrameRecord> records;
  records.reserve(static_cast<std::size_t>(count));
  for (int s = 1; s <= count; ++s) records.push_back(frame_record_of(m.scene.shapes[static_cast<std::size_t>(s)]));
  return records;
}

void apply_frame_records(views::Workspace& m, const std::vector<FrameRecord>& records) {
  const std::size_t count = std::min(records.size(), static_cast<std::size_t>(model::MAX_SHAPES));
  for (std::size_t i = 0; i < count; ++i) apply_frame_record(records[i], m.scene.shapes[i + 1]);
}

int read_frame(views::Workspace& m, int n) {
  std::vector<FrameRecord> records;
  if (read_frame_records(m, n, records) != 1) return -1;
  apply_frame_records(m, records);
  return 1;
}

int write_frame(views::Workspace& m, int n) { return write_frame_records(m, n, scene_frame_records(m)); }

void show_frame_counter(ui::Screen& m, int n, int frame_count) {
  m.vga.set_text_position(29, 1);
  m.vga.out_text("        ");
  m.vga.set_text_position(29, 1);
  m.vga.out_textf("%i/%i", n, frame_count);
}

}  // namespace files
