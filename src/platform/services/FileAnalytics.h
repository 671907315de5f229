#pragma once
// The local analytics: every event appended as one JSON line to a file (analytics.jsonl in the
// data folder), written and flushed at once, so a crash loses at most the line being written.
// Each line also carries "time" (UTC, seconds since 1970) and "frame".
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace sprint {

class FileAnalytics : public AnalyticsService {
 public:
  explicit FileAnalytics(std::string path) : path_(std::move(path)) {}
  void Record(const AnalyticsEvent& event) override;
  const std::string& path() const { return path_; }
  // Reads a file back; lines that are not events are skipped.
  static std::vector<AnalyticsEvent> ReadAll(const std::string& path);

 private:
  std::string path_;
  bool warned_ = false;
};

// The fake for tests: events kept in memory.
class RecordingAnalytics : public AnalyticsService {
 public:
  void Record(const AnalyticsEvent& event) override { events.push_back(event); }
  std::vector<AnalyticsEvent> events;
};

}  // namespace sprint
