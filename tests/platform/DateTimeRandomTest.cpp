/*
 * Checks the saved form of dates, the engine clock that can be swapped for a fake one, and the
 * ranges and repeatability of seeded random numbers.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"
#include "platform/math/Random.h"
#include "platform/save/DateTime.h"

namespace sprint {
namespace {

TEST(DateTimeTest, PackedFormIsTicksPlusTwoToThe62) {
  DateTime t = DateTime::FromYmdHms(2026, 12, 22, 10, 30, 0);
  EXPECT_EQ(t.ToBinary(), t.ticks + (int64_t{1} << 62));
  EXPECT_EQ(DateTime::FromYmdHms(1970, 1, 1).ticks, DateTime::kUnixEpochTicks);
  // The saved text must come back with the same ticks and marked as UTC; text that is no saved
  // date gives no value instead of a wrong one.
  auto back = DateTime::ParseSavedText(t.ToSavedText());
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->ticks, t.ticks);
  EXPECT_EQ(back->kind, DateTimeKind::Utc);
  EXPECT_FALSE(DateTime::ParseSavedText("yesterday").has_value());
  EXPECT_FALSE(DateTime::ParseSavedText("").has_value());
  EXPECT_NEAR(
      (DateTime::FromYmdHms(2026, 12, 23) - DateTime::FromYmdHms(2026, 12, 22)).TotalHours(), 24,
      1e-9);
}

TEST(DateTimeTest, EngineClockIsInjectable) {
  Engine engine(test::QuietConfig());
  DateTime start = DateTime::FromYmdHms(2026, 1, 1);
  auto clock = std::make_unique<FakeClock>(start);
  // The engine takes over the clock below, so a plain pointer is kept beforehand to move the time;
  // it is valid as long as the engine holds that clock.
  FakeClock* fake = clock.get();
  engine.SetClock(std::move(clock));
  EXPECT_EQ(DateTimeNow::UtcNow(), start);
  fake->Advance(TimeSpan::FromHours(4));
  EXPECT_NEAR((DateTimeNow::UtcNow() - start).TotalHours(), 4, 1e-9);
}

TEST(RandomTest, RangesAreHalfOpenForIntsAndClosedForFloatsAndSeeded) {
  // Two sources with one seed must give the same sequence as long as they are asked the same
  // things in the same order.
  RandomSource a(7), b(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 10000; ++i) {
    int v = a.Range(0, 3);
    EXPECT_EQ(v, b.Range(0, 3));
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    sawLow |= v == 0;
    sawHigh |= v == 2;
    float f = a.Range(1.f, 2.f);
    // The result is not needed, but the draw keeps b level with a for the next comparison.
    b.Range(1.f, 2.f);
    ASSERT_GE(f, 1.f);
    ASSERT_LE(f, 2.f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // An empty range and a reversed one both give the lower argument, 5.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(5, 2), 5);
}

}  // namespace
}  // namespace sprint
