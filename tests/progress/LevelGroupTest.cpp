#include "progress/LevelGroup.h"

#include <gtest/gtest.h>

namespace sprint {
namespace {

// The bar names levels, never group numbers: at level 3 it reads 1, 2, 3, the bonus star, 4.
TEST(LevelGroupTest, TheBarNamesTheLevelsOfTheGroupAndTheBonusLevel) {
  struct Case {
    int level;
    bool bonus;
    const char* shown;
  };
  const Case cases[] = {
      {1, false, "1 2 3 \xE2\x98\x85 4"},
      {3, false, "1 2 3 \xE2\x98\x85 4"},
      {4, true, "1 2 3 \xE2\x98\x85 4"},
      {4, false, "4 5 6 \xE2\x98\x85 7"},
      {6, false, "4 5 6 \xE2\x98\x85 7"},
      {7, true, "4 5 6 \xE2\x98\x85 7"},
      {100, false, "100 101 102 \xE2\x98\x85 103"},
      {0, false, "1 2 3 \xE2\x98\x85 4"},  // a damaged level reads as the first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    LevelGroupLabels l = LevelGroupLabelsFor(c.level, c.bonus);
    EXPECT_EQ(l.first + " " + l.stops[0] + " " + l.stops[1] + " " + l.stops[2] + " " + l.next,
              c.shown);
  }
}

}  // namespace
}  // namespace sprint
