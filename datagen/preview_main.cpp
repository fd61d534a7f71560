// vexa-datagen-preview DATA_FOLDER OUTPUT_FOLDER: draws PNG previews of the
// generated resources as the program shows them (the main screen built from
// VEXA.$$$ with its labels and strip, the panels, each strip page enlarged,
// the fonts, the texture previews on the texture picker's screen and all of
// them on contact sheets), so a designer can look at them. A development tool only; it
// follows the program's button drawing but is not the program.
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "datagen/canvas.h"
#include "datagen/icon_colours.h"
#include "datagen/output.h"
#include "datagen/texture_previews.h"

namespace {

using namespace datagen;

// Reads the file as it stands, with no gzip handling as in read_source. A file that cannot be
// opened ends the run inside fail, so callers never test for a missing one.
std::vector<uint8_t> read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot open %s", path.c_str());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// advance[i] and rows[i] both describe the character first + i. A glyph's rows are packed one
// after the other, each padded to whole bytes, with the leftmost pixel in the top bit.
struct Font {
  int height = 0, first = 0;
  std::vector<int> advance;
  std::vector<std::vector<uint8_t>> rows;
};

// The header gives the height at byte 25 and the first and last character, both inclusive, at 27
// and 28. From byte 29 on, each glyph is its width followed by its bitmap, so a glyph can only be
// found by walking over those before it. With height 12 and width 9, a row takes 2 bytes, the
// bitmap 24, and the next width byte lies 25 bytes further on.
Font load_font(const std::string& path) {
  std::vector<uint8_t> d = read_all(path);
  Font f;
  f.height = d[25];
  f.first = d[27];
  std::size_t at = 29;
  for (int ch = d[27]; ch <= d[28]; ++ch) {
    int advance = d[at++];
    std::size_t size = std::size_t(f.height * ((advance + 7) / 8));
    f.advance.push_back(advance);
    f.rows.emplace_back(d.begin() + long(at), d.begin() + long(at + size));
    at += size;
  }
  return f;
}

// Paints only the set bits, so whatever is on the canvas shows through between the strokes, unlike
// rom_text. The unsigned loop variable keeps codes from 128 up positive for the index.
void gtext(Canvas& c, const Font& f, int x, int y, const std::string& text, int colour) {
  for (unsigned char ch : text) {
    // A character outside the font is skipped without moving x, so it leaves no gap.
    if (ch < f.first || ch - f.first >= int(f.advance.size())) continue;
    int advance = f.advance[std::size_t(ch - f.first)], bpr = (advance + 7) / 8;
    const std::vector<uint8_t>& rows = f.rows[std::size_t(ch - f.first)];
    for (int r = 0; r < f.height; ++r)
      for (int col = 0; col < advance; ++col)
        if (rows[std::size_t(r * bpr + col / 8)] & (0x80 >> (col % 8))) c.pixel(x + col, y + r, colour);
    x += advance;
  }
}

// Places text in character cells counted from 1: with height 16, row 28 and column 15 start at
// pixel (112, 432). Clear bits are painted black, so a later text fully replaces what lay under
// its cells, and spaces erase.
void rom_text(Canvas& c, const std::vector<uint8_t>& rom, int height, int row, int column, const std::string& text,
              int colour) {
  int x = (column - 1) * 8, y = (row - 1) * height;
  for (unsigned char ch : text) {
    for (int r = 0; r < height; ++r)
      for (int b = 0; b < 8; ++b)
        c.pixel(x + b, y + r, (rom[std::size_t(ch * height + r)] & (0x80 >> b)) ? colour : BLACK);
    x += 8;
  }
}

// One button. Its index in the loaded table is its slot, the number by which the rest of the code
// picks it. Two values are special: colour 255 is never drawn, and state 3 is drawn without its
// label. State 0 is skipped by main_screen only; draw_button itself ignores it.
struct Record {
  int x1, y1, x2, y2, colour, code;
  unsigned state;
  std::string label;
};

// Pushes one record for each line, even a blank one, because dropping a line would shift the slot
// of each button after it.
std::vector<Record> load_table(const std::string& path) {
  std::vector<Record> table;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    Record r{};
    // Extraction splits at white space, so a label is a single word and the CR of a DOS line end
    // stays out of it. An empty label could not be read this way, which is why "0" stands for a
    // blank one.
    fields >> r.x1 >> r.y1 >> r.x2 >> r.y2 >> r.colour >> r.code >> r.state >> r.label;
    if (r.label == "0") r.label = " ";
    table.push_back(r);
  }
  return table;
}

