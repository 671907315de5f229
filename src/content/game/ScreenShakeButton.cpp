/*
 * Builds the screen-shake button and gives the setting its image, label and state colours, so the
 * setting can repaint it later. The "On" written here is only the starting word.
 */
#include "content/game/ScreenShakeButton.h"

#include "content/menu/MenuLanguage.h"
#include "platform/scene/GameObject.h"
#include "progress/ScreenShakeSwitch.h"

namespace sprint {

Button* ScreenShakeButton(GameObject* row, const ui::Anchors& anchors,
                          std::function<void()> onClick, ScreenShakeSwitch& setting) {
  Button* button = ui::MakeButton(row, "On", std::move(onClick), anchors, ui::Palette::Go);
  setting.button = button->GetComponent<Image>();
  setting.label = button->GetComponentInChildren<Text>();
  // Off comes first, then on, the same order as in ScreenShakeWords; keep the two lists in step.
  setting.sprites = {Color::Hex(0x90a4ae), ui::Palette::Go};
  return button;
}

std::vector<std::string> ScreenShakeWords() {
  return {MenuText(MenuTextId::Off), MenuText(MenuTextId::On)};
}

}  // namespace sprint
