#include "progress/RewardCooldown.h"

#include <gtest/gtest.h>

#include <optional>

#include "TestEngine.h"
#include "platform/save/PlayerPrefs.h"

namespace sprint::test {
namespace {

const DateTime kNow = DateTime::FromYmdHms(2026, 3, 10, 12);

// What a saved stamp means for the 4-hour wheel: text that does not parse counts as no spin, a
// time ahead of the clock as a spin made now (never blocked for more than one full wait).
TEST(RewardCooldownTest, SavedStampsReadAsALastClaimTheGameCanTrust) {
  Engine engine(QuietConfig());
  struct Case {
    const char* name;
    std::optional<std::string> text;  // nothing: the key is absent
    DateTime last;
    bool damaged, ahead;
    bool ready;
  };
  auto saved = [](DateTime t) { return std::optional<std::string>(EncodeTimeStamp(t)); };
  const Case cases[] = {
      {"absent", std::nullopt, DateTime{}, false, false, true},
      {"five hours ago", saved(kNow + TimeSpan::FromHours(-5)), kNow + TimeSpan::FromHours(-5),
       false, false, true},
      {"exactly four hours ago", saved(kNow + TimeSpan::FromHours(-4)),
       kNow + TimeSpan::FromHours(-4), false, false, true},
      {"just under four hours ago", saved(kNow + TimeSpan::FromHours(-4) + TimeSpan{1}),
       kNow + TimeSpan::FromHours(-4) + TimeSpan{1}, false, false, false},
      {"a second ahead", saved(kNow + TimeSpan::FromSeconds(1)), kNow, false, true, false},
      {"half a day ahead", saved(kNow + TimeSpan::FromHours(12)), kNow, false, true, false},
      {"exactly a day ahead", saved(kNow + TimeSpan::FromDays(1)), kNow, false, true, false},
      {"two days ahead", saved(kNow + TimeSpan::FromDays(2)), kNow, false, true, false},
      {"year 9999", saved(DateTime::FromYmdHms(9999, 1, 1)), kNow, false, true, false},
      {"empty", std::string(), DateTime{}, true, false, true},
      {"words", std::string("yesterday"), DateTime{}, true, false, true},
      {"trailing junk", EncodeTimeStamp(kNow + TimeSpan::FromHours(-1)) + "x", DateTime{}, true,
       false, true},
      {"negative", std::string("-42"), DateTime{}, true, false, true},
      {"too big", std::string("99999999999999999999999"), DateTime{}, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.text)
      PlayerPrefs::SetString("LastSpinTime", *c.text);
    else
      PlayerPrefs::DeleteKey("LastSpinTime");
    LastClaim last = Cooldowns::Wheel.ReadLastClaim(kNow);
    EXPECT_EQ(last.time, c.last);
    EXPECT_EQ(last.damaged, c.damaged);
    EXPECT_EQ(last.ahead, c.ahead);
    EXPECT_EQ(Cooldowns::Wheel.IsReady(kNow), c.ready);
  }
}

TEST(RewardCooldownTest, LoadingMendsTheStore) {
  Engine engine(QuietConfig());
  PlayerPrefs::SetString("LastRewardTime", "garbage");
  EXPECT_EQ(Cooldowns::Daily.LoadLastClaim(kNow), DateTime{});
  EXPECT_FALSE(SavedKeys::LastRewardTime.Has());

  // Far ahead: the wait restarts now, so the gift is ready again a day later, not in a year.
  SavedKeys::LastRewardTime.Set(kNow + TimeSpan::FromDays(365));
  EXPECT_EQ(Cooldowns::Daily.LoadLastClaim(kNow), kNow);
  EXPECT_EQ(SavedKeys::LastRewardTime.Get(), kNow);
  EXPECT_FALSE(engine.prefs().hasPendingWrites());
  EXPECT_FALSE(Cooldowns::Daily.IsReady(kNow + TimeSpan::FromHours(23)));
  EXPECT_TRUE(Cooldowns::Daily.IsReady(kNow + TimeSpan::FromDays(1)));

  // A day ahead at most: still one full wait from now (4 hours, not 4 + 20), kept across starts.
  SavedKeys::LastSpinTime.Set(kNow + TimeSpan::FromHours(20));
  EXPECT_EQ(Cooldowns::Wheel.LoadLastClaim(kNow), kNow);
  EXPECT_EQ(SavedKeys::LastSpinTime.Get(), kNow);
  EXPECT_EQ(Cooldowns::Wheel.LoadLastClaim(kNow + TimeSpan::FromHours(2)), kNow);
  EXPECT_TRUE(Cooldowns::Wheel.IsReady(kNow + TimeSpan::FromHours(4)));
}

TEST(RewardCooldownTest, CountdownsShowHoursMinutesAndSeconds) {
  const std::pair<TimeSpan, const char*> cases[] = {
      {TimeSpan::FromHours(24) - TimeSpan{1}, "23:59:59"},
      {TimeSpan::FromHours(25), "25:00:00"},
      {TimeSpan::FromSeconds(61), "00:01:01"},
      {TimeSpan{}, "00:00:00"},
      {TimeSpan::FromSeconds(-5), "00:00:00"},
  };
  for (auto [span, text] : cases) EXPECT_EQ(FormatCountdown(span), text);
}

}  // namespace
}  // namespace sprint::test
