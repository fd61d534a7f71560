// What duplication and mirror duplication share when they make a copy of a
// shape in the slot after the last one: the fields taken as they are, the
// name, the filing in the group and the triangles appended to the store.
#pragma once

#include <cstdint>

#include "model/scene.h"

namespace ui {
struct Screen;
}

namespace tools {

// "Maximum number of object = %i" always shows 195.
constexpr int MAX_SHAPES_SHOWN = 195;

// The fields both copies take from the source as they are: the kind, the
// colour's red, green and blue, the texture and the bounding box.
void copy_source_fields(model::Shape& copy, const model::Shape& source);

// The copy's name: an extra shape keeps the source's name (its definition
// file comes along); any other copy takes the first 4 characters of the
// source's name and the decimal name counter, which then grows by 1.
void name_copy(model::Scene& scene, model::Shape& copy, const model::Shape& source);

// Adds the copy at the end of its group's list; a list that cannot take it
// says "Gadd in groupe %i error" and waits for a key (the copy goes on).
void file_copy(ui::Screen& m, model::Scene& scene, int copy);
// Takes the copy out of its group's list again.
void unfile_copy(model::Scene& scene, int copy);

// Appends the source's triangles to the store as the copy's, from
// triangle_count on, and sets the copy's range and triangle_count. A store
// that cannot take them says "Maximun number of triangle = %i ", waits for a
// key or a click and returns false with triangle_count and the copy's range
// as they were.
bool copy_triangles(ui::Screen& m, model::Scene& scene, int source, int copy);

}  // namespace tools
