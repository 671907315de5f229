// Level files: any text gives a record (with a problem for each bad value) or one problem, each
// on a line of the file, and a record names a section (or none) for every slot.
#include <algorithm>
#include <string_view>

#include "FuzzTargets.h"
#include "level/LevelData.h"

namespace sprint::fuzz {

int FuzzLevelFile(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<LevelDataProblem> problems;
  std::optional<LevelData> level = ReadLevelData(text, problems);
  const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
  for (const LevelDataProblem& problem : problems) {
    Expect(!problem.message.empty(), "a problem says why");
    Expect(problem.line >= 1 && problem.line <= lines, "the problem's line is in the file");
  }
  if (!level) {
    Expect(problems.size() == 1, "a refused file says why, once");
    return 0;
  }
  for (int slot = 0; slot < 4; ++slot) {
    (void)level->PlatformId(slot);
    (void)level->PlatformShouldBeReversed(slot);
  }
  return 0;
}

}  // namespace sprint::fuzz
