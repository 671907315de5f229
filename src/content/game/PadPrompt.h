#pragma once
// The game pad's run button beside the run hint while a pad is what the player touched last: a
// round green "A" over "Hold to run!". Touch or the keyboard hides it again; it follows the hint
// (hidden while the hint is), whatever the hint's words in the language in use.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace sprint {

class GameObject;
class Text;

class PadPrompt : public Component {
 public:
  Ref<Text> hint;
  Ref<GameObject> badge;
  std::string notFor;  // the hint's words that are not about running (hidden then)
  void LateUpdate() override;
};

// The badge above `hint`, under `parent`; hidden while the hint reads `notFor`.
PadPrompt* BuildPadPrompt(GameObject* parent, Text* hint, std::string notFor);

}  // namespace sprint
