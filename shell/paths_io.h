// Reading and editing the six directories of "vexa.cfg".
#pragma once

#include "model/paths.h"

namespace ui {
struct Screen;
}

namespace shell {

constexpr const char* CONFIG_FILE = "vexa.cfg";

// The six default directories, in the order of the file.
void set_default_paths(model::PathSettings& paths);
// Reads "vexa.cfg"; a missing or short file gives all six defaults.
void read_config(ui::Screen& m, model::PathSettings& paths);
// The path settings command: one prompt per path, then "Save new path ?".
void edit_paths(ui::Screen& m, model::PathSettings& paths);

}  // namespace shell
