/*
 * Derives a group's labels from its first level.
 */
#include "progress/LevelGroup.h"

#include <algorithm>

namespace sprint {

LevelGroupLabels LevelGroupLabelsFor(int level, bool bonus) {
  int group = (std::max(level, 1) + 2) / 3;  // 1 for levels 1-3, 2 for 4-6...
  // After levels 1-3 the saved level is already 4, so group 2 steps back to 1.
  if (bonus) group = std::max(group - 1, 1);
  const int first = 3 * group - 2;
  return {std::to_string(first),
          {std::to_string(first + 1), std::to_string(first + 2), "\xE2\x98\x85"},
          std::to_string(first + 3)};
}

}  // namespace sprint
