#include "camera/NameTagSpacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace sprint {
namespace {

std::vector<const Vector3*> At(const std::vector<Vector3>& points) {
  std::vector<const Vector3*> out;
  for (const Vector3& p : points) out.push_back(&p);
  return out;
}

// Five racers on the start line 0.8 m apart: every other tag goes up a level; racers spread out
// along the course keep their tags low; a tag that was up stays up while it is needed there and
// comes down once the racer beside it has gone.
TEST(NameTagSpacingTest, TagsSideBySideTakeAlternateLevelsAndComeBackDown) {
  std::vector<Vector3> line = {{-1.6f, 0, 0}, {-0.8f, 0, 0}, {0, 0, 0}, {0.8f, 0, 0}, {1.6f, 0, 0}};
  EXPECT_EQ(NameTagSpacing::Levels(At(line), {}, 0.95f, 1.2f), (std::vector<int>{0, 1, 0, 1, 0}));

  std::vector<Vector3> spread = {
      {-1.6f, 0, 0}, {-0.8f, 0, 3}, {0, 0, 6}, {0.8f, 0, 9}, {1.6f, 0, 12}};
  EXPECT_EQ(NameTagSpacing::Levels(At(spread), {0, 1, 0, 1, 0}, 0.95f, 1.2f),
            (std::vector<int>{0, 0, 0, 0, 0}));

  std::vector<Vector3> pair = {{0, 0, 0}, {0.5f, 0, 0.5f}};
  EXPECT_EQ(NameTagSpacing::Levels(At(pair), {1, 0}, 0.95f, 1.2f), (std::vector<int>{1, 0}));

  std::vector<const Vector3*> oneGone = At(pair);
  oneGone[1] = nullptr;  // knocked out: its tag is not shown
  EXPECT_EQ(NameTagSpacing::Levels(oneGone, {1, 0}, 0.95f, 1.2f), (std::vector<int>{0, -1}));
}

}  // namespace
}  // namespace sprint
