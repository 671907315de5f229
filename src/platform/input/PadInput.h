#pragma once
// A game controller's buttons and axes, independent of the window system (the layout of the
// common console pad: A at the bottom of the four face buttons, B at the right).
#include <optional>
#include <string_view>

namespace sprint {

enum class PadButton : int {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

// Sticks run from -1 (left, up) to 1 (right, down); triggers from 0 (let go) to 1.
enum class PadAxis : int { LeftX, LeftY, LeftTrigger, RightTrigger, Count };

// Lower-case names for scripts ("a", "start", "dpadleft", "leftx", "righttrigger").
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::optional<PadAxis> PadAxisFromName(std::string_view name);

}  // namespace sprint
