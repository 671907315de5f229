/*
 * The names in KnownLanguages double as file names and as saved setting values, so a changed
 * spelling breaks both lookups. LanguageFromLocale returns names from this same list.
 */
#include "language/GameLanguages.h"

#include <algorithm>
#include <utility>

namespace sprint {

const std::vector<std::string>& KnownLanguages() {
  static const std::vector<std::string> kNames = {"English",
                                                  "French",
                                                  "German",
                                                  "Russian",
                                                  "Spanish",
                                                  "Japanese",
                                                  "ChineseSimplified",
                                                  "ChineseTraditional",
                                                  "Italian",
                                                  "Portuguese"};
  return kNames;
}

// The match is exact, case included: "french" is unknown.
bool IsKnownLanguage(std::string_view language) {
  const std::vector<std::string>& known = KnownLanguages();
  return std::find(known.begin(), known.end(), language) != known.end();
}

std::string LanguageFromLocale(std::string_view locale) {
  auto starts = [&](std::string_view prefix) { return locale.substr(0, prefix.size()) == prefix; };
  // These must be tested before the plain "zh" below, which would claim them: "zh_TW" gives
  // ChineseTraditional, "zh_CN" falls through to ChineseSimplified.
  if (starts("zh_TW") || starts("zh_HK") || starts("zh_MO") || starts("zh-Hant"))
    return "ChineseTraditional";
  if (starts("zh")) return "ChineseSimplified";
  static const std::pair<const char*, const char*> kTable[] = {
      {"fr", "French"},   {"de", "German"},  {"ru", "Russian"},   {"es", "Spanish"},
      {"ja", "Japanese"}, {"it", "Italian"}, {"pt", "Portuguese"}};
  for (auto [code, name] : kTable) {
    std::string_view c(code);
    // The code must end or meet a separator, so "fr" and "fr-CA" match but "fra" goes on to
    // English. The size test comes first because a two-letter locale has no locale[2].
    if (starts(c) && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' ||
                      locale[2] == '-' || locale[2] == '@'))
      return name;
  }
  return "English";
}

}  // namespace sprint
