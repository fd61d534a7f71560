// The hooks of the list window's modes, one entry per mode. The plain mode
// (0) has none; the others get theirs from their editors:
//   1 texture choice with picture preview, 2 colour choice with colour
//   preview, 3 CSG editor, 4 group editor, 5 group-file choice, 6 texture
//   choice with user texture.
#include "editors/list_modes.h"

#include "editors/colour_preview.h"
#include "editors/csg_editor.h"
#include "editors/group_editor.h"
#include "editors/picture_preview.h"
#include "editors/user_texture.h"
#include "views/workspace.h"

namespace editors {

ListModes::ListModes(views::Workspace& m, int edited_group) {
  hooks_[ui::LIST_TEXTURE_PICTURE] = picture_preview_hooks(m);
  hooks_[ui::LIST_COLOUR] = colour_preview_hooks(m);
  hooks_[ui::LIST_CSG_EDITOR] = csg_editor_hooks(m, edited_group);
  hooks_[ui::LIST_GROUP_EDITOR] = group_editor_hooks(m);
  hooks_[ui::LIST_GROUP_FILE] = group_file_hooks(m);
  hooks_[ui::LIST_TEXTURE_USER] = user_texture_hooks(m);
}

}  // namespace editors
