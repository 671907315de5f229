#pragma once
// The AI racers' display names: 221 entries of 1 to 10 characters (first names, nicknames and
// gamer tags, in Latin, Cyrillic, Japanese, Chinese and Korean letters), in a fixed order; an
// entry is chosen by its index. One name is in the table twice.
#include <vector>

namespace sprint {

const std::vector<const char*>& RacerNames();

}  // namespace sprint
