/*
 * Reports file failures on the status line, then waits for the user before returning.
 */
#include "files/file_messages.h"

#include "ui/status_line.h"

namespace files {

int open_error(ui::Screen& m, const std::string& name, Wait wait) {
  ui::show_status(m, "%s open error", name.c_str());
  // The caller picks the wait; any value but KEY takes the acknowledgement.
  if (wait == Wait::KEY)
    ui::wait_key(m);
  else
    ui::wait_acknowledge(m);
  return -1;
}

int write_error(ui::Screen& m) {
  ui::show_status(m, "File generation error (Press a key)");
  ui::wait_acknowledge(m);
  return -1;
}

}  // namespace files
