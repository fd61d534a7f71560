// The help texts, word for word as the program always showed them, spelling
// included (users search the manual for these exact strings).
#include <cstddef>

#include "ui/help_texts.h"

namespace ui {
namespace {

// One help text and the codes it answers for. Rows are filled by position as first, last, text, so
// a single code is written twice, as in {22, 22, ...}, and a row whose first exceeds its last
// would never match.
struct HelpRow {
  int first, last;  // inclusive range of codes
  // Points at a string literal, which lives as long as the program, so the accessors below can
  // hand it out without a copy and nobody frees it.
  const char* text;
};

// Linear search shared by the four tables. N is deduced from the array itself, so a row can be
// added without keeping a count anywhere. In COMMON, code 31 fails {2, 4}, {6, 7} and the rows
// after them until {30, 31}, where 31 >= 30 and 31 <= 31 return the Save/Load text.
template <std::size_t N>
const char* look_up(const HelpRow (&table)[N], int code) {
  // The first matching row wins, so rows need not be sorted, but where two ranges in one table
  // overlap the later row is hidden for the shared codes.
  for (const HelpRow& row : table)
    if (code >= row.first && code <= row.last) return row.text;
  // A code in a gap ends here: 5 lies above {2, 4} and below {6, 7}. show_help tests for nullptr
  // before printing and has already cleared the line, so the status line stays blank.
  return nullptr;
}

// Buttons outside the icon strip; shown on the main and the animation page.
constexpr HelpRow COMMON[] = {
    {2, 4, "{XY or XZ or ZY} 2D visualisation of scene"},
    {6, 7, "{Left} Select shape + or shape - {Right} List and Select"},
    {22, 22, "Save TXT triangle file"},
    {23, 23, "Left {short select} Right {see Colors}"},
    {24, 24, "Generation of shape, Left {Free profil} Right {with PRO file}"},
    {28, 28, "Left {short select} Right {see Textures}"},
    {29, 29, "Generate POV 1.0 file"},
    {30, 31, "Save/Load VEXA scene file"},
    {32, 32, "Duplication of the selected shape (with rotation, move, scale)"},
    {40, 40, "{XY and XZ and ZY} 2D visualisation of scene"},
    {91, 91, "Cycling shapes with basic colors"},
    {92, 92, "Call The Multiframe animation menu"},
    {93, 93, "Start a new scene"},
    {94, 94, "Left {draw shape} Right {display shape info}"},
    {95, 95, "Left {select dynamic moving Shape}, Right {valide move}"},
    {96, 96, "{Left} Dynamic Rotate, Move, Scale  {Right} Orbital Status"},
    {99, 99, "Flag move of selected shape, Press {left} in GR area to move"},
    {100, 100, "Left {Zoom + a part of the scene} Right {Zoom -}"},
    {103, 103, "Left {select dynamic Scaling} Right {valide}"},
    {111, 111, "Select the Actif Groupe"},
    {112, 112, "3D visualisation of the scene with camera and lookat"},
    {113, 113, "Imput the new search path for the standard VEXA file"},
    {114, 114, "Generate PTX and POV 1.0 file for smooth triangle"},
    {115, 115, "Quit VEXA"},
    // Not the old program's button; its text is written the way the others are.
    {118, 118, "See the scene rendered by POV-Ray in 320x200 {Key F5}"},
    {119, 119, "Left {3D isometric visualisation} Right {input angle of iso}"},
    {136, 136, "Delete the selected shape"},
    {137, 137, "Mirroring duplication of the shape with the X Y Z 0 axis"},
    {145, 145, "Define a new scale for the scene and center"},
    {148, 148, "ON automatique redraw OFF Manuel redraw"},
    {149, 149, "{Left} Redraw {Right} (High Blue Only Groupe) (Cyan ALL)"},
};

// Strip cells on the main page. Code 71 has no row and shows a blank line; 75 stands next to 66
// because both carry the same text. Keep these codes out of COMMON: show_help prints the common
// text and then the page text, so a code found in both would show two texts run together.
constexpr HelpRow MAIN_PAGE[] = {
    {46, 46, "Load a Sphere"},
    {47, 47, "Load a Qsphere"},
    {48, 48, "Load a Cube"},
    {49, 49, "Load a X Cylinder"},
    {50, 50, "Load a Y Cylinder"},
    {51, 51, "Load a Z Cylinder"},
    {52, 52, "Load a X Cone"},
    {53, 53, "Load a Y Cone"},
    {54, 54, "Load a Z Cone"},
    {55, 55, "Load a Z +/- Plane,  Use SHA for R-M-S or CSG Struct plane"},
    {56, 56, "Load a Y +/- Plane,  Use SHA for R-M-S or CSG Struct plane"},
    {57, 57, "Load a X +/- Plane,  Use SHA for R-M-S or CSG Struct plane"},
    {58, 58, "Load a Pyramid"},
    {59, 59, "Load a Torus (X axis define major radius, Y axis circle radius)"},
    {60, 60, "Load a Positive Blob component (strenght_val 1.0)"},
    {61, 61, "Load a Negative Blob component (strenght_val -1.0)"},
    {62, 62, "To put one 'Groupe Shape' in a Master Groupe"},
    {63, 63, "To create the CSG structure of the actif Groupe"},
    {64, 64, "To Load/Save and controle the Groupes"},
    {65, 65, "Load a PROfil for the '{Right} [Spline]' function"},
    {66, 66, "Load Extra Shape *.SHA files"},
    {75, 75, "Load Extra Shape *.SHA files"},
    {67, 67, "Put the same X Y Z rotation than a reference shape"},
    {68, 68, "Aligne the selected shape with the reference shape in a X Y Z"},
    {69, 69, "Center the selected shape with the reference shape"},
    {70, 70, "Select reference shape for alignement fonction"},
    {72, 72, "Load a Light"},
    {73, 73, "Load the Camera"},
    {74, 74, "Load the Look at position"},
};

// The same cells on the animation page, where one command often spans two neighbouring cells,
// hence ranges such as {46, 47}. Codes 58 and 60 have no text. The CommandCode names for this
// range follow the main page, so they are no guide here: 63 is CODE_CSG there but goes to the
// first frame here.
constexpr HelpRow ANIMATION_PAGE[] = {
    {46, 47, "Return to the POV primitive menu"},
    {48, 49, "Save all definitions files of your multiframe animation"},
    {50, 51, "Load one new multiframe animation"},
    {52, 53, "Generate all POV 1.0 file of your multiframe animation"},
    {54, 54, "Duplicate the parameters of the active shape in some frame"},
    {55, 55, "Morphe the active shape parameter from active frame to other"},
    {56, 56, "Load specific extern value for all parameter of the active shape"},
    {57, 57, "Load specific extern value for the active shape"},
    {59, 59, "Record the active Frame"},
    {61, 61, "Load the previous Frame"},
    {62, 62, "Load the next Frame and Add a new Frame"},
    {63, 63, "GoTo the first Frame"},
    {64, 64, "GoTo the last Frame"},
    {65, 66, "Play all frame in a active visualisation selection"},
    {67, 68, "Stop the play"},
    {69, 69, "Delete the active Frame"},
    {70, 70, "Insert one or more new Frame since the active Frame"},
    {71, 72, "GoTo one specific Frame"},
    {73, 73, "Copy the active Frame in a other"},
    {74, 74, "Input the alpha color value of the active Shape"},
    {75, 75, "Hidden the active Shape (Only for the Active Frame)"},
};

// The strip once more for the camera page. Codes 50, 52, 53 and 60 to 68 have no text.
constexpr HelpRow CAMERA_PAGE[] = {
    {46, 47, "Return to previous menu"},
    {48, 48, "Set the triangle step calculation/visualistion for more speed (1)"},
    {49, 49, "Set the Camera /Look_At/Both Camera and Look_At for arrows icones"},
    {51, 51, "Set the step of moving with arrows icones"},
    {54, 54, "Move to the negatif X axis"},
    {55, 55, "Move to the positif X axis"},
    {56, 56, "Move to the negatif Y axis"},
    {57, 57, "Move to the positif Y axis"},
    {58, 58, "Move to the negatif Z axis"},
    {59, 59, "Move to the positif Z axis"},
    {69, 70, "Play the animation in 3D View mode"},
    {71, 72, "Stop the animation"},
    {73, 73, "Load the Previous Frame"},
    {74, 74, "Load the Next Frame"},
    {75, 75, "Record the Position of the Camera and Look_At for this Frame"},
};

}  // namespace

// Asked together with a page's own table by show_help_main and show_help_animation; at most one of
// the two lookups finds a text.
const char* common_help_text(int code) { return look_up(COMMON, code); }

// The caller must pick the accessor that fits the page on screen, since the code alone does not
// tell: 73 loads the camera here, copies a frame on the animation page and loads the previous
// frame on the camera page.
const char* main_page_help_text(int code) { return look_up(MAIN_PAGE, code); }

const char* animation_page_help_text(int code) { return look_up(ANIMATION_PAGE, code); }
// show_help_camera passes nullptr for the common text, so this table alone decides what appears
// and a code outside the strip, such as 115, leaves the line blank.
const char* camera_page_help_text(int code) { return look_up(CAMERA_PAGE, code); }

}  // namespace ui
