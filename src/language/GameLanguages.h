#pragma once
// The languages the game speaks (one translation file each in resources/Languages) and how a
// system locale picks one.
#include <string>
#include <string_view>
#include <vector>

namespace sprint {

// The language names the game knows, English first, in the order of the settings' list.
const std::vector<std::string>& KnownLanguages();
bool IsKnownLanguage(std::string_view language);
// The game's language name for a locale ("fr_FR.UTF-8" -> "French"); "English" for the rest.
std::string LanguageFromLocale(std::string_view locale);

}  // namespace sprint