// The program's draw_button: raised (mode 1) or pressed (mode 0).
void draw_button(Canvas& c, const Font& f, const Record& r, int mode) {
  if (r.colour == 255) return;
  int highlight = (mode & 1) ? WHITE : DARK_GREY;
  // Three nested frames, but the fill below starts two pixels in and covers the innermost.
  for (int i = 0; i < 3; ++i) c.outline(r.x1 + i, r.y1 + i, r.x2 - i, r.y2 - i, highlight);
  // Pressing inverts the four colour bits, so a face of 7 becomes 8. The label and shadow below
  // are still chosen by the uninverted colour.
  c.fill(r.x1 + 2, r.y1 + 2, r.x2 - 2, r.y2 - 2, mode == 0 ? (r.colour ^ 15) : r.colour);
  if (r.state != 3) gtext(c, f, r.x1 + 3, r.y1 + 2, r.label, r.colour > 8 ? BLACK : WHITE);
  // A dark grey shadow would vanish on a raised face of colour 8, so that one gets black.
  int shadow = r.colour == 8 ? BLACK : DARK_GREY;
  c.line(r.x1 + 1, r.y2 - 1, r.x2, r.y2 - 1, shadow);
  c.line(r.x1, r.y2, r.x2, r.y2, shadow);
  c.line(r.x2 - 1, r.y1 + 1, r.x2 - 1, r.y2, shadow);
  c.line(r.x2, r.y1, r.x2, r.y2, shadow);
  c.line(r.x1 + 2, r.y2 - 2, r.x2, r.y2 - 2, shadow);
  c.line(r.x2 - 2, r.y1 + 2, r.x2 - 2, r.y2, shadow);
  // Must come last: it overwrites the outermost pixel of highlight and shadow, which leaves one
  // pixel of highlight at the top and left and two of shadow at the bottom and right.
  c.outline(r.x1, r.y1, r.x2, r.y2, BLACK);
}

// Draws the image with the colour numbers it holds and skips the file's own colour table, so it
// suits canvases shown in the standard colours.
void put_picture(Canvas& c, const std::string& path, int x, int y) {
  std::vector<uint8_t> d = read_all(path);
  std::size_t at = 2 + 769;
  // Width and height are 16-bit, low byte first; the shift binds tighter than the or.
  int w = d[at] | d[at + 1] << 8, h = d[at + 2] | d[at + 3] << 8;
  at += 4;
  // Two pixels share a byte, the left one in the high half. An odd width rounds up, so 5 pixels
  // take 3 bytes.
  int bpr = (w + 1) / 2;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      uint8_t byte = d[at + std::size_t(row * bpr + col / 2)];
      c.pixel(x + col, y + row, col % 2 ? byte & 0x0F : byte >> 4);
    }
}

void main_screen(Canvas& c, const std::string& data, const Font& f, const std::vector<uint8_t>& rom,
                 const std::vector<Record>& table, const char* strip) {
  // The general pass goes first, so the buttons drawn individually afterwards replace their table
  // versions.
  for (std::size_t slot = 0; slot < table.size(); ++slot)
    if (table[slot].state != 0) draw_button(c, f, table[slot], 1);
  // These are copies: the sample labels must not reach the caller's table, which main goes on
  // using for the other screens.
  Record shape = table[94], group = table[111];
  shape.label = "Sphe12";
  group.label = "Master";
  draw_button(c, f, shape, 1);
  draw_button(c, f, group, 1);
  draw_button(c, f, table[148], 0);
  rom_text(c, rom, 16, 3, 3, "50.0", WHITE);
  rom_text(c, rom, 16, 1, 19, "VEXA V1.00", WHITE);
  rom_text(c, rom, 16, 1, 10, "         Master", 9);
  rom_text(c, rom, 16, 1, 51, "X : 1.24 Y : -0.50     ", WHITE);
  rom_text(c, rom, 16, 28, 15, " {1/1}{Sphe12}{No}{R1.000G1.000B1.000}{Master}", WHITE);
  rom_text(c, rom, 16, 29, 1, "3/12", WHITE);
  put_picture(c, data + "/" + strip, 64, 451);
  // Drawn after the strip, because a strip 29 rows high placed at 451 reaches down to row 479 and
  // would hide the line.
  c.line(64, 479, 639, 479, DARK_GREY);
}

