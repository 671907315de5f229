/*
 * Finds a replay word's text id by its enum value and fetches that text.
 */
#include "content/ReplayWords.h"

#include "language/LanguageScript.h"
#include "language/TextIds.h"

namespace sprint {

// This checks only the length; the ids must also stand in the enum's order.
static_assert(kReplayWordIds.size() == static_cast<size_t>(ReplayWordId::Count));

std::string ReplayWord(ReplayWordId id) {
  return LanguageScript::Text(kReplayWordIds[static_cast<size_t>(id)]);
}

}  // namespace sprint
