// Applying effect and value files to the active shape over frames, and the
// check made before either is applied.
//
// Faithful: the messages and their pauses, the shape's present values as
// the base of every frame, a scale's value taken as a change of the half
// extent (the value times scale / half extent), rotations truncated to whole
// degrees, the effect's own mask (the user's is not used), the value file's
// two masks with the warning, "Continue ?" and the 500 ms pause per frame,
// a short file ending the operation early. The line of an effect file whose
// count is wrong is still applied, with the values the line lacks kept from
// the line before. Guarded: the files are opened for reading only; line 2 is
// cut to the status line; a line with a number refused (not finite, "1e39",
// beyond 1e30), a value line that is not one number, or a line whose result
// would not be finite, beyond 1e30 or a rotation beyond 16 bits, shows the
// line's message and leaves its frame unchanged (the frame files refuse
// such values, so the frame would be lost); a line 3 without its whole
// numbers is refused before anything changes; a shape without extent along
// an axis keeps its scale there (its ratio would divide by zero).
#include <cmath>
#include <string>

#include "animation/frame_walk.h"
#include "animation/parameter_file.h"
#include "animation/parameter_operations.h"
#include "animation/questions.h"
#include "model/extent.h"
#include "platform/dosfs.h"
#include "ui/status_line.h"
#include "views/workspace.h"

namespace animation {

namespace {

void say_and_wait(views::Workspace& m, const std::string& text) {
  ui::clear_status_line(m);
  ui::show_status(m, "%s", text.c_str());
  ui::wait_click_or_key(m);
}

platform::File open_parameter_file(views::Workspace& m, const std::string& path) {
  platform::File file = platform::open_file(path, "rt");
  if (!file) say_and_wait(m, path + " open error");
  return file;
}

// A word as long as a line would run over the rows below the status line.
std::string shown_word(const std::string& word) { return word.substr(0, 31); }

// The header's refusals; true when the file may be applied.
bool header_ok(views::Workspace& m, const ParameterHeader& header, ParameterFileKind kind, const std::string& path) {
  switch (header.status) {
    case ParameterHeader::OK:
      return true;
    case ParameterHeader::WRONG_WORD:
      say_and_wait(
          m, std::string("NO ") + parameter_file_word(kind) + " Files [" + shown_word(header.word) + "] (Kit a KEY)");
      return false;
    case ParameterHeader::BAD_COUNTS:
      say_and_wait(m, "Line 3 of " + path + " no correct (Kit a KEY)");
      return false;
    case ParameterHeader::READ_ERROR:
      say_and_wait(m, path + " read error (Kit a KEY)");
      return false;
  }
  return false;
}

// What one line does to the shape's base values.
struct LineRule {
  ParameterValues base;
  float ratio[3];  // scale / half extent per axis
  float coefficient;
  ParameterMask mask;

  LineRule(const views::Workspace& m, int shape, float coefficient, ParameterMask mask)
      : base(parameter_values(m.scene.shapes[static_cast<std::size_t>(shape)])),
        ratio{},
        coefficient(coefficient),
        mask(mask) {
    const model::ShapeExtent e = model::shape_extent(m.scene, shape);
    const float half[3] = {e.hx, e.hy, e.hz};
    for (int a = 0; a < 3; ++a) ratio[a] = half[a] != 0.0f ? base[static_cast<std::size_t>(a)] / half[a] : 0.0f;
  }

  // The new values of the mask's parameters from `value(bit)`; false when
  // one of them cannot be stored.
  template <typename Value>
  bool compute(Value value, ParameterValues& out) const {
    out = base;
    for (int bit = 0; bit < PARAMETER_COUNT; ++bit) {
      if (!has_bit(mask, bit)) continue;
      float change = coefficient * value(bit);
      if (is_scale(bit)) change *= ratio[bit];
      const float result = base[static_cast<std::size_t>(bit)] + change;
      if (!std::isfinite(result) || std::fabs(result) > PARAMETER_VALUE_LIMIT) return false;
      if (is_rotation(bit) && !rotation_fits(result)) return false;
      out[static_cast<std::size_t>(bit)] = result;
    }
    return true;
  }

