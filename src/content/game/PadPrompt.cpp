/*
 * Shows a pad button badge near a hint label, checking the hint and the last input device anew
 * each frame instead of listening for changes.
 */
#include "content/game/PadPrompt.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace sprint {

void PadPrompt::LateUpdate() {
  GameObject* shown = badge.get();
  if (!shown) return;
  const Text* words = hint.get();
  // An empty hint counts as hidden. The comparison with notFor is by exact text, so it must be
  // given in the same language as the hint.
  bool wanted = words && words->gameObject().activeInHierarchy() && !words->text().empty() &&
                words->text() != notFor && Input::lastDevice() == InputDevice::Pad;
  // Switches only on a change, not every frame.
  if (shown->activeSelf() != wanted) shown->SetActive(wanted);
}

PadPrompt* BuildPadPrompt(GameObject* parent, Text* hint, std::string notFor) {
  using ui::Anchors;
  GameObject* holder = ui::Object("PadPrompt", parent, Anchors::At({0.5f, 0}, {88, 88}, {0, 450}));
  Image* badge = ui::Panel(holder, Anchors::Fill(), ui::Palette::Go, 44);
  badge->raycastTarget = false;
  badge->gameObject().SetName("PadButtonA");
  Text* letter = ui::Label(badge, "A", 58, Anchors::Fill(), Color::white(), true);
  letter->raycastTarget = false;
  // The component sits on the holder and toggles only the badge, so hiding the badge leaves the
  // object that does the checking active.
  auto* prompt = holder->AddComponent<PadPrompt>();
  prompt->hint = hint;
  prompt->notFor = std::move(notFor);
  prompt->badge = &badge->gameObject();
  badge->gameObject().SetActive(false);
  return prompt;
}

}  // namespace sprint
