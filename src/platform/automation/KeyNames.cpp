/*
 * Turns a key's name into its KeyCode by lower-casing it once and trying the regular families
 * first, then a table of the remaining names. Letters, digits and function keys are computed as an
 * offset from the first member of their family, so KeyCode must keep A to Z, Alpha0 to Alpha9 and
 * F1 to F12 consecutive. A name that fits nowhere gives nullopt, which the script parser reports
 * as an unknown key.
 */
#include "platform/automation/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace sprint {

namespace {

std::string Lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::optional<KeyCode> KeyFromName(const std::string& name) {
  const std::string key = Lower(name);
  if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key[0] - 'a'));
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key[0] - '0'));
  if (key.size() == 6 && key.rfind("alpha", 0) == 0 && key[5] >= '0' && key[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key[5] - '0'));
  // A lone "f" was taken as a letter above. "f11" gives n = 11 and so F1 + 10, while "f0" and
  // "f13" are refused.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'f') {
    int n = 0;
    for (size_t i = 1; i < key.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(key[i]))) return std::nullopt;
      n = n * 10 + (key[i] - '0');
    }
    if (n < 1 || n > 12) return std::nullopt;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
  }
  // Compared with the lower-cased name, so new entries must be written in lower case.
  static const std::pair<const char*, KeyCode> kNames[] = {
      {"space", KeyCode::Space},
      {"return", KeyCode::Return},
      {"enter", KeyCode::Return},
      {"escape", KeyCode::Escape},
      {"esc", KeyCode::Escape},
      {"backspace", KeyCode::Backspace},
      {"tab", KeyCode::Tab},
      {"delete", KeyCode::Delete},
      {"home", KeyCode::Home},
      {"end", KeyCode::End},
      {"leftarrow", KeyCode::LeftArrow},
      {"left", KeyCode::LeftArrow},
      {"rightarrow", KeyCode::RightArrow},
      {"right", KeyCode::RightArrow},
      {"uparrow", KeyCode::UpArrow},
      {"up", KeyCode::UpArrow},
      {"downarrow", KeyCode::DownArrow},
      {"down", KeyCode::DownArrow},
      {"leftshift", KeyCode::LeftShift},
      {"rightshift", KeyCode::RightShift},
      {"leftcontrol", KeyCode::LeftControl},
      {"rightcontrol", KeyCode::RightControl},
      {"leftalt", KeyCode::LeftAlt},
      {"rightalt", KeyCode::RightAlt},
  };
  for (const auto& [text, code] : kNames)
    if (key == text) return code;
  return std::nullopt;
}

}  // namespace sprint
