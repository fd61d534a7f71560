// The effect and value files' text, line by line.
#include "animation/parameter_file.h"

#include <string_view>

#include "platform/field_scanner.h"

namespace animation {

const char* parameter_file_word(ParameterFileKind kind) {
  return kind == ParameterFileKind::EFFECT ? "VEXA_EFFECT" : "VEXA_VALUE";
}

ParameterFile::ParameterFile(std::FILE* file, ParameterFileKind kind) : lines_(file), kind_(kind) { read_header(); }

void ParameterFile::read_header() {
  std::string line;
  const auto got = lines_.next(line);
  if (got == platform::LineReader::READ_ERROR) {
    header_.status = ParameterHeader::READ_ERROR;
    return;
  }
  platform::FieldScanner first(line);
  std::string_view word;
  if (first.next_word(word)) header_.word = word;
  // No return yet: the description is still to be read. A missing first word leaves `word` empty
  // and counts as wrong too.
  if (header_.word != parameter_file_word(kind_)) header_.status = ParameterHeader::WRONG_WORD;

  const auto description = lines_.next(line);
  if (description == platform::LineReader::READ_ERROR) {
    header_.status = ParameterHeader::READ_ERROR;
    return;
  }
  header_.description = line;
  // After a wrong word the counts stay 0, and next() answers END without reading further.
  if (header_.status != ParameterHeader::OK) return;

  const auto counts = lines_.next(line);
  if (counts == platform::LineReader::READ_ERROR) {
    header_.status = ParameterHeader::READ_ERROR;
    return;
  }
  // The numbers after the ones used carry no meaning and are not looked at.
  platform::FieldScanner fields(line);
  long frames = 0, values = 0, mask = 0;
  // A value file has no V, so its second number is the mask: "10 3 5" gives F 10, V 3, mask 5 for
  // an effect but F 10, mask 3 for a value file.
  const bool read = counts != platform::LineReader::END && fields.next_int(frames) &&
                    (kind_ == ParameterFileKind::VALUE || fields.next_int(values)) && fields.next_int(mask);
  if (!read) {
    header_.status = ParameterHeader::BAD_COUNTS;
    return;
  }
  header_.frames = static_cast<int>(frames);
  header_.values = static_cast<int>(values);
  // Only the low 16 bits are kept, so 65537 becomes 1.
  header_.mask = static_cast<ParameterMask>(static_cast<unsigned long>(mask) & 0xFFFFu);
}

ParameterLine ParameterFile::parse_effect_line(const std::string& line) {
  platform::FieldScanner fields(line);
  std::array<float, EFFECT_LINE_NUMBERS> got{};
  // Starting at -1 keeps a blank line out of both loops: it comes back as LINE with count -1 and
  // `values_` unchanged.
  int count = fields.at_end() ? -1 : 0;
  while (count >= 0 && count < EFFECT_LINE_NUMBERS &&
         fields.next_float(got[static_cast<std::size_t>(count)], PARAMETER_VALUE_LIMIT))
    ++count;
  // The numbers are still only in `got`, so a refused line leaves `values_` as it was.
  if (fields.refused()) return {ParameterLine::BAD, count};
  // Deliberate: only the numbers read are replaced; a short line takes the
  // rest from the lines before it, as the conversions into one array did.
  for (int i = 0; i < count; ++i) values_[static_cast<std::size_t>(i)] = got[static_cast<std::size_t>(i)];
  return {ParameterLine::LINE, count};
}

ParameterLine ParameterFile::parse_value_line(const std::string& line) {
  platform::FieldScanner fields(line);
  float value = 0;
  const int count = fields.at_end() ? -1 : fields.next_float(value, PARAMETER_VALUE_LIMIT) ? 1 : 0;
  // Stricter than an effect line: blank (-1) and non-numeric (0) lines are both BAD, and
  // `values_[0]` keeps the earlier number.
  if (count != 1 || fields.refused()) return {ParameterLine::BAD, count};
  values_[0] = value;
  return {ParameterLine::LINE, 1};
}

ParameterLine ParameterFile::next() {
  // An F of 0 or less ends here on the first call.
  if (header_.status != ParameterHeader::OK || lines_read_ >= header_.frames) return {ParameterLine::END, 0};
  std::string line;
  switch (lines_.next(line)) {
    case platform::LineReader::END:
      return {ParameterLine::END, 0};
    case platform::LineReader::READ_ERROR:
      return {ParameterLine::READ_ERROR, 0};
    case platform::LineReader::TOO_LONG:
      // An overlong line uses up one of the F lines, which keeps lines_read() in step with the
      // file.
      ++lines_read_;
      return {ParameterLine::BAD, 0};
    case platform::LineReader::LINE:
      break;
  }
  ++lines_read_;
  return kind_ == ParameterFileKind::EFFECT ? parse_effect_line(line) : parse_value_line(line);
}

}  // namespace animation
