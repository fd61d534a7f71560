// Listing the names that match a pattern into the choice list, and choosing
// one of them in the list box, for the file choosers.
#pragma once

#include <string>

#include "ui/choice_list.h"

namespace ui {

struct Screen;

// Lists every kind of entry matching `pattern` ("VXD\*.vxd") into the choice
// list from entry 0, unsorted, at most 300. A name that does not fit a list
// entry is left out. Returns the number of names, or -1 when none is listed.
int list_files(ChoiceList& choices, const char* pattern);

// A listed name as the choosers use it: in lower case, as the program always
// named a chosen file.
std::string chosen_file_name(const ChoiceList& choices, int entry);

// The names matching `pattern` in the list box: the index of the entry chosen
// in the choice list, or -1 for Escape and when none matches (after
// "%s No found" with the pattern for 1000 ms).
int choose_listed_file(Screen& m, const std::string& pattern);

}  // namespace ui
