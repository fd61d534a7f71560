// The script language: what each line means, and the lines that are refused.
#include "platform/replay/script.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "platform/replay/bios_keys.h"

namespace {

using platform::replay::Action;
using platform::replay::parse_script;
using platform::replay::Script;

// Runs script text through parse_script and checks either the lines it yields or the error it
// returns, which is empty on success. Scripts that must parse go through parse_ok, while the
// refusal tests call parse_script themselves and search the message for the line number, the
// quoted line and a reason. The last test checks the key lookups directly, using the same 16-bit
// codes that parsed key and type lines carry.
Script parse_ok(const std::string& text) {
  Script script;
  const auto error = parse_script(text, script);
  // The message operand is evaluated only when the expectation fails, so an empty error is not
  // dereferenced on success.
  EXPECT_FALSE(error) << *error;
  return script;
}

TEST(Script, ActionsAndTheirFields) {
  const Script script = parse_ok(
      "# a comment\n"
      "\n"
      "  move 10 -3\r\n"
      "down\n"
      "down both\n"
      "up\n"
      "click 639 479 right\n"
      "click-code 46\n"
      "click-code 148 both\n"
      "key Enter\n"
      "key  \n"
      "type a B-\n"
      "wait 250\n"
      "shot out/start.png\n");
  // Fourteen lines of text give twelve entries, because the comment and the empty line produce
  // none. The assertion also guards the indexing below.
  ASSERT_EQ(script.lines.size(), 12u);
  const auto& l = script.lines;
  EXPECT_EQ(l[0].action, Action::Move);
  // Numbers count lines of text from 1, skipped ones included: the first entry comes from the
  // third line.
  EXPECT_EQ(l[0].number, 3);
  EXPECT_EQ(l[0].x, 10);
  EXPECT_EQ(l[0].y, -3);
  // Buttons are a bit mask, 1 for left and 2 for right, so both is 3. A line that names no button
  // means left.
  EXPECT_EQ(l[1].buttons, 1u);
  EXPECT_EQ(l[2].buttons, 3u);
  EXPECT_EQ(l[3].action, Action::Up);
  EXPECT_EQ(l[4].action, Action::Click);
  EXPECT_EQ(l[4].buttons, 2u);
  EXPECT_EQ(l[4].x, 639);
  EXPECT_EQ(l[5].action, Action::ClickCode);
  EXPECT_EQ(l[5].code, 46);
  EXPECT_EQ(l[5].buttons, 1u);
  EXPECT_EQ(l[6].buttons, 3u);
  EXPECT_EQ(l[7].keys, std::vector<uint16_t>{platform::KEY_ENTER});
  // "key" followed by a blank and a space names the space bar.
  EXPECT_EQ(l[8].keys, std::vector<uint16_t>{0x3920});
  // `type` keeps every character after the one blank, spaces included.
  EXPECT_EQ(l[9].keys, (std::vector<uint16_t>{0x1E61, 0x3920, 0x3042, 0x0C2D}));
  EXPECT_EQ(l[10].ms, 250u);
  EXPECT_EQ(l[11].file, "out/start.png");
}

TEST(Script, BadLinesNameTheirNumberAndText) {
  // The bad line, and a fragment that its error message must contain.
  struct Case {
    const char* line;
    const char* reason;
  };
  // Several cases sit close to valid input: 2O ends in a letter, 99999 is whole but still refused
  // as a coordinate, and F01 differs from F1 only by a zero.
  const Case cases[] = {
      {"clik 10 10", "unknown command"},
      {"move 10", "expected: move X Y"},
      {"move 10 20 30", "expected: move X Y"},
      {"move 10 2O", "whole numbers"},
      {"move 1.5 2", "whole numbers"},
      {"move 99999 2", "whole numbers"},
      {"click 1 2 middle", "left, right or both"},
      {"down left right", "expected: down"},
      {"up left", "expected: up"},
      {"click-code", "expected: click-code"},
      {"click-code x", "CODE must be"},
      {"key", "expected: key NAME"},
      {"key Return", "unknown key name"},
      {"key F11", "unknown key name"},
      {"key F01", "unknown key name"},
      {"type", "expected: type TEXT"},
      {"type caf\xc3\xa9", "printable ASCII"},
      {"wait", "expected: wait MS"},
      {"wait -5", "milliseconds"},
      {"wait 10ms", "milliseconds"},
      {"wait 99999999999", "milliseconds"},
      {"shot", "expected: shot FILE.png"},
      {"shot a b", "expected: shot FILE.png"},
  };
  for (const Case& c : cases) {
    Script script;
    const auto error = parse_script(std::string("wait 1\n# two\n") + c.line + "\nwait 2\n", script);
    // Stops at the first line wrongly accepted, since the checks below dereference the error.
    ASSERT_TRUE(error) << c.line;
    EXPECT_NE(error->find("line 3: \"" + std::string(c.line) + "\": "), std::string::npos) << *error;
    EXPECT_NE(error->find(c.reason), std::string::npos) << c.line << " -> " << *error;
  }
}

TEST(Script, OverlongLineIsRefusedNotCut) {
  Script script;
  // Cutting this line short would still leave a valid type command, only with fewer keys, so the
  // length itself must be an error.
  const auto error = parse_script("type " + std::string(5000, 'a') + "\n", script);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("line 1"), std::string::npos);
  EXPECT_NE(error->find("too long"), std::string::npos);
}

