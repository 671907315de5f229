/*
 * Holds the built-in prizes and turns a random number into a prize by weight, then into an angle
 * within its arc.
 */
#include "menus/WheelPrize.h"

#include <algorithm>

#include "platform/math/Random.h"

namespace sprint {

WheelPrizeTable WheelPrizeTable::Default() {
  WheelPrizeTable table;
  table.prizes = {{7, 0, 33, 50, false},
                  {6, 148, 210, 50, false},
                  {4, 57, 120, 100, false},
                  {3, 237, 302, 1000, true}};
  table.triggerAngles = {45, 135, 225, 315};
  return table;
}

int WheelPrizeTable::TotalWeight() const {
  int total = 0;
  for (const WheelPrize& prize : prizes) total += prize.weight;
  return total;
}

int WheelPrizeTable::PrizeOfDraw(int r) const {
  for (size_t i = 0; i < prizes.size(); ++i) {
    // The default weights 7, 6, 4, 3 total 20: a draw of 8 fails 8 < 7, becomes 1, and 1 < 6 picks
    // index 1.
    if (r < prizes[i].weight) return static_cast<int>(i);
    r -= prizes[i].weight;
  }
  return prizes.empty() ? -1 : static_cast<int>(prizes.size()) - 1;
}

WheelDraw WheelPrizeTable::Draw() const {
  if (prizes.empty()) return {};
  // The minimum of 1 keeps the range from being empty when the weights total zero; the draw is
  // then 0 and falls through to the last prize.
  int prize = PrizeOfDraw(Random::Range(0, std::max(1, TotalWeight())));
  const WheelPrize& drawn = prizes[static_cast<size_t>(prize)];
  return {prize, Random::Range(drawn.fromAngle, drawn.toAngle)};
}

}  // namespace sprint
