// Reading and evaluating the checks of a scenario's expect.txt.
#include "scenario_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "shell/modeller.h"
#include "tests/pov/render_support.h"
#include "tests/support/child_processes.h"
#include "tests/support/screen_text.h"

namespace scenario {
namespace {

// Parses expect.txt into Check records and judges them against a modeller's state. The fields a
// record uses depend on its kind, so parse_checks and evaluate must agree on that layout. Named
// values pass through value_of, which turns numbers and strings alike into text, and evaluate
// compares that text or converts it back for a tolerance. Picture checks share a list of renders
// that lasts for one evaluate call. An unreadable line stops parsing, whereas failed checks are
// collected so that one run reports them together.
std::string number(double v) {
  char text[64];
  // Six significant digits set the spelling an eq check must use: a float 0.1 reads 0.1, 123.4567
  // reads 123.457, and one million reads 1e+06.
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

// An unknown field gives no value, which evaluate reports as an unknown name rather than as a
// mismatch.
std::optional<std::string> shape_field(const model::Shape& s, const std::string& field) {
  if (field == "name") return std::string(s.name);
  if (field == "kind") return number(s.kind);
  if (field == "group") return number(s.group);
  if (field == "colour_index") return number(s.colour_index);
  if (field == "orbital") return number(s.orbital);
  if (field == "colour_red") return number(s.colour_red);
  if (field == "colour_green") return number(s.colour_green);
  if (field == "colour_blue") return number(s.colour_blue);
  if (field == "texture_name") return std::string(s.texture_name);
  if (field == "texture_value") return number(s.texture_value);
  if (field == "rotation_x") return number(s.rotation_x);
  if (field == "rotation_y") return number(s.rotation_y);
  if (field == "rotation_z") return number(s.rotation_z);
  if (field == "scale_x") return number(s.scale_x);
  if (field == "scale_y") return number(s.scale_y);
  if (field == "scale_z") return number(s.scale_z);
  if (field == "translation_x") return number(s.translation_x);
  if (field == "translation_y") return number(s.translation_y);
  if (field == "translation_z") return number(s.translation_z);
  if (field == "first_triangle") return number(s.first_triangle);
  if (field == "end_triangle") return number(s.end_triangle);
  return std::nullopt;
}

// "label.94" -> 94, or -1.
int slot_after(const std::string& name, const std::string& prefix, int limit) {
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  if (name.rfind(prefix, 0) != 0) return -1;
  char* end = nullptr;
  // Conversion stops at the first character that is not part of the number, so shape.12.name gives
  // 12 and leaves the field name to the caller.
  long slot = std::strtol(name.c_str() + prefix.size(), &end, 10);
  // Missing digits, negative slots and slots at or past the limit all give -1. Slot 0 is valid,
  // which is why callers test for >= 0.
  if (end == name.c_str() + prefix.size() || slot < 0 || slot >= limit) return -1;
  return static_cast<int>(slot);
}

// A zero byte ends the list, so 3, 7, 0 reads "3 7" and a list starting with zero reads as empty
// text. A full list needs no zero.
std::string list_text(const model::Group& group) {
  std::string text;
  for (uint8_t b : group.list) {
    if (b == 0) break;
    text += (text.empty() ? "" : " ") + std::to_string(b);
  }
  return text;
}

// The box holds two bounds per axis, x first, then y and z; the centre is the midpoint of each
// pair.
tests::Vec centre_of(const model::Shape& s) {
  return {(s.bbox[0] + s.bbox[1]) / 2, (s.bbox[2] + s.bbox[3]) / 2, (s.bbox[4] + s.bbox[5]) / 2};
}

// A render-at check on the picture of its file (rendered once per file, in
// the working folder, from the camera the POV writer takes: the centres of
// the camera and look-at shapes' boxes); the failure, if any.
std::optional<std::string> render_at(const shell::Modeller& m, const Check& c,
                                     std::vector<std::pair<std::string, tests::Render>>& renders) {
  auto found = std::find_if(renders.begin(), renders.end(), [&](const auto& r) { return r.first == c.name; });
  if (found == renders.end()) {
    // The renderer takes the name without its extension: scene.pov becomes scene. A name with no
    // dot is kept whole.
    const std::string base = c.name.substr(0, c.name.rfind('.'));
    // Failed renders are stored too, so later checks on the same file report the failure without
    // rendering again.
    renders.emplace_back(c.name, tests::render(".", base));
    // Adding an element can move the vector's storage, so the iterator has to be taken afresh.
    found = renders.end() - 1;
  }
  const tests::Render& r = found->second;
  if (!r.ok()) return "POV-Ray did not render " + c.name + ":\n" + r.log;
  const model::Scene& s = m.scene;
  // The remainder wraps a shape number past the table's end back into it.
  const tests::Projection camera(centre_of(s.shapes[s.camera_shape % model::SHAPE_TABLE_SIZE]),
                                 centre_of(s.shapes[s.lookat_shape % model::SHAPE_TABLE_SIZE]));
  // For this kind the row field holds a shape slot, and parse_checks has already checked its
  // range.
  const model::Shape& shape = s.shapes[static_cast<std::size_t>(c.row)];
  float px, py;
  // Offsets count from the shape's translation, not from the centre of its box.
  camera.project(
      {shape.translation_x + c.offset[0], shape.translation_y + c.offset[1], shape.translation_z + c.offset[2]}, px,
      py);
  const tests::Rgb got = r.picture.at(static_cast<int>(px), static_cast<int>(py));
  // The top left pixel serves as the background colour, so a scene must leave that corner empty.
  // An object of exactly that colour counts as background.
  const bool covered = !(got == r.picture.at(0, 0));
  if (covered == c.covered) return std::nullopt;
  return "pixel (" + std::to_string(int(px)) + ", " + std::to_string(int(py)) + ") of " + c.name + " shows " +
         (covered ? "an object" : "the background");
}

}  // namespace

// Plain names are matched whole, then the prefixes that carry a slot number. No value means the
// name is unknown.
std::optional<std::string> value_of(const shell::Modeller& m, const std::string& name) {
  const model::Scene& s = m.scene;
  if (name == "shape_count") return number(s.shape_count);
  if (name == "active_shape") return number(s.active_shape);
  if (name == "zoom") return number(s.zoom);
  if (name == "iso_angle") return number(m.view.iso_angle);
  if (name == "view_mode") return number(m.view.view_mode);
  if (name == "three_view") return number(m.view.three_view);
  if (name == "oblique_view") return number(m.view.oblique_view);
  if (name == "help_mode") return number(m.help_mode);
  if (name == "group_filter") return number(m.view.group_filter);
  if (name == "auto_redraw") return number(m.view.auto_redraw);
  if (name == "current_group") return number(s.current_group);
  if (name == "group_shape_step") return number(m.view.group_shape_step);
  if (name == "frame_count") return number(m.frames.frame_count);
  if (name == "current_frame") return number(m.frames.current_frame);
  if (name == "animation_page") return number(m.animation_page);
  if (name == "pan.x") return number(s.view_pan[0]);
  if (name == "pan.y") return number(s.view_pan[1]);
  if (name == "pan.z") return number(s.view_pan[2]);
  if (int slot = slot_after(name, "label.", ui::ICON_TABLE_SIZE); slot >= 0) return std::string(m.icons[slot].label);
  if (int slot = slot_after(name, "state.", ui::ICON_TABLE_SIZE); slot >= 0) return number(m.icons[slot].state);
  if (int slot = slot_after(name, "colour.", ui::ICON_TABLE_SIZE); slot >= 0) return number(m.icons[slot].colour);
  if (int group = slot_after(name, "list.", model::MAX_GROUPS); group >= 0)
    return list_text(s.groups[static_cast<std::size_t>(group)]);
  if (int slot = slot_after(name, "shape.", model::SHAPE_TABLE_SIZE); slot >= 0) {
    // The search starts after the six characters of "shape.", so it finds the dot behind the slot:
    // in shape.12.name that is position 8, and the field is name.
    std::size_t dot = name.find('.', 6);
    if (dot == std::string::npos) return std::nullopt;
    return shape_field(s.shapes[static_cast<std::size_t>(slot)], name.substr(dot + 1));
  }
  return std::nullopt;
}

// Returns a message for the first line it cannot read, leaving the checks parsed before it in the
// vector.
std::optional<std::string> parse_checks(const std::string& text, std::vector<Check>& checks) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream fields(line);
    Check check;
    check.line = number;
    // Blank lines fail the first read and are skipped like comments, yet the loop has counted
    // them, so reported numbers match the file.
    if (!(fields >> check.kind) || check.kind[0] == '#') continue;
    bool ok = true;
    if (check.kind == "status" || check.kind == "file" || check.kind == "needs" || check.kind == "render" ||
        check.kind == "smooth" || check.kind == "programs" || check.kind == "temporary") {
      ok = static_cast<bool>(fields >> check.expected);
    } else if (check.kind == "convert") {
      ok = static_cast<bool>(fields >> check.expected >> check.name);
      // Options are the rest of the line, leading blank included, and may be empty.
      std::getline(fields, check.options);
    } else if (check.kind == "eq" || check.kind == "prefix") {
      ok = static_cast<bool>(fields >> check.name);
      std::getline(fields, check.expected);
      // The expected value may contain spaces, and only those before it are removed. If nothing
      // remains the line is refused, so an eq check cannot expect empty text.
      check.expected.erase(0, check.expected.find_first_not_of(' '));
      ok = ok && !check.expected.empty();
    } else if (check.kind == "near" || check.kind == "same" || check.kind == "same-file" || check.kind == "bytes") {
      ok = static_cast<bool>(fields >> check.name >> check.expected);
      // The tolerance is optional, and the default is stored after the failed read so that it
      // replaces whatever that read left.
      if (ok && check.kind == "near" && !(fields >> check.tolerance)) check.tolerance = 1e-4;
    } else if (check.kind == "preview") {
      ok = static_cast<bool>(fields >> check.name >> check.expected);
    } else if (check.kind == "ring") {
      ok = static_cast<bool>(fields >> check.expected >> check.least);
    } else if (check.kind == "text") {
      ok = static_cast<bool>(fields >> check.row >> check.column);
      std::getline(fields, check.expected);
      // Removes just the one separating blank, so the expected screen text can itself begin with
      // spaces.
      if (!check.expected.empty() && check.expected[0] == ' ') check.expected.erase(0, 1);
      ok = ok && !check.expected.empty();
    } else if (check.kind == "render-at") {
      std::string what;
      // The slot range is checked here because render_at indexes the shape table with it directly.
      ok = static_cast<bool>(fields >> check.name >> check.row >> check.offset[0] >> check.offset[1] >>
                             check.offset[2] >> what) &&
           check.row >= 0 && check.row < model::SHAPE_TABLE_SIZE && (what == "covered" || what == "background");
      check.covered = what == "covered";
    } else if (check.kind == "run-script") {
      ok = static_cast<bool>(fields >> check.expected);
      std::getline(fields, check.name);
    } else if (check.kind == "spot") {
      ok = static_cast<bool>(fields >> check.expected >> check.box[0] >> check.box[1] >> check.tolerance);
    } else if (check.kind == "pixels") {
      ok = static_cast<bool>(fields >> check.box[0] >> check.box[1] >> check.box[2] >> check.box[3] >> check.colour >>
                             check.least);
      // Without an upper count, -1 stands for no limit.
      if (ok && !(fields >> check.most)) check.most = -1;
    } else {
      // A misspelt kind is an error, so it cannot pass unnoticed as a check that is never made.
      ok = false;
    }
    if (!ok) return "expect.txt line " + std::to_string(number) + " is no check: " + line;
    checks.push_back(check);
  }
  return std::nullopt;
}

