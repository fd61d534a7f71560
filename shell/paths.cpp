// The directory settings of "vexa.cfg": reading them at start-up and the path
// settings command that edits and saves them.
//
// Faithful: six white-space-separated words in a fixed order; a file that
// cannot be opened or ends early gives all six defaults, also those already
// read; the prompts, the field (row 28, column 30, width 45, colour 3) and the
// "Save new path ?" box. Mended: a short file and a path longer than 80
// characters are reported on the status line instead of passing in silence
// (both still give the defaults, as does a file that cannot be read); the
// file is saved whole or not at all, and a save that fails while writing
// says so and leaves the old file as it was.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/dosfs.h"
#include "platform/field_scanner.h"
#include "platform/format.h"
#include "platform/line_reader.h"
#include "platform/safe_save.h"
#include "shell/paths_io.h"
#include "ui/status_line.h"

namespace shell {

namespace {

using model::PATH_COUNT;
using model::PATH_SIZE;
using model::PathSettings;
using ui::confirm_box;
using ui::input_line;
using ui::show_status;
using ui::show_status_for;
using ui::wait_key;

constexpr const char* DEFAULT_PATHS[PATH_COUNT] = {"VXD", "TXT", "POV", "IMG", "PRO", "TEMP"};
constexpr const char* PATH_PROMPTS[PATH_COUNT] = {
    "New VXD path : ", "New TXT path : ", "New POV path : ", "New IMG path : ", "New PRO path : ", "New TEMP path : "};

enum class WordRead { Word, EndOfFile, TooLong, ReadError };

// The words of the file one after another, whatever lines they stand on, as
// "%s" read them.
class PathWords {
 public:
  explicit PathWords(std::FILE* file) : lines_(file), fields_("") {}

  WordRead next(char (&word)[PATH_SIZE]) {
    std::string_view found;
    while (!fields_.next_word(found)) {
      const platform::LineReader::Result got = lines_.next(line_);
      if (got == platform::LineReader::END) return WordRead::EndOfFile;
      if (got == platform::LineReader::READ_ERROR) return WordRead::ReadError;
      if (got == platform::LineReader::TOO_LONG) return WordRead::TooLong;
      fields_ = platform::FieldScanner(line_);
    }
    if (found.size() > PATH_SIZE - 1) return WordRead::TooLong;
    found.copy(word, found.size());
    word[found.size()] = '\0';
    return WordRead::Word;
  }

 private:
  platform::LineReader lines_;
  std::string line_;
  platform::FieldScanner fields_;
};

}  // namespace

void set_default_paths(PathSettings& paths) {
  for (int i = 0; i < PATH_COUNT; ++i) paths.set(i, DEFAULT_PATHS[i]);
}

void read_config(ui::Screen& m, PathSettings& paths) {
  platform::File file = platform::open_file(CONFIG_FILE, "rt");
  if (!file) {
    show_status_for(m, 500, "file: VEXA.CFG open error Use default parameter ");
    set_default_paths(paths);
    return;
  }
  PathSettings read;
  PathWords words(file.get());
  for (int i = 0; i < PATH_COUNT; ++i) {
    char word[PATH_SIZE] = {};
    const WordRead result = words.next(word);
    if (result == WordRead::ReadError) {
      show_status_for(m, 500, "file: VEXA.CFG open error Use default parameter ");
      set_default_paths(paths);
      return;
    }
    if (result == WordRead::EndOfFile) {
      show_status_for(m, 500, "file: VEXA.CFG incomplete Use default parameter ");
      set_default_paths(paths);
      return;
    }
    if (result == WordRead::TooLong) {
      show_status_for(m, 500, "file: VEXA.CFG path too long Use default parameter ");
      set_default_paths(paths);
      return;
    }
    read.set(i, word);
  }
  paths = read;
}

void edit_paths(ui::Screen& m, PathSettings& paths) {
  for (int i = 0; i < PATH_COUNT; ++i) {
    show_status(m, "%s", PATH_PROMPTS[i]);
    std::string answer = paths[i];
    input_line(m, 28, 30, 45, 3, answer);
    if (answer != "No") paths.set(i, answer.c_str());
  }
  if (confirm_box(m, "Save new path ?", 270, 180, 3, 4) != 1) return;

  std::string text;
  for (int i = 0; i < PATH_COUNT; ++i) text += platform::format("%s\n", paths[i]);
  const platform::SaveResult saved = platform::save_file(CONFIG_FILE, text);
  if (saved == platform::SaveResult::Saved) return;
  show_status(m, saved == platform::SaveResult::OpenError ? "VEXA.CFG open error (Press a key)"
                                                          : "VEXA.CFG write error (Press a key)");
  wait_key(m);
}

}  // namespace shell
