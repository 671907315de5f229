#pragma once
// What one race pays: the coins the player's racer takes on the course, the bonuses of the end
// screen (the welcome bonus of a player's first races, the place bonus of the "monet_level"
// group), the triple reward, and the player's coin total they go into. Every payment is saved at
// once, so quitting or a crash on the end screen never loses it. GameManager is made of it.
#include <vector>

#include "platform/scene/Object.h"

namespace sprint {

class CoinGenerator;
class CoinPanel;

class RaceRewards {
 public:
  // RacesPaid stops counting here: far past any welcome bonus.
  static constexpr int kRacesPaidCap = 1000;

  // The player's coin total, read from the profile when the race is made.
  int currentCoinAmount = 0;
  // Coins earned in this race: those taken, the bonuses, tripled by the triple reward.
  int coinAmountForLevel = 0;
  // Coins the player's racer took on the course in this race (coinAmountForLevel adds rewards).
  int coinsCollected = 0;
  // Coins added to a player's first races, in order (resources/Rewards/Rewards.json), and what
  // this race's end screen paid of it and of the place bonus.
  std::vector<int> welcomeBonus;
  int welcomeBonusPaid = 0;
  int placeBonusPaid = 0;
  // The triple reward has been paid; it is paid once.
  bool tripleRewardGranted = false;
  // A lost race's level was skipped through a video; it is skipped once.
  bool levelSkipped = false;
  // A skip video watched to the end after the race was lost, before the end screen opened: the
  // end screen skips the level as it opens.
  bool skipEarned = false;
  // The coin counter on screen and the coin shower of the end screen (scene).
  Ref<CoinPanel> coinPanel;
  Ref<CoinGenerator> coinGenerator;

  void AddCoinToPlayer() {
    ++coinAmountForLevel;
    ++coinsCollected;
  }
  // Coins for a place in the "monet_level" group: 20, 10, 5, 2, and 1 for any other place.
  static int RankBonus(int place);

 protected:
  // The end screen's payment: the bonuses on top of the coins taken, into the saved total.
  void PayCoins(bool placeBonus, int place);
  // The triple reward: twice the race's coins more, saved. Returns the coins added.
  int PayTripleReward();
  void AddToCoinCounter(int amount);
  void StartCoinShower();
};

}  // namespace sprint
