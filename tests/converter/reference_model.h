// A plain transcription of the converter's algorithms, written for the tests
// only: linked lists with head insertion, 500 hash buckets, list walks and
// sscanf, with none of the program's own bookkeeping. The program must give
// the same bytes; the comparison catches faults in the faster structures.
#pragma once

#include <string>

namespace reference {

struct Result {
  int status = 0;
  std::string pov;      // what is appended to the output file (DOS text)
  std::string console;  // what is printed after "Reading input file\n"
};

Result convert(const std::string& side_file, float smoothing_angle, bool box_bounding, const std::string& output_name);

}  // namespace reference
