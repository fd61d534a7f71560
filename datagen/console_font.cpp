// PSF reader. Guards: every offset is checked against the size of the file, so
// a damaged package file is reported instead of read past its end.
#include "datagen/console_font.h"

#include "datagen/output.h"

namespace datagen {

namespace {

// Turns the bytes of a console font file into a ConsoleFont: a list of glyph bitmaps plus a map
// from code point to glyph index. The header branch settles the glyph count, size and start
// offset, then one offset runs on through the bitmaps and into the Unicode table behind them, so
// the two loops must keep this order. The helpers here read without a full bounds check of their
// own, so the parser tests the size before calling them.
uint32_t le32(std::span<const uint8_t> bytes, std::size_t at) {
  return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
         uint32_t(bytes[at + 3]) << 24;
}

// One UTF-8 sequence at bytes[at]; advances at. nullopt on a broken sequence.
std::optional<uint32_t> utf8_at(std::span<const uint8_t> bytes, std::size_t& at) {
  uint8_t lead = bytes[at];
  int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || at + std::size_t(extra) >= bytes.size()) return std::nullopt;
  // Keeps the payload bits of the lead byte: 5, 4 or 3 for one, two or three further bytes. C3 A9
  // gives 3, then 3 << 6 | 0x29 = 0xE9.
  uint32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    uint8_t next = bytes[at + std::size_t(i)];
    if ((next & 0xC0) != 0x80) return std::nullopt;
    point = point << 6 | (next & 0x3F);
  }
  at += std::size_t(extra) + 1;
  return point;
}

}  // namespace

// The pointer refers into this font's own glyphs, so it must not outlive the font.
const std::vector<uint8_t>* ConsoleFont::find(uint32_t code_point) const {
  auto found = unicode.find(code_point);
  return found == unicode.end() ? nullptr : &glyphs[std::size_t(found->second)];
}

std::optional<ConsoleFont> parse_console_font(std::span<const uint8_t> bytes) {
  ConsoleFont font;
  std::size_t glyph_count = 0, glyph_size = 0, at = 0;
  bool psf2 = false;
  if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    if (!(bytes[2] & 0x02)) return std::nullopt;
    glyph_count = (bytes[2] & 0x01) ? 512 : 256;
    font.width = 8;
    font.height = bytes[3];
    glyph_size = bytes[3];
    at = 4;
  } else if (bytes.size() >= 32 && le32(bytes, 0) == 0x864AB572u) {
    psf2 = true;
    // The bitmaps start where the header says, not at a fixed 32.
    at = le32(bytes, 8);
    if (!(le32(bytes, 12) & 0x01)) return std::nullopt;
    glyph_count = le32(bytes, 16);
    glyph_size = le32(bytes, 20);
    font.height = int(le32(bytes, 24));
    font.width = int(le32(bytes, 28));
    if (glyph_count > 65536 || font.height > 64 || font.width > 64 || font.width <= 0) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // Rows are padded to whole bytes: a width of 9 takes 2.
  font.bytes_per_row = (font.width + 7) / 8;
  if (font.height <= 0 || glyph_size != std::size_t(font.height * font.bytes_per_row)) return std::nullopt;
  // Dividing the remaining bytes avoids a product that could overflow; the check above has already
  // ruled out a glyph size of zero.
  if (at > bytes.size() || (bytes.size() - at) / glyph_size < glyph_count) return std::nullopt;
  for (std::size_t g = 0; g < glyph_count; ++g, at += glyph_size)
    font.glyphs.emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + glyph_size));

  // The Unicode table: per glyph a list of code points (sequences after a
  // separator describe combinations and are skipped), ended by a terminator.
  for (std::size_t g = 0; g < glyph_count; ++g) {
    bool in_sequence = false;
    for (;;) {
      if (psf2) {
        if (at >= bytes.size()) return std::nullopt;
        // 0xFF and 0xFE never occur in UTF-8, so they can be tested before decoding.
        if (bytes[at] == 0xFF) {
          ++at;
          break;
        }
        if (bytes[at] == 0xFE) {
          ++at;
          in_sequence = true;
          continue;
        }
        std::optional<uint32_t> point = utf8_at(bytes, at);
        if (!point) return std::nullopt;
        // emplace leaves an existing entry alone, so the lowest glyph index wins for a repeated
        // code point.
        if (!in_sequence) font.unicode.emplace(*point, int(g));
      } else {
        if (at + 1 >= bytes.size()) return std::nullopt;
        uint32_t point = uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8;
        at += 2;
        if (point == 0xFFFF) break;
        if (point == 0xFFFE) {
          in_sequence = true;
          continue;
        }
        if (!in_sequence) font.unicode.emplace(point, int(g));
      }
    }
  }
  return font;
}

ConsoleFont load_console_font(const std::string& path) {
  std::vector<uint8_t> bytes = read_source(path);
  std::optional<ConsoleFont> font = parse_console_font(bytes);
  if (!font) fail("%s is not a console font with a Unicode table", path.c_str());
  return *std::move(font);
}

}  // namespace datagen
