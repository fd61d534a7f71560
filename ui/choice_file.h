// The colour list "vexa.col" and the texture list "vexa.tex": one entry a
// line, a word and three numbers, read afresh into the choice list each
// time a chooser opens.
#pragma once

#include <cstdio>

namespace ui {

struct Screen;
struct ChoiceList;

// Reads the file `name` (a bare name: the current directory) into the choice
// list from entry 0 and returns the number of entries; 0, with "%s open
// error" on the status line, when it cannot be opened.
int read_choice_file(Screen& m, const char* name);
// The reading itself, from an open text stream. A line that is too long or
// holds a number that is not finite gives no entry; the first such line's
// number goes to `bad_line` (left alone when there is none), and
// read_choice_file shows "%s error in line %i" for it.
int read_choice_lines(ChoiceList& list, std::FILE* file, int* bad_line = nullptr);

}  // namespace ui
