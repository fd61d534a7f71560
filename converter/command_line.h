// The command line of vexa2pov:
//   vexa2pov inputfile[.PTX] outputfile[.POV] [[-/]options]
// with -snnn (smoothing angle), -b (box bounding), -a and -d (accepted, no
// effect); other option letters are ignored.
#pragma once

#include <string>
#include <vector>

namespace converter {

struct Options {
  std::string input_name;
  std::string output_name;
  float smoothing_angle = 0.0f;  // degrees; 0 writes flat triangles
  bool box_bounding = false;
};

enum class CommandLine {
  Run,
  Usage,         // print USAGE_TEXT, status 1
  TooManyNames,  // print "Too many file names.\n", status 1
};

extern const char* const USAGE_TEXT;

// Reads the arguments after the program name.
CommandLine parse_command_line(const std::vector<std::string>& arguments, Options& options);

// The default names. ".ptx" is added to an input name without a "." and
// ".pov" to an output name without one; without an output name, the output
// is the input name with everything from its first "." replaced by ".pov".
// Only the last path component is looked at: a "." in a folder name ("../",
// "./") is not an extension.
std::string input_file_name(const std::string& given);
std::string output_file_name(const std::string& given_output, const std::string& input_name);

}  // namespace converter
