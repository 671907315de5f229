#pragma once
// --validate-content: every section file, level file, the section lists, the palettes, the reward
// table, the balance lab's targets and the translation files, read by the same readers the game
// uses, every section also built once, and every problem reported with its file and line (not
// only the first).
#include <memory>

#include "platform/data/ContentProblem.h"

namespace sprint {

class ResourceStore;
struct SectionKit;

// Needs a running engine: the sections are built in it and destroyed again.
ContentProblems ValidateContent(const ResourceStore& resources,
                                std::shared_ptr<const SectionKit> kit);

}  // namespace sprint
