#pragma once
// Colours of the parts of the timed and projectile obstacles that keep their own look whatever
// the course's palette: wood, stone and steel. The dangerous parts take the shared hazard
// materials (ObstacleAssets.h) instead.
#include "content/obstacles/ObstacleAssets.h"
#include "platform/math/Color.h"

namespace sprint::fixed_colours {

inline constexpr Color kWood = Color::Hex(0xb07a4a);
inline constexpr Color kWoodDark = Color::Hex(0x8a5a33);
inline constexpr Color kStone = Color::Hex(0x9aa0a8);
inline constexpr Color kStoneDark = Color::Hex(0x767c85);
inline constexpr Color kSteel = Color::Hex(kSteelColour);
inline constexpr Color kDarkSteel = Color::Hex(kDarkSteelColour);

}  // namespace sprint::fixed_colours
