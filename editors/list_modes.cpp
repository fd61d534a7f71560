// The hooks of the list window's modes, one entry per mode. The plain mode
// (0) has none; the others get theirs as their editors are built:
//   1 texture choice with picture preview, 2 colour choice with colour
//   preview, 3 CSG editor, 4 group editor, 5 group-file choice, 6 texture
//   choice with user texture.
#include "editors/list_modes.h"

#include "editors/colour_preview.h"
#include "editors/picture_preview.h"
#include "editors/user_texture.h"
#include "views/workspace.h"

namespace editors {

ListModes::ListModes(views::Workspace& m) {
  hooks_[ui::LIST_TEXTURE_PICTURE] = picture_preview_hooks(m);
  hooks_[ui::LIST_COLOUR] = colour_preview_hooks(m);
  hooks_[ui::LIST_TEXTURE_USER] = user_texture_hooks(m);
}

}  // namespace editors
