// Reading and editing the six directories of "vexa.cfg", and listing the
// names that match a pattern into the choice list.
#pragma once

#include "shell/paths.h"

namespace shell {

struct Modeller;

constexpr const char* CONFIG_FILE = "vexa.cfg";

// The six default directories, in the order of the file.
void set_default_paths(PathSettings& paths);
// Reads "vexa.cfg"; a missing or short file gives all six defaults.
void read_config(Modeller& m);
// The path settings command: one prompt per path, then "Save new path ?".
void edit_paths(Modeller& m);

// Lists every kind of entry matching `pattern` ("VXD\*.vxd") into the choice
// list from entry 0, unsorted, at most 300. A name that does not fit a list
// entry is left out. Returns the number of names, or -1 when none is listed.
int list_files(ChoiceList& choices, const char* pattern);

}  // namespace shell
