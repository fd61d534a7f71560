// One group's composite, entry by entry, as the program walked its lists:
// shapes at depth 0 become objects with their own texture; shapes inside a CSG
// structure are bare and the structure takes the texture of its first shape;
// blob components gather into one blob (with the radius of the one that opened
// it) until a marker, the list's end or a shape of another kind closes it.
//
// Mended, so that POV-Ray 3.7 parses the file and puts things where they are:
// - the inverse marker writes nothing itself; it inverts the next shape (inside
//   its body), the next blob or the next structure (before its closing brace);
// - a shape whose body is empty (a missing ".sdf") keeps only its comment, not
//   an object with a texture and no shape;
// - an end of structure with none open is left out, and structures still
//   open at the list's end are closed; the level message is still shown;
// - list entries that name no shape of the scene are left out.
#include "pov/group_writer.h"

#include <array>

#include "model/groups.h"
#include "pov/identifiers.h"
#include "pov/shape_body.h"
#include "pov/texture_block.h"
#include "pov/writer.h"

namespace pov {

namespace {

using model::BLOB_END;
using model::CSG_DIFFERENCE;
using model::CSG_END;
using model::CSG_INTERSECTION;
using model::CSG_INVERSE;
using model::CSG_UNION;

bool is_blob_component(uint16_t kind) { return kind == model::SHAPE_BLOB_PLUS || kind == model::SHAPE_BLOB_MINUS; }

class GroupWriter {
 public:
  GroupWriter(Writer& m, PovText& out, int number, int mode, const std::string& side_file)
      : m_(m), out_(out), number_(number), mode_(mode), side_file_(side_file) {}

  // 0, or -1 when a side-file record could not be written.
  int run();

 private:
  const model::Shape& shape(int s) const { return m_.scene.shapes[static_cast<std::size_t>(s)]; }
  void texture_of(int s, float sx, float sy, float sz, Bounding bounding = Bounding::OWN_OBJECT) {
    write_texture_block(m_, out_, s, sx, sy, sz, bounding);
  }
  // Deliberate: a blob closed by a marker or the list's end takes its first
  // component's half extents as texture scale, one closed by another shape
  // twice those (the blob's own scale), as the program always scaled them.
  void texture_at_own_extent(int s, Bounding bounding = Bounding::OWN_OBJECT) {
    const ShapeExtent e = compute_shape_extent(m_, s);
    texture_of(s, e.hx, e.hy, e.hz, bounding);
  }
  // The blob's closing brace, with its inverse before it.
  void end_blob(const char* brace) {
    if (blob_inverse_) out_.put("\n\tinverse");
    out_.put(brace);
    blob_ = 0;
  }

  void body(PovText& out, int s, bool inverse) {
    if (write_shape_body(m_, out, s, mode_, side_file_, inverse) == -1) result_ = -1;
  }
  void opener(uint8_t marker);
  void end_structure();
  void end_blob_marker();
  void shape_entry(int s);
  void open_blob(int s, bool inverse);
  void end_of_list();

  Writer& m_;
  PovText& out_;
  const int number_;
  const int mode_;
  const std::string& side_file_;

