// generate_pov_with_prompt: the file-name prompt of the scene commands, the
// POV directory and ".pov", and the writer's failure with its bell.
#include "pov/pov_command.h"

#include <string>

#include "pov/scene_writer.h"
#include "pov/writer.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace pov {

void generate_pov_with_prompt(views::Workspace& m, PovState& pov, int code) {
  const std::string name = ui::ask_file_name(m);
  if (name == "No") return;
  const std::string path = std::string(m.paths[model::POV_PATH]) + "\\" + name + ".pov";
  ScreenReport report(m, Waits::KEEP);
  Writer writer{m.scene, pov, report};
  if (write_pov_file(writer, path, code) == -1)
    ui::show_status_for(m, 1000, "\aPOV generation error : process aborded");
}

}  // namespace pov
