#pragma once
// The font files a game draws its text with, given to the engine when it starts
// (EngineConfig::fonts). Each style is a fallback chain of slots: a code point is drawn by the
// first slot whose face has it. A slot lists files that carry the same face in different places;
// the first file found is used. An empty chain draws every character as a box.
#include <string>
#include <vector>

namespace sprint {

using FontSlot = std::vector<std::string>;

struct FontList {
  std::vector<FontSlot> regular;
  std::vector<FontSlot> bold;
  std::string missingHint;  // said in the log when the main face is missing ("install ...")
};

}  // namespace sprint
