// Level files: any text gives a record or a problem on a line of the file, never both, and a
// record names a section (or none) for every slot.
#include <algorithm>
#include <string_view>

#include "FuzzTargets.h"
#include "level/LevelData.h"

namespace sprint::fuzz {

int FuzzLevelFile(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LevelDataProblem problem;
  std::optional<LevelData> level = ReadLevelData(text, problem);
  if (!level) {
    Expect(!problem.message.empty(), "a refused file says why");
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    Expect(problem.line >= 1 && problem.line <= lines, "the problem's line is in the file");
    return 0;
  }
  for (int slot = 0; slot < 4; ++slot) {
    (void)level->PlatformId(slot);
    (void)level->PlatformShouldBeReversed(slot);
  }
  return 0;
}

}  // namespace sprint::fuzz
