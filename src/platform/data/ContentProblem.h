#pragma once
// A problem found in a content file, with the file and line it is on. The game logs each as one
// line; --validate-content prints them all.
#include <string>
#include <vector>

namespace sprint {

struct ContentProblem {
  std::string file;  // relative to the resources folder, e.g. "Platforms/Platform_3.json"
  int line = 1;
  std::string message;

  // "Platforms/Platform_3.json:12: unknown obstacle class \"Hamer\""
  std::string Text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

using ContentProblems = std::vector<ContentProblem>;

}  // namespace sprint
