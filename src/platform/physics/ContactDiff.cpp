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

void NormaliseContactPairs(std::vector<ContactPair>& pairs) {
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
}

}  // namespace sprint
