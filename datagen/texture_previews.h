// The texture previews "IMG/KOVA1.img", "IMG/KOVA2.img" ...: the n-th line of
// vexa.tex rendered by POV-Ray and put in 256 colours, in the picture format
// the modeller loads. The texture picker shows the highlighted texture's
// preview at (160, 53) in the 320 x 200 mode, in the panel right of its grid
// of the 256 colours, between its lines at y = 52 and y = 135.
#pragma once

#include <string>
#include <vector>

#include "datagen/output.h"

namespace datagen {

// The panel (160, 53)-(318, 134), filled to the frame.
constexpr int PREVIEW_WIDTH = 159, PREVIEW_HEIGHT = 82;

std::string preview_name(int line);  // "IMG/KOVA" + line + ".img"

// Every preview, rendered side by side; a texture that does not render stops
// the run with POV-Ray's message, naming the texture, before any preview is
// written.
void make_texture_previews(const Output& out);
// The previews of the given lines only (numbered from 1).
void make_some_texture_previews(const Output& out, const std::vector<int>& lines);
int texture_preview_count();  // the lines of vexa.tex

}  // namespace datagen
