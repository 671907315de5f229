// The tunings files: the shipped ones hold exactly the built-in values (so races, replays and
// screenshots stay as they were), a file the game cannot use is reported with its line and gives
// its built-in values, and each engine reads its own resources.
#include "tuning/Tunings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestEngine.h"
#include "platform/data/Resources.h"

namespace fs = std::filesystem;

namespace sprint::test {
namespace {

// Turns problems into their printed lines, so one comparison covers file, line number, wording and
// order, and a failure shows readable text.
std::vector<std::string> Texts(const ContentProblems& problems) {
  std::vector<std::string> lines;
  for (const ContentProblem& p : problems) lines.push_back(p.Text());
  return lines;
}

// Gives each test a private copy of the shipped tunings in a temporary folder named after the
// process. A test then spoils one file while the others stay valid, so the problems reported come
// from that file alone.
class TuningFolder : public ::testing::Test {
 protected:
  TuningFolder() {
    root = fs::temp_directory_path() / ("tunings-test-" + std::to_string(::getpid()));
    // Leftovers must go first: a plain copy fails on a file that already exists.
    fs::remove_all(root);
    // The copy below makes the Tuning folder itself but not its parent.
    fs::create_directories(root);
    fs::copy(fs::path(ResourceStore::DefaultRoot()) / "Tuning", root / "Tuning");
  }
  ~TuningFolder() override { fs::remove_all(root); }
  void Write(const std::string& file, const std::string& text) {
    // Replaces the whole file. The stream is a temporary, closed at the end of the statement, so
    // the text is on disk before anything reads it.
    std::ofstream(root / "Tuning" / file) << text;
  }
  fs::path root;
};

TEST(TuningsTest, ShippedFilesHoldExactlyTheBuiltInValues) {
  ContentProblems problems;
  const Tunings read = Tunings::Read(ResourceStore(ResourceStore::DefaultRoot()), problems);
  EXPECT_EQ(Texts(problems), std::vector<std::string>{});
  const Tunings builtIn;
  // Exact comparisons: a float read from the file must be the very value the code had.
  EXPECT_EQ(read.racers.runSpeed, builtIn.racers.runSpeed);
  EXPECT_EQ(read.racers.pushedExtraSpeed, builtIn.racers.pushedExtraSpeed);
  EXPECT_EQ(read.racers.pushedSeconds, builtIn.racers.pushedSeconds);
  // Pinned to a number, so changing the file and the built-in value together still fails here.
  EXPECT_EQ(read.racers.jumpSeconds, 0.8f);
  EXPECT_EQ(read.watcher.counting, builtIn.watcher.counting);
  EXPECT_EQ(read.watcher.groupCounting, builtIn.watcher.groupCounting);
  EXPECT_EQ(read.skins.startingSkinPrice, builtIn.skins.startingSkinPrice);
  EXPECT_EQ(read.skins.priceStep, builtIn.skins.priceStep);
  EXPECT_EQ(read.coins.coinValue, builtIn.coins.coinValue);
  EXPECT_EQ(read.coins.placeBonus, builtIn.coins.placeBonus);
  // The names are drawn by index, so their number and order are what races depend on.
  ASSERT_EQ(read.racerNames.names.size(), 221u);
  EXPECT_EQ(read.racerNames.names.front(), "Mia");
  // An entry far down the list, in non-Latin script, shows both that the order holds and that
  // UTF-8 text arrives unharmed.
  EXPECT_EQ(read.racerNames.names[191], "ハルト");
  EXPECT_EQ(read.racerNames.names.back(), "Max2");
}

// Places count from 1: with {9, 4}, place 1 earns 9, place 2 earns 4, and place 5, past the end of
// the list, earns 4 again.
TEST(TuningsTest, PlaceBonusCountsTheLastEntryForEveryLaterPlace) {
  CoinTuning coins;
  coins.placeBonus = {9, 4};
  EXPECT_EQ(coins.PlaceBonus(1), 9);
  EXPECT_EQ(coins.PlaceBonus(2), 4);
  EXPECT_EQ(coins.PlaceBonus(5), 4);
  EXPECT_EQ(coins.PlaceBonus(0), 4);  // a place not known counts as any other
}

// One row of the table below: the test's name, the file to replace in the Tuning folder, its new
// text, and the problems expected, in order.
struct BadFile {
  const char* name;
  const char* file;
  const char* text;
  std::vector<std::string> problems;
};

// Uses WithParamInterface because the folder fixture already derives from Test; TestWithParam
// would bring in a second Test base.
class BadTuningFile : public TuningFolder, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTuningFile, IsReportedOnItsLineAndGivesTheBuiltInValues) {
  Write(GetParam().file, GetParam().text);
  ContentProblems problems;
  const Tunings read = Tunings::Read(ResourceStore(root.string()), problems);
  EXPECT_EQ(Texts(problems), GetParam().problems);
  const Tunings builtIn;
  // One bad key rejects its whole file. In RacerKeyMissing the file holds a valid runSpeed of 6,
  // yet the built-in 5 must come back because jumpSeconds is absent.
  EXPECT_EQ(read.racers.runSpeed, builtIn.racers.runSpeed);
  EXPECT_EQ(read.watcher.counting, builtIn.watcher.counting);
  EXPECT_EQ(read.watcher.groupCounting, builtIn.watcher.groupCounting);
  EXPECT_EQ(read.coins.placeBonus, builtIn.coins.placeBonus);
  EXPECT_EQ(read.coins.coinValue, builtIn.coins.coinValue);
  EXPECT_EQ(read.skins.startingSkinPrice, builtIn.skins.startingSkinPrice);
}

const BadFile kBadFiles[] = {
    {"RacerValueOfTheWrongKindAndOutOfRange",
     "Racers.json",
     "{\"format\": 1,\n\"runSpeed\": \"fast\",\n\"pushedExtraSpeed\": 2, \"pushedSeconds\": 1,\n"
     "\"jumpSeconds\": 0}",
     {"Tuning/Racers.json:2: \"runSpeed\" must be a number from 0.1 to 50",
      "Tuning/Racers.json:4: \"jumpSeconds\" must be a number from 0.05 to 10"}},
    {"RacerKeyMissing",
     "Racers.json",
     R"({"format": 1, "runSpeed": 6, "pushedExtraSpeed": 2, "pushedSeconds": 1})",
     {"Tuning/Racers.json:1: \"jumpSeconds\" must be a number from 0.05 to 10"}},
    {"CutShort",
     "Watcher.json",
     "{\"format\": 1,\n\"countingSeconds\": {\"slow\": 2",
     {"Tuning/Watcher.json:2: not valid JSON: syntax error while parsing object - unexpected end "
      "of input; expected '}'"}},
    {"OtherFormat", "Skins.json", R"({"format": 2})", {"Tuning/Skins.json:1: needs \"format\": 1"}},
    {"GroupOfABadNameAndPacesOutOfRange",
     "Watcher.json",
     "{\"format\": 1, \"countingSeconds\": {\"slow\": 3, \"normal\": 1, \"fast\": 0.5},\n"
     "\"groupCountingSeconds\": {\n\"slower counter\": {},\n"
     "\"quick\": {\"slow\": 1, \"normal\": 1, \"fast\": 0}}}",
     // Keys in name order: "quick" first.
     {"Tuning/Watcher.json:4: \"fast\" must be a number from 0.05 to 30",
      "Tuning/Watcher.json:3: a group's name is 1 to 64 letters, digits, '_' or '-'"}},
    {"NegativePrice",
     "Skins.json",
     "{\"format\": 1, \"startingSkinPrice\": -5,\n\"priceStep\": 500}",
     {"Tuning/Skins.json:1: \"startingSkinPrice\" must be a whole number from 1 to 1000000"}},
    {"PlaceBonusEmptyAndCoinValueMissing",
     "Coins.json",
     "{\"format\": 1,\n\"placeBonus\": []}",
     {"Tuning/Coins.json:1: \"coinValue\" must be a whole number from 0 to 1000",
      "Tuning/Coins.json:2: needs \"placeBonus\": a list of 1 to 8"}},
    {"NamesBlankTooLongOrNoText",
     "RacerNames.json",
     "{\"format\": 1, \"names\": [\"Mia\", \"Leo\",\n\"  \",\n"
     "\"Seventeen_letters\", 7, \"Zoe\"]}",
     {"Tuning/RacerNames.json:2: a name is a text of 1 to 16 characters, not only spaces",
      "Tuning/RacerNames.json:3: a name is a text of 1 to 16 characters, not only spaces",
      "Tuning/RacerNames.json:3: a name is a text of 1 to 16 characters, not only spaces"}},
    {"TooFewNames",
     "RacerNames.json",
     R"({"format": 1, "names": ["Mia", "Leo"]})",
     {"Tuning/RacerNames.json:1: needs \"names\": a list of 4 to 1000"}},
};

INSTANTIATE_TEST_SUITE_P(Tunings, BadTuningFile, ::testing::ValuesIn(kBadFiles),
                         [](const ::testing::TestParamInfo<BadFile>& file) {
                           // Names each case after its row instead of its index, so a failure says
                           // which file was bad. GoogleTest accepts only letters, digits and
                           // underscores here.
                           return std::string(file.param.name);
                         });

TEST_F(TuningFolder, AnUnknownKeyIsReportedAndTheFileStillCounts) {
  Write("Coins.json", "{\"format\": 1,\n\"coinValu\": 3, \"coinValue\": 2, \"placeBonus\": [7]}");
  ContentProblems problems;
  const Tunings read = Tunings::Read(ResourceStore(root.string()), problems);
  EXPECT_EQ(Texts(problems), std::vector<std::string>{"Tuning/Coins.json:2: unknown key "
                                                      "\"coinValu\" (the game ignores it)"});
  // The value comes from the correctly spelt key, not the 3 beside the misspelt one. An unknown
  // key, unlike a missing one, does not send the file back to its built-in values.
  EXPECT_EQ(read.coins.coinValue, 2);
  EXPECT_EQ(read.coins.PlaceBonus(3), 7);
}

TEST_F(TuningFolder, EachEngineReadsItsOwnFilesOnceAndLogsWhatItCannotUse) {
  // A complete, valid file, so the missing Watcher.json is the one thing to report. Its speed of
  // 7.5 differs from the shipped 5, which shows whose files were read.
  Write(
      "Racers.json",
      R"({"format": 1, "runSpeed": 7.5, "pushedExtraSpeed": 2, "pushedSeconds": 1, "jumpSeconds": 1})");
  fs::remove(root / "Tuning/Watcher.json");
  {
    // The inner block ends this engine before the next one starts; the reference to its tunings is
    // used only inside.
    EngineConfig config = QuietConfig();
    config.resourceDir = root.string();
    Engine engine(config);
    const Tunings& tunings = Tunings::Current();
    EXPECT_EQ(tunings.racers.runSpeed, 7.5f);
    // A missing file gives built-in values too, and leaves the racers' file in force.
    EXPECT_EQ(tunings.watcher.counting, CountingSeconds{});
    EXPECT_TRUE(engine.log().Contains("Tuning/Watcher.json:1: is missing"));
    EXPECT_EQ(&Tunings::Current(), &tunings);  // read once
    // Counted after the second call to Current(): reading the files again would have logged the
    // missing one twice.
    EXPECT_EQ(engine.log().Count(LogLevel::Error), 1u);
  }
  Engine other(QuietConfig());  // the shipped files
  // Back to 5, so nothing read by the first engine carries over into the next.
  EXPECT_EQ(Tunings::Current().racers.runSpeed, 5.f);
}

}  // namespace
}  // namespace sprint::test
