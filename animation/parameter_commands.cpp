// The questions of the parameter commands.
//
// Faithful: the refusal with a single frame, the current frame written and
// the command's title, the questions with their places and the prompts with
// their widths, the mask screen after "Dup  ?" and "Linear Morph ?" and
// between "Preview ?" and "Input coef ?" for values, a last frame typed for
// a duplicate or a morph run only when above the current frame and not
// above the frame count, "Bad Frame number " for an effect or value file,
// the coefficient entered used on both paths of "To last frame ?", the
// current frame read back after a duplicate, an effect or values. Guarded:
// the command stops when the current frame cannot be written.
#include "animation/parameter_commands.h"

#include <string>

#include "animation/mask_screen.h"
#include "animation/parameter_operations.h"
#include "animation/questions.h"
#include "files/frame_file.h"
#include "platform/format.h"
#include "ui/file_list.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

namespace {

// The start of a command: two frames at least, the current one written, the
// title with the active shape and the range.
bool begin(views::Workspace& m, const char* unavailable, const char* title) {
  if (m.frames.frame_count < 1) {
    ui::show_status_for(m, 500, "%s", unavailable);
    return false;
  }
  if (files::write_frame(m, m.frames.current_frame) != 1) return false;
  ui::show_status(m, title, m.scene.active_shape, m.frames.current_frame, m.frames.frame_count);
  return true;
}

// The typed last frame, pre-filled with the frame count; false for "No".
bool ask_last_frame(views::Workspace& m, const char* prompt, int& last) {
  const std::string answer =
      ask_typed(m, platform::format(prompt, m.frames.current_frame), 3, std::to_string(m.frames.frame_count));
  if (answer == "No") return false;
  last = ui::leading_integer(answer.c_str());
  return true;
}

using RangeRun = void (*)(views::Workspace&, ParameterMask, int, int, int, bool);

struct RangeCommand {
  const char* unavailable;
  const char* title;
  const char* question;
  const char* mask_prompt;
  const char* last_prompt;
  RangeRun run;
  bool read_back;  // the current frame read once more at the end
};

constexpr RangeCommand DUPLICATE = {"Duplication function no available with only ONE Frame",
                                    "Dup parameters of shape {%i} From %i-To->%i",
                                    "Dup  ?",
                                    "Select the masque parameter value for Duplication :",
                                    "Input the last frame number for dup [%i]->",
                                    duplicate_parameters,
                                    true};
constexpr RangeCommand MORPH = {"Morphing function no available with only ONE Frame",
                                "Linear Morph parameters of shape {%i} From %i-To->%i",
                                "Linear Morph ?",
                                "Select the masque parameter value for Morphing :",
                                "Input the last frame number for Morph [%i]->",
                                morph_parameters,
                                false};

bool run_range_command(views::Workspace& m, AnimationState& state, const RangeCommand& c) {
  if (!begin(m, c.unavailable, c.title)) return false;
  if (!ask_yes(m, c.question, 270)) return false;
  ui::show_status(m, "%s", c.mask_prompt);
  select_parameter_mask(m, state.parameter_mask);
  const bool record = !ask_yes(m, "Preview ?", 350);
  const int shape = m.scene.active_shape, start = m.frames.current_frame, count = m.frames.frame_count;
  if (ask_yes(m, "To last frame ?", 300)) {
    c.run(m, state.parameter_mask, shape, start, count, record);
  } else {
    int last = 0;
    if (ask_last_frame(m, c.last_prompt, last) && last > start && last <= count)
      c.run(m, state.parameter_mask, shape, start, last, record);
  }
  if (c.read_back) files::read_frame(m, m.frames.current_frame);
  return false;
}

struct FileCommand {
  const char* title;
  const char* pattern;
  const char* question;
  bool values;
};

constexpr FileCommand EFFECT = {"Load Effect for shape {%i} From %i-To->%i", "*.eff", "Load Effect ?", false};
constexpr FileCommand VALUES = {"Load Value for shape {%i} From %i-To->%i", "*.val", "Load Value ?", true};

// The file chosen from the TXT directory's list; empty for none.
std::string choose_parameter_file(views::Workspace& m, const char* pattern) {
  const std::string directory = m.paths[model::TXT_PATH];
  const int choice = ui::choose_listed_file(m, directory + "\\" + pattern);
  if (choice < 0) return {};
  return directory + "\\" + ui::chosen_file_name(m.choices, choice);
}

float ask_coefficient(views::Workspace& m) {
  if (!ask_yes(m, "Input coef ?", 270)) return 1.0f;
  const std::string answer = ask_typed(m, "Input the value coef [1.0] (value=value*coef) :", 6, "", 70);
  return answer == "No" ? 1.0f : ui::leading_float(answer.c_str());
}

bool run_file_command(views::Workspace& m, AnimationState& state, const FileCommand& c) {
  if (!begin(m, "Effect function no available with only ONE Frame", c.title)) return false;
  const std::string path = choose_parameter_file(m, c.pattern);
  if (path.empty() || check_parameter_file(m, path) != 1) return false;
  if (!ask_yes(m, c.question, 270)) return false;
  const bool record = !ask_yes(m, "Preview ?", 350);
  if (c.values) {
    ui::show_status(m, "Select the masque parameter for value :");
    select_parameter_mask(m, state.parameter_mask);
  }
  const float coefficient = ask_coefficient(m);
  const int shape = m.scene.active_shape, start = m.frames.current_frame, count = m.frames.frame_count;
  int last = count;
  bool run = true;
  if (!ask_yes(m, "To last frame ?", 300)) {
    run = ask_last_frame(m, "Input the last frame number  [%i]->", last);
    if (run && (last <= start || last > count)) {
      ui::show_status_for(m, 500, "Bad Frame number ");
      run = false;
    }
  }
  if (run) {
    if (c.values)
      apply_value_file(m, state.parameter_mask, path, shape, start, last, coefficient, record);
    else
      apply_effect_file(m, path, shape, start, last, coefficient, record);
  }
  files::read_frame(m, m.frames.current_frame);
  return false;
}

}  // namespace

bool duplicate_command(views::Workspace& m, AnimationState& state) { return run_range_command(m, state, DUPLICATE); }
bool morph_command(views::Workspace& m, AnimationState& state) { return run_range_command(m, state, MORPH); }
bool effect_command(views::Workspace& m, AnimationState& state) { return run_file_command(m, state, EFFECT); }
bool value_command(views::Workspace& m, AnimationState& state) { return run_file_command(m, state, VALUES); }

}  // namespace animation
