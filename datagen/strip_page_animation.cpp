// The animation page of the icon strip ("vexaim04.img"). Commands the program
// gives two neighbouring codes are drawn as one double cell.
#include "datagen/strip_icons.h"

namespace datagen {

namespace {

// Draws the pictograms of the animation page and lists them in a table that animation_page() hands
// out. Each drawing function gets the canvas and the area of its cell, places everything relative
// to that area, and in most cases finishes with a caption of a few capitals. Frames, arrows and
// tape-recorder signs come from the shared helpers, so a change there shows on this page too. The
// functions share no state, and a function has an effect only through its row in the table.
void back_to_main(Canvas& c, const Area& a) { return_icon(c, a, "MAIN"); }

// A diskette, for saving.
void diskette(Canvas& c, int x, int y, int colour) {
  // The body is 11 x 11 pixels; the shutter and the label are painted over it and stay inside the
  // outline.
  c.fill(x, y, x + 10, y + 10, colour);
  c.outline(x, y, x + 10, y + 10, BLACK);
  c.fill(x + 3, y + 1, x + 7, y + 3, LIGHT_GREY);
  c.fill(x + 2, y + 6, x + 8, y + 9, WHITE);
}

void save_animation(Canvas& c, const Area& a) {
  diskette(c, a.x + 2, a.y + 2, BLUE);
  // The arrow points down from a.y + 1 to a.y + 10. load_animation uses the same rows the other
  // way round, so the pair differs in direction as well as colour.
  arrow(c, a.x + 21, a.y + 1, 0, 1, 9, RED);
  frame_box(c, a.x + 25, a.y + 3, 7, 9, LIGHT_CYAN);
  caption(c, a, "SAVE");
}

void load_animation(Canvas& c, const Area& a) {
  // A folder.
  int x = a.x + 2, y = a.y + 3;
  c.fill(x, y + 2, x + 12, y + 10, BROWN);
  c.fill(x, y, x + 5, y + 2, BROWN);
  c.outline(x, y + 2, x + 12, y + 10, BLACK);
  // The yellow front flap is drawn after the outline of the brown back, so it hides the part of
  // that outline behind it.
  c.fill(x + 2, y + 4, x + 14, y + 10, YELLOW);
  c.polyline({{x + 2, y + 4}, {x + 14, y + 4}, {x + 12, y + 10}}, BLACK);
  arrow(c, a.x + 21, a.y + 10, 0, -1, 9, GREEN);
  frame_box(c, a.x + 25, a.y + 3, 7, 9, LIGHT_CYAN);
  caption(c, a, "LOAD");
}

void generate_pov(Canvas& c, const Area& a) {
  // The frames are 8 wide and 8 apart, so they touch without overlapping and read as a strip of
  // film in alternating colours.
  for (int i = 0; i < 4; ++i) frame_box(c, a.x + 1 + 8 * i, a.y + 2, 8, 10, i % 2 ? LIGHT_BLUE : LIGHT_CYAN);
  caption(c, a, "POV");
}

void duplicate(Canvas& c, const Area& a) {
  frame_box(c, a.x + 1, a.y + 1, 8, 8, YELLOW);
  // Drawn second and four pixels down and right, this frame covers the lower right corner of the
  // first.
  frame_box(c, a.x + 5, a.y + 5, 8, 8, YELLOW);
  caption(c, a, "DUP");
}

void morph(Canvas& c, const Area& a) {
  c.fill(a.x + 1, a.y + 3, a.x + 5, a.y + 7, RED);
  c.fill_ellipse(a.x + 11, a.y + 9, 3, 3, BLUE);
  c.line(a.x + 4, a.y + 10, a.x + 7, a.y + 10, BLACK);
  c.line(a.x + 6, a.y + 9, a.x + 6, a.y + 11, BLACK);
  c.pixel(a.x + 5, a.y + 9, BLACK);
  c.pixel(a.x + 5, a.y + 11, BLACK);
  caption(c, a, "MOR");
}

void effect(Canvas& c, const Area& a) {
  c.polyline({{a.x, a.y + 8},
              {a.x + 2, a.y + 3},
              {a.x + 4, a.y + 2},
              {a.x + 6, a.y + 6},
              {a.x + 8, a.y + 11},
              {a.x + 10, a.y + 12},
              {a.x + 12, a.y + 8},
              {a.x + 14, a.y + 3}},
             RED);
  caption(c, a, "EFF");
}

void values(Canvas& c, const Area& a) {
  int heights[4] = {5, 9, 3, 11};
  // Bars are two pixels wide with a gap of one. The height counts up from row a.y + 13, both ends
  // included, so 5 fills the six rows a.y + 8 to a.y + 13, just above the base line.
  for (int i = 0; i < 4; ++i) c.fill(a.x + 1 + 3 * i, a.y + 13 - heights[i], a.x + 2 + 3 * i, a.y + 13, BLUE);
  c.line(a.x, a.y + 14, a.x + 14, a.y + 14, BLACK);
  caption(c, a, "VAL");
}

void record(Canvas& c, const Area& a) {
  c.fill_ellipse(a.cx(), a.y + 7, 5, 5, RED);
  c.ellipse(a.cx(), a.y + 7, 5, 5, BLACK);
  caption(c, a, "REC");
}

void first_frame(Canvas& c, const Area& a) {
  c.fill(a.x + 2, a.y + 1, a.x + 3, a.y + 13, BLUE);
  // The tip ends at a.x + 5, one column clear of the bar. last_frame mirrors this, with its tip at
  // a.x + 9 and the bar from a.x + 11.
  back_arrow(c, a.x + 11, a.y + 7, 6, BLUE);
  caption(c, a, "1ST");
}

void last_frame(Canvas& c, const Area& a) {
  play_arrow(c, a.x + 3, a.y + 7, 6, BLUE);
  c.fill(a.x + 11, a.y + 1, a.x + 12, a.y + 13, BLUE);
  caption(c, a, "END");
}

void delete_frame(Canvas& c, const Area& a) {
  frame_box(c, a.x + 2, a.y + 2, 11, 11, LIGHT_CYAN);
  // Each stroke of the cross is two lines one pixel apart, which makes it bold enough to stand out
  // from the frame.
  c.line(a.x + 3, a.y + 3, a.x + 12, a.y + 12, RED);
  c.line(a.x + 4, a.y + 3, a.x + 12, a.y + 11, RED);
  c.line(a.x + 12, a.y + 3, a.x + 3, a.y + 12, RED);
  c.line(a.x + 11, a.y + 3, a.x + 3, a.y + 11, RED);
  caption(c, a, "DEL");
}

void insert_frames(Canvas& c, const Area& a) {
  frame_box(c, a.x + 2, a.y + 2, 11, 11, LIGHT_CYAN);
  // The upright reaches row a.y + 11 and so covers the middle one of the lower sprocket holes.
  c.fill(a.x + 7, a.y + 4, a.x + 8, a.y + 11, GREEN);
  c.fill(a.x + 4, a.y + 7, a.x + 11, a.y + 8, GREEN);
  caption(c, a, "INS");
}

void jump(Canvas& c, const Area& a) {
  frame_box(c, a.x + 22, a.y + 2, 10, 11, LIGHT_CYAN);
  c.tiny_text(a.x + 26, a.y + 5, "#", BLACK);
  c.polyline({{a.x + 3, a.y + 12}, {a.x + 7, a.y + 4}, {a.x + 13, a.y + 2}, {a.x + 19, a.y + 5}}, BLUE);
  // The arrowhead covers the end of the curve and its tip stops at a.x + 20, short of the frame at
  // a.x + 22.
  play_arrow(c, a.x + 17, a.y + 5, 3, BLUE);
  caption(c, a, "GOTO");
}

void copy_frame(Canvas& c, const Area& a) {
  frame_box(c, a.x + 1, a.y + 2, 6, 8, LIGHT_CYAN);
  frame_box(c, a.x + 9, a.y + 6, 6, 8, LIGHT_CYAN);
  c.line(a.x + 5, a.y + 12, a.x + 8, a.y + 12, BLUE);
  caption(c, a, "CPY");
}

void alpha(Canvas& c, const Area& a) {
  // A see-through square: a checker of two greys.
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) c.pixel(a.x + 3 + x, a.y + 2 + y, ((x / 2 + y / 2) % 2) ? WHITE : DARK_GREY);
  // The checker fills a.x + 3 to a.x + 12, so this border lies one pixel outside it and hides none
  // of it.
  c.outline(a.x + 2, a.y + 1, a.x + 13, a.y + 12, BLACK);
  caption(c, a, "A");
}

void hide(Canvas& c, const Area& a) {
  // An eye, struck through.
  int cx = a.cx(), cy = a.y + 7;
  c.fill_ellipse(cx, cy, 6, 3, WHITE);
  c.ellipse(cx, cy, 6, 3, BLACK);
  c.fill_ellipse(cx, cy, 2, 2, BLUE);
  c.line(cx - 6, cy + 5, cx + 6, cy - 5, RED);
  c.line(cx - 5, cy + 5, cx + 6, cy - 4, RED);
  caption(c, a, "HIDE");
}

// Each row gives the first code, the number of neighbouring codes it takes, the drawing function
// and a description. A row with 2 also uses the next code: 46 covers 46 and 47, so the next row
// starts at 48. Keep rows from overlapping when adding one; 58 and 60 have no pictogram.
const Pictogram ANIMATION_PAGE[] = {
    {46, 2, back_to_main, "return to the main page"},
    {48, 2, save_animation, "save the animation"},
    {50, 2, load_animation, "load an animation"},
    {52, 2, generate_pov, "write the POV files of the animation, RUN.BAT and render.sh"},
    {54, 1, duplicate, "duplicate the active shape's parameters into frames"},
    {55, 1, morph, "linear morph from this frame to another"},
    {56, 1, effect, "apply an effect file (.eff)"},
    {57, 1, values, "apply a value file (.val)"},
    {59, 1, record, "record the current frame"},
    {61, 1, previous_frame_icon, "previous frame"},
    {62, 1, next_frame_icon, "next frame; after the last, add a new frame"},
    {63, 1, first_frame, "first frame"},
    {64, 1, last_frame, "last frame"},
    {65, 2, play_icon, "play all frames"},
    {67, 2, stop_icon, "stop playing"},
    {69, 1, delete_frame, "delete the current frame"},
    {70, 1, insert_frames, "insert new frames after the current frame"},
    {71, 2, jump, "go to a frame by number"},
    {73, 1, copy_frame, "copy the current frame to another"},
    {74, 1, alpha, "alpha (transparency) of the active shape in this frame"},
    {75, 1, hide, "hide or show the active shape in this frame"},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and nothing is
// copied.
std::span<const Pictogram> animation_page() { return ANIMATION_PAGE; }

}  // namespace datagen
