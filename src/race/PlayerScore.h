#pragma once
// A racer that has not finished, with the distance it has run: ranks the rest of the field at
// the end of a race, longest distance first.
namespace sprint {

class Character;

struct PlayerScore {
  Character* characterScript = nullptr;
  float distance = 0;

  // Positive when this one ran further, negative when less, 0 on a tie; 1 against none.
  int CompareTo(const PlayerScore* other) const {
    if (!other) return 1;
    return distance > other->distance ? 1 : (distance < other->distance ? -1 : 0);
  }
};

}  // namespace sprint
