// The converter as a whole: the record loop over a side file, and the
// program with its files and exit status. Errors print the program's message
// on the console and come back as status 1; nothing here ends the process.
#pragma once

#include <string>
#include <vector>

#include "converter/command_line.h"
#include "converter/console.h"
#include "converter/line_reader.h"
#include "converter/text_out.h"

namespace converter {

constexpr int EXIT_OK = 0;
constexpr int EXIT_ERROR = 1;

// Reads every record of `input`, appends its object to `output` and prints
// the progress and statistics. `output_name` is only shown. Returns 0 after
// the last record, 1 after the first error (earlier records stay written).
int convert_records(const Options& options, LineReader& input, TextOut& output, Console& console);

// The whole program for the arguments after its name.
int run_program(const std::vector<std::string>& arguments, Console& console);

}  // namespace converter
