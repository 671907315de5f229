/*
 * Feeds reward table text to ReadRewardTable and checks both outcomes: a filled table, or no table
 * and a problem that names the file and the line. One test holds the file in the resources against
 * a default-made RewardTable, so a value changed in just one of the two fails here. The others use
 * the kGood text or edited copies of it, so its layout is part of what they check.
 */
#include "menus/RewardTable.h"

#include <gtest/gtest.h>

#include <string>

#include "TestEngine.h"
#include "platform/data/Resources.h"

namespace sprint::test {
namespace {

const std::string kGood = R"({
  "format": 1,
  "dailyCoins": [1, 2, 3, 4, 5, 6],
  "dailyCoinsWithoutSkin": 70,
  "welcomeBonus": [30, 20],
  "wheelPrizes": [
    {"weight": 1, "from": 10, "to": 170, "coins": 5},
    {"weight": 3, "from": 190, "to": 350, "coins": 9, "skin": true}
  ],
  "wheelBorders": [0, 180]
})";

TEST(RewardTableTest, TheShippedFileReadsAsTheBuiltInTable) {
  Engine engine(QuietConfig());
  auto text = Resources::LoadText(RewardTable::kFile);
  ASSERT_TRUE(text);
  ContentProblems problems;
  auto table = ReadRewardTable(*text, problems);
  ASSERT_TRUE(table) << (problems.empty() ? "" : problems[0].Text());
  RewardTable builtIn;
  EXPECT_EQ(table->dailyCoins, builtIn.dailyCoins);
  EXPECT_EQ(table->dailyCoinsWithoutSkin, builtIn.dailyCoinsWithoutSkin);
  EXPECT_EQ(table->welcomeBonus, builtIn.welcomeBonus);
  // The loop below indexes both lists by the built-in count, so a length mismatch has to end the
  // test first.
  ASSERT_EQ(table->wheel.prizes.size(), builtIn.wheel.prizes.size());
  for (size_t i = 0; i < builtIn.wheel.prizes.size(); ++i) {
    const WheelPrize &a = table->wheel.prizes[i], &b = builtIn.wheel.prizes[i];
    EXPECT_EQ(a.weight, b.weight);
    EXPECT_EQ(a.fromAngle, b.fromAngle);
    EXPECT_EQ(a.toAngle, b.toAngle);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.isSkin, b.isSkin);
  }
  EXPECT_EQ(table->wheel.triggerAngles, builtIn.wheel.triggerAngles);
}

TEST(RewardTableTest, AGoodFileGivesItsValues) {
  ContentProblems problems;
  auto table = ReadRewardTable(kGood, problems);
  ASSERT_TRUE(table);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(table->dailyCoins, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(table->dailyCoinsWithoutSkin, 70);
  // The weights of the two prizes, 1 + 3.
  EXPECT_EQ(table->wheel.TotalWeight(), 4);
  EXPECT_TRUE(table->wheel.prizes[1].isSkin);
  EXPECT_EQ(table->welcomeBonus, (std::vector<int>{30, 20}));
  // The welcome bonus may be left out: then no race pays one.
  std::string without = kGood;
  // 28 characters are the whole line: two spaces, 25 of text and the newline. The comma goes with
  // it, so what is left is still valid JSON.
  without.erase(without.find("  \"welcomeBonus\": [30, 20],\n"), 28);
  auto plain = ReadRewardTable(without, problems);
  ASSERT_TRUE(plain) << (problems.empty() ? "" : problems[0].Text());
  EXPECT_TRUE(plain->welcomeBonus.empty());
}

// Each broken file is refused with a problem on the line of what is wrong.
TEST(RewardTableTest, BrokenFilesAreRefusedWithTheLineOfTheProblem) {
  struct Case {
    const char* name;
    std::string from, to;  // kGood with this text replaced
    int line;
  };
  const Case cases[] = {
      {"not JSON", "\"format\": 1,", "\"format\": 1", 3},
      {"no format", "\"format\": 1", "\"format\": 2", 2},
      {"five days", "[1, 2, 3, 4, 5, 6]", "[1, 2, 3, 4, 5]", 3},
      {"a day of nothing", "[1, 2, 3, 4, 5, 6]", "[1, 2, 0, 4, 5, 6]", 3},
      {"coins as text", "\"dailyCoinsWithoutSkin\": 70", "\"dailyCoinsWithoutSkin\": \"70\"", 4},
      {"negative weight", "\"weight\": 1,", "\"weight\": -1,", 7},
      {"backwards arc", "\"from\": 10, \"to\": 170", "\"from\": 170, \"to\": 10", 7},
      {"arc over a border", "\"to\": 170", "\"to\": 200", 7},
      {"angle past 359", "\"to\": 350", "\"to\": 400", 8},
      {"skin as a number", "\"skin\": true", "\"skin\": 1", 8},
      {"borders going down", "[0, 180]", "[180, 0]", 10},
      {"one border", "[0, 180]", "[0]", 10},
      {"no weights", "\"weight\": 3,", "\"weight\": 0,", 6},
      {"a negative welcome", "[30, 20]", "[30, -20]", 5},
      {"welcome as text", "[30, 20]", "\"30\"", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kGood;
    size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, c.from.size(), c.to);
    if (std::string(c.name) == "no weights") {
      size_t first = text.find("\"weight\": 1,");
      text.replace(first, 12, "\"weight\": 0,");
    }
    ContentProblems problems;
    EXPECT_FALSE(ReadRewardTable(text, problems));
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0].file, RewardTable::kFile);
    EXPECT_EQ(problems[0].line, c.line) << problems[0].Text();
  }
}

}  // namespace
}  // namespace sprint::test
