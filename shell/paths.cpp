// The directory settings of "vexa.cfg": reading them at start-up and the path
// settings command that edits and saves them.
//
// Faithful: six white-space-separated words in a fixed order; a file that
// cannot be opened or ends early gives all six defaults, also those already
// read; the prompts, the field (row 28, column 30, width 45, colour 3) and the
// "Save new path ?" box. Mended: a short file and a path longer than 80
// characters are reported on the status line instead of passing in silence
// (both still give the defaults), and a save that fails while writing says so
// instead of leaving a half-written file behind as if it were saved.
#include <cctype>
#include <cstdio>

#include "platform/dosfs.h"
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

enum class WordRead { Word, EndOfFile, TooLong };

WordRead read_path_word(std::FILE* file, char (&word)[PATH_SIZE]) {
  if (std::fscanf(file, " %80s", word) != 1) return WordRead::EndOfFile;
  const int next = std::fgetc(file);
  if (next != EOF && !std::isspace(next)) return WordRead::TooLong;
  return WordRead::Word;
}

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
  for (int i = 0; i < PATH_COUNT; ++i) {
    char word[PATH_SIZE] = {};
    const WordRead result = read_path_word(file.get(), word);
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

  platform::File file = platform::open_file(CONFIG_FILE, "wt+");
  if (!file) {
    show_status(m, "VEXA.CFG open error (Press a key)");
    wait_key(m);
    return;
  }
  bool written = true;
  for (int i = 0; i < PATH_COUNT; ++i) written = std::fprintf(file.get(), "%s\n", paths[i]) >= 0 && written;
  written = std::fflush(file.get()) == 0 && std::ferror(file.get()) == 0 && written;
  file.reset();
  if (!written) {
    show_status(m, "VEXA.CFG write error (Press a key)");
    wait_key(m);
  }
}

}  // namespace shell
