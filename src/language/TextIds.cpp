/*
 * Joins the header's tables into one flat list: the language name and day label, the numbered ids
 * without their empty slots, then the four word tables.
 */
#include "language/TextIds.h"

namespace sprint {

std::vector<std::string_view> GameTextIds() {
  std::vector<std::string_view> ids = {kLanguageNameId, kDayLabelId};
  for (std::string_view id : kNumberedTextIds)
    if (!id.empty()) ids.push_back(id);
  ids.insert(ids.end(), kRaceWordIds.begin(), kRaceWordIds.end());
  ids.insert(ids.end(), kMenuWordIds.begin(), kMenuWordIds.end());
  ids.insert(ids.end(), kReplayWordIds.begin(), kReplayWordIds.end());
  ids.insert(ids.end(), kKnockoutWordIds.begin(), kKnockoutWordIds.end());
  return ids;
}

}  // namespace sprint
