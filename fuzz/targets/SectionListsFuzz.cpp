// The section lists (Platforms/Sections.json): any text gives lists or problems on lines of the
// file; every id that comes out is one a section file can have, with the line it is on.
#include <string_view>

#include "FuzzTargets.h"
#include "level/CourseTables.h"
#include "level/SectionLibrary.h"

namespace sprint::fuzz {

int FuzzSectionLists(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ContentProblems problems;
  std::optional<SectionLists> lists = ReadSectionLists(text, problems);
  Expect(lists || !problems.empty(), "a refused file says why");
  ExpectLinesIn(problems, text);
  if (!lists) return 0;
  Expect(!lists->regular.empty(), "a regular list to draw from (and the tutorial section)");
  Expect(lists->regular.size() == lists->regularLines.size() &&
             lists->bonus.size() == lists->bonusLines.size(),
         "a line for every id");
  const int lines = LineCount(text);
  for (const auto* ids : {&lists->regular, &lists->bonus})
    for (const std::string& id : *ids) Expect(SectionLibrary::IsValidId(id), "ids are ids");
  for (const auto* at : {&lists->regularLines, &lists->bonusLines})
    for (int line : *at) Expect(line >= 1 && line <= lines, "every id's line is in the file");
  return 0;
}

}  // namespace sprint::fuzz
