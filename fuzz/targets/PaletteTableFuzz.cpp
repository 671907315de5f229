// The level colours (Palettes/Palettes.json): any text gives palettes or problems on lines of the
// file; every colour that comes out is a colour.
#include <string_view>

#include "FuzzTargets.h"
#include "level/CourseTables.h"

namespace sprint::fuzz {

int FuzzPaletteTable(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ContentProblems problems;
  std::optional<PaletteTable> table = ReadPaletteTable(text, problems);
  Expect(table || !problems.empty(), "a refused file says why");
  ExpectLinesIn(problems, text);
  if (!table) return 0;
  Expect(!table->palettes.empty(), "a table holds a palette");
  for (const Palette& p : table->palettes) {
    Expect(p.name.size() <= 64, "names stay short");
    for (const Color& c : {p.ground, p.hazard, p.subHazard})
      Expect(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 && c.a == 1,
             "colours within 0 to 1, opaque");
  }
  return 0;
}

}  // namespace sprint::fuzz
