/*
 * Checks a text file against the ids it should have and returns the problems sorted by line. The
 * two public functions only prepare the wanted ids and hand over to Check, where a null English
 * map marks English itself and changes both the wording and the comparisons. Check looks at the
 * encoding, the parse, each entry and last the missing ids; a failed parse ends it early, as there
 * are no entries to compare.
 */
#include "language/TranslationCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "language/TranslationFile.h"

namespace sprint {

namespace {

using EnglishTexts = std::map<std::string, std::string, std::less<>>;

// Lines count from 1: offset 2 in "a\nb" has one newline before it and gives 2. An offset past the
// end is clamped and gives the last line.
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
    // C0 and C1 could only start overlong forms, and a lead above F4 would pass U+10FFFF, so
    // neither gets a count.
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
    // Some bad values show only once decoded: E0 80 80 gives 0, an overlong form, and ED A0 80
    // gives 0xD800, a surrogate.
    if ((count == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) ||
        (count == 4 && (c < 0x10000 || c > 0x10FFFF)))
      return i;
    i += count;
  }
  return std::string_view::npos;
}

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s.substr(0, 60)) + (s.size() > 60 ? "...\"" : "\"");
}

bool Blank(const std::string& s) {
  return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The checks both kinds of file share. `wanted` lists the ids the file must have, in the order
// a missing one is looked for; `english` holds their English texts (null for English itself).
ContentProblems Check(const std::string& file, std::string_view text,
                      const std::vector<std::string_view>& wanted, const EnglishTexts* english) {
  ContentProblems problems;
  auto problem = [&](size_t offset, std::string message) {
    problems.push_back({file, LineAt(text, offset), std::move(message)});
  };
  // A bad byte does not end the check, so a parse error or bad entries are reported in the same
  // run.
  if (size_t bad = FirstBadUtf8(text); bad != std::string_view::npos)
    problem(bad, "is not UTF-8 text (byte " + std::to_string(bad) + ")");
  const TranslationFile parsed = TranslationFile::Parse(std::string(text));
  if (!parsed.ok) {
    problem(parsed.errorOffset,
            "is " + parsed.error + (english ? "; the game shows English instead" : ""));
    return problems;
  }
  const std::set<std::string_view> wantedSet(wanted.begin(), wanted.end());
  // The keys are views into parsed.entries, which stays unchanged until the function returns.
  std::map<std::string_view, size_t> firstAt;  // id -> offset of its first element
  for (const TranslationFile::Entry& entry : parsed.entries) {
    if (entry.id.empty()) {
      problem(entry.offset, "a text without an id=\"...\" is never shown");
      continue;
    }
    // Only the first element of an id is checked further, the same one that TranslationFile::Texts
    // uses.
    if (auto seen = firstAt.find(entry.id); seen != firstAt.end()) {
      problem(entry.offset, "id \"" + entry.id + "\" appears again (first on line " +
                                std::to_string(LineAt(text, seen->second)) +
                                "): this one is never shown");
      continue;
    }
    // Recorded before the checks below, so an id whose text is faulty is not reported as missing
    // too.
    firstAt.emplace(entry.id, entry.offset);
    if (!wantedSet.count(entry.id)) {
      problem(entry.offset, "id \"" + entry.id + "\" is " +
                                (english ? "not in English.xml" : "no text the game shows") +
                                ": never shown");
      continue;
    }
    // Must come before the blank test: the parser clears a text that is too long, so it would be
    // reported as empty.
    if (entry.tooLong) {
      problem(entry.offset, "text \"" + entry.id + "\" is longer than " +
                                std::to_string(TranslationFile::kMaxTextBytes) + " bytes" +
                                (english ? " (shown in English)" : " (shows nothing)"));
      continue;
    }
    // Stays null for English itself and for an id whose English text was too long; then only the
    // blank test applies.
    const std::string* original = nullptr;
    if (english)
      if (auto it = english->find(entry.id); it != english->end()) original = &it->second;
    if (original && original->empty()) continue;  // nothing to translate
    const std::string shownAs = original ? " (English: " + Quoted(*original) + ")" : "";
    // Testing for blank first means entry.text has a last character when back() reads it; the
    // continue above ensures the same for the original. With "Level #" in English, a translation
    // "Niveau" is reported for its missing "#".
    if (Blank(entry.text)) {
      problem(entry.offset, "text \"" + entry.id + "\" is empty" + shownAs);
    } else if (original && original->back() == '#' && entry.text.back() != '#') {
      problem(entry.offset, "text \"" + entry.id +
                                "\" must end in \"#\", where the game puts a number" + shownAs);
    } else if (original && original->find("{n}") != std::string::npos &&
               entry.text.find("{n}") == std::string::npos) {
      problem(entry.offset, "text \"" + entry.id +
                                "\" must hold \"{n}\", where the game puts a number" + shownAs);
    }
  }
  // A missing id is reported where it would go: after the wanted id before it, if present.
  size_t after = parsed.rootOffset;
  // With a, b and c wanted and b absent, the problem lands on a's line. If a is absent, it lands
  // on the root element's line.
  for (std::string_view id : wanted) {
    if (auto it = firstAt.find(id); it != firstAt.end()) {
      after = it->second;
      continue;
    }
    problem(after, "id \"" + std::string(id) + "\" is missing" +
                       (english ? " (shown in English)" : ": the game shows nothing there"));
  }
  // Stable, so problems on one line, such as several missing ids in a row, keep the order they
  // were found in.
  std::stable_sort(
      problems.begin(), problems.end(),
      [](const ContentProblem& a, const ContentProblem& b) { return a.line < b.line; });
  return problems;
}

}  // namespace

ContentProblems CheckEnglishTexts(const std::string& file, std::string_view text,
                                  const std::vector<std::string_view>& gameIds) {
  return Check(file, text, gameIds, nullptr);
}

ContentProblems CheckTranslation(const std::string& file, std::string_view text,
                                 const TranslationFile& english) {
  const EnglishTexts texts = english.Texts();
  std::vector<std::string_view> wanted;  // in English.xml's order
  std::set<std::string_view> seen;
  // An id that English repeats is wanted once, at its first place. The views point into the
  // caller's english, which outlives the call to Check.
  for (const TranslationFile::Entry& entry : english.entries)
    if (!entry.id.empty() && seen.insert(entry.id).second) wanted.push_back(entry.id);
  return Check(file, text, wanted, &texts);
}

}  // namespace sprint
