// vexa.fon from DejaVu Sans (fonts-dejavu-core; free licence, see
// data/README.md), rendered in black and white by FreeType at 11 pixels to
// the em with the font's own hinting, so that stems fall on whole pixels and
// labels are crisp on the VGA screen (an unhinted rasteriser cut by a
// threshold left many letters ragged at this size).
//
// The platform draws exactly `advance` columns from the pen, so ink that the
// font puts left of the pen or beyond the advance is kept by widening the
// glyph; a glyph taller than the 12-row cell is cut and counted, and the
// count is checked so a change of source cannot silently clip a letter the
// program prints.
#include "datagen/graphics_font_maker.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>

#include "datagen/cp437.h"

namespace datagen {

namespace {

const char DEJAVU_SANS[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int EM_PIXELS = 11;
constexpr char TYPEFACE[] = "helv";

struct FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  FreeType() {
    if (FT_Init_FreeType(&library)) fail("cannot start FreeType");
    if (FT_New_Face(library, DEJAVU_SANS, 0, &face)) fail("cannot open %s (package fonts-dejavu-core)", DEJAVU_SANS);
    if (FT_Set_Pixel_Sizes(face, 0, EM_PIXELS)) fail("cannot size %s", DEJAVU_SANS);
  }
  ~FreeType() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
};

FT_UInt find_glyph(FT_Face face, int code) {
  if (FT_UInt glyph = FT_Get_Char_Index(face, CP437_UNICODE[std::size_t(code)])) return glyph;
  for (uint32_t point : cp437_alternatives(code))
    if (FT_UInt glyph = FT_Get_Char_Index(face, point)) return glyph;
  return 0;
}

// Appends one character: its advance, then rows bit 7 leftmost with
// ceil(advance / 8) bytes per row. Returns the number of ink rows cut off.
int append_glyph(std::vector<uint8_t>& file, FT_Face face, int code) {
  FT_UInt index = find_glyph(face, code);
  // Codes 32 and 255 are blanks, which the font draws without a bitmap.
  if (index == 0) fail("%s has no glyph for code page 437 code 0x%02X", DEJAVU_SANS, code);
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
    fail("cannot render code page 437 code 0x%02X", code);
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.rows > 0 && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) fail("FreeType gave a grey bitmap for 0x%02X", code);

  int advance = int(slot->advance.x >> 6);
  int shift = std::max(0, -slot->bitmap_left);  // ink left of the pen moves right
  int ink_right = slot->bitmap_left + shift + int(bitmap.width);
  if (bitmap.width > 0 && ink_right > advance) advance = ink_right;
  advance = std::max(advance + shift, 1);
  if (advance > 255) fail("code 0x%02X is too wide", code);

  // A glyph that overflows the cell at one edge but leaves room at the other
  // (the low underscore, an accent over a capital) moves into the cell rather
  // than losing its ink.
  int top = HELV_BASELINE - slot->bitmap_top, bottom = top + int(bitmap.rows) - 1, lift = 0;
  if (bitmap.rows > 0 && int(bitmap.rows) <= HELV_HEIGHT) {
    if (bottom >= HELV_HEIGHT) lift = bottom - (HELV_HEIGHT - 1);
    if (top < 0) lift = top;
  }

  int bytes_per_row = (advance + 7) / 8;
  std::vector<uint8_t> rows(std::size_t(HELV_HEIGHT * bytes_per_row), 0);
  int cut = 0;
  for (int r = 0; r < int(bitmap.rows); ++r) {
    int row = top - lift + r;
    bool inked = false;
    for (int c = 0; c < int(bitmap.width); ++c) {
      if (!(bitmap.buffer[r * bitmap.pitch + c / 8] & (0x80 >> (c % 8)))) continue;
      inked = true;
      int column = slot->bitmap_left + shift + c;
      if (row >= 0 && row < HELV_HEIGHT)
        rows[std::size_t(row * bytes_per_row + column / 8)] |= uint8_t(0x80 >> (column % 8));
    }
    if (inked && (row < 0 || row >= HELV_HEIGHT)) ++cut;
  }
  file.push_back(uint8_t(advance));
  file.insert(file.end(), rows.begin(), rows.end());
  return cut;
}

}  // namespace

std::vector<uint8_t> make_graphics_font_bytes() {
  FreeType freetype;
  std::vector<uint8_t> file;
  file.reserve(4096);
  const char magic[] = "VEXAFON1";
  file.insert(file.end(), magic, magic + 8);
  file.push_back(1);  // one font
  char name[16] = {};
  std::memcpy(name, TYPEFACE, sizeof TYPEFACE - 1);
  file.insert(file.end(), name, name + 16);
  file.push_back(HELV_HEIGHT);
  file.push_back(HELV_WIDTH);
  file.push_back(HELV_FIRST);
  file.push_back(HELV_LAST);
  for (int code = HELV_FIRST; code <= HELV_LAST; ++code) {
    int cut = append_glyph(file, freetype.face, code);
    // Printable ASCII, the degree sign and the check mark are what the program
    // prints; they must fit whole. Box drawing, which spans the whole line of
    // the source font, may lose its ends.
    bool printed = (code < 0x7F) || code == 0xF8 || code == 0xFB;
    if (cut > 0 && printed) fail("code 0x%02X loses %d rows in the %d-row cell", code, cut, HELV_HEIGHT);
  }
  return file;
}

void make_graphics_font(const Output& out) { out.write("vexa.fon", make_graphics_font_bytes()); }

}  // namespace datagen
