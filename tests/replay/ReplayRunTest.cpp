// Races recorded by the game and played back with --replay, through the game itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "replay/ReplayStore.h"

namespace sprint::test {
namespace {

namespace fs = std::filesystem;

struct GameRun {
  std::string out;  // standard output, or both outputs with bothOutputs
  int code = -1;
};

GameRun RunGame(const std::string& arguments, bool bothOutputs = false) {
  std::string command =
      std::string(SPOTLIGHT_GAME_EXE) + " " + arguments + (bothOutputs ? " 2>&1" : " 2>/dev/null");
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
  int status = pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class ReplayRunTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir = fs::temp_directory_path() / ("spotlight-replay-run-" + std::to_string(getpid()));
};

TEST_F(ReplayRunTest, ReplayOfARecordedRacePrintsItsResultLine) {
  struct Case {
    const char* race;
  };
  // The tutorial, and a regular level in a test group that changes the AI racers.
  const Case cases[] = {{"--seed 3 --level 1"}, {"--seed 8 --level 2 --cohort ai_teleport"}};
  for (const Case& c : cases) {
    fs::remove_all(dir);
    GameRun race =
        RunGame(std::string("--headless --autoplay ") + c.race + " --data-dir " + dir.string());
    ASSERT_EQ(race.code, 0) << c.race << ": " << race.out;
    const fs::path file = dir / "replays" / "race-1.json";
    ASSERT_TRUE(fs::exists(file)) << c.race;
    GameRun replay = RunGame("--headless --replay " + file.string());
    EXPECT_EQ(replay.code, 0) << c.race;
    EXPECT_EQ(replay.out, race.out) << c.race;
    // The replay played on a profile of its own: it recorded nothing into the store.
    EXPECT_FALSE(fs::exists(dir / "replays" / "race-2.json")) << c.race;
  }
  // A race whose recorded ending is not what its input gives is reported, not hidden.
  RaceRecord race;
  ASSERT_EQ(ReplayStore::Load(dir / "replays" / "race-1.json", race), "");
  race.result["coinsCollected"] = race.result["coinsCollected"].get<int>() + 1;
  const fs::path altered = dir / "altered.json";
  std::ofstream(altered) << race.ToText();
  GameRun replay = RunGame("--headless --replay " + altered.string(), true);
  EXPECT_EQ(replay.code, 3);
  EXPECT_NE(replay.out.find("diverged from the race: coinsCollected"), std::string::npos)
      << replay.out;
}

// A race started from the menu starts later, after other objects and other sounds: its replay,
// started straight in the race, still ends the same.
TEST_F(ReplayRunTest, RaceRunFromTheMenuReplaysTheSame) {
  fs::create_directories(dir);
  const fs::path script = dir / "menu-race.script";
  std::ofstream(script) << "wait-for PlayButton\nwait 1.5\ntap PlayButton\nwait-for PauseButton\n"
                           "autoplay on\nwait-for NextButton 120\n";
  GameRun race = RunGame("--headless --seed 6 --script " + script.string() + " --data-dir " +
                         (dir / "data").string());
  ASSERT_EQ(race.code, 0) << race.out;
  GameRun replay =
      RunGame("--headless --replay " + (dir / "data/replays/race-1.json").string(), true);
  EXPECT_EQ(replay.code, 0) << replay.out;
}

// Paused frames count in the race (the pause card, here two seconds of it): the replay stands
// paused for the same frames and ends with the same line.
TEST_F(ReplayRunTest, RacePausedOnTheWayReplaysTheSame) {
  fs::create_directories(dir);
  const fs::path script = dir / "paused-race.script";
  std::ofstream(script) << "wait-for PauseButton\nautoplay on\nwait 2\nkey Escape\n"
                           "expect Paused shown\nwait 2\nkey Escape\nexpect Paused hidden\n"
                           "wait-for NextButton 120\n";
  GameRun race = RunGame("--headless --seed 3 --level 1 --script " + script.string() +
                         " --data-dir " + (dir / "data").string());
  ASSERT_EQ(race.code, 0) << race.out;
  RaceRecord recorded;
  ASSERT_EQ(ReplayStore::Load(dir / "data/replays/race-1.json", recorded), "");
  ASSERT_EQ(recorded.pauses.size(), 1u);
  EXPECT_GE(recorded.pauses[0].frames, 120);
  GameRun replay =
      RunGame("--headless --replay " + (dir / "data/replays/race-1.json").string(), true);
  EXPECT_EQ(replay.code, 0) << replay.out;
}

// A race of a run that raced before: its physics world held the menu and the last race, and
// the music of the last race went on into it. Its replay, started on its own, ends the same.
TEST_F(ReplayRunTest, TheSecondRaceOfARunReplaysTheSame) {
  fs::create_directories(dir);
  const fs::path script = dir / "two-races.script";
  std::ofstream(script) << "wait-for PlayButton\ntap PlayButton\nwait-for PauseButton\n"
                           "autoplay on\nwait-for NextButton 120\ntap NextButton\n"
                           "wait-for PauseButton\nwait-for NextButton 200\n";
  GameRun race = RunGame("--headless --seed 5 --script " + script.string() + " --data-dir " +
                         (dir / "data").string());
  ASSERT_EQ(race.code, 0) << race.out;
  RaceRecord second;
  ASSERT_EQ(ReplayStore::Load(dir / "data/replays/race-2.json", second), "");
  ASSERT_EQ(second.level(), 2);
  GameRun replay =
      RunGame("--headless --replay " + (dir / "data/replays/race-2.json").string(), true);
  EXPECT_EQ(replay.code, 0) << replay.out;
}

// A race recorded by an older game, played with the mouse in a window after a tutorial race in
// the same run; that game ran it in the physics world the scenes before had used. Its replay
// steps the menu first and keeps that world, and ends as the race did: second, 2 + 2 knock-outs.
TEST_F(ReplayRunTest, AnOlderRaceAfterTheMenuReplaysInTheWorldTheMenuUsed) {
  const fs::path file =
      fs::path(SPOTLIGHT_TESTS_DIR) / "replay/data/level2-after-a-race-with-the-mouse.json";
  RaceRecord race;
  ASSERT_EQ(ReplayStore::Load(file, race), "");
  ASSERT_EQ(race.version, 3);
  ASSERT_TRUE(race.ranInAWorldUsedBefore());
  GameRun replay = RunGame("--headless --replay " + file.string());
  EXPECT_EQ(replay.code, 0) << replay.out;
  nlohmann::json line = nlohmann::json::parse(replay.out, nullptr, false);
  ASSERT_TRUE(line.is_object()) << replay.out;
  for (const char* key :
       {"finished", "playerPlace", "deathsByWatcher", "deathsByObstacle", "frames", "ranking"})
    EXPECT_EQ(line[key], race.result[key]) << key;
}

// A race an older game recorded on a course it drew from the seed alone (level 20, with no stored
// course in its profile): its replay draws that course again, as that game did, and ends as the
// race did.
TEST_F(ReplayRunTest, AnOlderRaceOnADrawnCourseReplaysOnTheCourseItRan) {
  const fs::path file =
      fs::path(SPOTLIGHT_TESTS_DIR) / "replay/data/level20-drawn-course-version4.json";
  RaceRecord race;
  ASSERT_EQ(ReplayStore::Load(file, race), "");
  ASSERT_EQ(race.version, 4);
  ASSERT_EQ(race.level(), 20);
  ASSERT_FALSE(race.ProfileValue("ExistingLevel"));
  GameRun replay = RunGame("--headless --replay " + file.string());
  EXPECT_EQ(replay.code, 0) << replay.out;
}

TEST_F(ReplayRunTest, FileThatIsNotARaceIsRefusedBeforeTheGameStarts) {
  fs::create_directories(dir);
  const fs::path file = dir / "race-1.json";
  std::ofstream(file) << R"({"format": "spotlight-sprint race", "version": 9})";
  GameRun run = RunGame("--headless --replay " + file.string(), true);
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.out.find("race-1.json was written by a newer game (version 9"), std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace sprint::test