// A wireframe of a mesh file in an oblique view (x right, y up, z back and
// up to the right), inside the box (x, y)-(x + size, y + size).
void wireframe(Canvas& c, const std::string& path, int x, int y, int size, int colour) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot open %s", path.c_str());
  std::vector<std::array<double, 9>> triangles;
  std::string line;
  // One range over x, y and z together, so a single scale serves the three axes and the shape
  // keeps its proportions.
  double low = 1e30, high = -1e30;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    // Starts at zero, so numbers missing at the end of a line count as 0.
    std::array<double, 9> t{};
    for (double& v : t) fields >> v;
    for (double v : t) low = std::min(low, v), high = std::max(high, v);
    triangles.push_back(t);
  }
  // The factor 1.6 leaves room for the shift that depth adds. The extent counts as at least 1,
  // which avoids dividing by zero for a single point or an empty file. The mesh origin, not the
  // middle of the mesh, lands in the centre of the box. With size 88 and an extent of 2 the scale
  // is 27.5, so in a box at (0, 0) the point (1, 1, 1) goes to (81, 9).
  double scale = size / (1.6 * std::max(1.0, high - low)), cx = x + size / 2.0, cy = y + size / 2.0;
  auto project = [&](double px, double py, double pz) {
    return std::pair<int, int>{int(cx + (px + 0.35 * pz) * scale), int(cy - (py + 0.25 * pz) * scale)};
  };
  for (const auto& t : triangles)
    for (int i = 0; i < 3; ++i) {
      // Wraps round so that the third edge closes the triangle.
      int j = (i + 1) % 3;
      auto [x0, y0] = project(t[3 * i], t[3 * i + 1], t[3 * i + 2]);
      auto [x1, y1] = project(t[3 * j], t[3 * j + 1], t[3 * j + 2]);
      c.line(x0, y0, x1, y1, colour);
    }
}

// A true-colour picture, for the 256-colour previews whose tables differ.
struct RgbPicture {
  int width, height;
  std::vector<uint8_t> rgb;
  RgbPicture(int w, int h) : width(w), height(h), rgb(std::size_t(w * h * 3), 0) {}
  // Takes a DAC triple on the 0..63 scale and drops points outside the picture. Multiplying by 255
  // / 63 takes 63 to a full 255, where a plain times 4 would stop at 252; 32 becomes 129.
  void set(int x, int y, const uint8_t* dac) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    for (int c = 0; c < 3; ++c) rgb[std::size_t((y * width + x) * 3 + c)] = uint8_t(dac[c] * 255 / 63);
  }
};

// Nearest-neighbour to out_width x out_height; a 320 x 200 screen written at
// 4:3 shows the previews as the modeller's window does.
void write_rgb_png(const std::string& path, const RgbPicture& p, int out_width, int out_height) {
  // Each output pixel looks up its source by a division that rounds down, so the index stays
  // inside the picture: from 200 rows to 960, output row 5 takes source row 1 and row 959 takes
  // row 199.
  std::vector<uint8_t> out(std::size_t(out_width * out_height * 3));
  for (int y = 0; y < out_height; ++y)
    for (int x = 0; x < out_width; ++x)
      for (int c = 0; c < 3; ++c)
        out[std::size_t((y * out_width + x) * 3 + c)] =
            p.rgb[std::size_t(((y * p.height / out_height) * p.width + x * p.width / out_width) * 3 + c)];
  if (!stbi_write_png(path.c_str(), out_width, out_height, 3, out.data(), out_width * 3))
    fail("cannot write %s", path.c_str());
}

