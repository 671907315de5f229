#pragma once
// UTF-8 helpers for text that players type and that translations carry. Malformed bytes decode to
// U+FFFD, so a broken name shows a replacement glyph instead of breaking the layout.
#include <string>
#include <string_view>

namespace sprint::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codepoints);
void Append(std::string& out, char32_t codepoint);
// Number of code points.
size_t Length(std::string_view text);
// Drops the last code point (not the last byte).
void PopBack(std::string& text);

}  // namespace sprint::utf8
