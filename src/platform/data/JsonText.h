#pragma once
// JSON text of a value, compact. Strings that are not valid UTF-8 (a saved name edited by another
// program, a text cut mid-character) are written with U+FFFD instead of throwing: writing a line
// never stops a race end.
#include <nlohmann/json.hpp>
#include <string>

namespace sprint {

inline std::string JsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace sprint
