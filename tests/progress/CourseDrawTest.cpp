// A drawn course mixes in the level and the bonus flag: the same draws of the random source give
// other courses on other levels, each slot's pick stays uniform, and an older race's rule (the
// draws alone) is kept for its replay.
#include "progress/CourseDraw.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "TestEngine.h"

namespace sprint::test {
namespace {

std::vector<int> Course(int level, bool bonus, int count = 29) {
  std::vector<int> course;
  for (int slot = 0; slot < 4; ++slot) course.push_back(DrawnSection(3, count, level, bonus, slot));
  return course;
}

TEST(CourseDrawTest, TheSameDrawsGiveEveryLevelACourseOfItsOwn) {
  Engine engine(QuietConfig());
  std::set<std::vector<int>> courses;
  for (int level = 16; level <= 30; ++level) courses.insert(Course(level, false));
  EXPECT_EQ(courses.size(), 15u);
  EXPECT_NE(Course(10, false), Course(10, true));
  EXPECT_EQ(Course(20, false), Course(20, false));
  // For one level and slot the turn is a shuffle of the sections: a uniform draw stays uniform.
  for (int count : {1, 4, 29}) {
    std::set<int> picks;
    for (int drawn = 0; drawn < count; ++drawn)
      picks.insert(DrawnSection(drawn, count, 20, false, 2));
    EXPECT_EQ(picks.size(), static_cast<size_t>(count));
    EXPECT_GE(*picks.begin(), 0);
    EXPECT_LT(*picks.rbegin(), count);
  }
}

TEST(CourseDrawTest, AnOlderRacesRuleDrawsFromTheRandomSourceAlone) {
  Engine engine(QuietConfig());
  engine.GetOrAddSystem<CourseDrawRule>().mixesLevel = false;
  EXPECT_EQ(Course(20, false), (std::vector<int>{3, 3, 3, 3}));
  EXPECT_EQ(Course(20, false), Course(30, false));
}

}  // namespace
}  // namespace sprint::test
