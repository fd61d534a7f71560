// Where click-code clicks: the first active record with the code.
#include "app/icon_centre.h"

#include <gtest/gtest.h>

namespace {

ui::IconButton record(int x1, int y1, int x2, int y2, int code, uint16_t state) {
  ui::IconButton b;
  b.x1 = static_cast<int16_t>(x1), b.y1 = static_cast<int16_t>(y1), b.x2 = static_cast<int16_t>(x2),
  b.y2 = static_cast<int16_t>(y2);
  b.code = static_cast<int16_t>(code);
  b.state = state;
  return b;
}

TEST(IconCentre, FirstActiveRecordInSlotOrder) {
  ui::IconTable icons;
  icons.records[1] = record(0, 0, 10, 10, 46, 1);      // slot 1 never counts
  icons.records[5] = record(20, 20, 40, 40, 46, 0);    // inactive
  icons.records[9] = record(100, 50, 131, 81, 46, 3);  // an area counts
  icons.records[12] = record(0, 0, 2, 2, 46, 1);       // later slot
  icons.records[140] = record(600, 460, 639, 479, 149, 1);

  const auto found = app::icon_centre(icons, 46);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->x, 115);
  EXPECT_EQ(found->y, 65);
  EXPECT_EQ(app::icon_centre(icons, 149)->x, 619);
  EXPECT_FALSE(app::icon_centre(icons, 47));
}

}  // namespace
