// Command-line reading; see command_line.h.
#include "converter/command_line.h"

#include <cstdio>

namespace converter {

const char* const USAGE_TEXT =
    "Usage: VEXA2POV inputfile[.PTX] outputfile[.POV] [[-/]options]\n\n"
    "Options: -snnn  - Smooth triangles with angles < nnn\n"
    "         -b     - Use box as bounding shape instead of ellipsoid.\n"
    "                  VEXA generate a [.POV] and a [.PTX] files\n"
    "                  for a direct append options\n\n"
    "If the first character of the name of shape in the file was $ \nVEXA2POV not smooth the shape\n"
    "ex. vexa2pov sphere.ptx sphere.pov -s60.0 \n\n";

namespace {

// On DOS "/" only ever started an option. Here it also starts an absolute
// path, so an argument with a second "/" ("/tmp/scene.ptx") is a file name.
bool is_option(const std::string& argument) {
  if (argument.empty()) return false;
  if (argument[0] == '-') return true;
  return argument[0] == '/' && argument.find('/', 1) == std::string::npos;
}

void apply_option(const std::string& argument, Options& options) {
  if (argument.size() < 2) return;
  switch (argument[1]) {
    case 's':
      // "%f" leaves the angle as it was when no number follows.
      std::sscanf(argument.c_str() + 2, "%f", &options.smoothing_angle);
      break;
    case 'b':
      options.box_bounding = true;
      break;
    case 'a':
    case 'd':
      break;  // accepted; they change nothing
    default:
      break;  // ignored
  }
}

size_t last_component(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string>& arguments, Options& options) {
  if (arguments.empty()) return CommandLine::Usage;
  int names = 0;
  for (const std::string& argument : arguments) {
    if (is_option(argument)) {
      apply_option(argument, options);
    } else if (names == 0) {
      options.input_name = argument;
      ++names;
    } else if (names == 1) {
      options.output_name = argument;
      ++names;
    } else {
      return CommandLine::TooManyNames;
    }
  }
  // Options alone name no input: show how to call the program rather than
  // try to open a file with an empty name.
  if (names == 0) return CommandLine::Usage;
  std::string given_output = options.output_name;
  options.input_name = input_file_name(options.input_name);
  options.output_name = output_file_name(given_output, options.input_name);
  return CommandLine::Run;
}

std::string input_file_name(const std::string& given) {
  if (given.find('.', last_component(given)) == std::string::npos) return given + ".ptx";
  return given;
}

std::string output_file_name(const std::string& given_output, const std::string& input_name) {
  if (!given_output.empty()) {
    if (given_output.find('.', last_component(given_output)) == std::string::npos) return given_output + ".pov";
    return given_output;
  }
  // Deliberate: everything from the first dot goes, so A.B.ptx writes A.pov,
  // as the program always named its output.
  size_t dot = input_name.find('.', last_component(input_name));
  return input_name.substr(0, dot) + ".pov";
}

}  // namespace converter
