/*
 * Turns the text of two JSON tables into checked structs, plus a list of problems that each name
 * the file and a line in it. Both readers go the same way: parse, pass the version check, then
 * walk the lists, where a bad entry is reported and skipped while the good ones still count. A
 * caller can therefore get a table and problems from the same call. Nothing is returned when no
 * regular section or no complete palette is left.
 */
#include "level/CourseTables.h"

#include "level/SectionLibrary.h"
#include "platform/data/JsonDocument.h"

namespace sprint {

using nlohmann::json;

namespace {

// Counts the entries looked at in a list, bad ones included; from the 201st on they are passed
// over without a problem.
constexpr size_t kMaxEntries = 200;

bool ReadIdList(const JsonDocument& doc, const char* key, const char* file,
                std::vector<std::string>& out, std::vector<int>& lines, ContentProblems& problems) {
  const std::string at = JsonDocument::Child("", key);
  auto it = doc.root.find(key);
  if (it == doc.root.end() || !it->is_array()) {
    problems.push_back(
        {file, doc.LineOf(at), "needs \"" + std::string(key) + "\": a list of section ids"});
    return false;
  }
  for (size_t i = 0; i < it->size() && i < kMaxEntries; ++i) {
    const json& id = (*it)[i];
    // The type test has to come first, because get_ref throws on a value that is not a string.
    if (!id.is_string() || !SectionLibrary::IsValidId(id.get_ref<const std::string&>())) {
      problems.push_back({file, doc.LineOf(JsonDocument::Child(at, i)),
                          "a section id is a text of letters, digits, '_' or '-', not " +
                              (id.is_string() ? "\"" + id.get<std::string>().substr(0, 64) + "\""
                                              : JsonKindName(id))});
      continue;
    }
    // Both vectors grow together, so lines[n] belongs to out[n] even after a skip: with a bad
    // entry at 1, the ids at 0 and 2 end up at 0 and 1.
    out.push_back(id.get<std::string>());
    lines.push_back(doc.LineOf(JsonDocument::Child(at, i)));
  }
  // True means the list was there, not that it holds an id; ReadSectionLists checks the sizes.
  return true;
}

}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t rgb = 0;
  for (char c : text.substr(1)) {
    int digit = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
    if (digit < 0) return std::nullopt;
    // Appends one hex digit: 'f' gives 15, then '6' gives 15 * 16 + 6 = 246. Six digits fill 24
    // bits, so rgb cannot overflow.
    rgb = rgb * 16 + static_cast<uint32_t>(digit);
  }
  return Color::Hex(rgb);
}

std::optional<SectionLists> ReadSectionLists(std::string_view text, ContentProblems& problems) {
  JsonError error;
  auto doc = ParseJsonDocument(text, error, {64 * 1024, 4});
  if (!OpenVersionedTable(doc, error, SectionLists::kFile, problems)) return std::nullopt;
  SectionLists lists;
  bool ok =
      ReadIdList(*doc, "regular", SectionLists::kFile, lists.regular, lists.regularLines, problems);
  // The call stands to the left of && so that the bonus list is read, and its problems reported,
  // even when the regular list failed.
  ok =
      ReadIdList(*doc, "bonus", SectionLists::kFile, lists.bonus, lists.bonusLines, problems) && ok;
  if (!ok) return std::nullopt;
  if (lists.regular.empty())
    problems.push_back({SectionLists::kFile, doc->LineOf("/regular"),
                        "the regular list needs at least one section (the first is the tutorial)"});
  // A short bonus list is reported but does not reject the lists; LevelInitializer::BuildBonus
  // puts regular sections in the slots left over.
  if (lists.bonus.size() < 4)
    problems.push_back({SectionLists::kFile, doc->LineOf("/bonus"),
                        "the bonus list needs at least four sections (one per slot)"});
  if (lists.regular.empty()) return std::nullopt;
  return lists;
}

std::optional<PaletteTable> ReadPaletteTable(std::string_view text, ContentProblems& problems) {
  const char* file = PaletteTable::kFile;
  JsonError error;
  auto doc = ParseJsonDocument(text, error, {64 * 1024, 4});
  if (!OpenVersionedTable(doc, error, file, problems)) return std::nullopt;
  auto list = doc->root.find("palettes");
  if (list == doc->root.end() || !list->is_array()) {
    problems.push_back({file, doc->LineOf("/palettes"), "needs \"palettes\": a list"});
    return std::nullopt;
  }
  PaletteTable table;
  for (size_t i = 0; i < list->size() && i < kMaxEntries; ++i) {
    const std::string at = JsonDocument::Child("/palettes", i);
    const json& entry = (*list)[i];
    if (!entry.is_object()) {
      problems.push_back(
          {file, doc->LineOf(at), "a palette is an object, not " + JsonKindName(entry)});
      continue;
    }
    Palette palette;
    // The name is optional: when it is missing or not text it stays empty and the palette still
    // counts.
    if (auto name = entry.find("name"); name != entry.end() && name->is_string())
      palette.name = name->get<std::string>().substr(0, 64);
    bool good = true;
    for (auto [key, colour] :
         {std::pair{"ground", &palette.ground}, std::pair{"hazard", &palette.hazard},
          std::pair{"subHazard", &palette.subHazard}}) {
      auto value = entry.find(key);
      // Stays empty for a missing key, a value that is not text and text that is not a colour, so
      // one test covers all three.
      std::optional<Color> parsed;
      if (value != entry.end() && value->is_string())
        parsed = ParseHexColor(value->get<std::string>());
      if (!parsed) {
        problems.push_back({file, doc->LineOf(JsonDocument::Child(at, key)),
                            std::string("\"") + key + "\" must be a colour such as \"#f6e7c8\""});
        good = false;
        continue;
      }
      *colour = *parsed;
    }
    // One bad colour drops the whole palette, and the palettes after it move up one index.
    if (good) table.palettes.push_back(palette);
  }
  if (table.palettes.empty()) {
    problems.push_back({file, doc->LineOf("/palettes"), "holds no usable palette"});
    return std::nullopt;
  }
  return table;
}

}  // namespace sprint
