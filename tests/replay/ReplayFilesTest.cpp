// The recorded-race file and the store of recorded races in the data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "platform/scene/Engine.h"
#include "replay/RaceRecord.h"
#include "replay/ReplayStore.h"

namespace sprint::test {
namespace {

namespace fs = std::filesystem;

RaceRecord SampleRace(int level, int place, long frames) {
  RaceRecord race;
  race.random = {1, 2, 3, 0xfedcba9876543210ULL};
  race.time = 12.345678901234567;
  race.fixedTime = 12.34;
  race.fixedAccumulator = 0.005678901234567;
  race.profile = {{"BonusLevel", std::nullopt}, {"Level", level}, {"Model", 4}};  // key order
  race.name = "Ayşe";
  race.cohort = "slower_counter";
  race.screenWidth = 540;
  race.screenHeight = 960;
  race.touches = {{120, true}, {300, false}, {300, true}};
  race.goFrame = 240;
  race.finishFrame = 1999;
  for (long f : {400, 401, 402, 900}) race.AddPausedFrame(f);
  for (long f = 0; f < 10; ++f) race.AddPointerFrame(270, 300);
  race.AddPointerFrame(271.75f, 300);
  race.result = {{"finished", place > 0}, {"playerPlace", place}, {"frames", frames}};
  return race;
}

// The record's text with its check sum made anew (FNV-1a 64 over the text without "check").
std::string Signed(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text);
  j.erase("check");
  uint64_t hash = 0xcbf29ce484222325ULL;
  for (unsigned char c : j.dump()) hash = (hash ^ c) * 0x100000001b3ULL;
  char check[17];
  std::snprintf(check, sizeof check, "%016llx", static_cast<unsigned long long>(hash));
  j["check"] = check;
  return j.dump();
}

TEST(RaceRecordTest, WrittenRaceReadsBackTheSame) {
  RaceRecord race = SampleRace(3, 2, 2000), back;
  ASSERT_EQ(RaceRecord::FromText(race.ToText(), back), "");
  EXPECT_EQ(back.random, race.random);
  EXPECT_EQ(back.time, race.time);
  EXPECT_EQ(back.fixedTime, race.fixedTime);
  EXPECT_EQ(back.fixedAccumulator, race.fixedAccumulator);
  EXPECT_EQ(back.profile, race.profile);
  EXPECT_EQ(back.name, race.name);
  EXPECT_EQ(back.cohort, race.cohort);
  EXPECT_EQ(back.touches, race.touches);
  EXPECT_EQ(back.goFrame, 240);
  EXPECT_EQ(back.finishFrame, 1999);
  EXPECT_EQ(back.pauses, (std::vector<RaceRecord::Pause>{{400, 3}, {900, 1}}));
  // Equal positions share a run: ten frames at one place, then one elsewhere.
  ASSERT_EQ(back.pointer.size(), 2u);
  EXPECT_EQ(back.pointer[0], (RaceRecord::PointerRun{10, 270, 300}));
  EXPECT_EQ(back.pointer[1].x, 271.75f);
  EXPECT_EQ(back.result, race.result);
  EXPECT_EQ(back.level(), 3);
  EXPECT_EQ(back.place(), 2);
}

TEST(RaceRecordTest, DamagedOrForeignFilesAreRefusedWithTheirReason) {
  const std::string good = SampleRace(3, 2, 2000).ToText();
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "is truncated"},
      {"empty", "", "is truncated"},
      {"not JSON", "race " + good, "does not parse as JSON"},
      {"another file", R"({"format": "level", "version": 1})", "is not a recorded race"},
      {"a touch moved", replaced("[120,1]", "[121,1]"), "was changed after the game wrote it"},
      {"a newer game's", replaced("\"version\":5", "\"version\":6"), "newer game (version 6"},
      {"no version", replaced("\"version\":5", "\"version\":\"one\""), "has no version"},
      {"pauses overlap", Signed(replaced("[900,1]", "[401,1]")), "has a field of the wrong kind"},
      {"no pauses", Signed(replaced(",\"pauses\":[[400,3],[900,1]]", "")), "lacks a field"},
      {"no check", replaced("\"check\"", "\"checked\""), "has no check sum"},
      // Found by fuzzing: each of these threw out of the reader and ended the game.
      {"a number beyond any range", replaced("\"version\":5", "\"version\":5,\"x\":1e999999"),
       "does not parse as JSON"},
      {"format a list", replaced("\"format\":\"spotlight-sprint race\"", "\"format\":[]"),
       "is not a recorded race"},
      {"pointer past a float", Signed(replaced("[10,270.0,300.0]", "[10,4e78,300.0]")),
       "has a field of the wrong kind"},
  };
  for (const Case& c : cases) {
    RaceRecord out;
    std::string why = RaceRecord::FromText(c.text, out);
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
}

