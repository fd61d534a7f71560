// Reading the replay script. Every field is checked: a number must be a whole
// number in range, a name must be known, and nothing may follow the last
// field, so that a typing mistake stops the replay instead of clicking
// somewhere else.
#include "platform/replay/script.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "platform/replay/bios_keys.h"

namespace platform::replay {
namespace {

// The mouse driver's coordinates are 16-bit; anything beyond is a mistake.
constexpr long long COORDINATE_LIMIT = 32767;
// The limit fits in a uint32_t, so the cast that stores a wait in `line.ms` loses nothing.
constexpr long long WAIT_LIMIT = 0x7FFFFFFF;
// Longest script line taken; a longer one is refused, never cut.
constexpr std::size_t MAX_LINE = 4096;

// A line feed is not listed because parse_script has already cut the text there.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

// The words are views into `s`, not copies. parse_action depends on this: it subtracts pointers to
// find where the verb lies in the raw line.
std::vector<std::string_view> split_words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && is_blank(s[i])) ++i;
    const std::size_t start = i;
    while (i < s.size() && !is_blank(s[i])) ++i;
    // With blanks at the end of `s`, the skip above reaches the end and `start` equals `i`; the
    // test keeps an empty word out of the list.
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// from_chars takes a minus sign but no plus sign or leading blank. It stops at the first character
// that does not fit, so "12x" leaves `stop` short of `end` and is refused, as is a number too big
// for long long. `value` may already be set when the range test fails, so use it only after true.
bool parse_number(std::string_view word, long long low, long long high, long long& value) {
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  return error == std::errc() && stop == end && value >= low && value <= high;
}

// Names match in lower case only. On false `buttons` keeps its old value.
bool parse_button(std::string_view word, unsigned& buttons) {
  if (word == "left")
    buttons = BUTTON_LEFT;
  else if (word == "right")
    buttons = BUTTON_RIGHT;
  else if (word == "both")
    buttons = BUTTON_BOTH;
  else
    return false;
  return true;
}

// Parses one line that holds an action; returns the reason it is wrong, or "".
std::string parse_action(std::string_view raw, ScriptLine& line) {
  const std::string_view body = trim(raw);
  const std::vector<std::string_view> words = split_words(body);
  // words[0] exists only because parse_script skips blank lines before calling here.
  const std::string_view verb = words[0];
  const std::size_t args = words.size() - 1;
  long long a = 0, b = 0;

  // The text after the verb and one blank, exactly as written: `type` keeps
  // its spaces, and `key` can name the space character itself.
  std::string_view rest = raw.substr(static_cast<std::size_t>(verb.data() - raw.data()) + verb.size());
  // `verb` points into `raw`, so leading blanks are counted: in "  type ab" the verb starts at 2
  // and is 4 long, and the rest starts at 6. One blank is dropped, so a second one before the text
  // is typed.
  if (!rest.empty()) rest.remove_prefix(1);

  if (verb == "move" || verb == "click") {
    line.action = verb == "move" ? Action::Move : Action::Click;
    const std::size_t most = line.action == Action::Move ? 2 : 3;
    if (args < 2 || args > most)
      return line.action == Action::Move ? "expected: move X Y" : "expected: click X Y [left|right|both]";
    if (!parse_number(words[1], -COORDINATE_LIMIT, COORDINATE_LIMIT, a) ||
        !parse_number(words[2], -COORDINATE_LIMIT, COORDINATE_LIMIT, b))
      return "X and Y must be whole numbers";
    line.x = static_cast<int>(a), line.y = static_cast<int>(b);
    // Without a button word the line keeps the left button that ScriptLine starts with.
    if (args == 3 && !parse_button(words[3], line.buttons)) return "the button is left, right or both";
    return "";
  }
  if (verb == "down") {
    line.action = Action::Down;
    if (args > 1) return "expected: down [left|right|both]";
    if (args == 1 && !parse_button(words[1], line.buttons)) return "the button is left, right or both";
    return "";
  }
  if (verb == "up") {
    line.action = Action::Up;
    return args == 0 ? "" : "expected: up";
  }
  if (verb == "click-code") {
    line.action = Action::ClickCode;
    if (args < 1 || args > 2) return "expected: click-code CODE [left|right|both]";
    if (!parse_number(words[1], -32768, 32767, a)) return "CODE must be a whole number";
    line.code = static_cast<int>(a);
    if (args == 2 && !parse_button(words[2], line.buttons)) return "the button is left, right or both";
    return "";
  }
  if (verb == "key") {
    line.action = Action::Key;
    // A single character is taken before trimming, or the space key would vanish: "key" and two
    // blanks leaves one blank, which is the key. "key Enter " is trimmed to "Enter".
    const std::string_view name = rest.size() == 1 ? rest : trim(rest);
    if (name.empty()) return "expected: key NAME";
    const std::optional<uint16_t> code =
        name.size() == 1 ? bios_code_for_character(static_cast<unsigned char>(name[0])) : bios_code_for_key_name(name);
    if (!code) return "unknown key name";
    line.keys.push_back(*code);
    return "";
  }
  if (verb == "type") {
    line.action = Action::Type;
    if (rest.empty()) return "expected: type TEXT";
    for (const char c : rest) {
      const std::optional<uint16_t> code = bios_code_for_character(static_cast<unsigned char>(c));
      // A tab inside the text is refused here too, since it lies below 0x20.
      if (!code) return "type takes printable ASCII characters only";
      line.keys.push_back(*code);
    }
    return "";
  }
  if (verb == "wait") {
    line.action = Action::Wait;
    if (args != 1) return "expected: wait MS";
    if (!parse_number(words[1], 0, WAIT_LIMIT, a)) return "MS must be a whole number of milliseconds";
    line.ms = static_cast<uint32_t>(a);
    return "";
  }
  if (verb == "shot") {
    line.action = Action::Shot;
    // The name is one word, so a file name with a blank in it counts as two arguments and is
    // refused.
    if (args != 1) return "expected: shot FILE.png";
    line.file = std::string(words[1]);
    return "";
  }
  return "unknown command";
}

}  // namespace

