#pragma once
// The prizes of the wheel of chance: how often each is drawn, the arc of wheel angles at which
// the pointer shows it, and what it pays.
#include <vector>

namespace sprint {

struct WheelPrize {
  int weight = 1;       // share of the draws: weight / sum of all weights
  float fromAngle = 0;  // degrees of the wheel's turn, fromAngle <= toAngle, within [0, 360)
  float toAngle = 0;
  int coins = 0;        // coins paid (a skin prize pays these once every skin is owned)
  bool isSkin = false;  // a random skin through the reveal
};

struct WheelDraw {
  int prize = 0;
  float targetAngle = 0;  // where the wheel comes to rest, inside the prize's arc
};

struct WheelPrizeTable {
  std::vector<WheelPrize> prizes;
  // Pointer flicks: the wheel angles of the borders between prizes, increasing (four a turn).
  std::vector<int> triggerAngles;

  // 50 coins (35 %), 50 coins (30 %), 100 coins (20 %) and a skin or 1000 coins (15 %).
  static WheelPrizeTable Default();
  int TotalWeight() const;
  // The prize of a draw r in [0, TotalWeight()): prizes take consecutive runs of draws.
  int PrizeOfDraw(int r) const;
  // A prize and a resting angle drawn from the game's random source.
  WheelDraw Draw() const;
};

}  // namespace sprint
