// The record screen's figures: counted race by race into the profile, and the best race of each
// level from the stored races.
#include "replay/PlayerRecord.h"

#include <gtest/gtest.h>

#include <limits>

#include "TestEngine.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Engine.h"

namespace sprint::test {
namespace {

RaceRecord Race(int level, int place, int byWatcher, int byObstacle, bool bonus = false,
                long go = -1, long finish = -1) {
  RaceRecord race;
  race.profile = {{"Level", level}, {"BonusLevel", bonus ? std::optional<int>(1) : std::nullopt}};
  race.result = {{"finished", place > 0},
                 {"playerPlace", place},
                 {"deathsByWatcher", byWatcher},
                 {"deathsByObstacle", byObstacle},
                 {"frames", 3000 + 10 * place}};
  race.goFrame = go;
  race.finishFrame = finish;
  return race;
}

TEST(PlayerRecordTest, CountsEveryRaceAndKeepsTheBestOfEachLevel) {
  Engine engine{QuietConfig()};
  // A second place, a first place, an unfinished race and a bonus level's fifth place (a win:
  // any bonus level is); a malformed result counts as a race and nothing else.
  const std::vector<RaceRecord> races = {Race(3, 2, 1, 2, false, 200, 2600),
                                         Race(3, 1, 0, 1, false, 200, 2300), Race(4, 0, 2, 0),
                                         Race(6, 5, 0, 0, true, 200, 2000)};
  for (const RaceRecord& race : races) PlayerRecord::Count(race);
  RaceRecord odd;
  odd.result = {{"deathsByWatcher", "many"}, {"deathsByObstacle", -4}};
  PlayerRecord::Count(odd);

  std::vector<ReplayStore::Entry> stored;
  for (size_t i = 0; i < races.size(); ++i)
    stored.push_back({static_cast<long>(i + 1), "race-" + std::to_string(i + 1), races[i]});
  const PlayerRecord record = PlayerRecord::Read(stored);
  EXPECT_EQ(record.races, 5);
  EXPECT_EQ(record.wins, 3);
  EXPECT_EQ(record.places, (std::array<int, 3>{1, 1, 0}));
  EXPECT_EQ(record.byWatcher, 3);
  EXPECT_EQ(record.byObstacle, 3);
  ASSERT_EQ(record.levels.size(), 3u);
  EXPECT_EQ(record.levels[0].level, 3);
  EXPECT_EQ(record.levels[0].place, 1);
  EXPECT_DOUBLE_EQ(record.levels[0].seconds, 35);  // 2100 frames from the start to the finish
  EXPECT_EQ(record.levels[0].file, "race-2");
  EXPECT_EQ(record.levels[1].place, 0);
  EXPECT_LT(record.levels[1].seconds, 0);  // never finished: no time
  EXPECT_EQ(record.levels[2].level, 6);
}

// Counters at the int limit (a long life or a hand edit) stay there instead of wrapping negative.
TEST(PlayerRecordTest, CountersSaturateAtTheIntLimit) {
  Engine engine{QuietConfig()};
  constexpr int kMax = std::numeric_limits<int>::max();
  const char* counters[] = {"Record_Races", "Record_Wins", "Record_Place1",
                            "Record_WatcherKnockOuts", "Record_ObstacleKnockOuts"};
  for (const char* key : counters) PlayerPrefs::SetInt(key, kMax - 1);
  PlayerRecord::Count(Race(3, 1, 5, 5));
  for (const char* key : counters) EXPECT_EQ(PlayerPrefs::GetInt(key), kMax) << key;
}

}  // namespace
}  // namespace sprint::test
