// The refusals the scene files share, each followed by its wait; every one
// answers -1 for its caller to return.
#pragma once

#include <string>

namespace ui {
struct Screen;
}

namespace files {

enum class Wait { ACKNOWLEDGE, KEY };

// "%s open error" with the name.
int open_error(ui::Screen& m, const std::string& name, Wait wait);
// "File generation error (Press a key)", acknowledged.
int write_error(ui::Screen& m);

}  // namespace files
