// Listing the names that match a pattern into the choice list, for the file
// choosers.
#pragma once

#include <string>

#include "ui/choice_list.h"

namespace ui {

// Lists every kind of entry matching `pattern` ("VXD\*.vxd") into the choice
// list from entry 0, unsorted, at most 300. A name that does not fit a list
// entry is left out. Returns the number of names, or -1 when none is listed.
int list_files(ChoiceList& choices, const char* pattern);

// A listed name as the choosers use it: in lower case, as the program always
// named a chosen file.
std::string chosen_file_name(const ChoiceList& choices, int entry);

}  // namespace ui
