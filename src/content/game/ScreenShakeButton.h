#pragma once
// The screen-shake switch of the menu's settings and of the race's pause panel: a button that
// the setting colours and labels ("On" / "Off") by its state.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/UiBuilder.h"

namespace sprint {

struct ScreenShakeSwitch;

// Makes the button on `row` and hands it to the setting, which shows itself on it from then on.
Button* ScreenShakeButton(GameObject* row, const ui::Anchors& anchors,
                          std::function<void()> onClick, ScreenShakeSwitch& setting);
// The switch's words in the language in use: off, on.
std::vector<std::string> ScreenShakeWords();

}  // namespace sprint
