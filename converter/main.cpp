// vexa2pov: appends the meshes of a triangle side file to a POV-Ray file as
// smoothed, bounded objects. All the work is in the converter library.
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <string>
#include <vector>

#include "converter/console.h"
#include "converter/converter.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // The tables of a record are large and made one after the other; with a
  // fixed threshold each is mapped on its own and given back when freed,
  // rather than left in the heap beneath the next one.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  std::vector<std::string> arguments(argv + 1, argv + argc);
  converter::Console console(stdout);
  int status = converter::run_program(arguments, console);
  std::fflush(stdout);
  return status;
}
