// Listing the names that match a pattern into the choice list, for the file
// choosers.
#pragma once

#include "ui/choice_list.h"

namespace ui {

// Lists every kind of entry matching `pattern` ("VXD\*.vxd") into the choice
// list from entry 0, unsorted, at most 300. A name that does not fit a list
// entry is left out. Returns the number of names, or -1 when none is listed.
int list_files(ChoiceList& choices, const char* pattern);

}  // namespace ui
