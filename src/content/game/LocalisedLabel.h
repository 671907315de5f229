#pragma once
// Fills a label of the game scene with a text of the string table when the scene wakes up (the
// table is built by the language object, which wakes first).
#include "platform/scene/Component.h"

namespace sprint {

class Text;

class LocalisedLabel : public Behaviour {
 public:
  int reference = 0;
  void Awake() override;
};

// Gives the label its text by id.
void Localise(Text* label, int reference);

}  // namespace sprint
