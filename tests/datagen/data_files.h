// Reading the committed resource files in the datagen tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datagen_tests {

// A path under data/.
std::string data_path(const std::string& name);
// The whole file; fails the current test when it is missing.
std::string read_file(const std::string& path);
std::vector<uint8_t> read_bytes(const std::string& path);

// The lines of a DOS text file: every line must end in CR LF (checked, with
// the file and line named in the failure), the returned lines without it.
std::vector<std::string> dos_lines(const std::string& path);

// The white-space separated numbers of a line; nullopt-like empty vector with
// ok = false when a field is not a number.
std::vector<double> numbers(const std::string& line, bool& ok);

using MeshTriangle = std::array<double, 9>;
// A triangle file as the program reads it: every line exactly nine numbers
// (or twelve), at most 127 characters. Failures name the file and line.
std::vector<MeshTriangle> read_mesh(const std::string& path);

struct Box {
  double low[3] = {1e30, 1e30, 1e30};
  double high[3] = {-1e30, -1e30, -1e30};
};
Box bounds(const std::vector<MeshTriangle>& mesh);

}  // namespace datagen_tests
