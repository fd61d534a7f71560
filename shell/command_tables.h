// The main loop's two command tables, in the program's fixed order: the
// left-or-both table (mouse buttons 1 or 3) and the left-or-right table (1 or
// 2). Each row says which codes, mouse buttons, condition and keys fire it;
// the subsystems supply the commands of their rows (views/command_row.h), and
// a row without one answers "Object %i no available at this time".
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "views/command_row.h"

namespace shell {

struct Modeller;
struct LoopState;

enum class Buttons { LEFT, RIGHT, LEFT_OR_RIGHT };

// One row as the program's table has it. `code` is the row's own code; a row
// of several codes (or of a code that depends on the state) tests them with
// `codes` instead. `when` is the further condition of the click, `keys` (0
// for none) fire the row with any mouse buttons of its table, whatever the
// code and the condition.
struct RowRule {
  views::Row row;
  int code;
  Buttons buttons;
  bool (*when)(const Modeller& m) = nullptr;
  std::array<uint8_t, 2> keys{};
  bool (*codes)(const Modeller& m, int code) = nullptr;
};

using Command = std::function<void(Modeller& m, const views::Press& press)>;

// A command of the shell's own, which takes the whole modeller.
struct ShellRow {
  views::Row row;
  void (*run)(Modeller& m, const views::Press& press);
};

class CommandTables {
 public:
  struct Entry {
    RowRule rule;
    Command run;  // empty: not available yet
  };

  // Both tables with every subsystem's commands bound to their rows.
  CommandTables();

  const std::vector<Entry>& left_or_both() const { return left_or_both_; }
  const std::vector<Entry>& left_or_right() const { return left_or_right_; }

 private:
  void bind(std::span<const ShellRow> rows);
  template <class... State>
  void bind(std::span<const views::CommandRow<State...>> rows, State Modeller::*... state);
  void bind_row(views::Row row, Command run);

  std::vector<Entry> left_or_both_;
  std::vector<Entry> left_or_right_;
};

// The tables of the program, built once.
const CommandTables& command_tables();

// Runs, in order, every row of `table` that this dispatch of `code` fires,
// and clears the stored key after a row that answers to keys.
void run_rows(Modeller& m, LoopState& loop, const std::vector<CommandTables::Entry>& table, int code);

}  // namespace shell
