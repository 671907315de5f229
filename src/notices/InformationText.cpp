/*
 * Puts each message into the label and then restarts the animation, so a message arriving
 * mid-animation replaces the text and shows from the start.
 */
#include "notices/InformationText.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"

namespace sprint {

void InformationText::Awake() {
  ownAnimator = GetComponent<Animator>();
  text = GetComponent<Text>();
}

void InformationText::DisplayInformation(const std::string& message) {
  if (!shoulDisplay) return;
  if (Text* label = text.get()) label->SetText(message);
  if (Animator* animator = ownAnimator.get()) animator->Play("ShowUp", 0, 0);
}

}  // namespace sprint
