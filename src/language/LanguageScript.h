#pragma once
// The string table: every text the game shows, by id. Built once per run by the first scene's
// language object, which then outlives scene loads: English comes from
// resources/Languages/English.xml; when the system language is one of the selected translations
// (or the player chose one), its file goes over it, with English for the ids the file lacks.
// The table belongs to the engine that runs (StringTable), so nothing outlives the engine.
#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace sprint {

class LanguageScript : public Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  // The text of a numbered id (see kNumberedTextIds) in the language in use; empty for an id
  // that has no text.
  static std::string get_string(int reference);
  static std::string GetLowerString(int reference);
  // The text of a named id in the language in use.
  static std::string Text(std::string_view id);
  // The language asked for (the system's or the player's choice), and the one whose texts show:
  // English when the language asked for has no translation selected or its file failed.
  static std::string language();
  static std::string languageInUse();
  static void SetLanguage(const std::string& language);

  void Define_english();
  void Define_Others();

 private:
  bool isTableOwner_ = false;
};

}  // namespace sprint
