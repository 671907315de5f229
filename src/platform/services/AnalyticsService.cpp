/*
 * Turns gameplay calls into AnalyticsEvent records and converts those records to and from JSON.
 * The helper methods only fill in an event; each ends in the virtual Record, so the subclass
 * decides where events go. ToJson and FromJson must stay in step, because a written event is read
 * back through the same keys.
 */
#include "platform/services/AnalyticsService.h"

#include <nlohmann/json.hpp>

namespace sprint {

namespace {
const char* StatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  // Reached only by a value outside the enumerators, which is then reported as a start.
  return "start";
}
}  // namespace

// Leaves out an empty status, an unset score and empty fields, which FromJson reads back as those
// same defaults. A score of 0 is set, so it is still written. The names are written even when
// empty, because FromJson rejects an object without them.
nlohmann::json AnalyticsEvent::ToJson() const {
  nlohmann::json j;
  j["type"] = type;
  if (!status.empty()) j["status"] = status;
  j["names"] = names;
  if (score) j["score"] = *score;
  if (!fields.empty()) j["fields"] = fields;
  return j;
}

// Keys it does not know are ignored, so a line may carry extras such as a time. A known key of the
// wrong type, say a number under "names", makes the library throw, and the catch turns that into
// an empty result.
std::optional<AnalyticsEvent> AnalyticsEvent::FromJson(const nlohmann::json& j) {
  try {
    if (!j.is_object() || !j.contains("type") || !j.contains("names")) return std::nullopt;
    AnalyticsEvent e;
    e.type = j.at("type").get<std::string>();
    e.status = j.value("status", std::string());
    e.names = j.at("names").get<std::vector<std::string>>();
    if (j.contains("score")) e.score = j.at("score").get<int>();
    if (j.contains("fields")) e.fields = j.at("fields").get<std::map<std::string, int>>();
    return e;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

void AnalyticsService::ProgressionEvent(ProgressionStatus status, const std::string& name1,
                                        const std::string& name2, const std::string& name3,
                                        std::optional<int> score) {
  // With only name1 "a" the names are {"a"}; with name1 "a" and name3 "c" they become {"a", "",
  // "c"}.
  AnalyticsEvent e{"progression", StatusName(status), {name1}, score, {}};
  // Names are positional: a third name without a second keeps the empty slot.
  if (!name2.empty() || !name3.empty()) e.names.push_back(name2);
  if (!name3.empty()) e.names.push_back(name3);
  Record(e);
}

void AnalyticsService::LevelStart(const std::string& level) {
  Record({"level_start", {}, {level}, std::nullopt, {}});
}

void AnalyticsService::LevelComplete(const std::string& level,
                                     const std::map<std::string, int>& parameters) {
  Record({"level_complete", {}, {level}, std::nullopt, parameters});
}

void AnalyticsService::CustomEvent(const std::string& name,
                                   const std::map<std::string, int>& fields) {
  Record({"custom", {}, {name}, std::nullopt, fields});
}

}  // namespace sprint
