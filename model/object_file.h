// Entering a new shape from a triangle file: the slot, the triangles appended
// to the store, the centring and the box, the default name counter, and the
// defaults of a catalogue shape with its filing in a group.
#pragma once

#include "model/scene.h"

namespace shell {
struct Modeller;
}

namespace model {

// Appends the triangles of the file (lines of 9 or 12 numbers) to the store
// and gives the slot's bbox their extent. False, with its message and the
// store as it was, for a missing file, a malformed line or a full store.
bool read_triangle_file(shell::Modeller& m, const char* path, int slot);

// A new slot after the last one from a triangle file, centred on its origin;
// it becomes the active shape, its kind left 0 for the caller. False, with
// nothing changed, when the table or the store is full or the file fails.
bool load_object_file(shell::Modeller& m, const char* path);

// Colours, transform and texture of a new catalogue shape (the active one),
// drawn with its marker and filed in its group.
void apply_new_shape_defaults(shell::Modeller& m);

// Appends the decimal name counter to the name and advances the counter.
void append_name_counter(Scene& scene, char (&name)[SHAPE_NAME_SIZE]);

}  // namespace model
