#include "language/TranslationCheck.h"

#include <algorithm>

#include "language/TranslationFile.h"

namespace sprint {

namespace {

int LineAt(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// The offset of the first byte that is not part of a well-formed UTF-8 sequence (no overlong
// forms, surrogates or code points past U+10FFFF), or npos.
size_t FirstBadUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    size_t count = lead < 0x80                    ? 1
                   : lead >= 0xC2 && lead <= 0xDF ? 2
                   : (lead >> 4) == 0xE           ? 3
                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                  : 0;
    if (count == 0 || i + count > text.size()) return i;
    char32_t c = count == 1 ? lead : lead & (0x7F >> count);
    for (size_t k = 1; k < count; ++k) {
      if ((byte(k) & 0xC0) != 0x80) return i;
      c = (c << 6) | (byte(k) & 0x3F);
    }
    if ((count == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
        (count == 4 && (c < 0x10000 || c > 0x10FFFF)))
      return i;
    i += count;
  }
  return std::string_view::npos;
}

std::string Quoted(const std::string& s) {
  return "\"" + s.substr(0, 60) + (s.size() > 60 ? "...\"" : "\"");
}

}  // namespace

ContentProblems CheckTranslation(const std::string& file, std::string_view text,
                                 const std::vector<std::string>& english) {
  ContentProblems problems;
  auto problem = [&](size_t offset, std::string message) {
    problems.push_back({file, LineAt(text, offset), std::move(message)});
  };
  if (size_t bad = FirstBadUtf8(text); bad != std::string_view::npos)
    problem(bad, "is not UTF-8 text (byte " + std::to_string(bad) + ")");
  const TranslationFile parsed = TranslationFile::Parse(std::string(text));
  if (!parsed.ok) {
    problem(parsed.errorOffset, "is " + parsed.error + "; the game shows English instead");
    return problems;
  }
  const size_t count = parsed.strings.size(), wanted = english.size();
  size_t inPlace = std::min(count, wanted);  // texts before the first one off its place
  for (size_t id = 0; id < count && id < wanted; ++id) {
    const size_t at = parsed.offsets[id];
    const std::string& mark = parsed.idAttributes[id];
    if (!mark.empty() && mark != std::to_string(id)) {
      // Ids go by place, so every later text is off too: one line says it.
      problem(at, "the text marked id=\"" + mark + "\" is text " + std::to_string(id) +
                      " (texts count in order): one is missing or extra before it");
      inPlace = id;
      break;
    }
  }
  for (size_t id : parsed.tooLong)
    problem(parsed.offsets[id], "text " + std::to_string(id) + " is longer than " +
                                    std::to_string(TranslationFile::kMaxTextBytes) +
                                    " bytes (shown in English)");
  // Past a shifted text, comparing with English would only repeat the shift.
  for (size_t id = 0; id < inPlace; ++id) {
    const std::string& translated = parsed.strings[id];
    const std::string& original = english[id];
    const bool tooLong =
        std::find(parsed.tooLong.begin(), parsed.tooLong.end(), id) != parsed.tooLong.end();
    if (tooLong || original.empty()) continue;
    if (translated.find_first_not_of(" \t\r\n") == std::string::npos)
      problem(parsed.offsets[id],
              "text " + std::to_string(id) + " is empty (English: " + Quoted(original) + ")");
    else if (original.back() == '#' && translated.back() != '#')
      problem(parsed.offsets[id],
              "text " + std::to_string(id) +
                  " must end in \"#\", where the game puts a number (English: " + Quoted(original) +
                  ")");
  }
  if (count < wanted)
    problem(count ? parsed.offsets[count - 1] : 0,
            "has " + std::to_string(count) + " texts, the game " + std::to_string(wanted) +
                (count + 1 == wanted ? ": id " + std::to_string(count) + " is missing"
                                     : ": ids " + std::to_string(count) + " to " +
                                           std::to_string(wanted - 1) + " are missing") +
                " (shown in English)");
  else if (count > wanted)
    problem(parsed.offsets[wanted], "has " + std::to_string(count) + " texts, the game " +
                                        std::to_string(wanted) + ": text " +
                                        std::to_string(wanted) + " and after are never shown");
  return problems;
}

}  // namespace sprint