  void apply(const ParameterValues& values, model::Shape& shape) const {
    for (int bit = 0; bit < PARAMETER_COUNT; ++bit)
      if (has_bit(mask, bit)) set_parameter(shape, bit, values[static_cast<std::size_t>(bit)]);
  }
};

// The frames start..end walked with the file's lines; `prepare` is the
// kind's own part between a line and its frame.
template <typename Prepare>
void walk_file_lines(views::Workspace& m, ParameterFile& file, const LineRule& rule, int shape, int start, int end,
                     bool record, const std::string& path, Prepare prepare) {
  FrameWalk walk(m, shape, start, record);
  for (int f = start; f <= end; ++f) {
    const ParameterLine line = file.next();
    if (line.status == ParameterLine::END) break;
    if (line.status == ParameterLine::READ_ERROR) {
      say_and_wait(m, path + " read error, line #" + std::to_string(file.lines_read() + 4));
      break;
    }
    ParameterValues values{};
    const bool usable = prepare(line, values);
    if (!walk.read(f)) break;
    if (file.kind() == ParameterFileKind::VALUE) ui::delay_ms(m, 500);
    if (usable) rule.apply(values, m.scene.shapes[static_cast<std::size_t>(shape)]);
    if (!walk.finish(f, usable)) break;
  }
  walk.back_to_start();
}

// Opens the file, reads its header and runs `apply` on it when it may be
// applied: 1, or -1 when it cannot be opened or is refused whole.
template <typename Apply>
int with_parameter_file(views::Workspace& m, const std::string& path, int shape, ParameterFileKind kind, Apply apply) {
  if (shape < 0 || shape >= model::SHAPE_TABLE_SIZE) return -1;
  platform::File handle = open_parameter_file(m, path);
  if (!handle) return -1;
  ParameterFile file(handle.get(), kind);
  if (!header_ok(m, file.header(), kind, path)) return -1;
  apply(file, file.header());
  return 1;
}

}  // namespace

int apply_effect_file(views::Workspace& m, const std::string& path, int shape, int start, int end, float coefficient,
                      bool record) {
  return with_parameter_file(
      m, path, shape, ParameterFileKind::EFFECT, [&](ParameterFile& file, const ParameterHeader& header) {
        ui::show_status(m, "Number of frame for this Effect [%i]/[%i]", end - start, header.frames);
        const LineRule rule(m, shape, coefficient, header.mask);
        walk_file_lines(m, file, rule, shape, start, end, record, path,
                        [&](const ParameterLine& line, ParameterValues& out) {
                          const bool usable =
                              line.status == ParameterLine::LINE &&
                              rule.compute([&](int bit) { return file.values()[static_cast<std::size_t>(bit)]; }, out);
                          if (line.count != header.values || !usable)
                            ui::show_status_for(m, 100, "Number of value [%i]/[%i] no correct in line %i ", line.count,
                                                header.values, file.lines_read());
                          return usable;
                        });
      });
}

int apply_value_file(views::Workspace& m, ParameterMask mask, const std::string& path, int shape, int start, int end,
                     float coefficient, bool record) {
  return with_parameter_file(
      m, path, shape, ParameterFileKind::VALUE, [&](ParameterFile& file, const ParameterHeader& header) {
        ui::show_status(m, "Number of frame for this Effect only [%i]/[%i]", header.frames, end - start);
        if (!ask_yes(m, "Continue ?", 270)) return;
        // Deliberate: the whole 16-bit mask is compared, so the mask of every
        // parameter (0xFFFF, as at start) warns with any file.
        if ((mask & ~header.mask) != 0)
          ui::show_status_for(m, 500, "Warning: You parameter selection was no valid for this file");
        const LineRule rule(m, shape, coefficient, static_cast<ParameterMask>(mask & header.mask));
        walk_file_lines(
            m, file, rule, shape, start, end, record, path, [&](const ParameterLine& line, ParameterValues& out) {
              const bool usable =
                  line.status == ParameterLine::LINE && rule.compute([&](int) { return file.values()[0]; }, out);
              if (!usable) ui::show_status_for(m, 100, "Error in line %i ", file.lines_read());
              return usable;
            });
      });
}

int check_parameter_file(views::Workspace& m, const std::string& path) {
  platform::File handle = open_parameter_file(m, path);
  if (!handle) return -1;
  const ParameterFile file(handle.get(), ParameterFileKind::EFFECT);
  const ParameterHeader& header = file.header();
  if (header.word == parameter_file_word(ParameterFileKind::EFFECT) ||
      header.word == parameter_file_word(ParameterFileKind::VALUE)) {
    ui::show_status(m, "%s", header.description.substr(0, ui::STATUS_WIDTH).c_str());
    return 1;
  }
  say_and_wait(m, "NO VEXA_EFFECT or VEXA_VALUE Files (Kit a KEY)");
  return -1;
}

}  // namespace animation
