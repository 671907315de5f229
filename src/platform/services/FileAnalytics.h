#pragma once
// The local analytics: every event appended as one JSON line to a file (analytics.jsonl in the
// data folder), written and flushed at once, so a crash loses at most the line being written.
// Each line also carries "time" (UTC, seconds since 1970) and "frame".
// The file is rotated as log files are: when a line would take it past kRotateBytes it becomes
// analytics.jsonl.1 (replacing the older one) and a fresh file starts, so the folder holds the
// last kRotateBytes to twice that of events, never more.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace sprint {

class FileAnalytics : public AnalyticsService {
 public:
  static constexpr std::uintmax_t kRotateBytes = 512u << 10;

  explicit FileAnalytics(std::string path, std::uintmax_t rotateBytes = kRotateBytes)
      : path_(std::move(path)), rotateBytes_(rotateBytes) {}
  void Record(const AnalyticsEvent& event) override;
  const std::string& path() const { return path_; }
  // The older file a rotation keeps: path + ".1".
  static std::string OlderPath(const std::string& path) { return path + ".1"; }
  // Reads the events back, the older file's first; lines that are not events are skipped.
  static std::vector<AnalyticsEvent> ReadAll(const std::string& path);

 private:
  std::string path_;
  std::uintmax_t rotateBytes_;
  std::optional<std::uintmax_t> size_;  // the file's size, read at the first event
  bool warned_ = false;
};

// The fake for tests: events kept in memory.
class RecordingAnalytics : public AnalyticsService {
 public:
  void Record(const AnalyticsEvent& event) override { events.push_back(event); }
  std::vector<AnalyticsEvent> events;
};

}  // namespace sprint
