// The animation's frame files: one small text file per frame holding, for
// shapes 1..R, the values that change from frame to frame. The scene holds
// the current frame; the others live on disk, as work frames in the TEMP
// directory ("TEMP\0007") or, saved with an animation, as ".pan" files.
//
// A record is six lines, written with "%i", "%f %f %f", "%i %i %i",
// "%f %f %f", "%f %f %f %f %i " and "%f %f %f %f %f %f"; there is no header,
// the number of records is R when the file is read.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/paths.h"
#include "model/scene.h"

namespace ui {
struct Screen;
}
namespace views {
struct Workspace;
}

namespace files {

// The per-frame values of one shape, as a frame file holds them.
struct FrameRecord {
  int16_t hidden = 0;
  std::array<float, 3> scale{};
  std::array<int16_t, 3> rotation{};
  std::array<float, 3> translation{};
  std::array<float, 3> colour{};
  float alpha = 0;
  int16_t colour_index = 0;
  std::array<float, 6> bbox{};
};

FrameRecord frame_record_of(const model::Shape& shape);
void apply_frame_record(const FrameRecord& record, model::Shape& shape);
// The records of shapes 1..R of the scene, and back into them.
std::vector<FrameRecord> scene_frame_records(const views::Workspace& m);
void apply_frame_records(views::Workspace& m, const std::vector<FrameRecord>& records);

// The frame number as text of at least four digits: 0 -> "0000", 7 -> "0007",
// 1000 -> "1000".
std::string frame_file_name(int n);
// Frame n's work file: the TEMP directory, a backslash and the number.
std::string work_frame_path(const model::PathSettings& paths, int n);
// A saved frame: the VXD directory, a backslash, the animation's name, the
// number and ".pan".
std::string saved_frame_path(const model::PathSettings& paths, std::string_view name, int n);
// Makes the next read_frame or write_frame (or read/write_frame_records) use
// `path` instead of the work frame's name, once. False, and nothing set, when
// the path does not fit the store's buffer.
bool set_explicit_frame_path(views::Workspace& m, const std::string& path);

// What a frame file's text held, for the screen's readers below and the fuzz
// target.
struct FrameParse {
  enum Status {
    WHOLE,       // `count` records
    SHORT,       // the file ended after the records read (an unfinished last record is not counted)
    DAMAGED,     // line `line` is not what its place in the record asks for (too long, unreadable, a number refused)
    READ_ERROR,  // the file could not be read at line `line`
  };
  Status status = WHOLE;
  int line = 0;
};
// Reads up to `count` records from `file` into `records` (which then holds
// the complete records read; on DAMAGED and READ_ERROR it is not to be used).
FrameParse parse_frame_records(std::FILE* file, int count, std::vector<FrameRecord>& records);
// The frame file's text for the records, with '\n' line ends.
std::string frame_text(const std::vector<FrameRecord>& records);

// Frame n's file (or the explicit path, once) read into R records (R =
// m.frames.recorded_shape_count). 1, or -1 with the message shown and a wait
// when the file cannot be opened, cannot be read or is damaged. A file that
// holds fewer than R records is read: the missing shapes get the scene's
// present values and a message says the file was short. Does not touch the
// scene.
int read_frame_records(views::Workspace& m, int n, std::vector<FrameRecord>& records);
// The records as frame n's file (or the explicit path, once), saved whole or
// not at all. 1, or -1 with the message shown and a wait.
int write_frame_records(views::Workspace& m, int n, const std::vector<FrameRecord>& records);

// Frame n read into shapes 1..R of the scene; on -1 the scene keeps its
// values. It does not redraw.
int read_frame(views::Workspace& m, int n);
// Shapes 1..R of the scene written as frame n.
int write_frame(views::Workspace& m, int n);

// "n/frame_count" at text row 29, column 1, over eight blanks.
void show_frame_counter(ui::Screen& m, int n, int frame_count);

}  // namespace files
