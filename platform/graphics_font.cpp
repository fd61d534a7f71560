// The graphics font file: parsing and the choice of a font by option string.
//
// Guarded: the file is untrusted; every count is checked against the bytes
// that are there, and a file that is short, inconsistent or followed by
// stray bytes is refused as a whole.
#include "platform/graphics_font.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/ascii.h"

namespace platform {

namespace {

// Turns the bytes of a font file into fonts in memory, measures text with them, and picks one by a
// short option string. Parsing walks the bytes once with a single cursor and yields either every
// font or nothing. The fonts keep their file order, which matters later: selection answers with an
// index into that same vector and settles ties by the lower index. Glyphs are stored by their
// distance from the font's first character, and both lookup and text measuring rely on that.
constexpr char MAGIC[] = "VEXAFON1";
constexpr std::size_t MAGIC_SIZE = 8;
constexpr std::size_t NAME_SIZE = 16;

// What an option string asked for. A height or width of -1 means it was not mentioned, so it does
// not restrict the choice.
struct FontRequest {
  std::string typeface;
  bool has_typeface = false;
  int height = -1;
  int width = -1;
  bool best_fit = false;
};

// "t'name'" typeface, "h<n>" height, "w<n>" width, "b" best fit; other option
// letters (and their numbers) are accepted and ignored.
FontRequest parse_options(std::string_view options) {
  FontRequest request;
  std::size_t i = 0;
  // Reads the digits at i and leaves i behind the last of them. Accumulation stops once the value
  // reaches 10000, so it cannot overflow; further digits are skipped: "123456" gives 12345. With
  // no digits the result is 0, not -1, so a bare "h" asks for height 0.
  const auto number = [&] {
    int value = 0;
    while (i < options.size() && std::isdigit(static_cast<unsigned char>(options[i])) && value < 10000)
      value = value * 10 + (options[i++] - '0');
    while (i < options.size() && std::isdigit(static_cast<unsigned char>(options[i]))) ++i;
    return value;
  };
  while (i < options.size()) {
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(options[i++])));
    if (letter == 't' && i < options.size() && options[i] == '\'') {
      // A name without its closing quote runs to the end of the string, and nothing is left to
      // parse after it.
      const std::size_t end = options.find('\'', i + 1);
      const std::size_t stop = end == std::string_view::npos ? options.size() : end;
      request.typeface = std::string(options.substr(i + 1, stop - i - 1));
      request.has_typeface = true;
      i = end == std::string_view::npos ? options.size() : end + 1;
    } else if (letter == 'h') {
      request.height = number();
    } else if (letter == 'w') {
      request.width = number();
    } else if (letter == 'b') {
      request.best_fit = true;
    } else {
      number();
    }
  }
  return request;
}

}  // namespace

const Glyph* GraphicsFont::glyph(unsigned char ch) const {
  // The first test keeps the subtraction from going negative. With first 32 and 95 glyphs, code
  // 126 is index 94 and code 127 gives nullptr.
  if (ch < first || static_cast<std::size_t>(ch - first) >= glyphs.size()) return nullptr;
  return &glyphs[static_cast<std::size_t>(ch - first)];
}

// Characters the font lacks add nothing to the width.
int GraphicsFont::text_width(std::string_view text) const {
  int width = 0;
  for (const char ch : text)
    if (const Glyph* g = glyph(static_cast<unsigned char>(ch))) width += g->advance;
  return width;
}

