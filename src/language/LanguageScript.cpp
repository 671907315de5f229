#include "language/LanguageScript.h"

#include "language/GameLanguages.h"
#include "language/StringTable.h"
#include "language/TextCase.h"
#include "language/TextIds.h"
#include "platform/Application.h"
#include "platform/scene/Engine.h"
#include "progress/SavedKeys.h"

namespace sprint {

void LanguageScript::Awake() {
  StringTable* table = StringTable::Ensure();
  // A reloaded first scene brings a second copy: the table already exists.
  if (!table || table->exist) {
    gameObject().SetActive(false);  // gone from the scene now; the destroy ends the frame
    Destroy(&gameObject());
    return;
  }
  table->exist = true;
  isTableOwner_ = true;
  DontDestroyOnLoad(&gameObject());
  table->language = Application::systemLanguage();
  if (table->language.empty()) table->language = LanguageFromLocale(Application::systemLocale());
  // A language chosen in the settings counts like one chosen on the command line, which wins.
  bool chosen = Application::languageChosen();
  if (!chosen && SavedKeys::Language.Has()) {
    std::string saved = SavedKeys::Language.Get();
    if (IsKnownLanguage(saved)) {
      table->language = saved;
      chosen = true;
    }
  }
  Define_english();
  // A chosen language loads its file whatever it is; the system setting selects six of them.
  const std::string& language = table->language;
  if (chosen || language == "French" || language == "German" || language == "Russian" ||
      language == "Spanish" || language == "Japanese" || language == "ChineseSimplified")
    Define_Others();
}

void LanguageScript::OnDestroy() {
  // Only the end of the run takes the owner away; the next run (or test) builds afresh.
  if (!isTableOwner_) return;
  if (StringTable* table = StringTable::Current()) table->exist = false;
}

void LanguageScript::Define_english() {
  if (StringTable* table = StringTable::Ensure()) table->UseEnglish();
}

void LanguageScript::Define_Others() {
  StringTable* table = StringTable::Ensure();
  if (!table) return;
  // English has no file of its own over itself; an unknown name stays English too.
  if (table->language == "English" || !IsKnownLanguage(table->language) ||
      !table->UseTranslation(table->language))
    table->UseEnglish();
}

std::string LanguageScript::get_string(int reference) {
  if (reference < 0 || static_cast<size_t>(reference) >= kNumberedTextIds.size()) return {};
  return Text(kNumberedTextIds[static_cast<size_t>(reference)]);
}

std::string LanguageScript::GetLowerString(int reference) {
  return ToLowerUtf8(get_string(reference));
}

std::string LanguageScript::Text(std::string_view id) {
  const StringTable* table = StringTable::Current();
  return table ? table->Text(id) : std::string();
}

std::string LanguageScript::language() {
  const StringTable* table = StringTable::Current();
  return table ? table->language : std::string();
}

std::string LanguageScript::languageInUse() {
  const StringTable* table = StringTable::Current();
  return table ? table->languageInUse : std::string("English");
}

void LanguageScript::SetLanguage(const std::string& language) {
  if (StringTable* table = StringTable::Ensure()) table->language = language;
}

}  // namespace sprint
