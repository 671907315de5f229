#pragma once
// Game analytics: the analytics SDK's progression events and the engine analytics service's level
// and custom events, through one interface. Reach it with Analytics::Get().
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sprint {

enum class ProgressionStatus { Start, Complete, Fail };

struct AnalyticsEvent {
  std::string type;                   // "progression", "level_start", "level_complete", "custom"
  std::string status;                 // progression: "start", "complete" or "fail"
  std::vector<std::string> names;     // progression: one to three names; others: the event name
  std::optional<int> score;           // progression only
  std::map<std::string, int> fields;  // level complete parameters, custom event fields

  nlohmann::json ToJson() const;
  // Nothing for a line that is not an event.
  static std::optional<AnalyticsEvent> FromJson(const nlohmann::json& json);
  bool operator==(const AnalyticsEvent&) const = default;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Record(const AnalyticsEvent& event) = 0;

  void ProgressionEvent(ProgressionStatus status, const std::string& name1,
                        const std::string& name2 = {}, const std::string& name3 = {},
                        std::optional<int> score = std::nullopt);
  void ProgressionEvent(ProgressionStatus status, const std::string& name1, int score) {
    ProgressionEvent(status, name1, {}, {}, score);
  }
  void LevelStart(const std::string& level);
  void LevelComplete(const std::string& level, const std::map<std::string, int>& parameters);
  void CustomEvent(const std::string& name, const std::map<std::string, int>& fields = {});
};

// Static front door: the current engine's analytics (the file writer unless replaced).
class Analytics {
 public:
  static AnalyticsService& Get();
};

}  // namespace sprint
