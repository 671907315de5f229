#pragma once
// Two small tables a designer tunes: which sections the random draws use (resources/Platforms/
// Sections.json: the regular list, whose first entry is also the tutorial section, and the bonus
// list) and the level colours (resources/Palettes/Palettes.json: ground, obstacle and second
// obstacle colour per palette; the level number picks one every three levels).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/ContentProblem.h"
#include "platform/math/Color.h"

namespace sprint {

struct SectionLists {
  static constexpr const char* kFile = "Platforms/Sections.json";
  std::vector<std::string> regular;  // element 0 is also the tutorial section
  std::vector<std::string> bonus;
  std::vector<int> regularLines, bonusLines;  // the line of each id
};

struct Palette {
  std::string name;
  Color ground, hazard, subHazard;
};

struct PaletteTable {
  static constexpr const char* kFile = "Palettes/Palettes.json";
  std::vector<Palette> palettes;
};

// Nothing when the file cannot be used; every problem is appended.
std::optional<SectionLists> ReadSectionLists(std::string_view text, ContentProblems& problems);
std::optional<PaletteTable> ReadPaletteTable(std::string_view text, ContentProblems& problems);

// "#f6e7c8" -> the colour; nothing for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace sprint
