// The scene store: the one in-memory model of the scene.
//
// Fixed-capacity tables reached by slot number, as the program always kept
// them: a shape table of 195 slots (slot 0 is never a shape; its bbox is the
// drawing accumulator), a triangle store of up to ten blocks of 1200
// triangles whose upper half doubles as the fast-draw cache, fifty groups with
// their CSG lists, and the scene-wide values. Nothing grows after start-up.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace model {

constexpr int SHAPE_TABLE_SIZE = 195;
constexpr int MAX_SHAPES = 194;
constexpr int NEW_SCENE_SLOTS = 150;
constexpr int MAX_GROUPS = 50;
constexpr int CSG_LIST_LENGTH = 150;
constexpr int TRIANGLES_PER_BLOCK = 1200;
constexpr int MAX_TRIANGLE_BLOCKS = 10;
constexpr float DEFAULT_ZOOM = 50.0f;
constexpr int SHAPE_NAME_SIZE = 20;
constexpr int DEFINITION_NAME_SIZE = 34;  // as a listed file name: 33 characters
constexpr int GROUP_NAME_SIZE = 9;
// CSG list bytes: shape numbers stay below 200; markers are 201 and above.
constexpr uint8_t SHAPE_NUMBER_LIMIT = 200;
constexpr uint8_t CSG_DIFFERENCE = 201;
constexpr uint8_t CSG_INTERSECTION = 202;
constexpr uint8_t CSG_UNION = 203;
constexpr uint8_t CSG_INVERSE = 204;
constexpr uint8_t CSG_END = 210;
constexpr uint8_t BLOB_END = 214;
constexpr uint8_t END_GROUP_MARKER = 215;

// Kinds compare as unsigned 16-bit values wherever a bound is tested.
enum ShapeKind : uint16_t {
  SHAPE_NONE = 0,  // while a shape is being created
  SHAPE_SPHERE = 1,
  SHAPE_CUBE = 3,
  SHAPE_MESH = 4,
  SHAPE_ELLIPSOID = 5,
  SHAPE_CYLINDER_X = 6,
  SHAPE_CYLINDER_Y = 7,
  SHAPE_CYLINDER_Z = 8,
  SHAPE_CONE_X = 9,
  SHAPE_CONE_Y = 10,
  SHAPE_CONE_Z = 11,
  SHAPE_PLANE_Z = 12,
  SHAPE_PLANE_Y = 13,
  SHAPE_PLANE_X = 14,
  SHAPE_PYRAMID = 15,
  SHAPE_TORUS = 16,
  SHAPE_BLOB_PLUS = 17,
  SHAPE_BLOB_MINUS = 18,
  SHAPE_EXTRA = 29,
  SHAPE_PROFILE = 30,
  SHAPE_GROUP_INSTANCE = 50,
  SHAPE_CAMERA = 100,
  SHAPE_LOOKAT = 101,
  SHAPE_LIGHT = 102,
};

// A kind a shape can be made as, the kinds above but SHAPE_NONE.
bool is_shape_kind(unsigned long kind);

constexpr int16_t ORBITAL = 128;

// Three vertices in the shape's local coordinates: x0 y0 z0 x1 y1 z1 x2 y2 z2.
struct Triangle {
  std::array<float, 9> v{};
};

// bbox order: x_min, x_max, y_min, y_max, z_min, z_max.
enum BoxIndex { X_MIN = 0, X_MAX = 1, Y_MIN = 2, Y_MAX = 3, Z_MIN = 4, Z_MAX = 5 };

struct Shape {
  char name[SHAPE_NAME_SIZE] = {};
  uint16_t kind = SHAPE_NONE;
  float colour_red = 0, colour_green = 0, colour_blue = 0;
  float alpha = 0;
  int16_t colour_index = 0;
  char texture_name[SHAPE_NAME_SIZE] = {};
  float texture_value = 0;
  int16_t rotation_x = 0, rotation_y = 0, rotation_z = 0;
  float scale_x = 0, scale_y = 0, scale_z = 0;
  float translation_x = 0, translation_y = 0, translation_z = 0;
  int16_t orbital = 0;
  int16_t hidden = 0;
  int16_t group = 0;
  uint16_t first_triangle = 0;
  uint16_t end_triangle = 0;
  std::array<float, 6> bbox{};
  // An extra shape's definition file without ".sdf": the base name of its
  // ".sha" file, whole, where `name` may hold only its first 19 characters.
  char definition_name[DEFINITION_NAME_SIZE] = {};
};

// Up to MAX_TRIANGLE_BLOCKS blocks, claimed once at start-up.
struct TriangleStore {
  std::vector<std::array<Triangle, TRIANGLES_PER_BLOCK>> blocks;
  Triangle scratch_triangle;  // work area of the group-instance drawing
};

struct Group {
  char name[GROUP_NAME_SIZE] = {};
  std::array<uint8_t, CSG_LIST_LENGTH> list{};  // CsgList
  uint8_t flag = 0;
};

struct Scene {
  std::array<Shape, SHAPE_TABLE_SIZE> shapes;
  TriangleStore store;
  std::array<Group, MAX_GROUPS> groups;

  uint16_t shape_count = 0;
  uint16_t active_shape = 0;
  uint16_t reference_shape = 0;
  uint16_t camera_shape = 0;
  uint16_t lookat_shape = 0;
  uint16_t triangle_count = 0;
  uint16_t block_count = 0;
  int16_t fastdraw_enabled = 1;
  uint16_t fastdraw_threshold = 0;
  float zoom = DEFAULT_ZOOM;
  std::array<float, 3> view_pan{};
  int16_t name_counter = 0;
  int16_t current_group = 0;
  int16_t current_colour = 1;
  int16_t auto_colour = 0;
  bool shape_defined = false;  // a shape has been created in this run

  unsigned triangle_capacity() const { return unsigned(block_count) * TRIANGLES_PER_BLOCK; }
};

// Triangle number t lives in block t / 1200 at position t mod 1200. The caller
// keeps t below triangle_capacity().
Triangle& triangle_at(TriangleStore& store, unsigned t);
const Triangle& triangle_at(const TriangleStore& store, unsigned t);

// Claims up to `wanted` blocks; block_count is what was obtained, and the
// fast-draw threshold half the capacity.
void claim_triangle_blocks(Scene& scene, int wanted);

// The start values every slot and the scene get at start-up.
void give_start_values(Scene& scene);

// The store part of "New scene": slots 0..149, groups, scene-wide values.
void reset_scene(Scene& scene);
void reset_shape_slot(Shape& shape);

// The colour index for a new shape; with auto_colour it advances
// current_colour first, skipping the view's background colour.
int16_t next_colour_index(Scene& scene, int background_colour);

// Bounded copy of a C string into a fixed field (always NUL-terminated).
template <std::size_t N>
void set_text(char (&field)[N], const char* text);

}  // namespace model

#include <cstring>
template <std::size_t N>
void model::set_text(char (&field)[N], const char* text) {
  std::size_t n = std::strlen(text);
  if (n > N - 1) n = N - 1;
  std::memcpy(field, text, n);
  field[n] = '\0';
}
