// The scene store's own operations: triangle addressing, the start values of
// start-up, the store part of "New scene" and the automatic colour.
#include "model/scene.h"

#include <cstdio>
#include <new>

#include "model/groups.h"

namespace model {

bool is_shape_kind(unsigned long kind) {
  switch (kind) {
    case SHAPE_SPHERE:
    case SHAPE_EXTRA:
    case SHAPE_PROFILE:
    case SHAPE_GROUP_INSTANCE:
    case SHAPE_CAMERA:
    case SHAPE_LOOKAT:
    case SHAPE_LIGHT:
      return true;
    default:
      return kind >= SHAPE_CUBE && kind <= SHAPE_BLOB_MINUS;
  }
}

Triangle& triangle_at(TriangleStore& store, unsigned t) {
  return store.blocks[t / TRIANGLES_PER_BLOCK][t % TRIANGLES_PER_BLOCK];
}

const Triangle& triangle_at(const TriangleStore& store, unsigned t) {
  return store.blocks[t / TRIANGLES_PER_BLOCK][t % TRIANGLES_PER_BLOCK];
}

void claim_triangle_blocks(Scene& scene, int wanted) {
  scene.store.blocks.clear();
  for (int i = 0; i < wanted; ++i) {
    // An allocation that fails leaves the store with the blocks obtained so
    // far, as the program accepted fewer blocks silently.
    try {
      scene.store.blocks.emplace_back();
    } catch (const std::bad_alloc&) {
      break;
    }
  }
  scene.block_count = static_cast<uint16_t>(scene.store.blocks.size());
  scene.fastdraw_threshold = static_cast<uint16_t>(scene.block_count * (TRIANGLES_PER_BLOCK / 2));
}

void reset_shape_slot(Shape& shape) {
  set_text(shape.texture_name, "No");
  shape.translation_x = shape.translation_y = shape.translation_z = 0.0f;
  shape.scale_x = shape.scale_y = shape.scale_z = 1.0f;
  shape.texture_value = 255.0f;
  shape.orbital = 0;
  shape.rotation_x = shape.rotation_y = shape.rotation_z = 0;
  shape.group = 0;
  shape.hidden = 0;
}

void give_start_values(Scene& scene) {
  for (Shape& shape : scene.shapes) {
    reset_shape_slot(shape);
    shape.alpha = 0.0f;
  }
  Shape& reserved = scene.shapes[0];
  set_text(reserved.name, "Reserved");
  reserved.colour_index = 2;
  reserved.kind = SHAPE_NONE;
  reserved.first_triangle = reserved.end_triangle = 0;
  scene.zoom = DEFAULT_ZOOM;
  scene.current_colour = 1;
  scene.auto_colour = 0;
  scene.current_group = 0;
  scene.shape_count = 0;
  scene.active_shape = 0;
}

void reset_scene(Scene& scene) {
  scene.view_pan = {0.0f, 0.0f, 0.0f};
  scene.triangle_count = 0;
  scene.camera_shape = 0;
  scene.lookat_shape = 0;
  scene.active_shape = 0;
  // A reference kept from the old scene would name a slot of the new one.
  scene.reference_shape = 0;
  // Deliberate: only the first 150 slots are reset, as New scene always did;
  // slots 150..194 keep their old values until a new shape overwrites them.
  for (int slot = 0; slot < NEW_SCENE_SLOTS; ++slot) reset_shape_slot(scene.shapes[slot]);
  for (int g = 0; g < MAX_GROUPS; ++g) {
    Group& group = scene.groups[g];
    std::snprintf(group.name, sizeof group.name, "GR%d", g);
    group.list[0] = END_GROUP_MARKER;
    group.list[1] = 0;
  }
  set_text(scene.groups[0].name, "Master");
  scene.current_group = 0;
  scene.name_counter = 0;
  scene.shape_count = 0;
}

int16_t next_colour_index(Scene& scene, int background_colour) {
  if (scene.auto_colour == 1) {
    do {
      scene.current_colour = static_cast<int16_t>(scene.current_colour >= 15 ? 0 : scene.current_colour + 1);
    } while (scene.current_colour == background_colour);
  }
  return scene.current_colour;
}

}  // namespace model
