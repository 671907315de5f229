// --validate-content over a small broken resources folder: every problem of every file, each
// with its file and line; and --level starting a profile at a level.
#include "content/ContentValidator.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "content/level/TrackPieces.h"
#include "platform/data/Resources.h"
#include "progress/SavedKeys.h"

namespace fs = std::filesystem;

namespace sprint::test {
namespace {

class ContentValidatorTest : public ::testing::Test {
 protected:
  ContentValidatorTest() : engine(QuietConfig()) {
    // The process id keeps test runs at the same time out of each other's folder, and the removal
    // clears what an earlier run with the same id may have left.
    root = fs::temp_directory_path() / ("validator-test-" + std::to_string(::getpid()));
    fs::remove_all(root);
    // Write opens plain file streams, which create files but not folders, so these have to exist
    // first.
    for (const char* folder : {"Platforms", "Levels", "Palettes", "Rewards"})
      fs::create_directories(root / folder);
    // The shipped translations, tunings and balance targets, which validate: a test breaks the
    // ones it is about.
    fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Languages", root / "Languages");
    // Without the recursive option, copy makes the folder and takes the files directly in it. A
    // later Write to one of them, such as Tuning/Skins.json, replaces its whole text.
    fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Tuning", root / "Tuning");
    fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Balance", root / "Balance");
  }
  ~ContentValidatorTest() override { fs::remove_all(root); }
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(root / file) << text;
  }
  // Validates the folder afresh and keeps the order in which the problems are returned; two of the
  // tests compare that order as it is.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (const ContentProblem& p : ValidateContent(ResourceStore(root.string()), GameSectionKit()))
      lines.push_back(p.Text());
    return lines;
  }
  Engine engine;
  fs::path root;
};

// A section that raises no problem: one known piece and a checkpoint.
const char* kSection = R"({"format": 1, "pieces": [{"piece": "Floor"}], "checkpoint": {"z": 1}})";

TEST_F(ContentValidatorTest, ReportsEveryProblemWithFileAndLine) {
  Write("Platforms/Platform_A.json", kSection);
  Write("Platforms/Platform_B.json", "{\"format\": 1,\n\"pieces\": [{\"piece\": \"Flor\"}]}");
  Write("Platforms/platform_c.json", kSection);
  Write("Platforms/Sections.json", R"({"format": 1,
    "regular": ["A", "B"],
    "bonus": ["A", "A", "A", "A"]})");
  // The three-digit colour spoils the sole palette, so the file is also reported as holding no
  // usable one.
  Write("Palettes/Palettes.json", R"({"format": 1, "palettes": [
    {"ground": "#fff", "hazard": "#ff0000", "subHazard": "#00ff00"}]})");
  Write("Levels/level2.json",
        "{\"firstPlatformId\": \"A\", \"secondPlatformId\": \"A\",\n"
        "\"thirdPlatformId\": \"Z\", \"fourthPlatformId\": \"A\",\n"
        "\"fristPlatformShouldBeReversed\": true}");
  Write("Levels/level03.json", "{}");
  // The wheel has a border at 180, and 10 < 180 < 200, so this prize spans two parts of the wheel.
  Write("Rewards/Rewards.json", R"({"format": 1, "dailyCoins": [1, 2, 3, 4, 5, 6],
    "dailyCoinsWithoutSkin": 9, "wheelBorders": [0, 180],
    "wheelPrizes": [{"weight": 1, "from": 10, "to": 200, "coins": 5}]})");
  Write("Tuning/Skins.json", "{\"format\": 1, \"startingSkinPrice\": 100,\n\"priceStep\": 0.5}");
  Write("Tuning/Speeds.json", "{}");
  const std::vector<std::string> expected = {
      "Levels/level03.json:1: is never read: level files are named level<N>.json, N without "
      "leading zeros",
      "Levels/level2.json:2: \"thirdPlatformId\" names section \"Z\", which has no usable section "
      "file",
      "Levels/level2.json:3: unknown key \"fristPlatformShouldBeReversed\" (the game ignores it)",
      "Palettes/Palettes.json:2: \"ground\" must be a colour such as \"#f6e7c8\"",
      "Palettes/Palettes.json:1: holds no usable palette",
      "Platforms/Platform_B.json:1: no \"checkpoint\": every section needs one, where racers come "
      "back",
      "Platforms/Platform_B.json:2: the section has no track piece to run on",
      "Platforms/Platform_B.json:2: unknown track piece \"Flor\" (known: Floor, Wall)",
      "Platforms/Sections.json:2: section \"B\" has no usable section file",
      "Platforms/platform_c.json:1: is never read: section files are named Platform_<id>.json, the "
      "id of letters, digits, '_' or '-'",
      "Rewards/Rewards.json:3: the arc from 10 to 200 crosses a border of the wheel",
      "Tuning/Skins.json:2: \"priceStep\" must be a whole number from 0 to 1000000",
      "Tuning/Speeds.json:1: is never read: the tunings are Racers.json, Watcher.json, "
      "Skins.json, Coins.json and RacerNames.json",
  };
  std::vector<std::string> lines = Lines();
  // Both lists are sorted, so the order in which folders are visited does not matter here, yet a
  // missing, extra or doubled problem still fails the comparison.
  std::sort(lines.begin(), lines.end());
  std::vector<std::string> sorted = expected;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(lines, sorted);
}

