#pragma once
// "ColorPicker": the colour picker on its own, recolouring a round platform with a racer on it
// (as creative mode recolours the ground). A place to try the picker and take screenshots.
namespace sprint {

inline constexpr const char* kColorPickerScene = "ColorPicker";

void BuildColorPickerScene();

}  // namespace sprint
