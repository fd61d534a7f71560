// A small scene as the modeller would begin it; the converter appends the meshes.
#include "colors.inc"
#include "shapes.inc"
#include "textures.inc"

camera {
  location <0.0 1.5 -6.0>
  look_at <0.0 0.0 0.0>
}

object { light_source { <10.0 10.0 -10.0> color White } }
object { light_source { <-10.0 5.0 -5.0> color Gray50 } }
