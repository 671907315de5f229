/*
 * Collects named times since construction and turns them into one line of JSON.
 */
#include "app/StartupReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"

namespace sprint {

void StartupReport::Mark(std::string name) {
  std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - start_;
  // Rounds to tenths: 84.14 becomes 841.4, then 841, then 84.1.
  marks_.emplace_back(std::move(name), std::round(since.count() * 10) / 10);
}

std::string StartupReport::Line() const {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  // A name marked twice keeps its first place and takes the later time.
  for (const auto& [name, ms] : marks_) line[name] = ms;
  return JsonText(line);
}

}  // namespace sprint
