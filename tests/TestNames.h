#pragma once
// Names for the cases of a parameterised suite, so that a test list reads
// "Levels/LevelAdvanceTest.BonusLevelFollowsEveryThirdLevel/level_3" rather than an index and a
// dump of the case's bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace sprint::test {

// Words as a test name: letters and digits stay, a minus sign before a digit is "minus", and
// every other run of characters becomes one underscore ("3h59 ago" is "3h59_ago").
inline std::string TestName(std::string_view words) {
  std::string name;
  bool gap = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(words[i]);
    if (std::isalnum(c)) {
      if (gap && !name.empty()) name += '_';
      name += static_cast<char>(c);
      gap = false;
    } else if (c == '-' && i + 1 < words.size() &&
               std::isdigit(static_cast<unsigned char>(words[i + 1]))) {
      if (!name.empty()) name += '_';
      name += "minus";
      gap = true;
    } else {
      gap = true;
    }
  }
  return name.empty() ? "none" : name;
}

// The parts, printed one after the other with a space between, as a test name.
template <class... Parts>
std::string CaseName(const Parts&... parts) {
  std::ostringstream words;
  words << std::boolalpha;
  ((words << parts << ' '), ...);
  return TestName(words.str());
}

// A name generator for cases that carry their own `name`.
inline constexpr auto ByCaseName = [](const auto& row) { return TestName(row.param.name); };

}  // namespace sprint::test
