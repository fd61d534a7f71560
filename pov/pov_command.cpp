// generate_pov_with_prompt: the file-name prompt of the scene commands, the
// POV directory and ".pov", and the writer's failure with its bell.
#include "shell/pov_command.h"

#include <string>

#include "pov/scene_writer.h"
#include "shell/modeller.h"
#include "shell/status_line.h"

namespace shell {

void generate_pov_with_prompt(Modeller& m, int code) {
  show_status(m, "Input the file name to save : ");
  std::string name;
  input_line(m, 28, 50, 20, 2, name);
  if (name == "No") return;
  const std::string path = std::string(m.paths[POV_PATH]) + "\\" + name + ".pov";
  if (pov::write_pov_file(m, path, code) == -1) show_status_for(m, 1000, "\aPOV generation error : process aborded");
}

}  // namespace shell
