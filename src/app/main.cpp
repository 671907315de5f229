/*
 * Gathers the arguments, parses them and runs the game with the resulting options. Arguments that
 * do not parse end with code 2 and the usage on stderr; a request for help ends with 0 before the
 * game starts.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

#ifdef __EMSCRIPTEN__
#include "platform/sdl/web/WebPage.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
  // In the browser the page's address is the command line: ?level=5&seed=3&language=Japanese
  for (std::string& arg : sprint::ArgsFromQuery(sprint::web::QueryString()))
    args.push_back(std::move(arg));
#endif
  sprint::ParseResult parsed = sprint::ParseCommandLine(args);
  if (!parsed.ok()) {
    std::fprintf(stderr, "spotlight-sprint: %s\n\n%s", parsed.error.c_str(),
                 sprint::UsageText().c_str());
#ifdef __EMSCRIPTEN__
    sprint::web::ReportExit(2);
#endif
    return 2;
  }
  if (parsed.options.help) {
    std::printf("Spotlight Sprint: run while the watcher counts, freeze when it turns.\n\n%s",
                sprint::UsageText().c_str());
    return 0;
  }
#ifdef __EMSCRIPTEN__
  const int code = sprint::RunGame(parsed.options);
  std::printf("spotlight-sprint: exit %d\n", code);
  // Flushed first, so that the exit line is out of the buffer before the page hears of the exit.
  std::fflush(stdout);
  sprint::web::ReportExit(code);
  return code;
#else
  return sprint::RunGame(parsed.options);
#endif
}
