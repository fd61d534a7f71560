// The primitive catalogue and the creation of its shapes.
//
// Faithful: the table is the program's own (codes, mesh files, labels, kinds,
// the plane and torus notes with their pauses); the camera and the look-at
// exist at most once and carry no counter in their names.
#include "model/catalogue.h"

#include "model/object_file.h"
#include "model/scene.h"
#include "shell/modeller.h"
#include "shell/status_line.h"

namespace model {

namespace {

constexpr int CAMERA_CODE = 73;
constexpr int LOOKAT_CODE = 74;
constexpr const char* PLANE_NOTE = "Use the SHA Plane definition for use in CSG structure";
constexpr const char* TORUS_NOTE = "Warning : Shape not completely inplemented in a Z axis";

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
    {CAMERA_CODE, "vexa_obj.028", "Camera", SHAPE_CAMERA, nullptr, 0},
    {LOOKAT_CODE, "vexa_obj.029", "Lookat", SHAPE_LOOKAT, nullptr, 0},
};

}  // namespace

std::span<const CatalogueEntry> catalogue() { return CATALOGUE; }

const CatalogueEntry* find_catalogue_entry(int code) {
  for (const CatalogueEntry& entry : CATALOGUE)
    if (entry.code == code) return &entry;
  return nullptr;
}

void create_primitive(shell::Modeller& m, int code, int button) {
  Scene& scene = m.scene;
  const CatalogueEntry* entry = find_catalogue_entry(code);
  if (button != 1 || entry == nullptr) return;
  if (code == CAMERA_CODE && scene.camera_shape != 0) return;
  if (code == LOOKAT_CODE && scene.lookat_shape != 0) return;

  if (!load_object_file(m, entry->mesh_file)) return;
  Shape& shape = scene.shapes[scene.active_shape];
  set_text(shape.name, entry->label);
  if (code == CAMERA_CODE) {
    scene.camera_shape = scene.active_shape;
  } else if (code == LOOKAT_CODE) {
    scene.lookat_shape = scene.active_shape;
  } else {
    append_name_counter(scene, shape.name);
  }
  shape.kind = entry->kind;
  if (entry->message != nullptr) shell::show_status_for(m, entry->pause_ms, "%s", entry->message);
  apply_new_shape_defaults(m);
}

}  // namespace model
