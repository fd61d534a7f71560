// The CSG editor's keys over the entries of one group's list.
//
// Faithful: the prompt, the marker of each key (both cases), an insertion
// before the selected entry, the questions and their only "Y" or "y", the
// move by two presses of M around a selection made with the arrows, the
// entry texts rebuilt after each change, and the level message on leaving,
// which lets the user leave in any case. Guarded: the end marker cannot be
// moved, as it cannot be deleted: moving it copied it (a removal never takes
// the end marker), and the copy ended the list before the shapes behind it,
// which neither the POV writer nor the editor could reach again. A list
// number that names no shape of the scene is taken out of the list alone.
#include "editors/csg_editor.h"

#include "editors/list_modes.h"
#include "model/csg.h"
#include "model/groups.h"
#include "tools/delete_shape.h"
#include "ui/list_box.h"
#include "ui/screen.h"
#include "ui/status_line.h"
#include "views/redraw.h"
#include "views/workspace.h"

namespace editors {

namespace {

constexpr const char* PROMPT = "<D>iff in<T>er <U>nion  <E>ndcsg end<B>lob <DEL> <M>ove";

// The marker a key inserts, or 0.
uint8_t marker_of(int key) {
  switch (key) {
    case 'D':
    case 'd':
      return model::CSG_DIFFERENCE;
    case 'T':
    case 't':
      return model::CSG_INTERSECTION;
    case 'U':
    case 'u':
      return model::CSG_UNION;
    case 'V':
    case 'v':
      return model::CSG_INVERSE;
    case 'E':
    case 'e':
      return model::CSG_END;
    case 'B':
    case 'b':
      return model::BLOB_END;
    default:
      return 0;
  }
}

class CsgEditor {
 public:
  CsgEditor(views::Workspace& m, int group) : m_(m), group_(group) {}

  ui::ListKey key(ui::ListWindowState& state, int key, int& result) {
    if (key == ui::LIST_KEY_ENTER || key == ui::LIST_KEY_ESCAPE) {
      leave();
      result = key == ui::LIST_KEY_ENTER ? state.selection : -1;
      return ui::ListKey::Return;
    }
    if (const uint8_t marker = marker_of(key)) {
      insert(state, marker);
      return ui::ListKey::Handled;
    }
    if (key == 'M' || key == 'm') {
      move(state);
      return ui::ListKey::Handled;
    }
    if (key == ui::LIST_KEY_DELETE) {
      erase(state);
      return ui::ListKey::Handled;
    }
    return ui::ListKey::Unhandled;
  }

 private:
  model::Group& group() { return m_.scene.groups[static_cast<std::size_t>(group_)]; }
  void rebuild(ui::ListWindowState& state) { state.count = model::fill_csg_entries(m_.choices, m_.scene, group_); }

  void insert(ui::ListWindowState& state, uint8_t marker) {
    if (model::insert_into_group(m_, m_.scene, group_, state.selection, marker) == -1) {
      ui::show_status(m_, "Ginsert error");
      ui::wait_key(m_);
    }
    rebuild(state);
  }

  void erase(ui::ListWindowState& state) {
    const int p = state.selection;
    if (p >= model::group_list_length(group())) return;
    const uint8_t entry = group().list[static_cast<std::size_t>(p)];
    if (entry == model::END_GROUP_MARKER) return;
    if (entry > model::SHAPE_NUMBER_LIMIT) {
      // Only the marker goes; the shapes of the structure stay.
      if (ui::ask_yes(m_, "Delete the CSG structure <Y> [<N>]")) model::remove_from_group(group(), p);
    } else if (entry > m_.scene.shape_count) {
      // A number that names no shape of the scene can only leave the list.
      if (ui::ask_yes(m_, "Delete shape %i %s <Y> [<N>]", entry, "")) model::remove_from_group(group(), p);
    } else if (ui::ask_yes(m_, "Delete shape %i %s <Y> [<N>]", entry, m_.scene.shapes[entry].name)) {
      // The shape leaves the scene, and with it every list.
      if (tools::delete_shape(m_, entry, true) == 1) views::redraw_after_delete(m_);
    }
    rebuild(state);
  }

  void move(ui::ListWindowState& state) {
    if (state.move_from < 0) {
      const int p = state.selection;
      if (p >= model::group_list_length(group()) ||
          group().list[static_cast<std::size_t>(p)] == model::END_GROUP_MARKER)
        return;
      state.move_from = p;
      ui::show_status(m_, "Select the position to move with the arrow key and Press <M>");
      ui::wait_key(m_);
      return;
    }
    model::move_in_group(m_, m_.scene, group_, state.move_from, state.selection);
    state.move_from = -1;
    rebuild(state);
  }

  void leave() {
    const int16_t level = model::csg_level(group());
    if (level == 0) return;
    ui::show_status(m_, "CSG Structure level %i Error in Groupe %s (Kit a key)", level, group().name);
    ui::wait_key(m_);
  }

  views::Workspace& m_;
  const int group_;
};

}  // namespace

ui::ListModeHooks csg_editor_hooks(views::Workspace& m, int group) {
  ui::ListModeHooks hooks;
  hooks.prompt = PROMPT;
  hooks.key = [editor = CsgEditor(m, group)](ui::ListWindowState& state, int key, int& result) mutable {
    return editor.key(state, key, result);
  };
  return hooks;
}

void edit_csg(views::Workspace& m, int group) {
  if (group < 0 || group >= model::MAX_GROUPS) return;
  if (group == 0) ui::show_status_for(m, 1000, "Master Groupe No modification available");
  ui::ListBox box(m, 9);
  const int count = model::fill_csg_entries(m.choices, m.scene, group);
  if (count == 0) return;
  const ListModes modes(m, group);
  box.choose(count, ui::LIST_CSG_EDITOR, modes.hooks());
}

}  // namespace editors
