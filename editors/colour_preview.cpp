// The render colour on the screen: a component times 63.0, truncated, the
// 0..63 of a DAC entry. Guarded: the list readers and the scene files accept
// any finite number, so a component is held to 0..1 first (a value beyond
// would wrap round the DAC's six bits, or be no integer at all); the preview
// of an empty list shows nothing rather than what a former list left in
// entry 0.
#include "editors/colour_preview.h"

#include "ui/pictures.h"
#include "ui/screen.h"

namespace editors {
namespace {

constexpr int PREVIEW_ENTRY = 255;
constexpr int OFFSET_RED = 22, OFFSET_GREEN = 26, OFFSET_BLUE = 30;

int dac_level(float component) {
  const float held = component > 0.0f ? (component < 1.0f ? component : 1.0f) : 0.0f;  // NaN too gives 0
  return static_cast<int>(held * 63.0);
}

}  // namespace

void show_colour_in_dac(ui::Screen& m, int entry, float red, float green, float blue) {
  ui::set_dac_entry(m, dac_level(red), dac_level(green), dac_level(blue), entry);
}

ui::ListModeHooks colour_preview_hooks(ui::Screen& m) {
  ui::ListModeHooks hooks;
  hooks.show = [&m](ui::ListWindowState& state) {
    if (state.count == 0) return;
    const ui::ChoiceList& list = m.choices;
    show_colour_in_dac(m, PREVIEW_ENTRY, list.value(state.selection, OFFSET_RED),
                       list.value(state.selection, OFFSET_GREEN), list.value(state.selection, OFFSET_BLUE));
  };
  return hooks;
}

}  // namespace editors