// A KOVA picture: its colour table as the loader sets the DAC (entry 0
// black, entry 255 left as it was: black after the mode switch), its image
// in the 256-colour layout.
struct Preview {
  std::vector<uint8_t> dac = std::vector<uint8_t>(768, 0);
  Canvas image{0, 0};
};

Preview load_preview(const std::string& path) {
  std::vector<uint8_t> d = read_all(path);
  Preview p;
  // 775 is 2 size bytes, 769 of colour table and 4 of width and height. This check must precede
  // the copy and the header reads below.
  if (d.size() < 775) fail("%s is too short", path.c_str());
  // Copies entries 1 to 254: file offset 5 is entry 1, after the size bytes and entry 0. Entries 0
  // and 255 keep the zeros dac was built with.
  std::copy(d.begin() + 5, d.begin() + 2 + 255 * 3, p.dac.begin() + 3);
  int w = d[771] | d[772] << 8, h = d[773] | d[774] << 8;
  if (d.size() < std::size_t(775 + w * h)) fail("%s is truncated", path.c_str());
  p.image = Canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.image.pixel(x, y, d[std::size_t(775 + y * w + x)]);
  return p;
}

// The name is what precedes the first space, or the whole line if it has none. Blank lines stay in
// the list, so names[i] goes with line i + 1, the number preview_name takes.
std::vector<std::string> texture_names(const std::string& data) {
  std::ifstream in(data + "/vexa.tex", std::ios::binary);
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) names.push_back(line.substr(0, line.find(' ')));
  return names;
}

// The texture picker's screen with line n highlighted, as the modeller draws
// it: texts in 15 and 7, the frame and lines, the grid of the 256 entries in
// the preview's colours, the list, and the preview at (160, 53).
void texture_picker(const std::string& data, const std::string& out, const std::vector<uint8_t>& rom8, int line) {
  // Everything is first drawn as entry numbers on one canvas and only turned into colours at the
  // end through the preview's table. The texts, lines and swatches therefore appear as that table
  // renders them, as they would on a screen with a single palette. The line argument counts from
  // 1.
  std::vector<std::string> names = texture_names(data);
  Preview preview = load_preview(data + "/" + preview_name(line));
  Canvas screen(320, 200, BLACK);
  rom_text(screen, rom8, 8, 2, 20, "Arrow key to move", WHITE);
  rom_text(screen, rom8, 8, 3, 20, "ENTER to select", WHITE);
  rom_text(screen, rom8, 8, 4, 20, "ESC to quit", WHITE);
  rom_text(screen, rom8, 8, 21, 3, "Shapes {1} Names {Sphe1}", LIGHT_GREY);
  screen.outline(0, 0, 319, 199, LIGHT_GREY);
  for (int y : {135, 52, 180}) screen.line(0, y, 319, y, LIGHT_GREY);
  for (int entry = 0; entry < 256; ++entry) {
    // Sixteen swatches to a row, so entry 17 starts at (10, 59). The grid ends at row 134, just
    // above the line at 135, and stays left of the preview at x = 160.
    int x = 1 + 9 * (entry % 16), y = 54 + 5 * (entry / 16);
    screen.fill(x, y, x + 9, y + 5, entry);
  }
  for (int row = 2; row < 7; ++row) {
    // The chosen line comes first, in row 2, followed by the next four; rows past the end of the
    // list get an empty text.
    std::size_t entry = std::size_t(line - 1 + row - 2);
    char text[40];
    // Padding to 18 characters fills columns 2 to 19, up to the help texts at column 20. A longer
    // name runs over them, cut at 33 characters so that it fits the buffer.
    std::snprintf(text, sizeof text, "%-18.33s", entry < names.size() ? names[entry].c_str() : "");
    rom_text(screen, rom8, 8, row, 2, text, row == 2 ? LIGHT_GREY ^ 15 : LIGHT_GREY);
  }
  screen.blit(preview.image, 160, 53);
  RgbPicture rgb(320, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) rgb.set(x, y, &preview.dac[std::size_t(screen.at(x, y) * 3)]);
  write_rgb_png(out + "/texture_picker_" + std::to_string(line) + ".png", rgb, 1280, 960);
}