// The check sum proves nothing (anyone can compute one), so every count and time is bounded by
// what a race can hold: a file past them is refused before it can run for a year or overflow.
TEST(RaceRecordTest, CountsAndTimesBeyondAnyRaceAreRefused) {
  const std::string good = SampleRace(3, 2, 2000).ToText();
  auto hostile = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return Signed(at == std::string::npos ? text : text.replace(at, from.size(), to));
  };
  const std::string big = "9223372036854775807";
  const std::pair<const char*, std::string> cases[] = {
      {"a trillion frames", hostile("\"frames\":2000", "\"frames\":1000000000000")},
      {"frames past the limit", hostile("\"frames\":2000", "\"frames\":18446744073709551615")},
      {"a clock a million seconds into a step", hostile("0.005678901234567", "1000000.0")},
      {"a clock of centuries", hostile("12.345678901234567", "1e10")},
      {"a pause of LONG_MAX frames", hostile("[900,1]", "[900," + big + "]")},
      {"a pause at LONG_MAX", hostile("[900,1]", "[" + big + ",1]")},
      {"a touch at LONG_MAX", hostile("[300,1]", "[" + big + ",1]")},
      {"a pointer run of LONG_MAX", hostile("[10,270.0,300.0]", "[" + big + ",270.0,300.0]")},
      {"a finish past the limit", hostile("[240,1999]", "[240," + big + "]")},
      {"a screen a million wide", hostile("[540,960]", "[1000000,960]")},
  };
  for (const auto& [what, text] : cases) {
    RaceRecord out;
    std::string why = RaceRecord::FromText(text, out);
    EXPECT_NE(why.find("beyond any race"), std::string::npos) << what << ": " << why;
  }
  // A profile number that does not fit the profile's int is of the wrong kind, not wrapped.
  RaceRecord out;
  EXPECT_NE(
      RaceRecord::FromText(hostile("\"Model\":4", "\"Model\":4294967301"), out).find("wrong kind"),
      std::string::npos);
}

// Older files: version 1 lacks the clock (a headless race started it at zero), versions 1 and 2
// the pauses (none were kept: such a race plays on without any).
TEST(RaceRecordTest, OlderVersionsReadWithoutWhatTheyLack) {
  for (int version : {1, 2}) {
    nlohmann::json old = nlohmann::json::parse(SampleRace(3, 2, 2000).ToText());
    old.erase("check");
    old.erase("pauses");
    if (version == 1) old.erase("clock");
    old["version"] = version;
    RaceRecord back;
    ASSERT_EQ(RaceRecord::FromText(Signed(old.dump()), back), "") << version;
    EXPECT_EQ(back.time, version == 1 ? 0 : 12.345678901234567) << version;
    EXPECT_EQ(back.fixedAccumulator, version == 1 ? 0 : 0.005678901234567) << version;
    EXPECT_TRUE(back.pauses.empty()) << version;
    EXPECT_EQ(back.level(), 3) << version;
    EXPECT_EQ(back.ranInAWorldUsedBefore(), version == 2) << version;  // its clock had run
  }
}

class ReplayStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }
  std::vector<long> Numbers() {
    std::vector<long> numbers;
    for (const auto& race : store.Races()) numbers.push_back(race.number);
    return numbers;
  }
  Engine engine{QuietConfig()};
  fs::path folder = fs::temp_directory_path() / ("spotlight-replays-" + std::to_string(getpid()));
  ReplayStore store{folder};
};

