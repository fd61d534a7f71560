// What POV-Ray's own output says while it works and when it fails. Its
// messages come on standard error, in lines ended by "\n", and its progress
// counts in lines that each end in "\r", so the next one overwrites it on a
// terminal; pieces of output may end anywhere in a line.
#pragma once

#include <string>
#include <string_view>

namespace render {

class PovrayOutput {
 public:
  void take(std::string_view piece);

  // The latest step worth showing: "Parsing...", "Rendering...", "Rendered
  // 35840 of 64000 pixels (56%)"; "" before the first.
  const std::string& progress() const { return progress_; }
  // The first line that tells of an error ("File 'x.pov' line 2: Parse
  // Error: ..." without the file's name, which is only ours, "Fatal error in
  // parser: ..."); "" when none came.
  const std::string& first_error() const { return first_error_; }
  // The last line that held anything but blanks, for an end without an
  // error line.
  const std::string& last_line() const { return last_line_; }

 private:
  void line_ended();

  std::string line_;
  std::string progress_, first_error_, last_line_;
};

}  // namespace render
