#pragma once
// The texts of one engine's run, by id: English from resources/Languages/English.xml, and the
// translation in use over it (an id the translation lacks shows English). Held by the engine
// (an engine system with no steps), so two engines in one process never share a table, and the
// table goes with its engine.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/EngineSystem.h"

namespace sprint {

class Engine;

class StringTable : public EngineSystem {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  // The table of the current engine, or null when it has none (no language object yet) or there
  // is no engine. Lookups use this one: they never add a system while the engine walks them.
  static StringTable* Current();
  // The same, made when missing (by the language object, outside the engine's system steps).
  static StringTable* Ensure();

  bool exist = false;    // a language object already built the table in this run
  std::string language;  // the language asked for (the system's, or the player's choice)
  std::string languageInUse = "English";  // English unless a translation is loaded
  Texts english;
  Texts translation;  // empty while English is in use

  // Reads English.xml (once per table) and makes English the language in use.
  void UseEnglish();
  // Loads `language`'s file over English: false (English stays, with one log line) when the
  // file is missing or refused.
  bool UseTranslation(const std::string& languageName);

  // The text of an id in the language in use; empty for an id that no file has.
  std::string Text(std::string_view id) const;
  // A language's name in its own words, from its file (the name itself when the file has none).
  std::string OwnName(const std::string& languageName);

 private:
  bool englishRead_ = false;
  std::map<std::string, std::string> ownNames_;
};

}  // namespace sprint