TEST_F(ReplayStoreTest, KeepsTheLastTwentyAndTheBestRaceOfEveryLevel) {
  // Race 1: the best of level 5 (1st); race 2: level 6, unfinished but its only race; races 3-4:
  // level 7, where the quicker second place (race 4) beats the slower one.
  store.Add(SampleRace(5, 1, 3000));
  store.Add(SampleRace(6, 0, 9000));
  store.Add(SampleRace(7, 2, 2500));
  store.Add(SampleRace(7, 2, 2400));
  for (int i = 0; i < 22; ++i) store.Add(SampleRace(8, 3, 2000 + i));
  // 26 races run: 7-26 are the last twenty; 1, 2, 4 and 5 (level 8's shortest) are their
  // levels' best; 3 and 6 went, oldest first.
  std::vector<long> expected = {1, 2, 4, 5};
  for (long n = 7; n <= 26; ++n) expected.push_back(n);
  EXPECT_EQ(Numbers(), expected);
}

TEST_F(ReplayStoreTest, UnreadableFileIsSkippedWithOneLineAndLeftAlone) {
  store.Add(SampleRace(5, 1, 3000));
  const fs::path damaged = folder / "race-7.json";
  std::ofstream(damaged) << "{\"format\": \"spotlight-sprint race\", \"vers";
  engine.log().Clear();
  EXPECT_EQ(Numbers(), std::vector<long>{1});
  ASSERT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_TRUE(engine.log().Contains("race-7.json is truncated: skipped"));
  // A new race never takes the damaged file's place, and the file stays for the player.
  EXPECT_EQ(store.Add(SampleRace(5, 2, 3000)).filename(), "race-8.json");
  EXPECT_TRUE(fs::exists(damaged));
}

// The folder stays bounded however many levels are raced: the last twenty, and the best race of
// only the highest levels (those the record screen shows).
TEST_F(ReplayStoreTest, KeepsTheBestOfOnlyTheLevelsTheRecordScreenShows) {
  for (int level = 1; level <= 30; ++level) store.Add(SampleRace(level, 1, 3000));
  for (int i = 0; i < 20; ++i) store.Add(SampleRace(2, 4, 5000));
  std::vector<long> expected;
  for (long n = 25; n <= 30; ++n) expected.push_back(n);  // levels 25-30: the six highest
  for (long n = 31; n <= 50; ++n) expected.push_back(n);
  EXPECT_EQ(Numbers(), expected);
  EXPECT_EQ(expected.size(), ReplayStore::kRecentRaces + ReplayStore::kShownLevels);
}

// Files that are no race of the store's: one far larger than any race is skipped unread with one
// line; a name past the store's numbers cannot make the counter overflow; the half-written file
// of a killed run is removed at the start.
TEST_F(ReplayStoreTest, OversizedOverflowingAndHalfWrittenFilesDoNoHarm) {
  store.Add(SampleRace(5, 1, 3000));
  fs::create_directories(folder);
  std::ofstream(folder / "race-2.json") << "{";
  fs::resize_file(folder / "race-2.json", ReplayStore::kMaxFileBytes + 1);
  std::ofstream(folder / "race-9223372036854775807.json") << SampleRace(6, 1, 3000).ToText();
  std::ofstream(folder / "race-3.json.part") << "{\"format\"";
  engine.log().Clear();
  EXPECT_EQ(Numbers(), std::vector<long>{1});
  EXPECT_EQ(engine.log().Lines().size(), 1u);
  EXPECT_TRUE(engine.log().Contains("race-2.json is too large to be a race"));
  EXPECT_EQ(store.Add(SampleRace(5, 2, 3000)).filename(), "race-3.json");
  EXPECT_EQ(engine.log().Lines().size(), 1u);  // told once, not at every race end
  store.RemoveUnfinishedFiles();
  EXPECT_FALSE(fs::exists(folder / "race-3.json.part"));
  EXPECT_TRUE(fs::exists(folder / "race-3.json"));
}

}  // namespace
}  // namespace sprint::test
