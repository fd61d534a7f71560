// Fuzz target: arbitrary bytes as a side file, through the real reader,
// mesh builder, optimiser and writer into memory. The first byte picks the
// options, so smoothing and both bounding shapes are reached. Whatever the
// bytes, the run must end with status 0 or 1 and never crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "converter/console.h"
#include "converter/converter.h"
#include "converter/line_reader.h"
#include "converter/text_out.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  converter::Options options;
  options.output_name = "FUZZ.pov";
  if (size > 0) {
    const float angles[] = {0.0f, 30.0f, 60.0f, 180.0f};
    options.smoothing_angle = angles[data[0] & 3];
    options.box_bounding = (data[0] & 4) != 0;
    ++data;
    --size;
  }
  converter::MemorySource source(reinterpret_cast<const char*>(data), size);
  converter::LineReader reader(source);
  converter::NullSink sink;
  converter::Console console(converter::Console::Mode::Discard);
  int status;
  {
    converter::TextOut out(sink);
    status = converter::convert_records(options, reader, out, console);
  }
  if (status != converter::EXIT_OK && status != converter::EXIT_ERROR) std::abort();
  return 0;
}
