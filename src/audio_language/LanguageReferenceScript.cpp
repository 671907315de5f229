/*
 * Looks up one string id and writes its text to the label beside it.
 */
#include "audio_language/LanguageReferenceScript.h"

#include "audio_language/LanguageScript.h"
#include "platform/ui/Text.h"

namespace sprint {

void LanguageReferenceScript::Start() {
  label = GetComponent<Text>();
  Text* text = label.get();
  // An object without a Text component is left as it is.
  if (!text) return;
  text->SetText(lower ? LanguageScript::GetLowerString(reference)
                      : LanguageScript::get_string(reference));
}

}  // namespace sprint