TEST(Script, MissingFileIsNamed) {
  Script script;
  const auto error = platform::replay::load_script("/nonexistent/dir/s.txt", script);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("/nonexistent/dir/s.txt"), std::string::npos);
}

TEST(BiosKeys, NamesAndCharacters) {
  struct Case {
    const char* name;
    uint16_t code;
  };
  const Case names[] = {
      {"Enter", platform::KEY_ENTER},
      {"escape", platform::KEY_ESCAPE},
      {"Backspace", platform::KEY_BACKSPACE},
      {"Tab", platform::KEY_TAB},
      {"Delete", platform::KEY_DELETE},
      {"Insert", platform::KEY_INSERT},
      {"Home", platform::KEY_HOME},
      {"End", platform::KEY_END},
      {"PgUp", platform::KEY_PGUP},
      {"PgDn", platform::KEY_PGDN},
      {"Up", platform::KEY_UP},
      {"Down", platform::KEY_DOWN},
      {"Left", platform::KEY_LEFT},
      {"Right", platform::KEY_RIGHT},
      {"F1", 0x3B00},
      {"F2", 0x3C00},
      {"f10", 0x4400},
      {"Alt+X", platform::KEY_ALT_X},
  };
  for (const Case& c : names) EXPECT_EQ(platform::bios_code_for_key_name(c.name), c.code) << c.name;
  // F0 and F11 lie just outside F1 to F10, and Enterx fails if a mere prefix is accepted.
  for (const char* bad : {"", "F0", "F11", "F", "Alt+Y", "Enterx"})
    EXPECT_FALSE(platform::bios_code_for_key_name(bad)) << bad;

  // The low byte is the character itself, 0x61 for a and 0x41 for A. The high byte is 0x1E for
  // both, as one key makes them.
  const Case characters[] = {{"a", 0x1E61},  {"A", 0x1E41}, {"1", 0x0231}, {"!", 0x0221},
                             {"0", 0x0B30},  {"=", 0x0D3D}, {"m", 0x326D}, {"/", 0x352F},
                             {"\\", 0x2B5C}, {"~", 0x297E}, {" ", 0x3920}, {"\"", 0x2822}};
  for (const Case& c : characters)
    EXPECT_EQ(platform::bios_code_for_character(static_cast<unsigned char>(c.name[0])), c.code) << c.name;
  // 0x1F and 0x7F are the nearest neighbours of the printable range 0x20 to 0x7E. 0x0D has no
  // character code here although Enter is a key name.
  for (const unsigned char bad : {0x00, 0x09, 0x0D, 0x1F, 0x7F, 0x80, 0xF8})
    EXPECT_FALSE(platform::bios_code_for_character(bad)) << int(bad);
  // Every printable character has a key.
  for (int c = 0x20; c <= 0x7E; ++c) EXPECT_TRUE(platform::bios_code_for_character(static_cast<unsigned char>(c))) << c;
}

}  // namespace
