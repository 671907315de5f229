/*
 * Appends events to a file as JSON lines, rotating it by size, and reads both files back. Record
 * keeps a running size_ after the first event instead of asking the disk again, so bytes added by
 * another writer go uncounted.
 */
#include "platform/services/FileAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/data/JsonText.h"
#include "platform/save/DateTime.h"
#include "platform/scene/Engine.h"

namespace sprint {

void FileAnalytics::Record(const AnalyticsEvent& event) {
  nlohmann::json line = event.ToJson();
  if (Engine* engine = Engine::Current()) {
    line["time"] = engine->clock().UtcNow().ToUnixSeconds();
    line["frame"] = engine->time().frameCount;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  const std::string text = JsonText(line) + '\n';
  if (!size_) {
    const std::uintmax_t size = std::filesystem::file_size(path_, ec);
    // A file that does not exist yet gives an error here, which counts as empty.
    size_ = ec ? 0 : size;
  }
  // With a limit of 1000, 950 bytes plus a 60-byte line rotates first. An empty file is never
  // rotated, so an oversized line still gets written.
  if (*size_ > 0 && *size_ + text.size() > rotateBytes_) {
    std::filesystem::rename(path_, OlderPath(path_), ec);
    if (!ec) size_ = 0;
  }
  std::ofstream out(path_, std::ios::app);
  out << text;
  out.flush();
  if (out) *size_ += text.size();
  if (!out && !warned_) {
    warned_ = true;
    Log::Warning("Analytics: cannot write " + path_);
  }
}

std::vector<AnalyticsEvent> FileAnalytics::ReadAll(const std::string& path) {
  std::vector<AnalyticsEvent> events;
  for (const std::string& file : {OlderPath(path), path}) {
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
      auto json = nlohmann::json::parse(text, nullptr, false);
      if (json.is_discarded()) continue;
      if (auto event = AnalyticsEvent::FromJson(json)) events.push_back(std::move(*event));
    }
  }
  return events;
}

}  // namespace sprint
