/*
 * English and the translation are kept in separate maps, and Text looks in the translation first,
 * then in English. UseEnglish empties the translation map, while UseTranslation replaces it whole,
 * so texts of two translations never mix. LanguageScript calls UseEnglish first, which gives later
 * lookups their fallback.
 */
#include "language/StringTable.h"

#include <optional>

#include "language/TextIds.h"
#include "language/TranslationFile.h"
#include "platform/Log.h"
#include "platform/data/Resources.h"
#include "platform/scene/Engine.h"

namespace sprint {

namespace {

std::string FileOf(const std::string& language) {
  return "Languages/" + language;
}

}  // namespace

StringTable* StringTable::Current() {
  Engine* engine = Engine::Current();
  return engine ? engine->GetSystem<StringTable>() : nullptr;
}

StringTable* StringTable::Ensure() {
  Engine* engine = Engine::Current();
  return engine ? &engine->GetOrAddSystem<StringTable>() : nullptr;
}

void StringTable::UseEnglish() {
  if (!englishRead_) {
    // Set before the load, so a missing or refused file is logged once and not read again by this
    // table.
    englishRead_ = true;
    const std::string asset = FileOf("English");
    std::optional<std::string> text = Resources::LoadText(asset);
    TranslationFile file;
    if (text) file = TranslationFile::Parse(*text);
    if (!text || !file.ok)
      Log::Error("Language: the English texts (\"" + asset + "\") are " +
                 (text ? file.error : std::string("missing")) + "; texts stay empty");
    else
      english = file.Texts();
  }
  translation.clear();
  languageInUse = "English";
}

// Nothing is changed until the file has parsed, so a failure leaves the previous translation in
// use; LanguageScript::Define_Others then calls UseEnglish to drop it.
bool StringTable::UseTranslation(const std::string& languageName) {
  const std::string asset = FileOf(languageName);
  std::optional<std::string> text = Resources::LoadText(asset);
  if (!text) {
    Log::Error("Language: translation file \"" + asset + "\" is missing; texts stay in English");
    return false;
  }
  TranslationFile file = TranslationFile::Parse(*text);
  if (!file.ok) {
    Log::Error("Language: translation file \"" + asset + "\" is " + file.error +
               "; texts stay in English");
    return false;
  }
  std::string ids;
  for (const TranslationFile::Entry& entry : file.entries)
    if (entry.tooLong) ids += (ids.empty() ? "" : ", ") + entry.id;
  if (!ids.empty())
    Log::Warning("Language: translation file \"" + asset + "\" has texts longer than " +
                 std::to_string(TranslationFile::kMaxTextBytes) +
                 " bytes, shown in English instead (ids " + ids + ")");
  translation = file.Texts();
  languageInUse = languageName;
  return true;
}

std::string StringTable::Text(std::string_view id) const {
  if (id.empty()) return {};
  // An id present in the translation wins even if its text is empty; only an absent id reaches
  // English.
  if (auto it = translation.find(id); it != translation.end()) return it->second;
  if (auto it = english.find(id); it != english.end()) return it->second;
  return {};
}

// Reads the language's file without touching the texts in use. The result is cached, the fallback
// name included, so each language's file is loaded here at most once per table.
std::string StringTable::OwnName(const std::string& languageName) {
  auto known = ownNames_.find(languageName);
  if (known != ownNames_.end()) return known->second;
  std::string name = languageName;
  if (std::optional<std::string> text = Resources::LoadText(FileOf(languageName))) {
    TranslationFile file = TranslationFile::Parse(*text);
    const auto texts = file.Texts();
    if (auto it = texts.find(kLanguageNameId); it != texts.end() && !it->second.empty())
      name = it->second;
  }
  ownNames_[languageName] = name;
  return name;
}

}  // namespace sprint
