// The command line: the input is split at zero bytes into arguments. Every list either parses or
// is refused with a message; nothing it accepts is out of range.
#include <string>
#include <vector>

#include "FuzzTargets.h"
#include "app/CommandLine.h"

namespace sprint::fuzz {

int FuzzCommandLine(const uint8_t* data, size_t size) {
  std::vector<std::string> args(1);
  for (size_t i = 0; i < size && args.size() <= 32; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back().push_back(static_cast<char>(data[i]));
  }
  ParseResult parsed = ParseCommandLine(args);
  if (!parsed.ok()) return 0;
  const AppOptions& o = parsed.options;
  Expect(!o.frames || *o.frames >= 0, "frame counts are never negative");
  Expect(o.windowWidth >= 64 && o.windowWidth <= 8192 && o.windowHeight >= 64 &&
             o.windowHeight <= 8192,
         "window sizes within bounds");
  Expect(!o.screenshotAt || (*o.screenshotAt >= 0 && *o.screenshotAt <= 3600),
         "screenshot times within bounds");
  Expect(!o.screenshotAt || !o.screenshotPath.empty(), "--at only with --screenshot");
  return 0;
}

}  // namespace sprint::fuzz
