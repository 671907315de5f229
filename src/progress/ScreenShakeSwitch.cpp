#include "progress/ScreenShakeSwitch.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progress/SavedKeys.h"

namespace sprint {

void ScreenShakeSwitch::Load() {
  on = SavedKeys::ScreenShake.Get() == 1;
  Show();
}

void ScreenShakeSwitch::Toggle() {
  on = !on;
  SavedKeys::ScreenShake.Set(on ? 1 : 0);
  SavedKeys::Save();
  Show();
}

void ScreenShakeSwitch::Show() const {
  if (button && sprites.size() >= 2) {
    // The whole switch takes the state's colour: a gradient keeps its foot in it too.
    Color c = sprites[on ? 1 : 0];
    button->color = c;
    button->gradientBottom = {c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, c.a};
  }
  if (label && words.size() >= 2) label->SetText(words[on ? 1 : 0]);
}

}  // namespace sprint
