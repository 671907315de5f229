#pragma once
// What the daily gift and the wheel pay, tuned in resources/Rewards/Rewards.json (the format is
// in resources/Rewards/README.md).
#include <optional>
#include <string_view>
#include <vector>

#include "menus/WheelPrize.h"
#include "platform/data/ContentProblem.h"

namespace sprint {

struct RewardTable {
  static constexpr const char* kFile = "Rewards/Rewards.json";
  static constexpr int kCoinDays = 6;  // day 7 is a skin

  std::vector<int> dailyCoins{50, 100, 150, 200, 300, 500};
  int dailyCoinsWithoutSkin = 5000;
  // Coins added to a player's first races at their end screens, race by race (may be empty).
  static constexpr size_t kMaxWelcomeRaces = 20;
  std::vector<int> welcomeBonus{180, 160, 140, 120, 100};
  WheelPrizeTable wheel = WheelPrizeTable::Default();

  // The file's table; the built-in one (with the problems logged) when it cannot be used.
  static RewardTable Load();
};

// Nothing when the text cannot be used; every problem is appended.
std::optional<RewardTable> ReadRewardTable(std::string_view text, ContentProblems& problems);

}  // namespace sprint
