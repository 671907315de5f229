#pragma once
// What one run of the game holds from start-up to its end. RunGame keeps it on the heap, so
// the browser's frame loop can take it over when RunGame's stack is gone.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/StartupReport.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlPlatform.h"
#include "replay/RaceRecord.h"

namespace sprint {

// A folder of its own under the system's temporary folder, removed with this object.
struct ScratchFolder {
  std::filesystem::path path;
  std::string Create() {
    std::error_code ec;
    path = std::filesystem::temp_directory_path(ec) /
           ("spotlight-sprint-replay-" +
            std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(path, ec);
    return path.string();
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// Members go in reverse order: the window before the engine, as the GL device needs.
struct GameRun {
  AppOptions options;
  StartupReport startup;
  RaceRecord replay;
  ScratchFolder replayFolder;
  std::unique_ptr<Engine> engine;
  SdlPlatform platform;
};

}  // namespace sprint