// Every preview at 4:3 with its line number and name, 30 to a sheet.
void texture_sheets(const std::string& data, const std::string& out, const std::vector<uint8_t>& rom8) {
  std::vector<std::string> names = texture_names(data);
  // The 12 extra rows hold the 8-row label with 2 rows of space above and below it.
  constexpr int COLUMNS = 5, ROWS = 6, CELL_W = PREVIEW_WIDTH + 4, CELL_H = PREVIEW_HEIGHT + 12;
  const uint8_t white[3] = {63, 63, 63};
  for (std::size_t first = 0; first < names.size(); first += COLUMNS * ROWS) {
    RgbPicture sheet(COLUMNS * CELL_W, ROWS * CELL_H);
    for (std::size_t i = first; i < std::min(names.size(), first + COLUMNS * ROWS); ++i) {
      // Cells fill from left to right, then down: on the sheet that starts at 30, index 37 is the
      // seventh after the first and goes to column 2, row 1.
      int x = int((i - first) % COLUMNS) * CELL_W, y = int((i - first) / COLUMNS) * CELL_H;
      // Each preview is converted through its own table at once, since one sheet mixes up to 30
      // different tables.
      Preview p = load_preview(data + "/" + preview_name(int(i) + 1));
      for (int py = 0; py < p.image.height(); ++py)
        for (int px = 0; px < p.image.width(); ++px)
          sheet.set(x + px, y + py, &p.dac[std::size_t(p.image.at(px, py) * 3)]);
      // The label gets a canvas of its own because rom_text draws only on a Canvas. Just its white
      // pixels are carried over, in a fixed white that no preview's table can change.
      Canvas label(CELL_W, 8, BLACK);
      rom_text(label, rom8, 8, 1, 1, std::to_string(i + 1) + " " + names[i], WHITE);
      for (int ly = 0; ly < 8; ++ly)
        for (int lx = 0; lx < CELL_W; ++lx)
          if (label.at(lx, ly) == WHITE) sheet.set(x + lx, y + PREVIEW_HEIGHT + 2 + ly, white);
    }
    char name[64];
    // Numbered by the first texture on the sheet: 001, 031, 061 and so on.
    std::snprintf(name, sizeof name, "/textures_%03zu.png", first + 1);
    // Each row of the sheet 1.2 times as high, as the 320 x 200 mode shows it.
    write_rgb_png(out + name, sheet, sheet.width * 2, sheet.height * 12 / 5);
  }
}

}  // namespace

