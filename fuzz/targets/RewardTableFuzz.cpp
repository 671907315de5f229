// The reward table (Rewards/Rewards.json): any text gives a table or problems on lines of the
// file; a table that comes out pays within its bounds, and every draw of the wheel lands on a
// prize whose arc is on the wheel.
#include <string_view>

#include "FuzzTargets.h"
#include "menus/RewardTable.h"

namespace sprint::fuzz {

int FuzzRewardTable(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ContentProblems problems;
  std::optional<RewardTable> table = ReadRewardTable(text, problems);
  Expect(table || !problems.empty(), "a refused file says why");
  ExpectLinesIn(problems, text);
  if (!table) return 0;
  Expect(table->dailyCoins.size() == RewardTable::kCoinDays, "a day's coins for every coin day");
  for (int coins : table->dailyCoins) Expect(coins >= 1 && coins <= 1'000'000, "daily coins");
  const WheelPrizeTable& wheel = table->wheel;
  Expect(!wheel.prizes.empty() && wheel.TotalWeight() > 0, "a wheel with something to draw");
  for (const WheelPrize& prize : wheel.prizes)
    Expect(prize.weight >= 0 && prize.coins >= 0 && prize.fromAngle >= 0 &&
               prize.fromAngle <= prize.toAngle && prize.toAngle < 360,
           "prizes within the wheel");
  const int total = wheel.TotalWeight();
  for (int r : {0, total / 2, total - 1}) {
    const int prize = wheel.PrizeOfDraw(r);
    Expect(prize >= 0 && static_cast<size_t>(prize) < wheel.prizes.size() &&
               wheel.prizes[static_cast<size_t>(prize)].weight > 0,
           "every draw names a prize that can be drawn");
  }
  return 0;
}

}  // namespace sprint::fuzz
