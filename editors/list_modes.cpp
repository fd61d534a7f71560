// The hooks of the list window's modes, one row per mode. The plain mode has
// none; the other modes get theirs as their Parts are built.
#include "model/list_window.h"

namespace model {

const ListModeHooks& list_mode_hooks(int mode) {
  static const ListModeHooks PLAIN{};
  static const ListModeHooks MODES[LIST_MODE_COUNT] = {
      PLAIN,  // 0 plain
      {},     // 1 texture choice with picture preview
      {},     // 2 colour choice with colour preview
      {},     // 3 CSG editor
      {},     // 4 group editor
      {},     // 5 group-file choice
      {},     // 6 texture choice with user texture
  };
  if (mode < 0 || mode >= LIST_MODE_COUNT) return PLAIN;
  return MODES[mode];
}

}  // namespace model
