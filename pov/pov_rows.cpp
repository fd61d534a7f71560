// The POV command, codes 114 and 29.
#include "pov/pov_rows.h"

#include "pov/pov_command.h"

namespace pov {

namespace {

const views::CommandRow<PovState> ROWS[] = {
    {views::Row::POV_FILE,
     [](views::Workspace& m, PovState& pov, const views::Press& p) { generate_pov_with_prompt(m, pov, p.code); }},
};

}  // namespace

std::span<const views::CommandRow<PovState>> pov_rows() { return ROWS; }

}  // namespace pov
