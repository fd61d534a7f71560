// Entering a new shape from a triangle file: the slot, the triangles appended
// to the store, the centring and the box, the default name counter, and the
// defaults of a catalogue shape with its filing in a group. The drawing of the
// new shape is the views' (views/new_shape.h).
#pragma once

#include "model/scene.h"
#include "model/transform.h"

namespace ui {
struct Screen;
}

namespace model {

// Appends the triangles of the file (lines of 9 or 12 numbers) to the store
// and gives the slot's bbox their extent. False, with its message and the
// store as it was, for a missing file, a malformed line or a full store.
bool read_triangle_file(ui::Screen& m, Scene& scene, const char* path, int slot);

// A new slot after the last one from a triangle file, centred on its origin;
// it becomes the active shape, its kind left 0 for the caller. False, with
// nothing changed, when the table or the store is full or the file fails.
bool load_object_file(ui::Screen& m, Scene& scene, const char* path);

// Moves the slot's triangles so that the middle of their extent (seeded
// with the first vertex of the first triangle) is the origin; returns that
// middle. A slot without triangles is left alone (0, 0, 0).
Point3 centre_mesh(Scene& scene, int slot);

// The fields a new shape must not take over from its slot, which still holds
// the values of the shape that was last when a deletion freed it: the new
// shape starts visible, opaque and in normal placement.
void clear_left_over_fields(Shape& shape);

// Colours, transform and texture of a new catalogue shape (the active one).
void set_new_shape_defaults(ui::Screen& m, Scene& scene);
// Files the active shape in its group (the master group for the kinds above
// the extra shape), with the messages of a full list.
void file_new_shape(ui::Screen& m, Scene& scene);

// Appends the decimal name counter to the name and advances the counter.
void append_name_counter(Scene& scene, char (&name)[SHAPE_NAME_SIZE]);

}  // namespace model
