// The CSG editor through its keys: markers inserted, entries deleted and
// moved, byte for byte, and the level message on leaving.
#include "editors/csg_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/keyboard.h"
#include "tests/support/modeller_test.h"

namespace tests {
namespace {

using Bytes = std::vector<int>;
using platform::KEY_DELETE;
using platform::KEY_DOWN;
using platform::KEY_END;
using platform::KEY_ENTER;
using platform::KEY_ESCAPE;

class CsgEditorTest : public ModellerTest {
 protected:
  static constexpr int G = 1;
  CsgEditorTest() {
    for (int s = 1; s <= 7; ++s) add_shape(("Shape" + std::to_string(s)).c_str(), {-1, 1, -1, 1, -1, 1}, G);
    set_group_name(G, "Cuts");
    t.backend.record_status = true;
    m->paths.set(model::TEMP_PATH, "TEMP");  // the frame files of a shape delete
    make_directory("TEMP");
  }
  // Runs the editor with the keys, then Escape (or until the script runs out).
  void edit(std::initializer_list<uint16_t> keys, bool then_escape = true) {
    for (uint16_t k : keys) t.backend.key(k);
    if (then_escape) t.backend.key(KEY_ESCAPE);
    run([&] { editors::edit_csg(*m, G); });
  }
};

TEST_F(CsgEditorTest, EachKeyInsertsItsMarkerBeforeTheSelectedEntry) {
  const struct {
    uint16_t key;
    int marker;
  } CASES[] = {{'D', 201}, {'d', 201}, {'T', 202}, {'t', 202}, {'U', 203}, {'u', 203},
               {'V', 204}, {'v', 204}, {'E', 210}, {'e', 210}, {'B', 214}, {'b', 214}};
  for (const auto& c : CASES) {
    SCOPED_TRACE(c.key);
    set_list(G, {4, 5});
    edit({c.key});
    EXPECT_EQ(list_bytes(G), (Bytes{c.marker, 4, 5, 215}));
  }
  // On the end marker it goes before it; the entries are rebuilt at once, so
  // End then finds the new last entry.
  set_list(G, {4, 5});
  edit({'D', KEY_END, 'E', KEY_END, 'B'});
  EXPECT_EQ(list_bytes(G), (Bytes{201, 4, 5, 210, 214, 215}));
  EXPECT_STREQ(m->choices.text(0),
               "-- \xFB"
               "Difference");
  EXPECT_STREQ(m->choices.text(1), "Shape4");
}

TEST_F(CsgEditorTest, AFullListRefusesTheMarker) {
  std::initializer_list<int> none{};
  set_list(G, none);
  auto& bytes = m->scene.groups[G].list;
  for (int i = 0; i < 148; ++i) bytes[static_cast<std::size_t>(i)] = 4;
  bytes[148] = 215;
  bytes[149] = 0;
  const Bytes before = list_bytes(G);
  edit({'D'}, false);
  EXPECT_EQ(list_bytes(G), before);
  EXPECT_EQ(status(), "Ginsert error");  // over "Groupe List Full", waiting for its key
}

TEST_F(CsgEditorTest, LeavingAnUnbalancedStructureShowsItsLevelAndLeavesTheList) {
  set_list(G, {201, 4, 5});
  t.backend.key(KEY_ENTER);
  run([&] { editors::edit_csg(*m, G); });
  EXPECT_EQ(status(), "CSG Structure level 1 Error in Groupe Cuts (Kit a key)");  // waiting for its key
  EXPECT_EQ(list_bytes(G), (Bytes{201, 4, 5, 215}));

  // The key read, the editor is gone: the next key is no editor key.
  t.backend.key(KEY_ENTER).key('D');
  run([&] { editors::edit_csg(*m, G); });
  EXPECT_EQ(list_bytes(G), (Bytes{201, 4, 5, 215}));

  set_list(G, {201, 4, 5, 210});
  t.backend.status_seen.clear();
  edit({KEY_DOWN});
  EXPECT_FALSE(status_shown("CSG Structure level 0 Error in Groupe Cuts (Kit a key)"));
  EXPECT_TRUE(status_shown("<D>iff in<T>er <U>nion  <E>ndcsg end<B>lob <DEL> <M>ove"));

  set_list(G, {4, 5, 210});
  edit({});
  EXPECT_EQ(status(), "CSG Structure level -1 Error in Groupe Cuts (Kit a key)");
}

TEST_F(CsgEditorTest, DeletingAMarkerAsksAndTakesOnlyTheMarker) {
  set_list(G, {201, 4, 5, 210});
  edit({KEY_DELETE}, false);
  EXPECT_EQ(status(), "Delete the CSG structure <Y> [<N>]");

  for (uint16_t no : {uint16_t('n'), uint16_t(KEY_ENTER), uint16_t(KEY_DELETE)}) {
    set_list(G, {201, 4, 5, 210});
    edit({KEY_DELETE, no});
    EXPECT_EQ(list_bytes(G), (Bytes{201, 4, 5, 210, 215})) << no;
  }
  for (uint16_t yes : {uint16_t('y'), uint16_t('Y')}) {
    set_list(G, {201, 4, 5, 210});
    edit({KEY_DELETE, yes});
    EXPECT_EQ(list_bytes(G), (Bytes{4, 5, 210, 215}));
    EXPECT_EQ(m->scene.shape_count, 7);
  }
  // The end marker is never deleted, and nothing is asked.
  t.backend.status_seen.clear();
  edit({KEY_END, KEY_DELETE, 'y'});
  EXPECT_EQ(list_bytes(G), (Bytes{4, 5, 210, 215}));
  EXPECT_FALSE(status_shown("Delete the CSG structure <Y> [<N>]"));
}

TEST_F(CsgEditorTest, DeletingAShapeTakesItOutOfTheSceneAndEveryList) {
  set_list(G, {201, 4, 5, 6, 210});
  set_list(3, {5, 6});
  edit({KEY_DOWN, KEY_DOWN, KEY_DELETE}, false);
  EXPECT_EQ(status(), "Delete shape 5 Shape5 <Y> [<N>]");

  edit({KEY_DOWN, KEY_DOWN, KEY_DELETE, 'n'});
  EXPECT_EQ(list_bytes(G), (Bytes{201, 4, 5, 6, 210, 215}));
  EXPECT_EQ(m->scene.shape_count, 7);

  edit({KEY_DOWN, KEY_DOWN, KEY_DELETE, 'y'}, false);
  EXPECT_EQ(list_bytes(G), (Bytes{201, 4, 5, 210, 215}));
  EXPECT_EQ(m->scene.groups[3].list[0], 5);
  EXPECT_EQ(m->scene.groups[3].list[1], 215);
  EXPECT_EQ(m->scene.shape_count, 6);
  EXPECT_STREQ(shape(5).name, "Shape6");
  EXPECT_STREQ(m->choices.text(2), "Shape6");  // the entries rebuilt
}

TEST_F(CsgEditorTest, MoveTakesTheEntryOfTheFirstMToThePlaceOfTheSecond) {
  set_list(G, {4, 5, 6});
  edit({'M'}, false);
  EXPECT_EQ(status(), "Select the position to move with the arrow key and Press <M>");

  // The key after the first M is consumed: here a Down that moves nothing.
  set_list(G, {4, 5, 6});
  edit({'M', KEY_DOWN, KEY_DOWN, KEY_DOWN, 'm'});
  EXPECT_EQ(list_bytes(G), (Bytes{5, 4, 6, 215}));

  set_list(G, {4, 5, 6});
  edit({KEY_DOWN, KEY_DOWN, 'M', 'x', 'M'});  // moved onto itself
  EXPECT_EQ(list_bytes(G), (Bytes{4, 5, 6, 215}));

  set_list(G, {4, 5, 6});
  edit({KEY_DOWN, KEY_DOWN, 'M', 'x', 'H', 'H', 'M'});
  EXPECT_EQ(list_bytes(G), (Bytes{6, 4, 5, 215}));
}

// The end marker stays the end: moving it copied it before the entries.
TEST_F(CsgEditorTest, TheEndMarkerDoesNotMove) {
  set_list(G, {4, 5});
  t.backend.status_seen.clear();
  edit({KEY_END, 'M', 'H', 'H', 'M', 'x'});
  EXPECT_EQ(list_bytes(G), (Bytes{4, 5, 215}));
}

TEST_F(CsgEditorTest, TheMasterGroupOpensAfterItsWarning) {
  set_list(0, {1, 2});
  t.backend.key('D').key(KEY_ESCAPE);
  run([&] { editors::edit_csg(*m, 0); });
  EXPECT_TRUE(status_shown("Master Groupe No modification available"));
  EXPECT_EQ(m->scene.groups[0].list[0], 201);
}

TEST_F(CsgEditorTest, TheBoxIsOutlinedInLightBlueAndPutBack) {
  set_list(G, {4});
  t.backend.key(KEY_ESCAPE);
  editors::edit_csg(*m, G);
  EXPECT_EQ(pixel(384, 300), 0);
  run([&] { editors::edit_csg(*m, G); });  // the script runs out while the editor waits
  EXPECT_EQ(pixel(384, 300), 9);
  EXPECT_EQ(pixel(544, 240), 9);
  EXPECT_EQ(text(16, 49, 7), ">Shape4");
}

}  // namespace
}  // namespace tests
