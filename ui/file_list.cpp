// Listing the names that match a pattern into the choice list.
//
// Faithful: every kind of entry (attribute mask 0xFFFF: files, hidden and
// system files, directories), in the order the directory gives them, at most
// 300. Guarded: a name too long for a 34-byte entry is left out, never cut,
// so a chosen name always names a real entry; a search that lists nothing
// answers -1 like one that matches nothing.
#include "ui/file_list.h"

#include <cctype>
#include <cstring>

#include "platform/dosfs.h"
#include "ui/list_box.h"
#include "ui/screen.h"
#include "ui/status_line.h"

namespace ui {

int list_files(ChoiceList& choices, const char* pattern) {
  platform::DirSearch search;
  if (!search.find_first(pattern, platform::DirSearch::ALL)) return -1;
  int count = 0;
  do {
    const std::string& name = search.name();
    if (name.size() < static_cast<std::size_t>(CHOICE_ENTRY_SIZE)) choices.set_text(count++, name.c_str());
  } while (count < CHOICE_LIST_CAPACITY && search.find_next());
  return count == 0 ? -1 : count;
}

std::string chosen_file_name(const ChoiceList& choices, int entry) {
  std::string name(choices.text(entry));
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

int choose_listed_file(Screen& m, const std::string& pattern) {
  const int count = list_files(m.choices, pattern.c_str());
  if (count == -1) {
    show_status_for(m, 1000, "%s No found", pattern.c_str());
    return -1;
  }
  return run_list_box(m, count, LIST_PLAIN);
}

}  // namespace ui
