/*
 * Localise stores a string-table id in a component added to the label's object, and that
 * component's Awake looks the text up and writes it.
 */
#include "content/game/LocalisedLabel.h"

#include "language/LanguageScript.h"
#include "platform/Contract.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace sprint {

void LocalisedLabel::Awake() {
  if (Text* label = GetComponent<Text>()) label->SetText(LanguageScript::get_string(reference));
}

void Localise(Text* label, int reference) {
  SPOTLIGHT_EXPECT(label, "the label to localise was built");
  // The id is set after AddComponent returns, so Awake has to come later to find it.
  label->gameObject().AddComponent<LocalisedLabel>()->reference = reference;
}

}  // namespace sprint
