#pragma once
// The race's progress bar shows every racer between the start and the finish line: a small dot
// for each AI racer and, above them and larger, the player's own marker with the player's place
// in it ("#2"). The place counts the racers over the line and those with less course left to
// run; on a tie the player leads (as in the ranking at the race end).
#include <vector>

#include "platform/scene/Component.h"

namespace sprint {

class GameManager;
class RectTransform;
class Text;

class RaceProgressBar : public Behaviour {
 public:
  Ref<GameManager> game;                    // the racers, the finish line, the course length
  Ref<RectTransform> track;                 // the bar: the markers ride along its width
  std::vector<Ref<RectTransform>> markers;  // index = racer id; 0 is the player's
  Ref<Text> placeText;                      // in the player's marker

  void Update() override;

  struct Runner {
    float remaining = 0;  // m of course left to the line
    bool finished = false;
    bool racing = true;  // false: not in this race (the tutorial's missing racers)
  };
  // The place of the player (index 0): 1 + the racers ahead of it.
  static int PlaceOf(const std::vector<Runner>& runners);
  // How much of a course of `total` m is run with `remaining` m left, from 0 to 1.
  static float Fraction(float remaining, float total);
};

}  // namespace sprint
