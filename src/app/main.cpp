/*
 * Turns the arguments into options and passes them to the game, unless they are wrong or ask for
 * help.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  sprint::ParseResult parsed = sprint::ParseCommandLine(args);
  // Usage after an error goes to stderr with code 2; requested help goes to stdout with code 0.
  if (!parsed.ok()) {
    std::fprintf(stderr, "spotlight-sprint: %s\n\n%s", parsed.error.c_str(),
                 sprint::UsageText().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::printf("Spotlight Sprint: run while the watcher counts, freeze when it turns.\n\n%s",
                sprint::UsageText().c_str());
    return 0;
  }
  return sprint::RunGame(parsed.options);
}
