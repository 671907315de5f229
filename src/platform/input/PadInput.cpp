/*
 * Looks up pad buttons and axes by their script names in two small constant tables, by exact,
 * case-sensitive comparison. A name in neither table gives an empty optional, so the caller can
 * tell a misspelling from a real control.
 */
#include "platform/input/PadInput.h"

#include <array>
#include <utility>

namespace sprint {

std::optional<PadButton> PadButtonFromName(std::string_view name) {
  // The table size is written out, so adding a thirteenth name needs the 12 raised too.
  static constexpr std::array<std::pair<std::string_view, PadButton>, 12> kNames = {{
      {"a", PadButton::A},
      {"b", PadButton::B},
      {"x", PadButton::X},
      {"y", PadButton::Y},
      {"back", PadButton::Back},
      {"start", PadButton::Start},
      {"leftshoulder", PadButton::LeftShoulder},
      {"rightshoulder", PadButton::RightShoulder},
      {"dpadup", PadButton::DPadUp},
      {"dpaddown", PadButton::DPadDown},
      {"dpadleft", PadButton::DPadLeft},
      {"dpadright", PadButton::DPadRight},
  }};
  for (auto [n, b] : kNames)
    if (n == name) return b;
  return std::nullopt;
}

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, PadAxis>, 4> kNames = {{
      {"leftx", PadAxis::LeftX},
      {"lefty", PadAxis::LeftY},
      {"lefttrigger", PadAxis::LeftTrigger},
      {"righttrigger", PadAxis::RightTrigger},
  }};
  for (auto [n, a] : kNames)
    if (n == name) return a;
  return std::nullopt;
}

}  // namespace sprint
