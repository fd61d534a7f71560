// The POV writer: appends one composite object per record, one sub-object per
// group with its bounding ellipsoid or box and texture, and an outer box of
// six planes around the whole mesh.
#pragma once

#include <string>
#include <vector>

#include "converter/axis_lists.h"
#include "converter/console.h"
#include "converter/geometry.h"
#include "converter/normals.h"
#include "converter/side_file.h"
#include "converter/text_out.h"

namespace converter {

struct MeshText {
  const RecordHeader* header;
  const Table<Point>* points;
  const Table<Triangle>* triangles;
  const GroupTable* table;
  const SmoothingIndex* smoothing;  // used when threshold > 0
  double threshold;                 // the record's smoothing angle; 0 writes flat triangles
  bool box_bounding;                // -b
  Box mesh_box;
};

// The shape name as it goes into the comments around the object. POV-Ray
// comments nest, so a "/*" or "*/" in the name would open a comment that
// never closes, or close one early, and the file would not parse: such a pair
// gets a blank between its two characters (the name is followed by a blank
// in the comment, so no pair forms across its end). Other names are kept.
std::string name_for_comment(const std::string& name);

// Writes the record's text to `out`. The console lines (the append line
// before, the statistics after) are printed by the caller.
void write_mesh_object(const MeshText& mesh, TextOut& out);

}  // namespace converter
