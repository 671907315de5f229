// The human pilot's reflexes: seeded draws in a person's range, and a percept that is believed
// only a reaction time after it was seen, and only if it lasted.
#include "app/HumanReflexes.h"

#include <gtest/gtest.h>

#include <vector>

namespace sprint::test {
namespace {

TEST(HumanReflexesTest, DrawsAreSeededAndStayInAPersonsRange) {
  HumanReflexes a(7), b(7), c(8);
  std::vector<float> first, again, other;
  for (int i = 0; i < 50; ++i) {
    first.push_back(a.Reaction());
    again.push_back(b.Reaction());
    other.push_back(c.Reaction());
  }
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);

  HumanReflexes r(3);
  const int n = 4000;
  double sum = 0;
  int lapses = 0, jumps = 0;
  for (int i = 0; i < n; ++i) {
    float reaction = r.Reaction();
    ASSERT_GE(reaction, HumanReflexes::kReactionMin);
    ASSERT_LE(reaction, HumanReflexes::kReactionMax);
    sum += reaction;
    float stop = r.StopForTheWatcher();
    if (stop > HumanReflexes::kReactionMax) {
      ++lapses;
      EXPECT_LE(stop, HumanReflexes::kReactionMax + HumanReflexes::kLapseMax);
    }
    if (auto early = r.JumpTheGun()) {
      ++jumps;
      EXPECT_GE(*early, HumanReflexes::kJumpMin);
      EXPECT_LE(*early, HumanReflexes::kJumpMax);
    }
    float patience = r.Patience();
    EXPECT_GE(patience, HumanReflexes::kPatienceMin);
    EXPECT_LE(patience, HumanReflexes::kPatienceMax);
  }
  EXPECT_NEAR(sum / n, HumanReflexes::kReactionMean, 0.01);
  EXPECT_NEAR(lapses / double(n), HumanReflexes::kLapseChance, 0.015);
  EXPECT_NEAR(jumps / double(n), HumanReflexes::kJumpChance, 0.015);
}

TEST(HumanReflexesTest, APerceptIsBelievedOnlyAReactionLaterAndOnlyIfItLasted) {
  struct Case {
    const char* what;
    float seenFor;  // seconds the obstacle stays in sight, from t = 0
    bool believedAtEnd;
  };
  const Case cases[] = {
      {"a flicker shorter than any reaction", 0.1f, false},
      {"a change that lasts", 1.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HumanReflexes reflexes(11);
    DelayedPercept percept;
    float believedFrom = -1;
    for (int frame = 0; frame * (1 / 60.f) <= c.seenFor; ++frame) {
      const float t = frame / 60.f;
      if (percept.See(true, t, reflexes) && believedFrom < 0) believedFrom = t;
    }
    EXPECT_EQ(percept.believed(), c.believedAtEnd);
    if (c.believedAtEnd) {
      EXPECT_GE(believedFrom, HumanReflexes::kReactionMin);
      EXPECT_LE(believedFrom, HumanReflexes::kReactionMax + 1 / 60.f);
    }
    // Gone again: the belief lasts until that, too, is noticed.
    EXPECT_EQ(percept.See(false, c.seenFor + 0.02f, reflexes), c.believedAtEnd);
    EXPECT_FALSE(percept.See(false, c.seenFor + 1.0f, reflexes));
  }
}

}  // namespace
}  // namespace sprint::test
