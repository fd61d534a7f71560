// The render preview, code 118 and key F5.
#include "render/render_rows.h"

#include "render/render_preview.h"

namespace render {

namespace {

const views::CommandRow<pov::PovState> ROWS[] = {
    {views::Row::RENDER_PREVIEW,
     [](views::Workspace& m, pov::PovState& pov, const views::Press&) { render_preview(m, pov); }},
};

}  // namespace

std::span<const views::CommandRow<pov::PovState>> render_rows() { return ROWS; }

}  // namespace render
