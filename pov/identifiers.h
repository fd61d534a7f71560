// Names of the scene as POV-Ray text: group names as identifiers, shape and
// group names inside comments.
#pragma once

#include <string>
#include <string_view>

#include "model/scene.h"

namespace pov {

// What the writer puts before a group name that cannot stand as an identifier.
constexpr std::string_view GROUP_NAME_PREFIX = "Grp_";

// True for a reserved word of POV-Ray 3.7 or a name of the included files.
bool is_taken_pov_name(std::string_view name);

// True when POV-Ray can take the name for a new identifier of its own: a
// letter, then letters, digits and underscores, and not taken.
bool is_free_identifier(std::string_view name);

// The identifier a group is declared and instanced under: the name itself when
// POV-Ray can take it (a letter, then letters, digits and underscores; not
// taken), otherwise the prefix and the name with every other character made
// an underscore. The same name gives the same identifier everywhere.
std::string group_identifier(const char* group_name);

// The identifier group `number` of the scene is declared and instanced under:
// its name's identifier, unless a declared group of a lower number already has
// that one (two names that differ only in characters made underscores, or two
// groups of the same name); then "_<number>" is added, so that no declaration
// takes the place of another.
std::string group_identifier(const model::Scene& scene, int number);

// "/*name*/". POV-Ray comments nest, so a "/*" or "*/" formed by the name (or
// by the name and the delimiters) gets a blank between its two characters;
// any other name is written as it is.
std::string comment(const char* name);

}  // namespace pov
