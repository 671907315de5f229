// The balance lab's targets: the shipped file reads, and a bad one says what is wrong where.
#include "level/BalanceTargets.h"

#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "platform/data/Resources.h"

namespace sprint::test {
namespace {

TEST(BalanceTargetsTest, TheShippedTargetsReadAndCoverTheLevelsInOrder) {
  Engine engine(QuietConfig());
  auto text = Resources::LoadText(BalanceTargets::kFile);
  ASSERT_TRUE(text);
  ContentProblems problems;
  auto targets = ReadBalanceTargets(*text, problems);
  ASSERT_TRUE(targets) << (problems.empty() ? "" : problems[0].Text());
  // The message after << is evaluated only when the check fails, so problems[0] is not touched
  // while the list is empty.
  EXPECT_TRUE(problems.empty()) << problems[0].Text();
  ASSERT_FALSE(targets->bands.empty());
  // The bands have to begin at level 1 and reach at least level 30. Only the two ends are looked
  // at here.
  EXPECT_EQ(targets->bands.front().firstLevel, 1);
  EXPECT_GE(targets->bands.back().lastLevel, 30);
}

TEST(BalanceTargetsTest, ABadFileSaysWhatIsWrongAndWhere) {
  const std::string head = "{\"format\": 1,\n\"bands\": [\n";
  const std::string good = R"({"levels": [1, 3], "knockouts": [0, 2], "raceTime": [20, 60]})";
  struct Case {
    const char* what;
    std::string text;
    // Searched for anywhere in the problem's text, so a case may leave out the file and line and
    // give the message alone.
    const char* problem;  // the first problem, with its line
  };
  // Band limits are inclusive: [1, 3] followed by [3, 9] overlaps because level 3 would belong to
  // both. In the race time case 900 is over the highest accepted value, 600.
  const Case cases[] = {
      {"no bands", "{\"format\": 1}", "Balance/targets.json:1: needs \"bands\""},
      {"a band upside down",
       head + R"({"levels": [5, 2], "knockouts": [0, 2], "raceTime": [20, 60]}]})",
       "Balance/targets.json:3: \"levels\" must be [low, high]"},
      {"bands that overlap",
       head + good + ",\n" + R"({"levels": [3, 9], "knockouts": [0, 2], "raceTime": [20, 60]}]})",
       "Balance/targets.json:4: bands come in level order without overlapping: level 3"},
      {"a time past a race's limit",
       head + R"({"levels": [1, 3], "knockouts": [0, 2], "raceTime": [20, 900]}]})",
       "\"raceTime\" must be [low, high]: two numbers from 0 to 600"},
      {"a share over one",
       head +
           R"({"levels": [1, 3], "knockouts": [0, 2], "raceTime": [20, 60], "finishRate": 95}]})",
       "\"finishRate\" must be a number from 0 to 1"},
      {"a typo", head + good + "],\n\"sectionFacter\": 3}",
       "Balance/targets.json:4: unknown key \"sectionFacter\""},
      {"an unknown pilot", head + good + "],\n\"pilot\": \"robot\"}",
       "\"pilot\" is \"careful\", \"human\" or \"reckless\""},
      {"a skin range without races", head + good + "],\n\"racesPerSkin\": [{\"skins\": [1, 3]}]}",
       "\"races\" must be [low, high]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContentProblems problems;
    auto targets = ReadBalanceTargets(c.text, problems);
    // Has to stop the test on an empty list, as the next line reads the first problem.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].Text().find(c.problem), std::string::npos) << problems[0].Text();
  }
  ContentProblems none;
  // The smallest good file: one band and no optional key. The pilot is not named in it, so "human"
  // below is the reader's default.
  auto targets = ReadBalanceTargets(head + good + "]}", none);
  ASSERT_TRUE(targets);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(targets->pilot, "human");
  EXPECT_EQ(targets->bands[0].lastLevel, 3);
  EXPECT_EQ(targets->bands[0].raceTimeMax, 60);
}

}  // namespace
}  // namespace sprint::test
