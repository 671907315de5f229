// The clips the game synthesises: clean at both ends, never clipped, and loops without a seam.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/sounds/GameSounds.h"

namespace sprint {
namespace {

TEST(GameSoundsTest, EffectsStartAndEndSilentAndNeverClip) {
  const GameSounds& sounds = GetGameSounds();
  std::set<std::string> names;
  for (const AudioClipPtr& clip : sounds.Effects()) {
    ASSERT_NE(clip, nullptr);
    SCOPED_TRACE(clip->name());
    EXPECT_TRUE(names.insert(clip->name()).second) << "two sounds share a name";
    ASSERT_GT(clip->sampleCount(), 100u);
    EXPECT_LT(std::abs(clip->samples().front()), 1e-3f);
    EXPECT_LT(std::abs(clip->samples().back()), 1e-3f);
    EXPECT_LT(clip->Peak(), 0.98f);
    EXPECT_GT(clip->Peak(), 0.1f);  // not a silent clip either
    EXPECT_LE(clip->length(), 2.5f);
  }
  EXPECT_EQ(sounds.jumps.size(), 3u);
}

TEST(GameSoundsTest, LoopsJoinWithoutASeam) {
  for (const AudioClipPtr& loop : GetGameSounds().Loops()) {
    ASSERT_NE(loop, nullptr);
    SCOPED_TRACE(loop->name());
    const auto& s = loop->samples();
    EXPECT_LT(loop->Peak(), 0.98f);
    // The jump from the last sample back to the first is no bigger than the wave's own steps.
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
  }
  // Whole bars: the race loop is eight bars at 120 beats a minute.
  EXPECT_NEAR(GetGameSounds().raceMusic->length(), 16.f, 1e-3f);
}

}  // namespace
}  // namespace sprint
