#pragma once
// Levels come in groups of three, each group followed by a bonus level. The bars of the menu and
// the end screen show a group by the levels a player knows: its first level at the left end, the
// second, the third and the bonus level (a star) at the quarters, and the next group's first
// level at the right end; the fill reaches the stop of the level being played.
#include <array>
#include <string>

namespace sprint {

struct LevelGroupLabels {
  std::string first;                 // the left end
  std::array<std::string, 3> stops;  // the quarters: second, third, the bonus star
  std::string next;                  // the right end
};

// The labels for a race at `level` (on the bonus level, `level` is already the next group's first,
// as the saved level is while "BonusLevel" is set).
LevelGroupLabels LevelGroupLabelsFor(int level, bool bonus);

}  // namespace sprint
