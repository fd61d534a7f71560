// The group list operations, byte for byte, with their limits and messages.
#include "model/groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using Bytes = std::vector<int>;

class Groups : public ModellerTest {
 protected:
  // Being static and constexpr, it can be used in the lambdas of the full-list test without a
  // capture, which they need to convert to plain function pointers.
  static constexpr int G = 5;
  // Hides the base fixture's set_list that takes a group number. Clearing all bytes first gives
  // the list its 0 byte even if the caller leaves it out, and removes what an earlier case left
  // behind.
  void set_list(const Bytes& bytes) {
    auto& list = m->scene.groups[G].list;
    list.fill(0);
    for (std::size_t i = 0; i < bytes.size(); ++i) list[i] = static_cast<uint8_t>(bytes[i]);
  }
  // The bytes up to and including the 0 byte.
  Bytes list() const {
    const auto& list = m->scene.groups[G].list;
    Bytes out;
    for (uint8_t b : list) {
      out.push_back(b);
      if (b == 0) break;
    }
    return out;
  }
  // n entries 1, 2, ... then the end marker and the 0 byte.
  static Bytes entries(int n) {
    // The remainder keeps entries within 1 to 190, below the marker values, so none can be taken
    // for a marker.
    Bytes out;
    for (int i = 0; i < n; ++i) out.push_back(1 + i % 190);
    out.push_back(215);
    out.push_back(0);
    return out;
  }
};

// The operands a and b depend on the operation: Append takes a shape, Insert a position and a
// byte, Remove a position, Move a source and a target, RemoveShape a shape number. Operands not
// used are 0.
enum class Op { Append, Insert, Remove, Move, RemoveShape };

// A list's length counts the end marker but not the 0 byte, so {4, 215, 0} has length 2: inserting
// at 2 still works, at 3 it is refused. A Move target counts in the list as it was before the
// move: 0 to 2 in {4, 5, 6} puts 4 in front of 6 and gives {5, 4, 6}.
TEST_F(Groups, ListOperationsByteForByte) {
  struct Case {
    const char* name;
    Bytes before;
    Op op;
    int a, b;
    Bytes after;
    int result;
  } cases[] = {
      {"append to a fresh list", {215, 0}, Op::Append, 7, 0, {7, 215, 0}, 1},
      {"append again", {7, 215, 0}, Op::Append, 9, 0, {7, 9, 215, 0}, 1},
      {"append to an empty string", {0}, Op::Append, 4, 0, {4, 215, 0}, 1},
      {"insert a marker first", {4, 215, 0}, Op::Insert, 0, 201, {201, 4, 215, 0}, 1},
      {"insert at the length goes after the end marker", {4, 215, 0}, Op::Insert, 2, 9, {4, 215, 9, 0}, 1},
      {"insert at -1 appends", {4, 215, 0}, Op::Insert, -1, 9, {4, 9, 215, 0}, 1},
      {"insert beyond the length", {4, 215, 0}, Op::Insert, 3, 9, {4, 215, 0}, -2},
      {"insert at a negative position", {4, 215, 0}, Op::Insert, -5, 9, {4, 215, 0}, -2},
      {"remove an entry", {4, 5, 215, 0}, Op::Remove, 0, 0, {5, 215, 0}, 0},
      {"remove the end marker does nothing", {4, 5, 215, 0}, Op::Remove, 2, 0, {4, 5, 215, 0}, 0},
      {"remove past the list does nothing", {4, 215, 0}, Op::Remove, 7, 0, {4, 215, 0}, 0},
      {"move first to 2", {4, 5, 6, 215, 0}, Op::Move, 0, 2, {5, 4, 6, 215, 0}, 1},
      {"move last entry to the front", {4, 5, 6, 215, 0}, Op::Move, 2, 0, {6, 4, 5, 215, 0}, 1},
      {"move beyond the length changes nothing", {4, 5, 215, 0}, Op::Move, 0, 9, {4, 5, 215, 0}, -1},
      {"move to -1 goes to the end", {4, 5, 6, 215, 0}, Op::Move, 0, -1, {5, 6, 4, 215, 0}, 1},
      {"the 0 byte does not move", {4, 5, 215, 0}, Op::Move, 3, 0, {4, 5, 215, 0}, -1},
      {"delete shape 3 renumbers", {2, 3, 5, 215, 0}, Op::RemoveShape, 3, 0, {2, 4, 215, 0}, 0},
      {"markers are not renumbered", {201, 3, 5, 210, 215, 0}, Op::RemoveShape, 3, 0, {201, 4, 210, 215, 0}, 0},
      // A second copy right after a removed one stays, and is not renumbered.
      {"second copy stays", {3, 3, 5, 215, 0}, Op::RemoveShape, 3, 0, {3, 4, 215, 0}, 0},
      {"copies apart both go", {3, 5, 3, 215, 0}, Op::RemoveShape, 3, 0, {4, 215, 0}, 0},
  };
  for (const Case& c : cases) {
    set_list(c.before);
    // Remove and RemoveShape store no result, so their cases expect this 0.
    int result = 0;
    switch (c.op) {
      case Op::Append:
        result = model::append_to_group(*m, m->scene, G, static_cast<uint8_t>(c.a));
        break;
      case Op::Insert:
        result = model::insert_into_group(*m, m->scene, G, c.a, static_cast<uint8_t>(c.b));
        break;
      case Op::Remove:
        model::remove_from_group(m->scene.groups[G], c.a);
        break;
      case Op::Move:
        result = model::move_in_group(*m, m->scene, G, c.a, c.b);
        break;
      case Op::RemoveShape:
        model::remove_shape_from_groups(m->scene, c.a);
        break;
    }
    EXPECT_EQ(list(), c.after) << c.name;
    EXPECT_EQ(result, c.result) << c.name;
  }
}

