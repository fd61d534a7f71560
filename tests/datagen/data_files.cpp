// Reading the committed resource files in the datagen tests.
#include "tests/datagen/data_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace datagen_tests {

// Loads resource files and checks their form while reading. Text goes from read_file through
// dos_lines, which strips the line ends, to numbers and then into the triangles of read_mesh,
// whose extent bounds measures. Format faults are recorded as non-fatal test failures, so reading
// goes on and one run can report several bad lines.
std::string data_path(const std::string& name) { return std::string(VEXA_SOURCE_DIR) + "/data/" + name; }

// A file that cannot be opened fails the test but still returns an empty string, so callers carry
// on with no data.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot open " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> read_bytes(const std::string& path) {
  std::string text = read_file(path);
  return {text.begin(), text.end()};
}

std::vector<std::string> dos_lines(const std::string& path) {
  std::string text = read_file(path);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) {
      ADD_FAILURE() << path << ": the last line has no line end";
      lines.push_back(text.substr(at));
      break;
    }
    std::string line = text.substr(at, end - at);
    // The current line is not stored yet, hence size() + 1 for its number counted from one.
    if (line.empty() || line.back() != '\r')
      ADD_FAILURE() << path << " line " << lines.size() + 1 << " does not end in CR LF";
    else
      line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// Returns one value per field, even for a bad one; a single bad field leaves ok false for the
// line. A blank line gives no values with ok true, so callers must check the count too.
std::vector<double> numbers(const std::string& line, bool& ok) {
  std::istringstream fields(line);
  std::vector<double> values;
  std::string field;
  ok = true;
  while (fields >> field) {
    char* end = nullptr;
    double value = std::strtod(field.c_str(), &end);
    // strtod must use up the whole field: "1.5x" stops at the x and is refused.
    if (end == field.c_str() || *end != '\0') ok = false;
    values.push_back(value);
  }
  return values;
}

std::vector<MeshTriangle> read_mesh(const std::string& path) {
  std::vector<MeshTriangle> mesh;
  std::vector<std::string> lines = dos_lines(path);
  EXPECT_FALSE(lines.empty()) << path << " holds no triangle";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    bool ok = false;
    std::vector<double> values = numbers(lines[i], ok);
    EXPECT_TRUE(ok && (values.size() == 9 || values.size() == 12))
        << path << " line " << i + 1 << ": \"" << lines[i] << "\"";
    EXPECT_LE(lines[i].size(), 127u) << path << " line " << i + 1 << " is longer than the reader takes";
    // Starts at zero, so a short line leaves its missing coordinates 0; of twelve numbers only the
    // first nine are kept.
    MeshTriangle t{};
    std::copy_n(values.begin(), std::min<std::size_t>(9, values.size()), t.begin());
    mesh.push_back(t);
  }
  return mesh;
}

// Corner v has its coordinates at 3 * v, so the y of corner 2 is element 7. An empty mesh returns
// the inverted starting box, low 1e30 and high -1e30.
Box bounds(const std::vector<MeshTriangle>& mesh) {
  Box box;
  for (const MeshTriangle& t : mesh)
    for (int v = 0; v < 3; ++v)
      for (int axis = 0; axis < 3; ++axis) {
        box.low[axis] = std::min(box.low[axis], t[std::size_t(3 * v + axis)]);
        box.high[axis] = std::max(box.high[axis], t[std::size_t(3 * v + axis)]);
      }
  return box;
}

}  // namespace datagen_tests
