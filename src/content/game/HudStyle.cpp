/*
 * Thin wrappers over the shared interface builders that give the game scene's headlines and word
 * buttons one look. A button is built with an empty word and its label is then handed to Localise
 * or OnMenuWake, which fill it in later.
 */
#include "content/game/HudStyle.h"

#include "content/game/LocalisedLabel.h"
#include "content/menu/MenuLanguage.h"
#include "language/RaceWords.h"
#include "platform/Contract.h"
#include "platform/scene/GameObject.h"

namespace sprint {

Text* Headline(GameObject* parent, const std::string& text, float size, const ui::Anchors& anchors,
               Color colour) {
  Text* label = ui::Label(parent, text, size, anchors, colour, true);
  // The outline grows with the letters: a size of 100 gives a width of 7.
  label->outlineWidth = size * 0.07f;
  label->outlineColor = kInkOutline;
  label->wrap = false;
  return label;
}

Button* TextButton(GameObject* parent, int textId, std::function<void()> onClick,
                   const ui::Anchors& anchors, Color colour) {
  Button* button = ui::MakeButton(parent, "", std::move(onClick), anchors, colour);
  Localise(button->GetComponentInChildren<Text>(), textId);
  return button;
}

void LocaliseSkipWord(Text* label) {
  SPOTLIGHT_EXPECT(label, "the label to localise was built");
  label->bestFit = true;
  label->wrap = false;
  // The callback outlives this call, so it holds a Ref and tests it before writing.
  Ref<Text> ref(label);
  OnMenuWake(&label->gameObject(), [ref] {
    if (ref) ref->SetText(RaceWord(RaceWordId::Skip) + " \xE2\x96\xB6");
  });
}

}  // namespace sprint
