#include "race/RaceRewards.h"

#include <algorithm>
#include <cstdint>

#include "coins/CoinGenerator.h"
#include "coins/CoinPanel.h"
#include "progress/SavedKeys.h"

namespace sprint {

int RaceRewards::RankBonus(int place) {
  switch (place) {
    case 1:
      return 20;
    case 2:
      return 10;
    case 3:
      return 5;
    case 4:
      return 2;
    default:
      return 1;
  }
}

void RaceRewards::PayCoins(bool placeBonus, int place) {
  placeBonusPaid = placeBonus ? RankBonus(place) : 0;
  // A newcomer's first races pay a welcome bonus, so the first skin comes within a few races
  // even when the AI racers ahead take the coins of the course.
  const int paidBefore = std::max(SavedKeys::RacesPaid.Get(), 0);
  welcomeBonusPaid =
      static_cast<size_t>(paidBefore) < welcomeBonus.size() ? welcomeBonus[paidBefore] : 0;
  if (paidBefore < kRacesPaidCap) SavedKeys::RacesPaid.Set(paidBefore + 1);
  coinAmountForLevel += placeBonusPaid + welcomeBonusPaid;
  currentCoinAmount =
      SavedKeys::Coins.Bounded(static_cast<int64_t>(currentCoinAmount) + coinAmountForLevel);
  SavedKeys::Coins.Set(currentCoinAmount);
  SavedKeys::Save();
}

int RaceRewards::PayTripleReward() {
  tripleRewardGranted = true;
  const int paid = coinAmountForLevel;  // already banked once
  currentCoinAmount =
      SavedKeys::Coins.Bounded(static_cast<int64_t>(currentCoinAmount) + 2 * int64_t{paid});
  coinAmountForLevel = 3 * paid;
  SavedKeys::Coins.Set(currentCoinAmount);
  SavedKeys::Save();
  return 2 * paid;
}

void RaceRewards::AddToCoinCounter(int amount) {
  if (coinPanel) coinPanel->AddMoney(amount);
}

void RaceRewards::StartCoinShower() {
  if (coinGenerator) coinGenerator->GenerateCoins();
}

}  // namespace sprint
