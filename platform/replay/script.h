// The replay script: one action per line, read whole before the program runs
// so that a mistyped line is reported before anything happens.
//
//   # comment            move X Y             down [left|right|both]
//   up                   click X Y [button]   click-code CODE [button]
//   key NAME             type TEXT            wait MS            shot FILE.png
//
// docs/replay.md is the user's description of the language and its timing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::replay {

enum class Action { Move, Down, Up, Click, ClickCode, Key, Type, Wait, Shot };

constexpr unsigned BUTTON_LEFT = 1, BUTTON_RIGHT = 2, BUTTON_BOTH = 3;

struct ScriptLine {
  int number = 0;    // line number in the file, from 1
  std::string text;  // the line as written, for messages
  Action action = Action::Up;
  int x = 0, y = 0;                // Move, Click
  unsigned buttons = BUTTON_LEFT;  // Down, Click, ClickCode
  int code = 0;                    // ClickCode
  std::vector<uint16_t> keys;      // Key (one), Type (one per character)
  uint32_t ms = 0;                 // Wait
  std::string file;                // Shot
};

struct Script {
  std::vector<ScriptLine> lines;
};

// Parses a whole script. On the first bad line, returns its message ("line N:
// TEXT: reason") and leaves `script` unspecified.
std::optional<std::string> parse_script(std::string_view text, Script& script);

// Reads and parses a script file; the message names the file or the line.
std::optional<std::string> load_script(const std::string& path, Script& script);

// "line N: TEXT: reason", the form of every script error.
std::string line_message(const ScriptLine& line, std::string_view reason);

}  // namespace platform::replay
