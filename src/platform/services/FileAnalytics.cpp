#include "platform/services/FileAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Log.h"

namespace sprint {

void FileAnalytics::Record(const AnalyticsEvent& event) {
  nlohmann::json line = event.ToJson();
  if (Engine* engine = Engine::Current()) {
    line["time"] = engine->clock().UtcNow().ToUnixSeconds();
    line["frame"] = engine->time().frameCount;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  std::ofstream out(path_, std::ios::app);
  out << JsonText(line) << '\n';
  out.flush();
  if (!out && !warned_) {
    warned_ = true;
    Log::Warning("Analytics: cannot write " + path_);
  }
}

std::vector<AnalyticsEvent> FileAnalytics::ReadAll(const std::string& path) {
  std::vector<AnalyticsEvent> events;
  std::ifstream in(path);
  std::string text;
  while (std::getline(in, text)) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) continue;
    if (auto event = AnalyticsEvent::FromJson(json)) events.push_back(std::move(*event));
  }
  return events;
}

}  // namespace sprint
