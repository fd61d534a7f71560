// Reading POV-Ray's output line by line. Guarded: a line is kept to its
// first MOST_LINE characters however long it runs, so a program that writes
// without end cannot grow the modeller's memory.
#include "render/povray_output.h"

namespace render {

namespace {

constexpr std::size_t MOST_LINE = 256;

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool starts_with(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

bool tells_of_error(std::string_view line) {
  return line.find("Error") != std::string_view::npos || line.find("error") != std::string_view::npos;
}

}  // namespace

void PovrayOutput::take(std::string_view piece) {
  for (const char c : piece) {
    if (c == '\n' || c == '\r') {
      line_ended();
      line_.clear();
    } else if (line_.size() < MOST_LINE) {
      line_ += c;
    }
  }
}

void PovrayOutput::line_ended() {
  const std::string_view line = trimmed(line_);
  if (line.empty()) return;
  last_line_ = line;
  // "==== [Parsing...] =====...": the step between the brackets.
  if (starts_with(line, "==== [")) {
    const std::size_t close = line.find(']');
    if (close != std::string_view::npos) progress_ = line.substr(6, close - 6);
  } else if (starts_with(line, "Rendered ") || starts_with(line, "Parsing") || starts_with(line, "Rendering")) {
    progress_ = line;
  }
  if (first_error_.empty() && tells_of_error(line)) {
    std::string_view error = line;
    // "File 'preview.pov' line 2: Parse Error: ...": the file is the
    // preview's own, gone once the render ends; the line still helps.
    if (starts_with(error, "File '")) {
      const std::size_t end = error.find("' ", 6);
      if (end != std::string_view::npos) error.remove_prefix(end + 2);
    }
    first_error_ = error;
  }
}

}  // namespace render
