// Helpers for the converter tests: a temporary folder that is removed
// afterwards, whole-file reading and writing, and running the program there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace converter_test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  void write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int status;
  std::string console;
};

// Runs the program with `arguments`, the current directory being `folder`
// for the run (so relative names work as on a command line).
RunResult run_in(const TempFolder& folder, const std::vector<std::string>& arguments);

struct Conversion {
  int status;
  std::string pov;      // the appended text
  std::string console;  // from the first "Generate" on
};

// Runs the record loop over `side_file` in memory, as if the output file
// were named OUT.pov.
Conversion convert_text(const std::string& side_file, float smoothing_angle = 0.0f, bool box_bounding = false);

// "\n" to "\r\n", for writing expected DOS text readably.
std::string dos(const std::string& text);

}  // namespace converter_test
