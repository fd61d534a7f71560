// vexa2pov: appends the meshes of a triangle side file to a POV-Ray file as
// smoothed, bounded objects. All the work is in the converter library.
#include <cstdio>
#include <string>
#include <vector>

#include "converter/console.h"
#include "converter/converter.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  converter::Console console(stdout);
  int status = converter::run_program(arguments, console);
  std::fflush(stdout);
  return status;
}
