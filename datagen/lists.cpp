// vexa.cfg, vexa.col and vexa.tex.
//
// The colours and textures come from POV-Ray's own include files (package
// povray-includes), read as text: comments are dropped and each "#declare
// Name = ..." is taken when its value is a colour (or a texture or pigment)
// in one of the forms those files use. Guards: a name longer than the 19
// characters of a list entry, or a list longer than the 300 entries of the
// choice list, stops the run with a message instead of a file the program
// would cut.
#include "datagen/lists.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

namespace datagen {

namespace {

const char INCLUDE[] = "/usr/share/povray-3.7/include/";

std::string without_comments(const std::vector<uint8_t>& bytes) {
  std::string text(bytes.begin(), bytes.end()), out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (text.compare(i, 2, "/*") == 0) {
      std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 2;
      out += ' ';
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The value of one colour declaration, or false when it is not a plain colour.
bool colour_value(const std::string& value, const std::map<std::string, ColourEntry>& known, ColourEntry& colour) {
  std::smatch m;
  static const std::regex RGB_VECTOR(R"(^rgb\s*<\s*([-0-9.]+)\s*,\s*([-0-9.]+)\s*,\s*([-0-9.]+)\s*>$)");
  static const std::regex RGB_GREY(R"(^rgb\s+([-0-9.]+)$)");
  static const std::regex SCALED(R"(^(\w+)\s*\*\s*([-0-9.]+)$)");
  static const std::regex NAMED(R"(^colou?r\s+(\w+)$)");
  static const std::regex COMPONENTS(R"(^colou?r((\s+(red|green|blue)\s+[-0-9.]+)+)$)");
  if (std::regex_match(value, m, RGB_VECTOR)) {
    colour.red = std::atof(m[1].str().c_str()), colour.green = std::atof(m[2].str().c_str()),
    colour.blue = std::atof(m[3].str().c_str());
    return true;
  }
  if (std::regex_match(value, m, RGB_GREY)) {
    colour.red = colour.green = colour.blue = std::atof(m[1].str().c_str());
    return true;
  }
  if (std::regex_match(value, m, SCALED) || std::regex_match(value, m, NAMED)) {
    auto base = known.find(m[1].str());
    if (base == known.end()) return false;
    double factor =
        m.size() > 2 && m[2].matched && value.find('*') != std::string::npos ? std::atof(m[2].str().c_str()) : 1.0;
    colour.red = base->second.red * factor, colour.green = base->second.green * factor,
    colour.blue = base->second.blue * factor;
    return true;
  }
  if (std::regex_match(value, m, COMPONENTS)) {
    colour.red = colour.green = colour.blue = 0;
    static const std::regex ONE(R"((red|green|blue)\s+([-0-9.]+))");
    std::string parts = m[1].str();
    for (std::sregex_iterator it(parts.begin(), parts.end(), ONE), end; it != end; ++it) {
      double v = std::atof((*it)[2].str().c_str());
      std::string which = (*it)[1].str();
      (which == "red" ? colour.red : which == "green" ? colour.green : colour.blue) = v;
    }
    return true;
  }
  return false;
}

std::string trimmed(const std::string& s) {
  std::size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

void check_word(const std::string& word, const char* list) {
  if (word.empty() || int(word.size()) > LIST_WORD)
    fail("%s: the name %s does not fit a list entry of %d characters", list, word.c_str(), LIST_WORD);
}

// Numbers as the list files write them: "%f" style, trailing zeros dropped.
std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

}  // namespace

std::vector<ColourEntry> read_colours(const std::string& path) {
  std::string text = without_comments(read_source(path));
  std::vector<ColourEntry> colours;
  std::map<std::string, ColourEntry> known;
  static const std::regex DECLARE(R"(#declare\s+(\w+)\s*=\s*([^;#]*);)");
  for (std::sregex_iterator it(text.begin(), text.end(), DECLARE), end; it != end; ++it) {
    ColourEntry colour{(*it)[1].str(), 0, 0, 0};
    if (!colour_value(trimmed((*it)[2].str()), known, colour)) continue;
    known[colour.name] = colour;
    colours.push_back(colour);
  }
  return colours;
}

std::vector<TextureEntry> read_textures(const std::string& path, int library) {
  std::string text = without_comments(read_source(path));
  std::vector<TextureEntry> textures;
  static const std::regex DECLARE(R"(#declare\s+(\w+)\s*=\s*(texture|pigment)\b)");
  for (std::sregex_iterator it(text.begin(), text.end(), DECLARE), end; it != end; ++it)
    textures.push_back({(*it)[1].str(), library});
  return textures;
}

std::vector<TextureEntry> texture_list() {
  std::vector<TextureEntry> textures = read_textures(std::string(INCLUDE) + "textures.inc", 0);
  for (const char* stones : {"stones1.inc", "stones2.inc"}) {
    std::vector<TextureEntry> more = read_textures(std::string(INCLUDE) + stones, 1);
    textures.insert(textures.end(), more.begin(), more.end());
  }
  if (textures.empty() || int(textures.size()) > LIST_CAPACITY)
    fail("the include files gave %zu textures", textures.size());
  for (const TextureEntry& t : textures) check_word(t.name, "vexa.tex");
  return textures;
}

void make_lists(const Output& out) {
  DosText config;
  for (const char* path : {"VXD", "TXT", "POV", "IMG", "PRO", "TEMP"}) config.line(path);
  out.write("vexa.cfg", config.bytes());

  std::vector<ColourEntry> colours = read_colours(std::string(INCLUDE) + "colors.inc");
  if (colours.empty() || int(colours.size()) > LIST_CAPACITY) fail("colors.inc gave %zu colours", colours.size());
  DosText colour_list;
  for (const ColourEntry& c : colours) {
    check_word(c.name, "vexa.col");
    colour_list.linef("%s %s %s %s", c.name.c_str(), number(c.red).c_str(), number(c.green).c_str(),
                      number(c.blue).c_str());
  }
  out.write("vexa.col", colour_list.bytes());

  DosText textures;
  // The two numbers after the library are carried but not read.
  for (const TextureEntry& t : texture_list()) textures.linef("%s %d 0 0", t.name.c_str(), t.library);
  out.write("vexa.tex", textures.bytes());
}

}  // namespace datagen
