#pragma once
// The string table: every text the game shows, by id. Built once per run by the first scene's
// language object, which then outlives scene loads: English is built in; when the system
// language is one of the selected translations, its file replaces the table, with English for
// the ids at the end that the file lacks.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sprint {

class LanguageScript : public Behaviour {
 public:
  static std::vector<std::string> interface_en;
  static std::vector<std::string> common_language;
  static bool exist;
  static std::string language;

  // The translation files (text resources), one per known language.
  std::string fr_xml = "Languages/French";
  std::string chS_xml = "Languages/ChineseSimplified";
  std::string chT_xml = "Languages/ChineseTraditional";
  std::string german_xml = "Languages/German";
  std::string italian_xml = "Languages/Italian";
  std::string portuguese_xml = "Languages/Portuguese";
  std::string japanese_xml = "Languages/Japanese";
  std::string spanish_xml = "Languages/Spanish";
  std::string russian_xml = "Languages/Russian";

  void Awake() override;
  void OnDestroy() override;

  // The text of an id in the language in use (empty for an id that no table has).
  static std::string get_string(int reference);
  static std::string GetLowerString(int reference);

  void Define_english();
  void Define_Others();

  // The built-in English texts, index = id: ids 0-50, then the words added since (each needs
  // its text in every translation file, which --validate-content checks).
  static const std::vector<std::string>& EnglishTexts();

 private:
  bool isTableOwner_ = false;
};

}  // namespace sprint
