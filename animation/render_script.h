// The files that render a batch of POV files: "RUN.BAT", which calls the
// POV batch program once per frame, and "render.sh", which renders the same
// frames with POV-Ray 3.7 on every core, or on several machines, and joins
// them into a video.
#pragma once

#include <string>
#include <string_view>

namespace animation {

// "CALL POV NAME0002\n" ... for the frames first..last.
std::string run_bat_text(const std::string& name, int first, int last);

// render.sh for the frames NAME<first>..NAME<last> in `pov_folder` (a host
// path, relative to the script's own folder or absolute). The name takes
// only letters, digits, "_" and "-" (animation_name_ok).
std::string render_script_text(const std::string& name, int first, int last, const std::string& pov_folder);

// `text` as one word for a POSIX shell: in single quotes, each quote written
// as '\''.
std::string shell_quoted(std::string_view text);

}  // namespace animation