  int depth_ = 0;        // structures open in the text
  int open_ends_ = 0;    // ends of structure met with none open
  int first_shape_ = 0;  // texture of the outermost structure
  int blob_ = 0;         // the component that opened the blob, 0 when none
  float blob_radius_ = 0;
  float blob_scale_[3] = {0, 0, 0};
  bool blob_inverse_ = false;
  bool pending_inverse_ = false;
  int result_ = 0;
  std::array<bool, model::CSG_LIST_LENGTH + 1> structure_inverse_{};
};

int GroupWriter::run() {
  const model::Group& group = m_.scene.groups[static_cast<std::size_t>(number_)];
  const std::string id = group_identifier(m_.scene, number_);
  out_.put("\n/*********************************/");
  out_.add("\n%s", comment(group.name).c_str());
  out_.add("\n#declare %s =  composite", id.c_str());
  out_.put("\n{");
  for (int i = 0; i < model::CSG_LIST_LENGTH; ++i) {
    const uint8_t entry = group.list[static_cast<std::size_t>(i)];
    if (entry == model::END_GROUP_MARKER || entry == 0) break;
    if (entry == CSG_DIFFERENCE || entry == CSG_INTERSECTION || entry == CSG_UNION || entry == CSG_INVERSE)
      opener(entry);
    else if (entry == CSG_END)
      end_structure();
    else if (entry == BLOB_END)
      end_blob_marker();
    else if (entry <= 200)
      shape_entry(entry);
    // Other marker bytes (205..209, 211..213, 216 and above) have no POV
    // text; the CSG editor never writes them.
  }
  end_of_list();
  return result_;
}

void GroupWriter::opener(uint8_t marker) {
  if (blob_ != 0) {
    if (depth_ == 0) {
      const int owner = blob_;
      end_blob("\n\t}");
      texture_at_own_extent(owner);
      out_.put("\n   } /*End object*/");
    } else {
      end_blob("\n\t}");
    }
  }
  if (marker == CSG_INVERSE) {
    pending_inverse_ = true;
    return;
  }
  if (depth_ == 0) {
    out_.put("\n   object");
    out_.put("\n   {");
  }
  const char* keyword = marker == CSG_DIFFERENCE ? "difference" : marker == CSG_INTERSECTION ? "intersection" : "union";
  out_.add("\n\t%s", keyword);
  out_.put("\n\t{");
  structure_inverse_[static_cast<std::size_t>(depth_)] = pending_inverse_;
  pending_inverse_ = false;
  ++depth_;
}

void GroupWriter::end_structure() {
  if (depth_ == 0) {
    // Its brace would close the composite itself.
    ++open_ends_;
    return;
  }
  if (blob_ != 0) end_blob("\n\t} /* End blob */");
  --depth_;
  if (structure_inverse_[static_cast<std::size_t>(depth_)]) out_.put("\n\tinverse");
  out_.put("\n\t} /* End CSG */");
  if (depth_ == 0) {
    texture_at_own_extent(first_shape_, Bounding::CSG_STRUCTURE);
    first_shape_ = 0;
    out_.put("\n\t} /*End CSG object*/");
  }
}

void GroupWriter::end_blob_marker() {
  if (blob_ == 0) return;
  const int owner = blob_;
  end_blob("\n\t}  /* End blob */");
  if (depth_ == 0) {
    texture_at_own_extent(owner);
    out_.put("\n   } /* End object */");
  }
}

void GroupWriter::open_blob(int s, bool inverse) {
  const ShapeExtent& e = m_.pov.extent;
  blob_ = s;
  blob_inverse_ = inverse;
  blob_radius_ = 2 * e.hx;
  blob_scale_[0] = 2 * e.hx;
  blob_scale_[1] = 2 * e.hy;
  blob_scale_[2] = 2 * e.hz;
  show_status(m_, "The texture of the first blob compoment define the BLOB");
}

void GroupWriter::shape_entry(int s) {
  const bool inverse = pending_inverse_;
  pending_inverse_ = false;
  if (s < 1 || s > m_.scene.shape_count || s >= model::SHAPE_TABLE_SIZE) return;
  const model::Shape& sh = shape(s);
  if (sh.hidden == 1) {
    if (depth_ == 1) show_status_for(m_, 500, "Warning : Hidden Shape Found in Composite Structure");
    return;
  }
  grow_running_box(m_.pov.running_box, sh);
  show_status(m_, "shape %i%s", s, depth_ > 0 ? " In struct " : " NO struct ");
  const float strength = sh.kind == model::SHAPE_BLOB_PLUS ? 1.0f : -1.0f;

  if (depth_ > 0) {
    if (first_shape_ == 0) first_shape_ = s;
    out_.add("\n\t%s", comment(sh.name).c_str());
    if (is_blob_component(sh.kind)) {
      const ShapeExtent e = compute_shape_extent(m_, s);
      if (blob_ == 0) {
        out_.put("\n\tblob {");
        out_.put("\n\t\tthreshold 0.6");
        open_blob(s, inverse);
      }
      out_.add("\n\t\tcomponent %f %f <%f %f %f>", strength, blob_radius_, e.cx, e.cy, e.cz);
      return;
    }
    if (blob_ != 0) end_blob("\n\t} /* End blob */");
    body(out_, s, inverse);
    return;
  }

  if (is_blob_component(sh.kind)) {
    const ShapeExtent e = compute_shape_extent(m_, s);
    if (blob_ == 0) {
      out_.add("\n%s", comment(sh.name).c_str());
      out_.put("\nobject");
      out_.put("\n\t{");
      out_.put("\n\t\tblob {");
      out_.put("\n\t\t\tthreshold 0.6");
      open_blob(s, inverse);
    }
    out_.add("\n\t\t\tcomponent %f %f <%f %f %f>", strength, blob_radius_, e.cx, e.cy, e.cz);
    return;
  }
  if (blob_ != 0) {
    const int owner = blob_;
    end_blob("\n\t}  /* End blob */");
    // Deliberate: the texture is placed at the extent computed last, that of
    // the blob's last component, as the program always placed it.
    texture_of(owner, blob_scale_[0], blob_scale_[1], blob_scale_[2]);
    out_.put("\n}  /* End object */");
  }
  if (sh.kind != model::SHAPE_EXTRA && sh.kind >= model::SHAPE_BLOB_PLUS) return;
  if (sh.kind == model::SHAPE_MESH && mode_ == POV_SIDE_FILE) {
    body(out_, s, inverse);
    return;
  }
  PovText text;
  body(text, s, inverse);
  out_.add("\n%s", comment(sh.name).c_str());
  if (text.size() == 0) return;
  out_.put("\n   object");
  out_.put("\n   {");
  out_.put(text.str());
  texture_at_own_extent(s);
  out_.put("\n   } /*End object*/");
}

void GroupWriter::end_of_list() {
  const int still_open = depth_;
  while (depth_ > 0) end_structure();
  if (blob_ != 0) {
    const int owner = blob_;
    end_blob("\n\t}");
    texture_at_own_extent(owner);
    out_.put("\n   } /*End object*/");
  }
  out_.put("\n} /*End composite*/");
  if (still_open != 0 || open_ends_ != 0) {
    const int level = still_open != 0 ? still_open : -open_ends_;
    show_status(m_, "CSG Structure Error level %i in Groupe %i  (Press a Key)", level, number_);
    wait_key(m_);
  }
}

}  // namespace

bool group_is_declared(const model::Group& group, int number) {
  if (number == 0) return true;
  return model::group_list_length(group) > 1;
}

int write_group(Writer& m, PovText& out, int number, int mode, const std::string& side_file) {
  if (number < 0 || number >= model::MAX_GROUPS) return 0;
  if (!group_is_declared(m.scene.groups[static_cast<std::size_t>(number)], number)) return 0;
  return GroupWriter(m, out, number, mode, side_file).run();
}

}  // namespace pov
