// Test helpers; see test_files.h.
#include "test_files.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "converter/console.h"
#include "converter/converter.h"
#include "converter/line_reader.h"
#include "converter/text_out.h"

namespace converter_test {

// Gives tests two ways to run the converter. run_in executes the whole program on real files
// inside a TempFolder, which its destructor deletes, while convert_text feeds the record loop from
// memory and collects the output in a string. Both capture the console, so its text comes back
// beside the status.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vexa2pov-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so it needs a writable copy with its own end mark.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (mkdtemp(name.data()) == nullptr) std::abort();
  path_ = name.data();
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& name, const std::string& bytes) const {
  std::ofstream out(path_ / name, std::ios::binary);
  out << bytes;
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TempFolder::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

RunResult run_in(const TempFolder& folder, const std::vector<std::string>& arguments) {
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder.path());
  converter::Console console(converter::Console::Mode::Capture);
  int status = converter::run_program(arguments, console);
  // The current directory belongs to the whole process, so later tests need the old one back.
  std::filesystem::current_path(previous);
  return RunResult{status, console.text()};
}

Conversion convert_text(const std::string& side_file, float smoothing_angle, bool box_bounding) {
  converter::Options options;
  options.output_name = "OUT.pov";
  options.smoothing_angle = smoothing_angle;
  options.box_bounding = box_bounding;
  converter::MemorySource source(side_file);
  converter::LineReader reader(source);
  converter::StringSink sink;
  converter::Console console(converter::Console::Mode::Capture);
  // The inner block destroys the TextOut before sink.text is read, so anything its destructor
  // passes on is included.
  int status;
  {
    converter::TextOut out(sink);
    status = converter::convert_records(options, reader, out, console);
  }
  return Conversion{status, sink.text, console.text()};
}

// Expects bare newlines: "a\r\n" would become "a\r\r\n".
std::string dos(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace converter_test
