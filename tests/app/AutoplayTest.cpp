#include "app/Autoplay.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "TestEngine.h"
#include "content/GameContent.h"
#include "platform/save/PlayerPrefs.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "progress/SavedKeys.h"
#include "race/GameManager.h"

namespace sprint::test {
namespace {

// Runs the game binary and returns its standard output and exit code.
std::pair<std::string, int> RunGame(const std::string& arguments) {
  // Error output is discarded, so what comes back holds just the standard output that the callers
  // parse as JSON.
  std::string command = std::string(SPOTLIGHT_GAME_EXE) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {"", -1};
  std::string out;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  // pclose waits for the game to end and returns a wait status, not an exit code, so it has to be
  // unpacked. A game ended by a signal gives -1.
  int status = pclose(pipe);
  return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(AutoplayTest, HeadlessRaceReachesTheFinishWithoutBeingSeen) {
  // A folder per process, so test runs of several checkouts at once never share a store.
  auto dir = std::filesystem::temp_directory_path() /
             ("spotlight-autoplay-test-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  auto [out, code] = RunGame("--headless --autoplay --seed 5 --data-dir " + dir.string());
  // Removed before the checks, because a failing ASSERT returns at once and would leave the folder
  // behind.
  std::filesystem::remove_all(dir);
  ASSERT_EQ(code, 0) << out;
  auto line = nlohmann::json::parse(out);
  EXPECT_TRUE(line["finished"].get<bool>());
  EXPECT_EQ(line["deathsByWatcher"].get<int>(), 0);
  EXPECT_EQ(line["deathsByObstacle"].get<int>(), 0);
  EXPECT_GT(line["frames"].get<int>(), 0);
  // The tutorial race: the player and two AI racers, each once.
  const auto& ranking = line["ranking"];
  ASSERT_EQ(ranking.size(), 3u);
  int place = line["playerPlace"].get<int>();
  // Guards the index below: places count from 1, and a place of 0 would wrap to a huge size_t. The
  // player is the racer with id 0.
  ASSERT_GE(place, 1);
  EXPECT_EQ(ranking[static_cast<size_t>(place - 1)]["id"].get<int>(), 0);
}

// --frames N cuts a headless pilot race at N frames: its line says where it stood.
TEST(AutoplayTest, HeadlessRaceStopsAtTheFramesAskedFor) {
  auto dir = std::filesystem::temp_directory_path() /
             ("spotlight-autoplay-frames-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  auto [out, code] =
      RunGame("--headless --autoplay --level 2 --seed 5 --frames 240 --data-dir " + dir.string());
  std::filesystem::remove_all(dir);
  EXPECT_EQ(code, 0) << out;
  auto line = nlohmann::json::parse(out);
  EXPECT_FALSE(line["finished"].get<bool>());
  EXPECT_EQ(line["frames"].get<int>(), 240);
  EXPECT_EQ(line["ranking"].size(), 5u);
}

TEST(AutoplayTest, CoinsAndLevelPaidByTheEndScreenSurviveTheGame) {
  // Unique per process: other checkouts may run the same test at the same time.
  auto dir = std::filesystem::temp_directory_path() /
             ("spotlight-autoplay-coins-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "prefs.sqlite3").string();
  {
    PlayerPrefsStore prefs;
    ASSERT_TRUE(prefs.Open(file));
    prefs.SetInt("Level", 2);
    prefs.SetInt("Coins", 50);
    prefs.SetInt("RacesPaid", 5);  // past the welcome bonus of a player's first races
    ASSERT_TRUE(prefs.Save());
  }
  auto [out, code] =
      RunGame("--headless --autoplay --seed 3 --cohort monet_level --data-dir " + dir.string());
  ASSERT_EQ(code, 0) << out;
  auto line = nlohmann::json::parse(out);
  const int place = line["playerPlace"].get<int>();
  const int collected = line["coinsCollected"].get<int>();
  EXPECT_EQ(line["coinsPaid"].get<int>(), collected + GameManager::RankBonus(place));
  PlayerPrefsStore saved;
  ASSERT_TRUE(saved.Open(file));
  EXPECT_EQ(saved.GetInt("Coins"), 50 + line["coinsPaid"].get<int>());
  EXPECT_EQ(saved.GetInt("Level"), place <= 3 ? 3 : 2);
  std::filesystem::remove_all(dir);
}

// The lab's pilots: the careful one's line is the plain line with the sections added, and a
// human pilot's race comes out the same from the same seed.
TEST(AutoplayTest, PilotLinesKeepThePlainFieldsAndReplayFromTheSeed) {
  auto race = [](const std::string& pilot, int seed) {
    auto dir = std::filesystem::temp_directory_path() /
               ("spotlight-pilot-" + std::to_string(getpid()) + "-" + pilot);
    std::filesystem::remove_all(dir);
    auto [out, code] = RunGame("--headless --autoplay --frames 1500 --level 2 --seed " +
                               std::to_string(seed) + pilot + " --data-dir " + dir.string());
    std::filesystem::remove_all(dir);
    EXPECT_EQ(code, 0) << out;
    return nlohmann::json::parse(out, nullptr, false);
  };
  nlohmann::json plain = race("", 3), careful = race(" --pilot careful", 3);
  ASSERT_TRUE(plain.is_object() && careful.is_object());
  for (const auto& [key, value] : plain.items()) EXPECT_EQ(careful[key], value) << key;
  EXPECT_EQ(careful["pilot"], "careful");
  EXPECT_EQ(careful["sections"].size(), 4u);
  EXPECT_EQ(race(" --pilot human", 4), race(" --pilot human", 4));
}

class AutoplayRaceTest : public ::testing::Test {
 protected:
  AutoplayRaceTest() : engine(QuietConfig()) {
    RegisterGameContent(engine);
    SavedKeys::Level.Set(2);  // a full race: four sections, five racers
  }
  Engine engine;
};

TEST_F(AutoplayRaceTest, CarefulPilotFinishesAFullRaceUnseen) {
  SavedKeys::RacesPaid.Set(5);  // past the welcome bonus of a player's first races
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  AttachAutoplayPilot(engine);
  AutoplayResult result = RunAutoplayRace(engine);
  ASSERT_TRUE(result.finished);
  EXPECT_EQ(result.deathsByWatcher, 0);
  EXPECT_EQ(result.ranking.size(), 5u);
  EXPECT_EQ(SavedKeys::Level.Get(), result.playerPlace <= 3 ? 3 : 2);
  // A regular level outside the rank-bonus group pays exactly the coins taken on the course.
  EXPECT_EQ(result.coinsPaid, result.coinsCollected);
  EXPECT_EQ(SavedKeys::Coins.Get(), result.coinsPaid);
}

TEST_F(AutoplayRaceTest, PilotThatNeverStopsIsSeenByTheWatcher) {
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  AttachAutoplayPilot(engine, /*neverStops=*/true);
  AutoplayResult result = RunAutoplayRace(engine);
  // Being seen costs deaths but does not end the race: the pilot still finishes and all five
  // racers are ranked.
  ASSERT_TRUE(result.finished);
  EXPECT_GT(result.deathsByWatcher, 0);
  EXPECT_EQ(result.ranking.size(), 5u);
  EXPECT_EQ(result.ranking[static_cast<size_t>(result.playerPlace - 1)].first, 0);
}

TEST_F(AutoplayRaceTest, RaceCutShortReportsNotFinished) {
  ASSERT_TRUE(engine.scenes().LoadNow("GameScene"));
  AttachAutoplayPilot(engine);
  // The limit of 600 frames is 10 s of race. The result still lists every racer, though the race
  // has no finish.
  AutoplayResult result = RunAutoplayRace(engine, 600);
  EXPECT_FALSE(result.finished);
  EXPECT_EQ(result.frames, 600);
  auto line = nlohmann::json::parse(AutoplayResultJson(result));
  EXPECT_FALSE(line["finished"].get<bool>());
  EXPECT_EQ(line["ranking"].size(), 5u);
}

}  // namespace
}  // namespace sprint::test
