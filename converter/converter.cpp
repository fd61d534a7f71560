// The record loop and the program around it; see converter.h.
#include "converter/converter.h"

#include <cstdint>
#include <cstdio>

#include "converter/axis_lists.h"
#include "converter/mesh.h"
#include "converter/normals.h"
#include "converter/optimiser.h"
#include "converter/side_file.h"
#include "converter/writer.h"

namespace converter {
namespace {

constexpr int64_t LINES_PER_DOT = 100;

struct Record {
  const RecordHeader& header;
  double threshold;
  MeshBuilder mesh;
};

// Builds the indexes, optimises the bounding groups and appends the text of
// one record; everything it allocates is released on return.
int finish_shape(const Options& options, Record& record, TextOut& output, Console& console) {
  MeshBuilder& mesh = record.mesh;
  mesh.end_input();
  console.print("\nBuilding indexes\n");
  GroupTable table;
  if (!build_group_lists(mesh, table)) {
    console.print("Insufficient memory for triangles.");
    return EXIT_ERROR;
  }
  CostModel costs = start_costs(mesh.box, mesh.triangle_count(), table.groups);
  if (!optimise_groups(table, mesh.triangle_count(), costs, console)) return EXIT_ERROR;
  release_split_lists(table);

  // The smoothing indexes come last, when the optimiser's lists are gone, so
  // that the two never take memory at the same time.
  const bool smooth = record.threshold > 0.0;
  SmoothingIndex smoothing;
  if (smooth && !smoothing.build(mesh)) {
    console.print("Insufficient memory for smooth triangles.");
    return EXIT_ERROR;
  }
  Table<uint32_t>().swap(mesh.triangle_group);

  console.print("\nAppend file %s\n", options.output_name.c_str());
  MeshText text{&record.header, &mesh.vertices.points(), &mesh.triangles,      &table,
                &smoothing,     record.threshold,        options.box_bounding, mesh.box};
  write_mesh_object(text, output);
  if (!output.flush()) {
    console.print("Error writing output file %s\n", options.output_name.c_str());
    return EXIT_ERROR;
  }
  console.print("\nTriangles = %u, Verticies = %u, Bounding shapes = %u\n", mesh.triangle_count(),
                mesh.vertices.count(), static_cast<unsigned>(table.groups.size()));
  console.print("Bounding index = %.2f\n", costs.base / costs.cost);
  return EXIT_OK;
}

// A side file that breaks off (a folder given as its name, a failing disk)
// is not taken for one that ends: the records before stay appended, the
// cut one is not written, and the run fails.
int read_error(const Options& options, Console& console) {
  console.print("Error reading input file %s\n", options.input_name.c_str());
  return EXIT_ERROR;
}

}  // namespace

int convert_records(const Options& options, LineReader& input, TextOut& output, Console& console) {
  RecordHeader header;
  int64_t lines_read = 0;  // triangle lines of the whole input
  std::string_view line;
  while (input.next(line)) {
    // Deliberate: a line that is no header (a blank line, say) starts a
    // record with the previous record's fields, its count included.
    parse_header(line.data(), header);
    console.print("\nGenerate : %s\n", header.shape_name.c_str());
    if (header_has_bad_number(header)) {
      console.print("Error in input file, header of shape %s\n", header.shape_name.c_str());
      return EXIT_ERROR;
    }
    double threshold = header.shape_name.starts_with('$') ? 0.0 : static_cast<double>(options.smoothing_angle);
    Record record{header, threshold, MeshBuilder{}};
    // The announced count only bounds the loop: nothing is claimed for it,
    // and a record that ends early is processed with the lines it has.
    for (int64_t i = 0; i < header.triangle_count; ++i) {
      if (!input.next(line)) {
        if (input.failed()) return read_error(options, console);
        break;
      }
      TriangleLine triangle;
      if (!parse_triangle_line(line.data(), triangle)) {
        console.print("Error in input file, line #%lld\n", static_cast<long long>(lines_read + 1));
        return EXIT_ERROR;
      }
      Colour colour{triangle.colour[0], triangle.colour[1], triangle.colour[2]};
      AddResult added = record.mesh.add_triangle(triangle.corners.data(), colour);
      if (added != AddResult::Added && added != AddResult::Degenerate) {
        console.print("%s", message_for(added));
        return EXIT_ERROR;
      }
      ++lines_read;
      if (lines_read % LINES_PER_DOT == 0) console.print(".");
    }
    int status = finish_shape(options, record, output, console);
    if (status != EXIT_OK) return status;
  }
  if (input.failed()) return read_error(options, console);
  return EXIT_OK;
}

int run_program(const std::vector<std::string>& arguments, Console& console) {
  Options options;
  switch (parse_command_line(arguments, options)) {
    case CommandLine::Usage:
      console.print("%s", USAGE_TEXT);
      return EXIT_ERROR;
    case CommandLine::TooManyNames:
      console.print("Too many file names.\n");
      return EXIT_ERROR;
    case CommandLine::Run:
      break;
  }
  console.print("VEXA2POV V1.00\n");
  std::FILE* out_file = std::fopen(options.output_name.c_str(), "a");
  if (out_file == nullptr) {
    console.print("Error opening output file %s\n", options.output_name.c_str());
    return EXIT_ERROR;
  }
  std::FILE* in_file = std::fopen(options.input_name.c_str(), "r");
  if (in_file == nullptr) {
    console.print("Error opening input file %s\n", options.input_name.c_str());
    std::fclose(out_file);
    return EXIT_ERROR;
  }
  console.print("Reading input file\n");
  int status;
  {
    FileSource source(in_file);
    LineReader reader(source);
    FileSink sink(out_file);
    TextOut output(sink);
    status = convert_records(options, reader, output, console);
    if (!output.flush() || !sink.sync()) {
      if (status == EXIT_OK) console.print("Error writing output file %s\n", options.output_name.c_str());
      status = EXIT_ERROR;
    }
  }
  std::fclose(in_file);
  if (std::fclose(out_file) != 0 && status == EXIT_OK) {
    console.print("Error writing output file %s\n", options.output_name.c_str());
    status = EXIT_ERROR;
  }
  return status;
}

}  // namespace converter
