// Reading a scene file set into a scene store: the header and its shape
// records, the group lists and names (or the master group of an old header),
// the triangles, and the checks of every value against the set it came in.
// load_scene (files/scene_load.cpp) gives it a copy of the scene and takes
// the copy over only when the whole set was read.
#pragma once

#include <array>
#include <string>

#include "files/file_messages.h"
#include "files/file_set.h"
#include "model/scene.h"
#include "platform/line_reader.h"

namespace ui {
struct Screen;
}

namespace files {

class SetReader {
 public:
  // `header` is the path of the header file; the other files are named from
  // it. Messages and waits go to the screen.
  SetReader(ui::Screen& m, model::Scene& scene, int mode, std::string header);

  // Fills the scene's slots 1..n, its triangles, groups, zoom, pan and name
  // counter, the active shape and the camera and look-at slots. n + 1 when
  // the set was read whole, -1 when it was refused, its triangles exceeding
  // the store included (its message shown); after a refusal the scene holds
  // a part of the set and is to be thrown away.
  int read();

  // From the header, once read() succeeded.
  int background_colour() const { return background_; }
  int frame_count() const { return frames_; }

 private:
  // Each step answers false, its message shown, when it refuses the set.
  bool read_header(int& count);
  bool read_first_line(platform::LineReader& lines, long& count);
  bool read_record(platform::LineReader& lines, int slot);
  bool next_line(platform::LineReader& lines, std::string& line);
  bool read_group_lists(int count);
  bool read_group_names();
  void file_in_master_group(int count);
  bool read_triangles();
  bool check_triangle_ranges(int count);
  void find_camera_and_look_at(int count);
  void name_definitions(int count);

  // The refusals with their messages and waits; all answer false.
  bool bad_line(const std::string& file, int line, const std::string& reason);
  bool bad_group(const std::string& file, int group, const std::string& reason);
  bool cannot_open(const std::string& file, Wait wait);

  ui::Screen& m_;
  model::Scene& scene_;
  int mode_;
  const FileSet& set_;
  std::string header_;
  bool current_format_ = false;
  int background_ = 0;
  int frames_ = 0;
  // The header line of each record's triangle range, for the message when
  // the range lies outside the triangles read.
  std::array<int, model::SHAPE_TABLE_SIZE> range_line_{};
};

}  // namespace files
