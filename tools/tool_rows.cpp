// The editing tools' commands of the main loop, one row each. The tools'
// other rows (delete 136 and the Delete key, orbital status 96 right, the
// reference tools 67 to 70, mirror 137, duplication 32) are supplied here as
// the tools land; until then the tables answer them as not available.
#include "tools/tool_rows.h"

#include "tools/rms_panel.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace tools {

namespace {

void open_rms_panel(views::Workspace& m, ToolState& tools, const views::Press&) {
  const model::Shape& shape = m.scene.shapes[m.scene.active_shape];
  if (shape.kind == model::SHAPE_BLOB_PLUS || shape.kind == model::SHAPE_BLOB_MINUS) {
    ui::show_status_for(m, 1000, "R-M-S not authorized with Blob");
    return;
  }
  if (shape.orbital == model::ORBITAL)
    ui::show_status_for(m, 1000, "Warning : R-M-S not authorized with orbital shape");
  run_rms_panel(m, tools);
}

const views::CommandRow<ToolState> ROWS[] = {
    {views::Row::RMS_PANEL, open_rms_panel},
};

}  // namespace

std::span<const views::CommandRow<ToolState>> tool_rows() { return ROWS; }

}  // namespace tools