// Groups 0 and 49 are the first and the last, which catches a loop that stops short at either end.
// In group 49 the 2 is removed, and the 4 that moves into its place must still become 3.
TEST_F(Groups, RemoveShapeRenumbersEveryGroup) {
  auto& groups = m->scene.groups;
  groups[0].list = {4, 215, 0};
  groups[49].list = {2, 4, 215, 0};
  model::remove_shape_from_groups(m->scene, 2);
  EXPECT_EQ(groups[0].list[0], 3);
  EXPECT_EQ(groups[49].list[0], 3);
  EXPECT_EQ(groups[49].list[1], 215);
}

TEST_F(Groups, AListOf149BytesIsFull) {
  // 147 entries and the end marker: 148 bytes take one more.
  set_list(entries(147));
  // The append fills byte 149, counted from 1, and leaves the 150th for the 0 byte. The new entry
  // goes in front of the marker, at index 147, and the marker moves to 148.
  EXPECT_EQ(model::append_to_group(*m, m->scene, G, 9), 1);
  EXPECT_EQ(model::group_list_length(m->scene.groups[G]), 149);
  EXPECT_EQ(list()[147], 9);
  EXPECT_EQ(list()[148], 215);

  struct Try {
    const char* name;
    int (*call)(shell::Modeller&);
  } tries[] = {
      {"append", [](shell::Modeller& mm) { return model::append_to_group(mm, mm.scene, G, 9); }},
      {"insert", [](shell::Modeller& mm) { return model::insert_into_group(mm, mm.scene, G, 0, 9); }},
      {"move", [](shell::Modeller& mm) { return model::move_in_group(mm, mm.scene, G, 0, 3); }},
  };
  const Bytes full = list();
  for (const Try& t : tries) {
    // All three tries expect the same message, so the screen is set up anew to keep one try's text
    // from passing for the next one's.
    m->vga.set_mode(platform::VideoMode::Colour16);
    // Move is refused as well, although its result would be no longer than before: it too needs a
    // spare byte.
    EXPECT_EQ(t.call(*m), -1) << t.name;
    EXPECT_EQ(status(), "Groupe List Full") << t.name;
    EXPECT_EQ(list(), full) << t.name;
  }
}

TEST_F(Groups, InsertBeyondTheEndSaysSo) {
  set_list({4, 215, 0});
  // A bad position gives -2, which callers can tell from the -1 of a full list.
  EXPECT_EQ(model::insert_into_group(*m, m->scene, G, 3, 9), -2);
  EXPECT_EQ(status(), "Groupe Area error");
}

TEST_F(Groups, AListWithoutItsZeroByteStaysInItsBytes) {
  // A damaged file may fill all 150 bytes.
  auto& list = m->scene.groups[G].list;
  list.fill(7);
  list[149] = 215;
  // The removal pulls the marker from index 149 to 148 and must put a 0 in the freed last byte,
  // not read one from beyond the array. The list then has length 149, so it counts as full and the
  // append fails.
  model::remove_from_group(m->scene.groups[G], 0);
  EXPECT_EQ(list[148], 215);
  EXPECT_EQ(list[149], 0);
  EXPECT_EQ(model::append_to_group(*m, m->scene, G, 9), -1);
  // Every other copy goes (the one that moves into a removed one's place
  // stays), and the list still ends with its marker and its 0 byte.
  model::remove_shape_from_groups(m->scene, 7);
  // 148 copies were left after the first removal, and half of them go. Counting over all 150 bytes
  // also shows that no old 7 remains behind the 0 byte.
  EXPECT_EQ(std::count(list.begin(), list.end(), 7), 74);
  EXPECT_EQ(list[74], 215);
  EXPECT_EQ(list[75], 0);
}

}  // namespace
}  // namespace tests
