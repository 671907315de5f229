#pragma once
// Lower-casing of UTF-8 text for every script the game's languages use (Latin with accents,
// Cyrillic; CJK has no case). Invalid bytes are kept as they are.
#include <string>
#include <string_view>

namespace sprint {

std::string ToLowerUtf8(std::string_view text);

}  // namespace sprint
