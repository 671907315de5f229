/*
 * An object without a Text is left alone; a reference outside the numbered ids sets the label to
 * an empty string.
 */
#include "language/LanguageReferenceScript.h"

#include "language/LanguageScript.h"
#include "platform/ui/Text.h"

namespace sprint {

void LanguageReferenceScript::Start() {
  label = GetComponent<Text>();
  Text* text = label.get();
  if (!text) return;
  text->SetText(lower ? LanguageScript::GetLowerString(reference)
                      : LanguageScript::get_string(reference));
}

}  // namespace sprint
