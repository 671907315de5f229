/*
 * Lower-cases UTF-8 text one code point at a time: each sequence is decoded, mapped and encoded
 * into a new string. Decode reports through its length whether the bytes could be read; a length
 * of 0 makes the loop copy one byte unchanged and try again at the next. ASCII is mapped by
 * arithmetic and needs no locale.
 */
#include "language/TextCase.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>

namespace sprint {

namespace {

// The C library's Unicode case tables (the C.UTF-8 locale), independent of the user's locale.
locale_t UnicodeLocale() {
  // Created on the first call and then kept; null if the system cannot provide this locale.
  static locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return locale;
}

char32_t LowerCodePoint(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
  locale_t locale = UnicodeLocale();
  // Without the locale, accented and Cyrillic letters come back unchanged, while ASCII is still
  // lowered above.
  if (!locale) return c;
  return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
}

// Decodes one UTF-8 sequence at text[i]; length 0 for an invalid one.
char32_t Decode(std::string_view text, size_t i, size_t& length) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  unsigned char lead = byte(0);
  size_t count = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
  length = 0;
  if (count == 0 || i + count > text.size()) return 0;
  // The mask keeps the lead byte's own bits, 0x1F for a count of 2. Bytes C3 89 give 3, then (3 <<
  // 6) | 9 = 0xC9.
  char32_t c = count == 1 ? lead : lead & (0x7F >> count);
  for (size_t k = 1; k < count; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    c = (c << 6) | (byte(k) & 0x3F);
  }
  length = count;
  return c;
}

void Encode(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string ToLowerUtf8(std::string_view text) {
  std::string out;
  // Only a first guess: a lower-case letter may take a different number of bytes.
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    char32_t c = Decode(text, i, length);
    if (length == 0) {
      out += text[i++];
      continue;
    }
    Encode(LowerCodePoint(c), out);
    i += length;
  }
  return out;
}

}  // namespace sprint