std::string line_message(const ScriptLine& line, std::string_view reason) {
  std::string message = "line " + std::to_string(line.number) + ": \"" + line.text + "\": ";
  message += reason;
  return message;
}

std::optional<std::string> parse_script(std::string_view text, Script& script) {
  script.lines.clear();
  int number = 0;
  while (!text.empty()) {
    ++number;
    // Without a final newline `end` is npos, and substr then takes the whole remainder as the last
    // line.
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    while (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

    ScriptLine line;
    line.number = number;
    // Set before the checks below because their messages quote it; the cut at 200 bytes keeps the
    // message for an overlong line short.
    line.text = std::string(raw.substr(0, std::min(raw.size(), std::size_t{200})));
    if (raw.size() > MAX_LINE) return line_message(line, "line too long");
    if (raw.find('\0') != std::string_view::npos) return line_message(line, "holds a NUL byte");
    const std::string_view body = trim(raw);
    // Skipped lines have already been counted, so the numbers in messages match the file. The
    // length and NUL checks come first and apply to comments as well.
    if (body.empty() || body.front() == '#') continue;
    // The raw line is passed, not `body`, so that blanks at the end of a `type` line are typed.
    const std::string reason = parse_action(raw, line);
    if (!reason.empty()) return line_message(line, reason);
    script.lines.push_back(std::move(line));
  }
  return std::nullopt;
}

std::optional<std::string> load_script(const std::string& path, Script& script) {
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
  if (!file) return "cannot read the script \"" + path + "\"";
  std::string text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) text.append(buffer, got);
  // fread returns 0 both at the end and on a failure; without this test a script cut short by a
  // read error would run as if complete.
  if (std::ferror(file.get())) return "cannot read the script \"" + path + "\"";
  // `text` ends with this function, which is fine because ScriptLine holds its own strings and no
  // views.
  return parse_script(text, script);
}

}  // namespace platform::replay
