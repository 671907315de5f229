/*
 * The enum value indexes kRaceWordIds, so both must keep the same order; the assertion compares
 * only their sizes.
 */
#include "language/RaceWords.h"

#include "language/LanguageScript.h"
#include "language/TextIds.h"

namespace sprint {

static_assert(kRaceWordIds.size() == static_cast<size_t>(RaceWordId::Count));

std::string RaceWord(RaceWordId id) {
  return LanguageScript::Text(kRaceWordIds[static_cast<size_t>(id)]);
}

}  // namespace sprint