std::vector<std::string> evaluate(const shell::Modeller& m, const std::vector<Check>& checks) {
  std::vector<std::string> failures;
  std::vector<std::pair<std::string, tests::Render>> renders;
  for (const Check& c : checks) {
    std::string where = "line " + std::to_string(c.line) + ": ";
    if (c.kind == "render-at") {
      // Where POV-Ray is not installed the check is skipped and counts as no failure.
      if (!tests::povray_installed()) continue;
      if (std::optional<std::string> failure = render_at(m, c, renders)) failures.push_back(where + *failure);
      continue;
    }
    if (c.kind == "text") {
      // Reads only as many characters as are expected, so "Save" also matches a screen that shows
      // "Save as".
      std::string got = tests::screen_text(m.vga, c.row, c.column, static_cast<int>(c.expected.size()));
      if (got != c.expected)
        failures.push_back(where + "screen reads \"" + got + "\", expected \"" + c.expected + "\"");
      continue;
    }
    // Both kinds compare a count: child processes, or entries directly inside the TMPDIR folder.
    // With TMPDIR unset the count stays 0.
    if (c.kind == "programs" || c.kind == "temporary") {
      const char* temporary = std::getenv("TMPDIR");
      long count = 0;
      if (c.kind == "programs")
        count = tests::child_processes();
      else if (temporary != nullptr)
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temporary)) ++count;
      // The counts are compared as text, so the file must write 3 and not 03.
      if (std::to_string(count) != c.expected)
        failures.push_back(where + std::to_string(count) + " " + c.kind + ", expected " + c.expected);
      continue;
    }
    if (c.kind == "pixels") {
      long count = 0;
      // Both corners belong to the box: 0 0 9 9 covers 100 pixels.
      for (int y = c.box[1]; y <= c.box[3]; ++y)
        for (int x = c.box[0]; x <= c.box[2]; ++x)
          if (m.vga.get_pixel(x, y) == c.colour) ++count;
      if (count < c.least || (c.most >= 0 && count > c.most))
        failures.push_back(where + std::to_string(count) + " pixels of colour " + std::to_string(c.colour) +
                           ", expected at least " + std::to_string(c.least) +
                           (c.most >= 0 ? " and at most " + std::to_string(c.most) : std::string()));
      continue;
    }
    // The remaining kinds are not judged here and add no failure, so a caller cannot take an empty
    // result as a pass for them.
    if (c.kind != "eq" && c.kind != "prefix" && c.kind != "near" && c.kind != "same") continue;
    std::optional<std::string> got = value_of(m, c.name);
    // Kinds other than same get an empty placeholder, so the test below depends only on the first
    // name. For same, the expected field is itself a name to look up.
    std::optional<std::string> other = c.kind == "same" ? value_of(m, c.expected) : std::optional<std::string>("");
    if (!got || !other) {
      failures.push_back(where + "unknown name " + (got ? c.expected : c.name));
      continue;
    }
    // The near comparison works on the six-digit text, not the stored number: 123.4567 arrives as
    // 123.457, already 0.0003 away and outside the default tolerance of 0.0001. Likewise, same
    // means equal once both values are written as text.
    bool pass = c.kind == "eq"     ? *got == c.expected
                : c.kind == "same" ? *got == *other
                : c.kind == "prefix"
                    ? got->rfind(c.expected, 0) == 0
                    : std::fabs(std::atof(got->c_str()) - std::atof(c.expected.c_str())) <= c.tolerance;
    if (!pass) failures.push_back(where + c.name + " is " + *got + ", expected " + c.kind + " " + c.expected);
  }
  return failures;
}

}  // namespace scenario