// Loads the fonts and the table once, then draws the main screen, which the panel and three-view
// pictures copy as their background. The later pictures start from blank canvases. Any failed read
// or write that reaches fail ends the run, leaving the pictures written before it.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vexa-datagen-preview DATA_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  std::string data = argv[1], out = argv[2];
  Font font = load_font(data + "/vexa.fon");
  std::vector<uint8_t> rom16 = read_all(data + "/rom_8x16.bin"), rom8 = read_all(data + "/rom_8x8.bin");
  std::vector<Record> table = load_table(data + "/VEXA.$$$");

  Canvas screen(640, 480, BLACK);
  main_screen(screen, data, font, rom16, table, "vexaim01.img");
  write_png(out + "/main.png", screen, 2);

  // The rotate-move-scale panel open over the view window.
  Canvas panel = screen;
  panel.fill(67, 336, 207, 416, MAGENTA);
  panel.outline(67, 336, 207, 416, YELLOW);
  for (int slot :
       {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 39, 142, 143, 146, 147})
    draw_button(panel, font, table[std::size_t(slot)], 1);
  // Slot 17 was just drawn raised; drawing it again in mode 0 shows one pressed button among the
  // others.
  draw_button(panel, font, table[17], 0);
  Record dialog = table[101];
  draw_button(panel, font, dialog, 1);
  gtext(panel, font, dialog.x1 + 22, dialog.y1 + 10, "                  VEXA V1.00", YELLOW);
  write_png(out + "/panels.png", panel, 2);

  // The three-view layout.
  Canvas three = screen;
  for (int slot : {42, 43, 44}) {
    Record r = table[std::size_t(slot)];
    // State 3 suppresses the label, leaving plain frames for the views; the change is made to a
    // copy.
    r.state = 3;
    draw_button(three, font, r, 1);
  }
  write_png(out + "/three_views.png", three, 2);

  for (const char* name : {"vexaim01.img", "vexaim03.img", "vexaim04.img", "vexaim05.img"}) {
    Canvas strip(576, 29, BLACK);
    put_picture(strip, data + "/" + name, 0, 0);
    write_png(out + "/" + std::string(name) + ".png", strip, 3);
    // Each half enlarged, to judge the pictograms pixel by pixel.
    for (int half = 0; half < 2; ++half) {
      Canvas part(288, 29, BLACK);
      // The right half is reached by shifting the whole picture 288 pixels left, so this counts on
      // the canvas ignoring points outside it.
      put_picture(part, data + "/" + name, -288 * half, 0);
      write_png(out + "/" + std::string(name) + (half ? ".right.png" : ".left.png"), part, 5);
    }
  }

  // Every mesh file, as wireframes.
  const char* meshes[] = {"vexa_obj.001", "vexa_obj.002",   "vexa_obj.004",   "vexa_obj.005", "vexa_obj.006",
                          "vexa_obj.007", "vexa_obj.008",   "vexa_obj.009",   "vexa_obj.010", "vexa_obj.011",
                          "vexa_obj.012", "vexa_obj.013",   "vexa_obj.014",   "vexa_obj.017", "vexa_obj.027",
                          "vexa_obj.028", "vexa_obj.029",   "TXT/gear.txt",   "TXT/vase.txt", "TXT/chair.txt",
                          "PRO/vase.pro", "PRO/goblet.pro", "PRO/column.pro", "plane.sha",    "tube.sha",
                          "tower.sha"};
  // Room for 28 meshes in 7 columns and 4 rows, of which 26 are used. A list longer than 28 needs
  // another row here. The 88-pixel boxes leave 2 pixels between cells.
  Canvas wire(7 * 90, 4 * 90, BLACK);
  int index = 0;
  for (const char* mesh : meshes) {
    wireframe(wire, data + "/" + mesh, 90 * (index % 7), 90 * (index / 7), 88, LIGHT_GREEN + index % 5);
    ++index;
  }
  write_png(out + "/meshes.png", wire, 2);

  Canvas fonts(640, 200, BLACK);
  for (int ch = 0; ch < 256; ++ch) {
    // Built by length, so code 0 is drawn too instead of ending the string.
    std::string one(1, char(ch));
    rom_text(fonts, rom16, 16, 1 + ch / 64, 1 + ch % 64, one, WHITE);
    // Rows here are 8 pixels high: row 11 starts at y = 80, below the four 16-pixel rows that end
    // at 63.
    rom_text(fonts, rom8, 8, 11 + ch / 64, 1 + ch % 64, one, LIGHT_GREEN);
  }
  std::string all;
  // 224 characters, which the loop below cuts into four lines of 56. Codes the font lacks are
  // skipped by gtext.
  for (int ch = 32; ch < 256; ++ch) all += char(ch);
  for (int line = 0; line < 4; ++line)
    gtext(fonts, font, 4, 120 + 14 * line, all.substr(std::size_t(line * 56), 56), YELLOW);
  gtext(fonts, font, 4, 180, "The quick brown fox jumps over the lazy dog. Shape+ R-M-S 30\xF8 \xFB", WHITE);
  write_png(out + "/fonts.png", fonts, 2);

  // Samples the first, middle and last texture. With one texture the middle works out as 0, which
  // is no line number and is skipped; with three, the first and middle are both 1 and the same
  // picture is written twice.
  std::size_t textures = texture_names(data).size();
  for (int line : {1, int(textures / 2), int(textures)})
    if (line >= 1) texture_picker(data, out, rom8, line);
  texture_sheets(data, out, rom8);
  return 0;
}
