/*
 * Finds the pairs that began or stopped touching with two set differences, one in each direction:
 * previous {A, B} and current {B, C} give entered {C} and exited {A}.
 */
#include "platform/physics/ContactDiff.h"

#include <algorithm>
#include <iterator>

namespace sprint {

ContactDiff DiffContactPairs(const std::vector<ContactPair>& previous,
                             const std::vector<ContactPair>& current) {
  ContactDiff diff;
  std::set_difference(current.begin(), current.end(), previous.begin(), previous.end(),
                      std::back_inserter(diff.entered));
  std::set_difference(previous.begin(), previous.end(), current.begin(), current.end(),
                      std::back_inserter(diff.exited));
  return diff;
}

}  // namespace sprint
