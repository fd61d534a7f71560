// Reading effect files (".eff") and value files (".val"): the text of the
// file only, for the operations that apply it and for the fuzz target.
//
//   line 1  "VEXA_EFFECT" or "VEXA_VALUE" (read as a word)
//   line 2  a free description
//   line 3  effect: "%i %i %i %f" frame lines F, values per line V, the
//           file's mask, a number not used
//           value:  "%i %i %i %f" frame lines F, the file's mask, two
//           numbers not used
//   then    up to F lines: an effect line holds up to sixteen numbers (the
//           values of bits 0 to 12, then three not used), a value line one
//
// Faithful: the C conversions' acceptance and count (an effect line is read
// with sixteen "%f" and counts the numbers up to the first that is not one,
// -1 for a blank line), the numbers a short effect line lacks keeping the
// values of the line before, as the one array of values the conversions
// wrote into kept them. Guarded: lines are read whole (up to 64 KB) through
// the line reader; a number that is not finite or beyond 1e30 makes its line
// a bad one; a frame count beyond the file's lines ends at the end of the
// file, with nothing claimed for the lines announced.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "animation/parameters.h"
#include "platform/line_reader.h"

namespace animation {

enum class ParameterFileKind { EFFECT, VALUE };

// What an effect or value file's first word must be.
const char* parameter_file_word(ParameterFileKind kind);

// The largest value a file may bring: a frame file refuses anything beyond.
constexpr float PARAMETER_VALUE_LIMIT = 1.0e30f;
constexpr int EFFECT_LINE_NUMBERS = 16;

struct ParameterHeader {
  enum Status {
    OK,
    WRONG_WORD,  // line 1 is not the kind's word (`word` holds what it is)
    BAD_COUNTS,  // line 3 is missing or does not start with its whole numbers
    READ_ERROR,  // the file could not be read
  };
  Status status = OK;
  std::string word;         // line 1's first word
  std::string description;  // line 2
  int frames = 0;           // F
  int values = 0;           // V, effect files only
  ParameterMask mask = 0;
};

struct ParameterLine {
  enum Status {
    LINE,        // the line's numbers are in `values`
    BAD,         // too long, a number refused, or (value files) not a number
    END,         // no more frame lines: the count announced or the file's end
    READ_ERROR,  // the file could not be read
  };
  Status status = END;
  int count = 0;  // the numbers read, as the conversions count them
};

class ParameterFile {
 public:
  ParameterFile(std::FILE* file, ParameterFileKind kind);

  ParameterFileKind kind() const { return kind_; }
  // Lines 1 to 3, read when the file is made. `word` and `description` are
  // filled whatever the status (the check of a file looks at them alone).
  const ParameterHeader& header() const { return header_; }

  // The next frame line. For an effect file `values` holds the sixteen
  // numbers after it; for a value file values()[0] holds the one number.
  ParameterLine next();
  const std::array<float, EFFECT_LINE_NUMBERS>& values() const { return values_; }
  // The number of frame lines read so far (the line l + 1 of a message).
  int lines_read() const { return lines_read_; }

 private:
  void read_header();
  ParameterLine parse_effect_line(const std::string& line);
  ParameterLine parse_value_line(const std::string& line);

  platform::LineReader lines_;
  ParameterFileKind kind_;
  ParameterHeader header_;
  std::array<float, EFFECT_LINE_NUMBERS> values_{};
  int lines_read_ = 0;
};

}  // namespace animation