TEST_F(ContentValidatorTest, LevelFileProblemsAreEachBadValueAndEachMirrorThatMovesNothing) {
  Write("Platforms/Platform_A.json", kSection);
  Write("Platforms/Platform_M.json", R"({"format": 1, "pieces": [{"piece": "Floor"}],
    "checkpoint": {"z": 1},
    "obstacles": [{"class": "Canon", "position": [3.8, 0, 8], "fields": {"canBeReversed": true}}]})");
  Write("Platforms/Sections.json",
        R"({"format": 1, "regular": ["A"], "bonus": ["A", "A", "A", "A"]})");
  Write("Palettes/Palettes.json", R"({"format": 1, "palettes": [
    {"ground": "#ffffff", "hazard": "#ff0000", "subHazard": "#00ff00"}]})");
  // The arc from 0 to 180 touches a border at both ends without crossing one, so it is accepted.
  Write("Rewards/Rewards.json", R"({"format": 1, "dailyCoins": [1, 2, 3, 4, 5, 6],
    "dailyCoinsWithoutSkin": 9, "wheelBorders": [0, 180],
    "wheelPrizes": [{"weight": 1, "from": 0, "to": 180, "coins": 5}]})");
  Write("Levels/level3.json",
        "{\"firstPlatformId\": 7, \"secondPlatformId\": \"A\",\n"
        "\"thirdPlatformId\": \"A\", \"fourthPlatformId\": \"M\",\n"
        "\"secondPlatformShouldBeReversed\": true, \"fourthPlatformShouldBeReversed\": true,\n"
        "\"thirdPlatformShouldBeReversed\": 1}");
  const std::vector<std::string> expected = {
      "Levels/level3.json:1: \"firstPlatformId\" must be a section id in quotes, not a number; "
      "slot 1 gets a random section",
      "Levels/level3.json:3: \"secondPlatformShouldBeReversed\" mirrors nothing: no obstacle of "
      "section \"A\" sets \"canBeReversed\"",
      "Levels/level3.json:4: \"thirdPlatformShouldBeReversed\" must be true or false, not a "
      "number; slot 3 is not mirrored",
  };
  EXPECT_EQ(Lines(), expected);
}

TEST_F(ContentValidatorTest, ChecksEveryTranslationFileAndNamesTheOnesNeverRead) {
  Write("Platforms/Platform_A.json", kSection);
  Write("Platforms/Sections.json",
        R"({"format": 1, "regular": ["A"], "bonus": ["A", "A", "A", "A"]})");
  // The fixture leaves the Palettes and Rewards folders empty; the shipped files fill them so that
  // the translation problems are the only ones.
  fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Palettes/Palettes.json",
           root / "Palettes/Palettes.json");
  fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Rewards/Rewards.json",
           root / "Rewards/Rewards.json");
  fs::remove(root / "Languages/German.xml");
  Write("Languages/Klingon.xml", "<resources/>");
  Write("Languages/French.xml", "<resources>\n<string>Jouer</string>\n<string>Politique");
  const std::vector<std::string> expected = {
      "Languages/French.xml:3: is not well-formed XML (Start-end tags mismatch at byte 51); the "
      "game shows English instead",
      "Languages/German.xml:1: is missing: German shows English",
      "Languages/Klingon.xml:1: is never read: text files are named <Language>.xml after a "
      "language the game knows (English, French, ChineseSimplified, ...)",
  };
  EXPECT_EQ(Lines(), expected);
}

TEST(LevelOptionTest, StartsTheProfileAtTheLevelOnAFreshCourse) {
  fs::path data = fs::temp_directory_path() / ("level-option-test-" + std::to_string(::getpid()));
  fs::remove_all(data);
  std::string game =
      std::string(SPOTLIGHT_GAME_EXE) + " --headless --frames 2 --data-dir " + data.string();
  ASSERT_EQ(std::system((game + " --level 40 >/dev/null 2>&1").c_str()), 0);
  {
    // Opens the profile the game process has just written. The enclosing block destroys this
    // engine before the game runs again on the same folder.
    EngineConfig config = QuietConfig();
    config.usePrefsFile = true;
    config.dataDir = data.string();
    Engine engine(config);
    EXPECT_EQ(SavedKeys::Level.Get(), 40);
    EXPECT_FALSE(SavedKeys::BonusLevel.Has());
    // The race drew and stored its course; the next --level draws anew.
    EXPECT_EQ(SavedKeys::ExistingLevel.Get(), 1);
  }
  // With no frames the race cannot draw a new course. The first run left ExistingLevel at 1, so
  // its absence afterwards shows that --level cleared it.
  ASSERT_EQ(std::system((game + " --level 40 --bonus --frames 0 >/dev/null 2>&1").c_str()), 0);
  {
    EngineConfig config = QuietConfig();
    config.usePrefsFile = true;
    config.dataDir = data.string();
    Engine engine(config);
    EXPECT_TRUE(SavedKeys::BonusLevel.Has());
    EXPECT_FALSE(SavedKeys::ExistingLevel.Has());
  }
  fs::remove_all(data);
}

}  // namespace
}  // namespace sprint::test
