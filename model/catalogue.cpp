// The primitive catalogue: the shapes of the main page's icon strip.
//
// Faithful: the table is the program's own (codes, mesh files, labels, kinds,
// the plane and torus notes with their pauses).
#include "model/catalogue.h"

#include "model/scene.h"

namespace model {

namespace {

// Shared by the three plane rows, each with a pause of 1000.
constexpr const char* PLANE_NOTE = "Use the SHA Plane definition for use in CSG structure";
constexpr const char* TORUS_NOTE = "Warning : Shape not completely inplemented in a Z axis";

// Codes run from 46 to 61 and then from 72 to 74, so a code can't be turned into an index by
// subtraction: 72 sits at index 16, not 26. Rows 46, 47, 60 and 61 share one mesh file, and only
// the kind and label tell them apart. A row without a message has a pause of 0.
constexpr CatalogueEntry CATALOGUE[] = {
    {46, "vexa_obj.001", "Sphe", SHAPE_SPHERE, nullptr, 0},
    {47, "vexa_obj.001", "QSph", SHAPE_ELLIPSOID, nullptr, 0},
    {48, "vexa_obj.002", "Cube", SHAPE_CUBE, nullptr, 0},
    {49, "vexa_obj.004", "CylX", SHAPE_CYLINDER_X, nullptr, 0},
    {50, "vexa_obj.005", "CylY", SHAPE_CYLINDER_Y, nullptr, 0},
    {51, "vexa_obj.006", "CylZ", SHAPE_CYLINDER_Z, nullptr, 0},
    {52, "vexa_obj.007", "ConX", SHAPE_CONE_X, nullptr, 0},
    {53, "vexa_obj.008", "ConY", SHAPE_CONE_Y, nullptr, 0},
    {54, "vexa_obj.009", "ConZ", SHAPE_CONE_Z, nullptr, 0},
    {55, "vexa_obj.010", "PlaZ", SHAPE_PLANE_Z, PLANE_NOTE, 1000},
    {56, "vexa_obj.011", "PlaY", SHAPE_PLANE_Y, PLANE_NOTE, 1000},
    {57, "vexa_obj.012", "PlaX", SHAPE_PLANE_X, PLANE_NOTE, 1000},
    {58, "vexa_obj.013", "Pyra", SHAPE_PYRAMID, nullptr, 0},
    {59, "vexa_obj.014", "Toru", SHAPE_TORUS, TORUS_NOTE, 500},
    {60, "vexa_obj.001", "BloP", SHAPE_BLOB_PLUS, nullptr, 0},
    {61, "vexa_obj.001", "BloM", SHAPE_BLOB_MINUS, nullptr, 0},
    {72, "vexa_obj.027", "Ligh", SHAPE_LIGHT, nullptr, 0},
    {73, "vexa_obj.028", "Camera", SHAPE_CAMERA, nullptr, 0},
    {74, "vexa_obj.029", "Lookat", SHAPE_LOOKAT, nullptr, 0},
};

}  // namespace

std::span<const CatalogueEntry> catalogue() { return CATALOGUE; }

// Scans from the top and returns the first match, so a duplicate code further down would never be
// found. The pointer leads into the static table: it stays valid and must not be freed.
const CatalogueEntry* find_catalogue_entry(int code) {
  for (const CatalogueEntry& entry : CATALOGUE)
    if (entry.code == code) return &entry;
  // Codes in the gap, such as 65, end here too.
  return nullptr;
}

}  // namespace model
