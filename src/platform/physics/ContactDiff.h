#pragma once
// Which collider pairs started or stopped touching between two physics steps.
#include <compare>
#include <cstdint>
#include <vector>

namespace sprint {

// Two colliders by object id, smaller id first, so a pair has one spelling.
struct ContactPair {
  uint64_t first = 0;
  uint64_t second = 0;
  static ContactPair Of(uint64_t a, uint64_t b) {
    return a < b ? ContactPair{a, b} : ContactPair{b, a};
  }
  auto operator<=>(const ContactPair&) const = default;
};

struct ContactDiff {
  std::vector<ContactPair> entered;  // touching now, not before
  std::vector<ContactPair> exited;   // touching before, not now
};

// Both lists sorted and without repeats (as the world keeps them); the results are sorted too.
ContactDiff DiffContactPairs(const std::vector<ContactPair>& previous,
                             const std::vector<ContactPair>& current);

}  // namespace sprint
