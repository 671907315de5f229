#pragma once
// A text that shows a message with its "ShowUp" animation when told to.
#include <string>

#include "platform/scene/Component.h"

namespace sprint {

class Animator;
class Text;

class InformationText : public Behaviour {
 public:
  Ref<Animator> ownAnimator;  // taken from its own object when created
  Ref<Text> text;             // taken from its own object when created
  bool shoulDisplay = true;   // messages show while it is true

  void Awake() override;
  void DisplayInformation(const std::string& message);
};

}  // namespace sprint
