// The bare pass: reads a side file with the converter's own reader and
// writes one triangle line per input triangle with the converter's formats
// and output code, and does nothing else. The converter's time is measured
// against it. Usage: bench_bare_pass INPUT OUTPUT [-s] (-s: smooth_triangle
// lines of six vectors, else triangle lines of three).
#include <cstdio>
#include <cstring>
#include <string_view>

#include "converter/line_reader.h"
#include "converter/side_file.h"
#include "converter/text_out.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_bare_pass INPUT OUTPUT [-s]\n");
    return 2;
  }
  bool smooth = argc > 3 && std::strcmp(argv[3], "-s") == 0;
  std::FILE* in = std::fopen(argv[1], "r");
  std::FILE* out = std::fopen(argv[2], "w");
  if (in == nullptr || out == nullptr) return 1;
  converter::FileSource source(in);
  converter::LineReader reader(source);
  converter::FileSink sink(out);
  long written = 0;
  {
    converter::TextOut text(sink);
    converter::RecordHeader header;
    std::string_view line;
    while (reader.next(line)) {
      converter::parse_header(line.data(), header);
      for (long i = 0; i < header.triangle_count && reader.next(line); ++i) {
        converter::TriangleLine t;
        if (!converter::parse_triangle_line(line.data(), t)) return 1;
        const float* c = t.corners.data();
        if (smooth) {
          // The corners stand in for the normals: same count of vectors.
          text.text("\tsmooth_triangle { ");
          for (int k = 0; k < 3; ++k) {
            text.vector3(c[3 * k], c[3 * k + 1], c[3 * k + 2]);
            text.vector3(c[3 * k], c[3 * k + 1], c[3 * k + 2]);
          }
        } else {
          text.text("\ttriangle { ");
          for (int k = 0; k < 3; ++k) text.vector3(c[3 * k], c[3 * k + 1], c[3 * k + 2]);
        }
        text.text(" }\n");
        ++written;
      }
    }
    if (!text.flush()) return 1;
  }
  std::fclose(in);
  std::fclose(out);
  std::printf("%ld triangle lines\n", written);
  return 0;
}
