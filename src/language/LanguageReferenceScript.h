#pragma once
// Fills the text label on its object with a text of the string table when it first becomes
// active, once: later changes of the table do not reach it.
#include "platform/scene/Component.h"

namespace sprint {

class Text;

class LanguageReferenceScript : public Behaviour {
 public:
  int reference = 0;   // the string id
  bool lower = false;  // show the text in lower case
  Ref<Text> label;     // the label on the same object, found when first active

  LanguageReferenceScript() = default;
  explicit LanguageReferenceScript(int id, bool lowerCase = false)
      : reference(id), lower(lowerCase) {}

  // After every Awake, so the string table of the first scene is built.
  void Start() override;
};

}  // namespace sprint
