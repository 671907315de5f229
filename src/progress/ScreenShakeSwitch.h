#pragma once
// The screen-shake setting ("ScreenShake", 1 = on, which also lets the pad and the phone rumble)
// and the switch that shows it in the menu's settings and in the race's pause panel: its colour
// and its word both tell the state, so it reads without colour.
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/scene/Object.h"

namespace sprint {

class Image;
class Text;

struct ScreenShakeSwitch {
  bool on = true;
  Ref<Image> button;
  std::vector<Color> sprites;  // the switch's colour: 0 off, 1 on
  Ref<Text> label;
  std::vector<std::string> words{"Off", "On"};  // the label's word: 0 off, 1 on

  // Reads the saved setting and shows it.
  void Load();
  // Flips the setting, saves it at once and shows it.
  void Toggle();
  void Show() const;
};

}  // namespace sprint
