// Group names become POV-Ray identifiers. The user may name a group anything
// of up to 8 characters, but "#declare 3d = ..." or "#declare Cube = ..." is a
// parse error or shadows an identifier of the included files; such a name is
// written with a prefix (and its stray characters as underscores), the same
// in the #declare and in the master section. Two groups never share one
// identifier: the second #declare would silently replace the first, and its
// instances would show the other group. Names in comments are kept from
// opening or closing a comment of their own.
#include "pov/identifiers.h"

#include <algorithm>
#include <vector>

#include "pov/group_writer.h"

namespace pov {

namespace {

bool is_letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_word_char(unsigned char c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '_'; }

}  // namespace

bool is_free_identifier(std::string_view name) {
  if (name.empty() || !is_letter(static_cast<unsigned char>(name[0]))) return false;
  for (const char c : name)
    if (!is_word_char(static_cast<unsigned char>(c))) return false;
  return !is_taken_pov_name(name);
}

std::string group_identifier(const char* group_name) {
  const std::string_view name(group_name);
  if (is_free_identifier(name)) return std::string(name);
  std::string id(GROUP_NAME_PREFIX);
  for (const char c : name) id += is_word_char(static_cast<unsigned char>(c)) ? c : '_';
  return id;
}

std::string group_identifier(const model::Scene& scene, int number) {
  std::vector<std::string> used;
  for (int g = 0; g <= number && g < model::MAX_GROUPS; ++g) {
    const model::Group& group = scene.groups[static_cast<std::size_t>(g)];
    if (g != number && !group_is_declared(group, g)) continue;
    std::string id = group_identifier(group.name);
    while (std::find(used.begin(), used.end(), id) != used.end() || is_taken_pov_name(id))
      id += "_" + std::to_string(g);
    if (g == number) return id;
    used.push_back(id);
  }
  return group_identifier("");
}

std::string comment(const char* name) {
  std::string text = "/*";
  char previous = '*';
  for (const char* p = name; *p != '\0'; ++p) {
    if ((previous == '/' && *p == '*') || (previous == '*' && *p == '/')) text += ' ';
    text += *p;
    previous = *p;
  }
  if (previous == '/') text += ' ';
  text += "*/";
  return text;
}

}  // namespace pov
