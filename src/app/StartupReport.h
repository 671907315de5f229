#pragma once
// How long start-up took (--startup-report): named marks in milliseconds since the game began,
// printed as one JSON line once the first frame is on screen.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace sprint {

class StartupReport {
 public:
  StartupReport() : start_(std::chrono::steady_clock::now()) {}
  // Records the time now under the name ("windowMs", "firstFrameMs" ...).
  void Mark(std::string name);
  // {"windowMs":84.1,...} in the order marked.
  std::string Line() const;

 private:
  std::chrono::steady_clock::time_point start_;
  std::vector<std::pair<std::string, double>> marks_;
};

}  // namespace sprint