std::optional<std::vector<GraphicsFont>> parse_font_file(std::span<const uint8_t> bytes) {
  std::size_t at = 0;
  // Hands out the next n bytes and moves on, or returns nullptr and stays put. Since at never
  // passes the size, the subtraction cannot wrap. The pointer refers into bytes, so whatever is
  // kept must be copied.
  const auto take = [&](std::size_t n) -> const uint8_t* {
    if (bytes.size() - at < n) return nullptr;
    const uint8_t* p = bytes.data() + at;
    at += n;
    return p;
  };
  const uint8_t* magic = take(MAGIC_SIZE);
  if (magic == nullptr || std::memcmp(magic, MAGIC, MAGIC_SIZE) != 0) return std::nullopt;
  const uint8_t* count = take(1);
  if (count == nullptr || *count == 0) return std::nullopt;

  std::vector<GraphicsFont> fonts;
  for (int f = 0; f < *count; ++f) {
    const uint8_t* head = take(NAME_SIZE + 4);
    if (head == nullptr) return std::nullopt;
    GraphicsFont font;
    const void* nul = std::memchr(head, 0, NAME_SIZE);
    // A name that fills all 16 bytes has no NUL and is taken whole.
    const std::size_t name_length = nul ? static_cast<std::size_t>(static_cast<const uint8_t*>(nul) - head) : NAME_SIZE;
    font.typeface.assign(reinterpret_cast<const char*>(head), name_length);
    font.height = head[NAME_SIZE];
    font.width = head[NAME_SIZE + 1];
    font.first = head[NAME_SIZE + 2];
    const int last = head[NAME_SIZE + 3];
    if (font.height == 0 || last < font.first) return std::nullopt;
    // The counter is an int because last may be 255, which an unsigned char could never exceed.
    for (int ch = font.first; ch <= last; ++ch) {
      const uint8_t* advance = take(1);
      if (advance == nullptr) return std::nullopt;
      Glyph glyph;
      glyph.advance = *advance;
      // Rows are padded to whole bytes: advance 9 and height 14 take 2 x 14 = 28 bytes, while
      // advance 0 takes none.
      const std::size_t size =
          static_cast<std::size_t>(font.height) * static_cast<std::size_t>((glyph.advance + 7) / 8);
      const uint8_t* rows = take(size);
      if (rows == nullptr) return std::nullopt;
      glyph.rows.assign(rows, rows + size);
      font.glyphs.push_back(std::move(glyph));
    }
    fonts.push_back(std::move(font));
  }
  if (at != bytes.size()) return std::nullopt;
  return fonts;
}

int select_font(const std::vector<GraphicsFont>& fonts, std::string_view options) {
  const FontRequest request = parse_options(options);
  const auto typeface_matches = [&](const GraphicsFont& font) {
    return !request.has_typeface || same_ignoring_case(font.typeface, request.typeface);
  };
  const int count = static_cast<int>(fonts.size());
  // Without best fit, each value given must match exactly, and the first such font wins.
  if (!request.best_fit) {
    for (int i = 0; i < count; ++i) {
      const GraphicsFont& font = fonts[static_cast<std::size_t>(i)];
      if (typeface_matches(font) && (request.height < 0 || font.height == request.height) &&
          (request.width < 0 || font.width == request.width))
        return i;
    }
    return -1;
  }
  // Best fit: among the fonts of the typeface (all fonts when none has it), the
  // nearest in height, then in width; the first of equals.
  bool any_typeface = false;
  for (const GraphicsFont& font : fonts) any_typeface = any_typeface || typeface_matches(font);
  int best = -1;
  long best_height = 0, best_width = 0;
  for (int i = 0; i < count; ++i) {
    const GraphicsFont& font = fonts[static_cast<std::size_t>(i)];
    if (any_typeface && !typeface_matches(font)) continue;
    const long height_gap = request.height < 0 ? 0 : std::labs(font.height - request.height);
    const long width_gap = request.width < 0 ? 0 : std::labs(font.width - request.width);
    // Height decides before width: for h10w12, a 9 x 20 font (gaps 1 and 8) beats an 8 x 12 one
    // (gaps 2 and 0).
    if (best < 0 || height_gap < best_height || (height_gap == best_height && width_gap < best_width))
      best = i, best_height = height_gap, best_width = width_gap;
  }
  return best;
}

}  // namespace platform
